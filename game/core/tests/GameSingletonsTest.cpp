// The game's small shared pieces: lazy design-data singletons, the cached context objects, the
// activity signal hub, the scene-name table and the tool unit's scene, touch, date and shuffle
// helpers.
#include "framework/data/tests/GameDbTestSupport.h"
#include "game/core/GameData.h"
#include "game/core/GameRecordStateModel.h"
#include "game/core/GameSceneIDExtensions.h"
#include "game/core/GameSignals.h"
#include "game/core/MirraRootData.h"
#include "game/core/SingletonTool.h"
#include "game/core/ToolUnit.h"
#include "game/map/BuildingStateManager.h"
#include "game/ui/ComPopupManager.h"
#include "online/liveops/FestivalControl.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/LayerMask.h"
#include "runtime/engine/core/Random.h"
#include "runtime/engine/core/Ref.h"
#include "runtime/engine/core/Templates.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/physics/BoxCollider.h"
#include "runtime/inject/Context.h"
#include "studio/core/modules/MirraRoot.h"
#include "studio/core/singleton/SingletonUtil.h"
#include "testing/engine/EngineFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace singletonstest {

using game::GameSceneIDExtensions;
using game::GameSignals;
using game::MirraRootData;
using game::ToolUnit;
using studio::MirraSceneID;

// A design-data reader that counts how often it was filled.
class CountingTable : public game::SingletonTool<CountingTable> {
public:
    // Static, so it counts fills over all instances and survives from one test to the next; each
    // test sets it to zero first. A second instance would show up here, whereas rows shows a
    // second fill of the same instance.
    static inline int inits = 0;
    void Init() override {
        ++inits;
        ++rows;
        // A reader that looks itself up while filling must get itself, not a second instance.
        selfDuringInit = GetInstance();
    }
    int rows = 0;
    CountingTable* selfDuringInit = nullptr;
};

class SingletonToolTest : public hftest::EngineFixture {};

TEST_F(SingletonToolTest, FirstReadCreatesAndFillsOnceLaterReadsAndRetainKeepTheSameInstance) {
    CountingTable::inits = 0;
    CountingTable* first = CountingTable::GetInstance();
    ASSERT_NE(first, nullptr);
    // Init has already run by now and called GetInstance from inside itself. Getting the same
    // pointer there means the instance was registered before it was filled; otherwise that inner
    // call would have started another one.
    EXPECT_EQ(first->selfDuringInit, first);
    first->Retain();
    first->Update();
    CountingTable* again = CountingTable::GetInstance();
    EXPECT_EQ(again, first);
    EXPECT_EQ(CountingTable::inits, 1);
    EXPECT_EQ(again->rows, 1);
}

TEST_F(SingletonToolTest, RetainRightAfterTheFirstReadFillsTheTableEarlyAndOnlyOnce) {
    CountingTable::inits = 0;
    // The GetInstance call already fills the table, so Retain finds nothing left to do. Calling
    // the pair at startup moves the cost of filling there, and repeating it is harmless to the
    // count.
    CountingTable::GetInstance()->Retain();
    EXPECT_EQ(CountingTable::inits, 1);
    for (int i = 0; i < 3; ++i) {
        CountingTable::GetInstance()->Retain();
    }
    EXPECT_EQ(CountingTable::inits, 1);
}

TEST_F(SingletonToolTest, EachEngineWorldStartsWithoutInstancesAndGameDataKeepsTheRewardBetweenReads) {
    // The previous test's engine is gone: this world fills its own table.
    CountingTable::inits = 0;
    // A count of 1 after the reset means Init ran again, so this world did not inherit an instance
    // from the tests before it.
    CountingTable::GetInstance();
    EXPECT_EQ(CountingTable::inits, 1);

    game::GameData* data = game::GameData::Instance();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->gameWinXp, 0);
    // The values live in the one instance that later Instance calls return, so 70 and 15 can be
    // written in one place and read in another.
    data->gameWinXp = 70;
    data->gameSkillPoint = 15;
    EXPECT_EQ(game::GameData::Instance(), data);
    EXPECT_EQ(game::GameData::Instance()->gameWinXp, 70);
    EXPECT_EQ(game::GameData::Instance()->gameSkillPoint, 15);
}

// A game context with the game database, as the start module binds it.
class MirraRootDataTest : public fw::testdata::GameDbTest {
protected:
    // The base SetUp must come first, because the database bound below is its db; the binding does
    // not own it. The context is built but not handed to MirraRoot, so that each test decides when
    // the accessors begin to see it.
    void SetUp() override {
        GameDbTest::SetUp();
        contextRoot = engine::GameObject::Create("ContextRoot");
        context = std::make_unique<inject::Context>(contextRoot);
        auto& b = binder();
        b.Bind<fw::IGameDB>().ToValue(inject::NonOwning<fw::IGameDB>(db.get()));
        b.Bind<fw::SyncStatesSignal>().ToSingleton();
        b.Bind<game::GameRecordStateModel>().ToSingleton();
    }
    void TearDown() override {
        // MirraRoot is cleared before the context is destroyed, so it never points at a context
        // that is gone.
        studio::MirraRoot::set_Context(nullptr);
        context.reset();
        GameDbTest::TearDown();
    }
    inject::InjectionBinder& binder() { return context->injectionBinder(); }

    // Puts the component on a new object of its own and makes it the current binding for T. The
    // Unbind lets a test call this again to replace an earlier component, as a scene change does.
    template <class T> T* BindComponent(const char* name) {
        T* component = engine::GameObject::Create(name)->AddComponent<T>();
        binder().Unbind<T>();
        binder().Bind<T>().ToValue(component);
        return component;
    }

    engine::GameObject* contextRoot = nullptr;
    std::unique_ptr<inject::Context> context;
};

TEST_F(MirraRootDataTest, WithoutAContextNothingIsCachedAndTheFirstAnswerComesOnceTheContextExists) {
    // An accessor must not remember these null answers: the same three calls have to find the real
    // objects once the context is set and the components are bound.
    EXPECT_EQ(MirraRootData::recordState(), nullptr);
    EXPECT_EQ(MirraRootData::buildState(), nullptr);
    EXPECT_EQ(MirraRootData::FestivalControl(), nullptr);

    studio::MirraRoot::set_Context(context.get());
    auto* buildings = BindComponent<game::BuildingStateManager>("Buildings");
    auto* festivals = BindComponent<online::FestivalControl>("Festivals");
    EXPECT_EQ(MirraRootData::recordState(), binder().GetInstance<game::GameRecordStateModel>());
    EXPECT_EQ(MirraRootData::buildState(), buildings);
    EXPECT_EQ(MirraRootData::FestivalControl(), festivals);
}

TEST_F(MirraRootDataTest, TheRecordModelStaysCachedWhileTheComponentsRenewAfterTheirObjectsAreDestroyed) {
    studio::MirraRoot::set_Context(context.get());
    const auto record = MirraRootData::recordState();
    ASSERT_NE(record, nullptr);
    auto* buildings = BindComponent<game::BuildingStateManager>("Buildings");
    auto* festivals = BindComponent<online::FestivalControl>("Festivals");
    ASSERT_EQ(MirraRootData::buildState(), buildings);
    ASSERT_EQ(MirraRootData::FestivalControl(), festivals);

    // A scene change: the old components go, new ones are bound; the record model is rebound too.
    engine::Object::Destroy(buildings->gameObject());
    engine::Object::Destroy(festivals->gameObject());
    // Destroy takes effect at the end of the frame, so a frame has to pass before the old
    // components count as gone.
    StepFrames(1);
    binder().Unbind<game::GameRecordStateModel>();
    binder().Bind<game::GameRecordStateModel>().ToSingleton();
    auto* newBuildings = BindComponent<game::BuildingStateManager>("Buildings2");
    auto* newFestivals = BindComponent<online::FestivalControl>("Festivals2");

    // The cached components are dead, so the accessors go back to the context and pick up the new
    // bindings. The cached record model is still alive and is kept, although the binder now hands
    // out a different one, as the last two checks show.
    EXPECT_EQ(MirraRootData::buildState(), newBuildings);
    EXPECT_EQ(MirraRootData::FestivalControl(), newFestivals);
    EXPECT_EQ(MirraRootData::recordState(), record);
    EXPECT_NE(binder().GetInstance<game::GameRecordStateModel>(), record);

    // Gone and not replaced: none, and a manager bound later is found then.
    engine::Object::Destroy(newBuildings->gameObject());
    StepFrames(1);
    EXPECT_EQ(MirraRootData::buildState(), nullptr);
    auto* later = BindComponent<game::BuildingStateManager>("Buildings3");
    EXPECT_EQ(MirraRootData::buildState(), later);
}

TEST_F(MirraRootDataTest, ChangesThroughTheCachedRecordReachTheStoredRecord) {
    studio::MirraRoot::set_Context(context.get());
    MirraRootData::recordState()->set_level(7);
    MirraRootData::recordState()->SaveState();
    // Rebinding forces the binder to build a new model, which can know level 7 only from the
    // database. Without this the check would merely read back the value held in memory.
    binder().Unbind<game::GameRecordStateModel>();
    binder().Bind<game::GameRecordStateModel>().ToSingleton();
    EXPECT_EQ(binder().GetInstance<game::GameRecordStateModel>()->level(), 7);
}

class GameSignalsTest : public hftest::EngineFixture {};

TEST_F(GameSignalsTest, EachSignalReachesOnlyItsOwnListenersWithItsPayload) {
    using Plain = inject::Signal<>& (*)();
    // Signals without a payload share one accessor type, so they can be held as function pointers
    // and checked in a loop. The pointers also serve as identities when the counts are compared
    // below.
    const std::array<Plain, 9> plain = {&GameSignals::DrawMissSignal,       &GameSignals::InterruptDrawSignal,
                                        &GameSignals::ShowMainStoreSignal,  &GameSignals::ProcessBarInit,
                                        &GameSignals::ProcessBarFinish,     &GameSignals::FeedSignal,
                                        &GameSignals::TamingCompleteSignal, &GameSignals::RotateStainSignal,
                                        &GameSignals::FruitGameLoseSignal};
    std::vector<int> heard(plain.size(), 0);
    for (std::size_t i = 0; i < plain.size(); ++i) {
        // The index is captured by value, as each listener needs its own. The counters are
        // captured by reference and die with the test, which is one reason why listeners must not
        // live on into the next world.
        plain[i]().AddListener([&heard, i] { ++heard[i]; });
    }
    int fill = 0;
    // Adding up the amounts shows that both dispatches arrive: 30 and 12 give 42, where keeping
    // the last value would give 12.
    GameSignals::ProcessBarFill().AddListener([&fill](int amount) { fill += amount; });
    // Starts at -1 so that a dispatch that never arrived cannot be mistaken for a valid index.
    int drawing = -1;
    GameSignals::PlayDrawSingal().AddListener([&drawing](int index) { drawing = index; });
    bool enabled = false;
    GameSignals::DrawEnableSignal().AddListener([&enabled](bool on) { enabled = on; });
    engine::Vector3 at;
    bool complete = false;
    GameSignals::DrawSuccessSignal().AddListener([&](engine::Vector3 p, bool done) {
        at = p;
        complete = done;
    });

    GameSignals::FeedSignal().Dispatch();
    GameSignals::ProcessBarFill().Dispatch(30);
    GameSignals::ProcessBarFill().Dispatch(12);
    GameSignals::PlayDrawSingal().Dispatch(4);
    GameSignals::DrawEnableSignal().Dispatch(true);
    GameSignals::DrawSuccessSignal().Dispatch(engine::Vector3(1, 2, 3), true);

    for (std::size_t i = 0; i < plain.size(); ++i) {
        // Of these nine, FeedSignal alone was dispatched. Any other count above zero would mean
        // that two accessors share a signal or that a dispatch leaked into the wrong one.
        EXPECT_EQ(heard[i], plain[i] == &GameSignals::FeedSignal ? 1 : 0) << "signal " << i;
    }
    EXPECT_EQ(fill, 42);
    EXPECT_EQ(drawing, 4);
    EXPECT_TRUE(enabled);
    EXPECT_EQ(at.y, 2.0f);
    EXPECT_TRUE(complete);
    EXPECT_EQ(GameSignals::DrawGestureSignal().listenerCount(), 0u);
    EXPECT_EQ(GameSignals::DrawNewGestureSignal().listenerCount(), 0u);
}

TEST_F(GameSignalsTest, ListenersAreTheUsersToRemoveAndANewWorldStartsWithNone) {
    EXPECT_EQ(GameSignals::FeedSignal().listenerCount(), 0u); // the previous test's world is gone
    int heard = 0;
    // The id from AddListener is the handle needed for removal, so a listener that should end
    // before its world does has to keep it. The second dispatch then finds nobody and the count
    // stays at 1.
    const auto id = GameSignals::ProcessBarFinish().AddListener([&heard] { ++heard; });
    GameSignals::ProcessBarFinish().Dispatch();
    EXPECT_TRUE(GameSignals::ProcessBarFinish().RemoveListener(id));
    GameSignals::ProcessBarFinish().Dispatch();
    EXPECT_EQ(heard, 1);
}

TEST(GameSceneIDExtensionsTest, NamesAndLookupsOfTheSceneIds) {
    struct Case {
        MirraSceneID id;
        const char* name;
        const char* flurry;
    };
    // An id without a name yields the text "null" from GetSceneName but an empty string from
    // GetFlurrySceneName, so a caller has to test for a different value with each. Map carries the
    // name MainScreen, not Map.
    for (const Case& c :
         {Case{MirraSceneID::CoverPage, "CoverPage", "CoverPage"},
          Case{MirraSceneID::Map, "MainScreen", "MainScreen"}, Case{MirraSceneID::None, "null", ""},
          Case{MirraSceneID::Dress, "null", ""}, Case{MirraSceneID::ContestPreparation, "null", ""}}) {
        EXPECT_EQ(GameSceneIDExtensions::GetSceneName(c.id), c.name);
        EXPECT_EQ(GameSceneIDExtensions::GetFlurrySceneName(c.id), c.flurry);
    }
    struct Lookup {
        const char* name;
        MirraSceneID id;
    };
    // Lookups ignore case. The text "null" that GetSceneName returns for unnamed ids leads back to
    // None, and so does Dress, which is an id but has no entry in the name table.
    for (const Lookup& l : {Lookup{"MainScreen", MirraSceneID::Map}, Lookup{"mainscreen", MirraSceneID::Map},
                            Lookup{"MAINSCREEN", MirraSceneID::Map},
                            Lookup{"coverPAGE", MirraSceneID::CoverPage}, Lookup{"null", MirraSceneID::None},
                            Lookup{"Dress", MirraSceneID::None}, Lookup{"", MirraSceneID::None}}) {
        EXPECT_EQ(GameSceneIDExtensions::GetSceneID(l.name), l.id) << l.name;
    }
}

class ToolUnitTest : public hftest::EngineFixture {};

TEST_F(ToolUnitTest, RemoveAllChildrenDetachesAtOnceAndFreesThemAtTheEndOfTheFrame) {
    auto* parent = engine::GameObject::Create("Parent");
    std::vector<engine::Ref<engine::GameObject>> children;
    for (const char* name : {"a", "b", "c"}) {
        // Held as Ref and not as plain pointers, because IsAlive is asked after the objects have
        // been destroyed.
        children.emplace_back(engine::GameObject::Create(name, parent->transform()));
    }
    // Gives b a child of its own, so that the removal also meets a child that is not a leaf.
    engine::GameObject::Create("grandchild", children[1]->transform());

    ToolUnit::RemoveAllChildrenImmediate(parent->transform());
    // Checked before any frame passes: code that refills the parent straight away must see it
    // empty, even though the old children are freed later.
    EXPECT_EQ(parent->transform()->childCount(), 0);
    StepFrames(1);
    for (auto& child : children) {
        EXPECT_FALSE(child.IsAlive());
    }
    EXPECT_TRUE(engine::Ref<engine::GameObject>(parent).IsAlive());
    // A null parent is accepted and ignored, as is a null object in DestroyGameObject below.
    ToolUnit::RemoveAllChildrenImmediate(nullptr);

    auto* single = engine::GameObject::Create("Single");
    engine::Ref<engine::GameObject> singleRef(single);
    ToolUnit::DestroyGameObject(single);
    ToolUnit::DestroyGameObject(nullptr);
    StepFrames(1);
    EXPECT_FALSE(singleRef.IsAlive());
}

TEST_F(ToolUnitTest, GroundProbeFindsOnlyTheGroundLayerWithinReach) {
    constexpr int kGround = 8;
    engine::LayerMask::SetLayerName(kGround, "ground");
    auto makeSlab = [](const char* name, float top, int layer) {
        auto* go = engine::GameObject::Create(name);
        go->set_layer(layer);
        // The box is 1 high and placed by its centre, so the centre sits half a unit below the
        // wanted top: a top at -1.9 gives a centre at -2.4. Being 4 wide around the origin, it
        // spans -2 to 2 and covers the probe at x 1 and z -1.
        go->transform()->set_position(engine::Vector3(0, top - 0.5f, 0));
        go->AddComponent<engine::BoxCollider>()->set_size(engine::Vector3(4, 1, 4));
        return go;
    };
    struct Case {
        const char* what;
        float top; // the slab's top face, or no slab when NaN
        int layer;
        bool hit;
    };
    const float none = std::numeric_limits<float>::quiet_NaN();
    // Probing from height 0, a top at -1.9 is still found and one at -2.5 is not, so the limit
    // lies between them. The row with layer 0 repeats the first one's geometry, so the layer alone
    // makes it miss.
    for (const Case& c :
         {Case{"ground one below", -1.0f, kGround, true},
          Case{"ground just within reach", -1.9f, kGround, true},
          Case{"ground too far below", -2.5f, kGround, false}, Case{"another layer", -1.0f, 0, false},
          Case{"empty space", none, kGround, false}}) {
        // NaN compares unequal even to itself, so the row without a slab has to be recognised with
        // isnan.
        engine::GameObject* slab = std::isnan(c.top) ? nullptr : makeSlab(c.what, c.top, c.layer);
        // Gives the engine a frame to take in the new collider before the probe looks for it.
        StepFrames(1);
        const auto [point, normal] = ToolUnit::GetGroundPos(1.0f, 0.0f, -1.0f);
        if (c.hit) {
            EXPECT_NEAR(point.x, 1.0f, 1e-4f) << c.what;
            EXPECT_NEAR(point.y, c.top, 1e-4f) << c.what;
            EXPECT_NEAR(point.z, -1.0f, 1e-4f) << c.what;
            EXPECT_NEAR(normal.y, 1.0f, 1e-4f) << c.what;
        } else {
            // A miss returns zero for both vectors. The point alone could be a real spot at the
            // origin, but a hit has a normal of length 1, so a zero normal marks the miss.
            EXPECT_EQ(point, engine::Vector3(0, 0, 0)) << c.what;
            EXPECT_EQ(normal, engine::Vector3(0, 0, 0)) << c.what;
        }
        if (slab != nullptr) {
            // Removed at once so that rows do not affect each other: the slab at -1.9, if left
            // over, would turn the row that is too far below into a hit.
            engine::Object::DestroyImmediate(slab);
        }
    }
}

TEST_F(ToolUnitTest, WithoutPopupsOrEventSystemNothingIsTouchedAndNoPopupManagerIsMade) {
    EXPECT_FALSE(ToolUnit::IsUITouched());
    // Get looks the manager up without creating it, unlike Instance. It has to follow IsUITouched,
    // since the point is that merely asking about a touch did not bring a popup manager into
    // being.
    EXPECT_EQ(studio::SingletonUtil::Get<game::ComPopupManager>(), nullptr);
    EXPECT_EQ(ToolUnit::TouchPosition(), engine::Vector2(0, 0));
}

TEST_F(ToolUnitTest, AnOpenPopupCountsAsATouchOnTheInterfaceUntilItCloses) {
    // The popup is built from the template registered under this path, so registration must
    // precede ShowPopupWithBase. It is taken back at the end of the test.
    engine::Templates::Register("ToolUnitTest/Popup", [] { return engine::GameObject::Create("Popup"); });
    auto* popup = game::ComPopupManager::Instance()->ShowPopupWithBase(
        "ToolUnitTest/Popup", game::PrePopHideType::HideAll, nullptr);
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(ToolUnit::IsUITouched());
    popup->Close();
    // The popup is given one frame to go away after Close before the interface is checked again.
    StepFrames(1);
    EXPECT_FALSE(ToolUnit::IsUITouched());
    engine::Templates::Unregister("ToolUnitTest/Popup");
}

TEST_F(ToolUnitTest, DecodeTimeReadsTheExactFormatAndRefusesAMismatchWithALogLine) {
    const base::DateTime t = ToolUnit::DecodeTime("2024-12-25 18:30", "yyyy-MM-dd HH:mm");
    EXPECT_EQ(t.Year(), 2024);
    EXPECT_EQ(t.Month(), 12);
    EXPECT_EQ(t.Day(), 25);
    EXPECT_EQ(t.Hour(), 18);
    EXPECT_EQ(t.Minute(), 30);
    // A text that does not fit the format does not throw; it gives MinValue and a log line quoting
    // the text. Callers have to compare with MinValue to notice the failure.
    EXPECT_EQ(ToolUnit::DecodeTime("25/12/2024", "yyyy-MM-dd HH:mm"), base::DateTime::MinValue);
    ExpectLogContains("ToolUnit->DecodeTime: [25/12/2024]");
}

TEST_F(ToolUnitTest, RandomSortKeepsTheElementsAndRepeatsForTheSameSeed) {
    EXPECT_TRUE(ToolUnit::RandomSort(std::vector<int>{}).empty());
    EXPECT_EQ(ToolUnit::RandomSort(std::vector<std::string>{"only"}), std::vector<std::string>{"only"});

    const std::vector<std::string> input = {"a", "b", "c", "d", "e", "f"};
    engine::Random::InitState(42);
    const auto first = ToolUnit::RandomSort(input);
    // Setting the same seed again restarts the sequence of draws. Without it the second shuffle
    // would go on from where the first one stopped and would normally give another order.
    engine::Random::InitState(42);
    EXPECT_EQ(ToolUnit::RandomSort(input), first);
    // Sorting undoes the shuffle, so equality with the already sorted input proves that no element
    // was lost or doubled.
    auto sorted = first;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, input);
    EXPECT_EQ(input[5], "f"); // the input is left as it was
}

TEST_F(ToolUnitTest, RandomSortPutsEveryElementInEveryPositionEquallyOften) {
    // The last element must be able to end last (an insertion shuffle never lets it).
    constexpr int kSize = 4;
    // Each element should land in each position in a quarter of the rounds, 8000 / 4 = 2000. The
    // standard deviation is about 39, so the limits of 1800 and 2200 are some five deviations
    // away, and the fixed seed makes the outcome repeat from run to run.
    constexpr int kRounds = 8000;
    const std::vector<int> input = {0, 1, 2, 3};
    int counts[kSize][kSize] = {};
    engine::Random::InitState(7);
    for (int round = 0; round < kRounds; ++round) {
        const auto shuffled = ToolUnit::RandomSort(input);
        for (int position = 0; position < kSize; ++position) {
            // The first index is the element's value and the second its position. This works
            // because the input holds exactly 0 to 3; other values would index outside the table.
            ++counts[shuffled[position]][position];
        }
    }
    // Expected 2000 each; a uniform shuffle stays far inside ±10%.
    for (int element = 0; element < kSize; ++element) {
        for (int position = 0; position < kSize; ++position) {
            EXPECT_GT(counts[element][position], 1800) << element << " at " << position;
            EXPECT_LT(counts[element][position], 2200) << element << " at " << position;
        }
    }
}

} // namespace singletonstest
