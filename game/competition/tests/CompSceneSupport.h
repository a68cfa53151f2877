#pragma once
// The competition scene's world for tests: the goods world with the game save, the level manager
// (levels 1 and 2, their energy costs and reference scores), the award table, a field of twenty
// riders saved in the game save, a plain leaderboard and gift box, and a helper that puts the
// competition scene with its arena on stage and lets its set-up run.

#include "framework/kernel/boot/BuildSettings.h"
#include "game/competition/AwardConstant.h"
#include "game/competition/BillboardPopup.h"
#include "game/competition/ColliderTrigger.h"
#include "game/competition/CollisionBase.h"
#include "game/competition/CompetitionData.h"
#include "game/competition/CompetitionEnvironmentContent.h"
#include "game/competition/CompetitionPlayerMoveControl.h"
#include "game/competition/CompetitionSceneContent.h"
#include "game/competition/CompetitionSceneManager.h"
#include "game/competition/LeadboardPopup.h"
#include "game/progress/rewards/ComGiftRewardPopup.h"
#include "game/competition/LevelInfoManager.h"
#include "game/core/LevelSaveData.h"
#include "game/competition/OpponentsConfig.h"
#include "game/competition/TrackManager.h"
#include "game/competition/tests/CompetitionCoreSupport.h"
#include "game/core/GameSaveModule.h"
#include "game/core/tests/GoodsTestSupport.h"
#include "game/ui/ComPopupBase.h"
#include "game/ui/ComPopupManager.h"
#include "runtime/engine/core/Templates.h"
#include "runtime/engine/time/Time.h"
#include "testing/engine/LooseCommitCheck.h"
#include "testing/engine/ScopedTemplate.h"

#include <memory>
#include <string>
#include <vector>

namespace compscenetest {

// Level rows of "LevelRequirement" (rows from 3 on): level, names, skills, costs 5 and 3.
inline const char* kCompSceneLevels = "h\nh\nh\n"
                                      "1,C1,L1,0,0,0,0,5,3\n"
                                      "2,C2,L2,0,0,0,0,6,4\n";

// The "Competition level" section: experience 30/20/10/5 and base score 1000, 10 a stamina point.
inline const char* kCompSceneAwards = "Competition level\n"
                                      "Level,x,XP1,XP2,XP3,XP4,Base,Stamina,Style\n"
                                      "1,x,30,20,10,5,1000,10,5\n"
                                      "2+,x,40,30,20,10,1200,10,5\n";

class CompSceneWorldTest : public goodstest::GoodsWorldTest {
protected:
    void SetUp() override {
        GoodsWorldTest::SetUp();
        StartGoods();
        binder().Bind<game::GameSaveModule>().ToSingleton();
        levels_ = engine::GameObject::Create("Levels")->AddComponent<game::LevelInfoManager>();
        levels_->LoadLevelDatas(comptest::Rows(kCompSceneLevels));
        SetReferenceScores({5000, 4000, 3000, 2500, 2000, 1500, 1000, 500});
        binder().Bind<game::LevelInfoManager>().ToValue(levels_);
        game::AwardConstant::Instance().Load(comptest::Rows(kCompSceneAwards));
        game::AwardConstant::Instance().loaded = true;
        SaveField();
        data_ = std::make_shared<game::CompetitionData>();
        data_->BaseConfig = Tuning(1.0f);
        data_->FTUEConfig = Tuning(0.5f);
        binder().Bind<game::CompetitionData>().ToValue(data_);
        templates_.push_back(
            std::make_unique<hftest::ScopedTemplate>(game::LeadboardPopup::kTemplatePath, [] {
                auto* go = engine::GameObject::Create("Leadboard");
                go->AddComponent<game::LeadboardPopup>();
                return go;
            }));
        templates_.push_back(std::make_unique<hftest::ScopedTemplate>("ComGiftRewardPopup", [] {
            auto* go = engine::GameObject::Create("ComGiftRewardPopup");
            go->AddComponent<game::ComGiftRewardPopup>();
            return go;
        }));
        for (const char* path : {"CompScenePopupProbe"}) {
            templates_.push_back(std::make_unique<hftest::ScopedTemplate>(path, [path] {
                auto* go = engine::GameObject::Create(path);
                go->AddComponent<game::ComPopupBase>();
                return go;
            }));
        }
    }
    void TearDown() override {
        engine::Time::set_timeScale(1.0f);
        templates_.clear();
        GoodsWorldTest::TearDown();
    }

    // Speed 6, jump 1.6, stamina 100 (101 on the bar), a fault 15 (water 20), a held jump 8 and
    // riding 1 per second, both scaled by drain.
    static game::HorseConfig Tuning(float drain) {
        game::HorseConfig config;
        config.MoveSpeed = 6.0f;
        config.JumpHeight = 1.6f;
        config.BaseStamina = 100.0f;
        config.AccelerateTime = 2.0f;
        config.DirectHitDecelerateRatio = 0.5f;
        config.PoolDecelerateRatio = 0.6f;
        config.FallDecelerateRatio = 0.3f;
        config.FailStaminaPunishment = 15.0f;
        config.PoolStaminaPunishment = 20.0f;
        config.JumpStaminaCost = 8.0f * drain;
        config.NormalStaminaDecrease = 1.0f * drain;
        return config;
    }

    // Reference scores of every level and of the tutorial, jitter 0.
    void SetReferenceScores(const std::vector<int>& scores) {
        game::RankOrder order;
        order.RankScoreList = scores;
        order.RandomRange = 0;
        levels_->competitionScoreConfig.FTUERankOrder = order;
        levels_->competitionScoreConfig.RankOrderDic[1] = order;
        levels_->competitionScoreConfig.RankOrderDic[2] = order;
    }

    // Twenty riders with 0 trophies; levels 1 and 2 ride riders 1..7 and 8..14.
    void SaveField() {
        game::OpponentsConfig field;
        for (int key = 1; key <= 20; ++key) {
            field.OpponentsDic[std::to_string(key)] = {"rider" + std::to_string(key), 0};
        }
        for (int level = 1; level <= 2; ++level) {
            game::OpponentConfig config;
            for (int k = 1; k <= 7; ++k) {
                config.OpponentsKey.push_back((level - 1) * 7 + k);
            }
            field.OpponentConfigPerLevel[std::to_string(level)] = config;
        }
        field.Write(save().OpponentsConfig());
    }

    game::GameSaveModule& save() { return *binder().GetInstance<game::GameSaveModule>(); }
    game::LevelSaveData SavedLevels() { return game::LevelSaveData::Read(save().LevelSaveData()); }

    // The competition scene with its content and the arena beside it, its set-up run to its end.
    game::CompetitionSceneManager& StartScene(int flowStep) {
        {
            const hftest::CaughtLooseCommits arranging; // the test's starting record
            record().set_FlowStep(flowStep);
        }
        arena_ = engine::GameObject::Create("CompetitionEnvironment");
        arena_->AddComponent<game::CompetitionEnvironmentContent>();
        scene_ = engine::GameObject::Create("CompetitionSceneManager")
                     ->AddComponent<game::CompetitionSceneManager>();
        engine::GameObject::Create("Competition")->AddComponent<game::CompetitionSceneContent>();
        StepFrames(6);
        // The set-up takes the head pictures one per frame before it is over.
        StepWhile([this] { return !scene_->initOver; }, 2.0f);
        return *scene_;
    }

    // Chooses the level as the level selection does: its energy taken, then its closing.
    void ChooseLevel(int level) {
        data_->SelectedLevelIndex = level;
        scene_->OnPopupClose(game::CompetitionSceneManager::LevelSelectKey);
    }

    // Steps until the run is in Play (the entry sequence and countdown run their course); the
    // riders' billboard is closed as the player would once it takes input.
    bool StepUntilPlay(float limitSeconds = 40.0f) {
        return StepWhile(
            [this] {
                if (auto* board = engine::Object::FindObjectOfType<game::BillboardPopup>();
                    board != nullptr && board->handleBackEvent) {
                    board->CloseBtnClick();
                }
                return scene_->_curGameStatus != game::GameStatus::Play;
            },
            limitSeconds);
    }
    // Steps frames of game time while the condition holds; false when the limit ran out.
    bool StepWhile(const std::function<bool()>& condition, float limitSeconds) {
        float passed = 0.0f;
        while (condition()) {
            if (passed > limitSeconds) {
                return false;
            }
            StepFrames(1);
            passed += 1.0f / 60.0f;
        }
        return true;
    }

    game::ComPopupBase* OpenPopup(const std::string& key) {
        return game::ComPopupManager::Instance()->GetExistPopBase(key);
    }

    game::CompetitionPlayerMoveControl& rider() { return *scene_->playerMoveControl; }

    std::vector<std::unique_ptr<hftest::ScopedTemplate>> templates_;
    game::LevelInfoManager* levels_ = nullptr;
    std::shared_ptr<game::CompetitionData> data_;
    game::CompetitionSceneManager* scene_ = nullptr;
    engine::GameObject* arena_ = nullptr;
};

} // namespace compscenetest
