/*
 * Checks the studio's global data both as it is and through a small subclass that overrides two of
 * its hooks. The cases cover when Init runs, how the current and front scenes move, which scene
 * changes allow an interstitial, and which values are shared between instances. Objects are made
 * through Create, except where the first test also builds one with an injector.
 */
#include "framework/data/tests/GameDbTestSupport.h"
#include "runtime/inject/InjectionBinder.h"
#include "studio/core/data/MirraGlobalData.h"

#include <gtest/gtest.h>

namespace studio {
namespace {

// A game's global data that sets up its own fields in Init.
class TestGlobalData : public MirraGlobalData {
    HF_INJECTABLE(TestGlobalData, MirraGlobalData);

public:
    // The base runs first, so nothing it sets can replace the Map written here. The counter shows
    // a missed or doubled call.
    void Init() override {
        MirraGlobalData::Init();
        ++inits;
        set_BackToSceneID(MirraSceneID::Map);
    }
    // The subclass can only narrow the base rule: a refusal by the base stands, and Dress is
    // refused on top.
    bool CanShowInterstitialBetweenScene(MirraSceneID previous, MirraSceneID next) override {
        return MirraGlobalData::CanShowInterstitialBetweenScene(previous, next) &&
               next != MirraSceneID::Dress;
    }
    int inits = 0;
};

class GlobalDataTest : public fw::testdata::GameDbTest {};

// The original ran Init from the base constructor, where a subclass's override does not run in
// C++; the creator runs it right after construction instead.
TEST_F(GlobalDataTest, InitReachesTheSubclassOnce) {
    auto made = MirraGlobalData::Create<TestGlobalData>();
    EXPECT_EQ(made->inits, 1);
    EXPECT_EQ(made->BackToSceneID(), MirraSceneID::Map);

    // Built by the injector, the post-construct step is the creator's call.
    inject::InjectionBinder binder;
    // The binder borrows the database, which stays with the fixture.
    binder.Bind<fw::IGameDB>().ToValue(inject::NonOwning<fw::IGameDB>(db.get()));
    binder.Bind<fw::SyncStatesSignal>().ToSingleton();
    binder.Bind<MirraGlobalRecordModel>().ToSingleton();
    binder.Bind<TestGlobalData>().ToSingleton();
    auto injected = binder.GetInstance<TestGlobalData>();
    EXPECT_EQ(injected->inits, 1);
    EXPECT_EQ(injected->BackToSceneID(), MirraSceneID::Map);
    ASSERT_NE(injected->globalRecordModel, nullptr);
    // Written through the injected pointer and read through the binder, the 2 proves that both are
    // the same singleton.
    injected->globalRecordModel->set_SessionNumber(2);
    EXPECT_EQ(binder.GetInstance<MirraGlobalRecordModel>()->SessionNumber(), 2);
    // Unbound in the reverse order of binding, the user before the model it uses.
    binder.Unbind<TestGlobalData>();
    binder.Unbind<MirraGlobalRecordModel>();
}

TEST_F(GlobalDataTest, WritingTheCurrentSceneKeepsTheOneBefore) {
    auto global = MirraGlobalData::Create<MirraGlobalData>();
    EXPECT_EQ(global->CurSceneID(), MirraSceneID::None);
    // The current scene goes None, Map, Dress, and each write moves the old one to the front
    // scene, which therefore ends as Map.
    global->set_CurSceneID(MirraSceneID::Map);
    global->set_CurSceneID(MirraSceneID::Dress);
    EXPECT_EQ(global->FrontSceneID(), MirraSceneID::Map);
    EXPECT_EQ(global->CurSceneID(), MirraSceneID::Dress);
    // Setting both at once skips that move: the front scene becomes the None passed in, not Dress.
    global->SetSceneIDs(MirraSceneID::Profile, MirraSceneID::None);
    EXPECT_EQ(global->FrontSceneID(), MirraSceneID::None);
}

TEST_F(GlobalDataTest, InterstitialRule) {
    struct Case {
        MirraSceneID previous;
        MirraSceneID next;
        bool base;
        bool game;
    };
    // The third row alone tells the two rules apart: the base allows Map to Dress and the subclass
    // does not.
    const Case cases[] = {
        {MirraSceneID::CoverPage, MirraSceneID::Map, false, false},
        {MirraSceneID::Map, MirraSceneID::Stables, true, true},
        {MirraSceneID::Map, MirraSceneID::Dress, true, false},
        {MirraSceneID::None, MirraSceneID::CoverPage, true, true},
    };
    auto base = MirraGlobalData::Create<MirraGlobalData>();
    auto game = MirraGlobalData::Create<TestGlobalData>();
    for (const Case& c : cases) {
        SCOPED_TRACE(SceneName(c.previous) + " -> " + SceneName(c.next));
        EXPECT_EQ(base->CanShowInterstitialBetweenScene(c.previous, c.next), c.base);
        EXPECT_EQ(game->CanShowInterstitialBetweenScene(c.previous, c.next), c.game);
    }
    EXPECT_FALSE(base->IAPButtonShowMainStore(1));
}

TEST_F(GlobalDataTest, EnteredSceneAndGameplayFlagAreShared) {
    auto a = MirraGlobalData::Create<MirraGlobalData>();
    auto b = MirraGlobalData::Create<TestGlobalData>();
    EXPECT_FALSE(MirraGlobalData::m_GamePlayIsStarted());
    a->set_EnterSceneID(MirraSceneID::Stables);
    // Set through one instance and read without any, so the value cannot be a member of that
    // instance.
    EXPECT_EQ(MirraGlobalData::EnterSceneID(), MirraSceneID::Stables);
    MirraGlobalData::set_GamePlayIsStarted(true);
    EXPECT_TRUE(MirraGlobalData::m_GamePlayIsStarted());
    (void)b;
}

} // namespace
} // namespace studio
