// The dressage scene's safety: a paid rush of a card's rest is in the stored record together with
// the gems it took (a kill right after it brings neither back), and the dressage tag that an entry
// puts on transactions lasts through the duel and ends when the player leaves the dressage scenes.
#include "game/core/analytics/GameDDNATransactionData.h"
#include "game/competition/CompetitionDemandElement.h"
#include "game/competition/tests/DressageSceneSupport.h"
#include "game/core/GameRecordStateModel.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/scenes/SceneManager.h"
#include "runtime/engine/scenes/SceneRegistry.h"

#include <gtest/gtest.h>

namespace dressagescenefaulttest {

constexpr const char* kSceneFaultMap = "DressageFaultTestMap";

class DressageSceneFaultTest : public dressagetest::DressageSceneWorldTest {
protected:
    void TearDown() override {
        game::GameDDNATransactionData::IsDressageEvent() = false;
        engine::SceneRegistry::Unregister(game::DressageSceneManager::kDuelSceneName);
        engine::SceneRegistry::Unregister(kSceneFaultMap);
        DressageSceneWorldTest::TearDown();
    }
    // The tournament as the next start reads it from storage.
    game::DressageCompetiitonSaveData StoredTournament() {
        binder().Unbind<game::GameSaveModule>();
        binder().Bind<game::GameSaveModule>().ToSingleton();
        binder().GetInstance<game::GameSaveModule>()->InitData();
        return Tournament();
    }
};

TEST_F(DressageSceneFaultTest, AKillRightAfterARushKeepsTheRestEndedWithTheGemsSpent) {
    SetWeek();
    Tournament().set_coolDownTimeDic({{"0", record().nowTime().AddSeconds(600)}});
    save().SaveState();
    game::DressageSceneManager& scene = StartScene(3.0f);
    game::CompetitionDemandElement* card = Screen().Card(0);
    ASSERT_NE(card, nullptr);
    ASSERT_TRUE(card->inRefresh);
    const int gems = record().diamond();

    scene.OnSpeedUp(card);
    // No frame runs between the rush and the kill.
    EXPECT_EQ(Reloaded().diamond, gems - card->SpeedUpCost);
    const game::DressageCompetiitonSaveData stored = StoredTournament();
    EXPECT_TRUE(stored.coolDownTimeDic().empty()) << "the next start reads no rest for the rushed card";
    EXPECT_EQ(stored.CurCompetitionData().size(), 3u);
}

TEST_F(DressageSceneFaultTest, TheDressageTagLastsThroughTheDuelAndEndsOutsideTheDressageScenes) {
    // The test's world survives the scene loads, as the game's root objects do.
    for (engine::GameObject* root : engine::SceneManager::GetActiveScene().GetRootGameObjects()) {
        engine::Object::DontDestroyOnLoad(root);
    }
    engine::SceneRegistry::Register(game::DressageSceneManager::kDuelSceneName, -1,
                                    [](engine::Scene) { engine::GameObject::Create("Duel"); });
    engine::SceneRegistry::Register(kSceneFaultMap, -1, [](engine::Scene) { engine::GameObject::Create("Map"); });
    SetWeek();
    game::DressageSceneManager& scene = StartScene();
    game::GameDDNATransactionData::IsDressageEvent() = false;
    scene.OnSelectItem(0);
    StepSeconds(1.0f);
    EXPECT_EQ(Count("transaction"), 1);
    ASSERT_TRUE(game::GameDDNATransactionData::IsDressageEvent()) << "the entry's purchase is tagged";

    engine::SceneManager::LoadScene(game::DressageSceneManager::kDuelSceneName);
    StepFrames(3);
    ASSERT_EQ(engine::SceneManager::GetActiveScene().name(), game::DressageSceneManager::kDuelSceneName);
    EXPECT_TRUE(game::GameDDNATransactionData::IsDressageEvent()) << "the duel is part of the entry";

    engine::SceneManager::LoadScene(kSceneFaultMap);
    StepFrames(3);
    ASSERT_EQ(engine::SceneManager::GetActiveScene().name(), kSceneFaultMap);
    EXPECT_FALSE(game::GameDDNATransactionData::IsDressageEvent())
        << "purchases on the map are not the tournament's";
}

} // namespace dressagescenefaulttest
