/*
 * Builds a small playable world for the training tests and walks it in and out of the two training
 * scenes. SetUp lays down the tables, the bindings, the record and the buildings first, because a
 * scene entered afterwards reads them as it starts. EnterRing and EnterCentre each put a manager
 * and its content into sceneObjects_ and run a few frames; LeaveScene destroys them again, so one
 * test can enter, leave and enter once more over the same record and buildings. Stored and SkillXp
 * turn saved data into values that a test can compare.
 */
#pragma once
// The training scenes' world for tests: the building world with the ring's and the centre's
// activity rows, both buildings at level 1, a horse, a rider and 500 gems stored, and a scene id
// holder that no scene switch fills (a scene entered starts playing by itself).
#include "game/core/GameAssetsControl.h"
#include "game/core/GameGlobalData.h"
#include "game/core/GameRecordStateModel.h"
#include "game/core/GameSignals.h"
#include "game/core/SkillState.h"
#include "game/map/BuildingCountDownControl.h"
#include "game/map/BuildingStateManager.h"
#include "game/map/tests/BuildingTestSupport.h"
#include "game/progress/hud/UiSkillBarBase.h"
#include "game/training/GameUISelectButton.h"
#include "game/training/TrainingGameControl.h"
#include "game/training/TrainingGirlMiniGame.h"
#include "game/training/TrainingGirlSceneContent.h"
#include "game/training/TrainingGirlSceneManager.h"
#include "game/training/TrainingGirlUIControl.h"
#include "game/training/TrainingPlayerControl.h"
#include "game/training/TrainingRequirement.h"
#include "game/training/TrainingRouteControl.h"
#include "game/training/TrainingSceneContent.h"
#include "game/training/TrainingSceneManager.h"
#include "game/training/TrainningStateControl.h"
#include "game/world/GameRoleControl.h"
#include "runtime/engine/anim/Animator.h"
#include "runtime/engine/anim/AnimatorOverrideController.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Object.h"
#include "runtime/engine/resources/Resources.h"
#include "runtime/engine/ui/CanvasGroup.h"
#include "runtime/engine/ui/Image.h"
#include "studio/core/data/MirraGlobalData.h"
#include "studio/core/scenes/tests/FixedSceneIds.h"

#include "framework/kernel/boot/BuildSettings.h"
#include "game/training/DanceControl.h"
#include "game/training/DrawTip.h"
#include "game/training/TamingGameControl.h"
#include "game/training/TamingItemControl.h"
#include "game/training/TrainingData.h"
#include "game/training/TrainingProcessView.h"
#include "game/ui/ComPopupManager.h"
#include "runtime/engine/time/Time.h"
#include "runtime/gestures/DrawnShapeRecognizer.h"
#include "studio/core/modules/MirraRoot.h"
#include "studio/ui/MirraUINormalButton.h"
#include "studio/ui/MirraUISignals.h"

#include "game/training/TrainingSkillPopup.h"
#include "game/ui/ScreenTouch.h"
#include "testing/money/MoneyJournalDB.h"
#include <gtest/gtest.h>

#include <algorithm>

#include <string>

namespace trainingscenetest {

using game::ActivityType;
using game::BuildingType;
using Status = game::BuildingState::Status;

// Ring and centre rows at level 1: running 30 min, 7 stamina, 40 XP; jump 45 min, 9 jump, 50 XP;
// rider 20 min, 5 speed, 30 XP.
inline constexpr const char* kTrainingSceneActivities = "Horse Jump Activity\n"
                                                        "Building level,Minutes,Skill,XP,Power\n"
                                                        "1,45,9,50,6\n"
                                                        "\n"
                                                        "Horse Stamina Activity (running)\n"
                                                        "Building level,Minutes,Skill,XP,Power\n"
                                                        "1,30,7,40,5\n"
                                                        "\n"
                                                        "Horse Run Activity (rider)\n"
                                                        "Building level,Minutes,Skill,XP,Power\n"
                                                        "1,20,5,30,4\n";

// No scene switch brought the scene: it starts playing by itself.
using TrainingSceneIds = studiotest::FixedSceneIds;

// The base fixture supplies the binder, the record, the buildings and the frame stepping; this
// class adds the scene layer on top. The record and the building states outlive LeaveScene, which
// is what lets a test resume a training in a second scene.
class TrainingSceneTest : public buildingtest::BuildingWorldTest {
protected:
    // The base SetUp must come first, since the binder and buildings_ used below are taken from
    // it. The gems are saved at once, so the stored record and the one in memory agree before a
    // test reads either.
    void SetUp() override {
        BuildingWorldTest::SetUp();
        LoadTables(buildingtest::kResource, kTrainingSceneActivities);
        scenes_ = std::make_shared<TrainingSceneIds>();
        binder().Bind<studio::IMirraSceneGlobalData>().ToValue(scenes_);
        global_ = studio::MirraGlobalData::Create<game::GameGlobalData>();
        binder().Bind<game::GameGlobalData>().ToValue(global_);
        record().set_horse0(game::GameRoleControl::GetRandomRoleData(game::RoleType::Horse_0));
        record().set_girl0(game::GameRoleControl::GetRandomRoleData(game::RoleType::Girl_0));
        record().set_diamond(500);
        record().SaveState();
        // Each building gets a fresh state with only its type and level set. Level 1 matters
        // because the activity rows above exist for that level alone.
        for (BuildingType type : {BuildingType::HorseRing, BuildingType::RidingCenter}) {
            game::BuildingStateStruct state;
            state.Type_ = type;
            state.Level = 1;
            buildings_->SetBuildingStateStruct(state);
        }
    }

    // The returned manager belongs to its game object and is gone after LeaveScene, so a test that
    // enters again must take the new pointer.
    game::TrainingSceneManager* EnterRing() {
        // The second slot stays null until the manager exists. The manager is made before the
        // content, and both are in place before the first frame is stepped.
        sceneObjects_ = {engine::GameObject::Create("SceneManager"), nullptr};
        auto* manager = sceneObjects_[0]->AddComponent<game::TrainingSceneManager>();
        sceneObjects_[1] = engine::GameObject::Create("Training");
        sceneObjects_[1]->AddComponent<game::TrainingSceneContent>();
        StepFrames(3);
        return manager;
    }
    // Same order as in EnterRing, with the riding centre's manager and content.
    game::TrainingGirlSceneManager* EnterCentre() {
        sceneObjects_ = {engine::GameObject::Create("SceneManager"), nullptr};
        auto* manager = sceneObjects_[0]->AddComponent<game::TrainingGirlSceneManager>();
        sceneObjects_[1] = engine::GameObject::Create("TrainingGirl");
        sceneObjects_[1]->AddComponent<game::TrainingGirlSceneContent>();
        StepFrames(3);
        return manager;
    }
    // Leaving the scene: everything it made goes (the avatars with it).
    void LeaveScene() {
        // The avatars are looked up by type because they are not kept in sceneObjects_; destroying
        // the two scene objects alone would not name them.
        for (auto* role : engine::Object::FindObjectsOfType<game::GameRoleControl>()) {
            engine::Object::Destroy(role->gameObject());
        }
        for (engine::GameObject* go : sceneObjects_) {
            engine::Object::Destroy(go);
        }
        // Cleared so that no pointer to a destroyed object stays behind; the frames after it let
        // the destruction take effect before a test goes on.
        sceneObjects_.clear();
        StepFrames(2);
        scenes_->cur = studio::MirraSceneID::None;
    }
    // Reads the building from the stored record, not from memory. A test compares it with
    // State(type) to tell a change that was saved from one that was only made.
    std::optional<game::BuildingStateStruct> Stored(BuildingType type) { return Find(StoredRecord(), type); }
    // Folds level and experience into one number that still grows over a level-up, where curXp
    // alone may drop: level 1 with 90 gives 1090, level 2 with 5 gives 2005. The order holds while
    // curXp stays below 1000.
    static int SkillXp(const json::Tree& skill) {
        const game::SkillState state = game::UiSkillBarBase::ReadSkill(skill);
        return state.level * 1000 + state.curXp;
    }

    std::shared_ptr<TrainingSceneIds> scenes_;
    std::shared_ptr<game::GameGlobalData> global_;
    std::vector<engine::GameObject*> sceneObjects_;
};

} // namespace trainingscenetest
