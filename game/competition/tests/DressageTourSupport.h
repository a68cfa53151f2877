#pragma once
// The dressage tournament's manager on stage for tests: the dressage world (game save, tables,
// record) with the tournament record's save hook, the game clock set to a chosen local time, the
// manager started on its own object, and what the next start reads from the stored game save.

#include "game/competition/DressageCompetiitonSaveData.h"
#include "game/competition/DressageCompetitionDataManager.h"
#include "game/competition/tests/DressageSceneSupport.h"
#include "game/core/GameSaveData.h"
#include "runtime/engine/resources/Resources.h"

#include <string>

namespace dressagetourtest {

class DressageTourWorldTest : public dressagetest::DressageWorldTest {
protected:
    void SetUp() override {
        savedHooks_ = game::GameSaveData::Hooks();
        game::DressageCompetiitonSaveData::RegisterSaveHooks();
        DressageWorldTest::SetUp();
        // The league's rider names come from the shipped "OpponentsData".
        savedRoot_ = engine::Resources::root();
        engine::Resources::set_root(std::string(HF_SOURCE_DIR) + "/assets/Resources");
        game::DressageRankControl::Current().grantReward = [this](const game::GameRewardData& r) {
            granted_.push_back(r);
        };
    }
    void TearDown() override {
        game::GameSaveData::Hooks() = savedHooks_;
        engine::Resources::set_root(savedRoot_);
        DressageWorldTest::TearDown();
    }

    // The game clock (local time) at the given moment, through the record's time offset.
    void SetClock(base::DateTime at) {
        record().set_timeOffset(static_cast<int>((at - base::DateTime::Now()).TotalSeconds()));
    }
    game::DressageCompetitionDataManager& StartManager() {
        manager_ = engine::GameObject::Create("DressageData")->AddComponent<game::DressageCompetitionDataManager>();
        binder().Bind<game::DressageCompetitionDataManager>().ToValue(manager_);
        StepFrames(1);
        return *manager_;
    }
    // The game save as the next start reads it back from storage.
    json::Tree StoredTournament() {
        binder().Unbind<game::GameSaveModule>();
        binder().Bind<game::GameSaveModule>().ToSingleton();
        return save().DressageSaveData();
    }

    game::GameSaveData::SubRecordHooks savedHooks_;
    std::string savedRoot_;
    game::DressageCompetitionDataManager* manager_ = nullptr;
    std::vector<game::GameRewardData> granted_;
};

} // namespace dressagetourtest
