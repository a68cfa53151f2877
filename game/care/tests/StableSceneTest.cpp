// The stable scene around its activities: the progress files' readers, the selection screen's
// buttons and marks, the stable hand tip, the activity chosen last when leaving, and the shadow
// that follows the walking horse.
#include "game/care/StackItemControl.h"
#include "game/care/GameStableSelectUI.h"
#include "game/care/ShadowFollowHorse.h"
#include "game/care/tests/StableSceneSupport.h"
#include "game/world/GameRoleControl.h"
#include "game/core/MissionData.h"
#include "game/progress/missions/UiMissionControl.h"
#include "runtime/engine/core/Transform.h"
#include "testing/engine/EngineFixture.h"

#include <gtest/gtest.h>

namespace stabletest {

// A horseshoe file is read whole or not at all: one bad entry makes ParseHorseShoes return an
// empty optional, never a partly filled result. The test runs a table of texts through the reader,
// then checks the writer's exact text.
TEST(StableProgressFileTest, HorseshoeFilesReadOnlyWithHoovesInRangeAndNoneTwice) {
    struct Case {
        const char* text;
        bool valid;
        std::vector<int> require;
        std::vector<int> fixed;
    };
    // Hooves run from 0 to 3, so 4 and -1 refuse the file, as does hoof 1 standing in both lists.
    // A missing fixedList reads as empty, but requireList must be present, even if it holds
    // nothing.
    const Case cases[] = {
        {R"({"requireList":[0,2,3],"fixedList":[]})", true, {0, 2, 3}, {}},
        {R"({"requireList":[3],"fixedList":[0,2]})", true, {3}, {0, 2}},
        {R"({"requireList":[1]})", true, {1}, {}},
        {R"({"requireList":[],"fixedList":[0,1,2,3]})", true, {}, {0, 1, 2, 3}},
        {R"({"requireList":[4]})", false, {}, {}},
        {R"({"requireList":[-1]})", false, {}, {}},
        {R"({"requireList":[1],"fixedList":[1]})", false, {}, {}},
        {R"({"requireList":[1.5]})", false, {}, {}},
        {R"({"requireList":"0"})", false, {}, {}},
        {R"({"fixedList":[0]})", false, {}, {}},
        {R"([0,1])", false, {}, {}},
        {R"({"requireList":[0,)", false, {}, {}},
        {"", false, {}, {}},
    };
    for (const Case& c : cases) {
        const auto read = game::StableProgressFile::ParseHorseShoes(c.text);
        ASSERT_EQ(read.has_value(), c.valid) << c.text;
        // The lists are compared only for a file that was read, since dereferencing an empty
        // optional is undefined.
        if (read) {
            EXPECT_EQ(read->requireList, c.require) << c.text;
            EXPECT_EQ(read->fixedList, c.fixed) << c.text;
        }
    }
    // This text is also the first valid case above, so what the writer makes is known to read
    // back.
    EXPECT_EQ(game::StableProgressFile::WriteHorseShoes({{0, 2, 3}, {}}), R"({"requireList":[0,2,3],"fixedList":[]})");
}

// Slots run from 0 to 15, and the file is a bare array rather than an object. An empty array is
// valid, while a slot listed twice refuses the file. The writer keeps the order it is given: 4,
// 11, 0 is not sorted.
TEST(StableProgressFileTest, SlotFilesReadOnlyWithSlotsInRangeAndNoneTwice) {
    struct Case {
        const char* text;
        bool valid;
    };
    for (const Case& c : {Case{"[4,11,0,15]", true}, Case{"[]", true}, Case{"[16]", false}, Case{"[-1]", false},
                          Case{"[3,3]", false}, Case{"{}", false}, Case{"[true]", false}, Case{"[3,", false}}) {
        EXPECT_EQ(game::StableProgressFile::ParseStack(c.text).has_value(), c.valid) << c.text;
    }
    EXPECT_EQ(game::StableProgressFile::WriteStack({4, 11, 0}), "[4,11,0]");
}

class StableSceneTest : public StableWorldTest {
protected:
    // Finds a selection button by its object's name. It reads stable_, so StartStable must have
    // run, and it gives null for an unknown key, which the tests dereference without a check.
    game::GameStableSelectUI* Button(const char* key) {
        for (const auto& button : stable_->allButton) {
            if (button->name() == key) {
                return button->GetComponent<game::GameStableSelectUI>();
            }
        }
        return nullptr;
    }
    // Puts a mission with a single CompleteScene task in the record. The status passed in goes on
    // the task; the mission's own status stays None, so a test can pair an open mission with a
    // finished task.
    void AddMission(const std::string& id, game::ActivityType activity, game::MissionStatus taskStatus) {
        game::MissionData mission;
        mission.id = id;
        mission.status = game::MissionStatus::None;
        game::TaskData task;
        task.missionType = game::MissionType::CompleteScene;
        task.activity = activity;
        task.status = taskStatus;
        mission.taskList.push_back(task);
        record().missionDatas().push_back(mission);
        record().SaveState();
    }
};

TEST_F(StableSceneTest, TheSelectionScreenPopsInWithTheHorseAndItsMissionMarks) {
    // Added before StartStable, so the record already holds the mission when the scene starts.
    AddMission("N120", game::ActivityType::CleaningStable, game::MissionStatus::None);
    auto& stable = StartStable();
    ASSERT_EQ(stable.allButton.size(), 2u);
    for (const auto& button : stable.allButton) {
        EXPECT_TRUE(button->activeSelf());
        // StartStable steps a full second, so by now the pop-in has ended at full scale.
        EXPECT_EQ(button->transform()->localScale().x, 1.0f);
    }
    ASSERT_TRUE(stable.horseRoleControl);
    EXPECT_EQ(stable.horseRoleControl->transform()->parent(), stable.rootTrans.get());
    EXPECT_TRUE(stable.needTip);
    // The open stable task marks the cleaning button only.
    ASSERT_NE(game::UiMissionControl::instance(), nullptr);
    // Checks that the mission control itself finds the task, so a wrong mark below points at the
    // button and not at the mission's setup.
    ASSERT_NE(game::UiMissionControl::instance()->CheckHaveTask(game::MissionType::CompleteScene,
                                                                game::ActivityType::CleaningStable),
              nullptr);
    EXPECT_TRUE(Button("stable")->missionTip->activeSelf());
    EXPECT_FALSE(Button("stable")->noMissionTip->activeSelf());
    EXPECT_FALSE(Button("horseShoe")->missionTip->activeSelf());
    EXPECT_TRUE(Button("horseShoe")->noMissionTip->activeSelf());
    // The "N120" mission shows the stable hand once.
    ASSERT_FALSE(record().missionDatas().empty());
    EXPECT_TRUE(stable.handTip->activeSelf());
    // Showing the hand leaves this key in the record; the next test sets the same key to keep the
    // hand away.
    EXPECT_TRUE(record().GetBool(game::StableSceneManager::kStableHandKey));

    stable.OnButtonClickWithButtonName("stable");
    StepSeconds(1.0f);
    EXPECT_FALSE(stable.handTip->activeSelf());
    for (const auto& button : stable.allButton) {
        EXPECT_FALSE(button->activeSelf());
    }
    EXPECT_TRUE(stable.backToSelectButton->activeSelf());
    EXPECT_FALSE(stable.backToMainsceneButton->activeSelf());
}

TEST_F(StableSceneTest, TheHandStaysAwayWithoutAnOpenN120MissionOrOnceShown) {
    // The first pass has no mission and no key, the second an open "N120" mission with the key
    // set. The order matters: the key stays in the record and would also hide the hand in a later
    // pass without a mission.
    for (bool shownBefore : {false, true}) {
        record().missionDatas().clear();
        if (shownBefore) {
            AddMission("N120", game::ActivityType::CleaningStable, game::MissionStatus::None);
            record().SetData(game::StableSceneManager::kStableHandKey, true);
        }
        auto& stable = StartStable();
        StepSeconds(1.0f);
        EXPECT_FALSE(stable.handTip->activeSelf()) << shownBefore;
        engine::Object::DestroyImmediate(stable.gameObject());
        StepFrames(1);
    }
}

TEST_F(StableSceneTest, ACompletedTaskLeavesTheButtonUnmarked) {
    // Only the task is complete here, so the missing mark follows from the task's status and not
    // from the mission's.
    AddMission("N7", game::ActivityType::ChangeHorseshoe, game::MissionStatus::Complete);
    StartStable();
    EXPECT_FALSE(Button("horseShoe")->missionTip->activeSelf());
    EXPECT_TRUE(Button("horseShoe")->noMissionTip->activeSelf());
}

TEST_F(StableSceneTest, LeavingAfterCompletingOneAndStartingTheOtherAbandonsTheSecond) {
    // One hoof and one slot are drawn, so a single drop is enough to finish the wheat packs.
    SetActivityRows(1, 1, 1, 1);
    // The saved file fixes the open slot at 6, which is why the drop below can name stackList[6]
    // instead of searching for the drawn slot.
    WriteFile(game::StableProgressFile::kStackFile, "[6]");
    auto& stable = StartStable();
    stable.OnButtonClickWithButtonName("stable");
    StepSeconds(1.0f);
    stable.OnStackDragWorkEvent(stable.stackList[6].get());
    // Gives the finished activity time to play out; isStartGame must be false again before the
    // other activity is chosen.
    StepSeconds(14.0f);
    ASSERT_FALSE(stable.isStartGame);
    stable.OnButtonClickWithButtonName("horseShoe");
    StepFrames(2);
    // The horseshoes ("A12") were started but no shoe was fitted, so Clear abandons them, while
    // the completed "A15" gets no further event.
    stable.Clear();
    EXPECT_EQ(MissionEventsOf("A15"), (std::vector<std::string>{"missionStarted", "missionCompleted"}));
    EXPECT_EQ(MissionEventsOf("A12"), (std::vector<std::string>{"missionStarted", "missionAbandoned"}));
}

// The shadow needs only the engine, so this fixture leaves out the building world and the stable
// scene.
class StableShadowTest : public hftest::EngineFixture {};

TEST_F(StableShadowTest, TheShadowFollowsTheTargetOnTheGroundOnlyWhileOn) {
    auto* target = engine::GameObject::Create("Bip001");
    target->transform()->set_position({2.0f, 1.5f, -3.0f});
    auto* shadow = engine::GameObject::Create("Shadow")->AddComponent<game::ShadowFollowHorse>();
    shadow->followTrans = engine::Ref<engine::Transform>(target->transform());
    shadow->offset = {0.5f, 9.0f, 0.25f};
    StepFrames(1);
    // x is 2.0 + 0.5 = 2.5 and z is -3.0 + 0.25 = -2.75. The height is 0.3 whatever the target's
    // 1.5 or the offset's 9.0 say.
    EXPECT_EQ(shadow->transform()->position(), engine::Vector3(2.5f, 0.3f, -2.75f));
    shadow->enableFollow = false;
    // With following still on, this move would take the shadow to x 8.5 and z 8.25.
    target->transform()->set_position({8.0f, 1.5f, 8.0f});
    StepFrames(1);
    EXPECT_EQ(shadow->transform()->position(), engine::Vector3(2.5f, 0.3f, -2.75f));
}

} // namespace stabletest
