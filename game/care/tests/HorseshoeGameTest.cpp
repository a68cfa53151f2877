// The stable's horseshoe activity: the hoof set drawn, kept and resumed hoof by hoof in its file,
// the press and the hit test at the lifted hoof, one horseshoe spent per shoe, and the end of a set
// (experience, the stable's rest timer, the tip key, the "A12" mission events, back to selection).
#include "game/care/StableClevisDragTool.h"
#include "game/care/tests/StableSceneSupport.h"
#include "game/core/BuildingState.h"
#include "game/ui/ScreenTouch.h"
#include "runtime/engine/input/InputSimulator.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/ui/EventData.h"
#include "runtime/engine/ui/Text.h"

#include <gtest/gtest.h>

namespace stabletest {

namespace {

const char* kHorseshoeFile = game::StableProgressFile::kHorseShoesFile;

} // namespace

class HorseshoeGameTest : public StableWorldTest {
protected:
    game::StableClevisDragTool& Tool() { return *stable_->dragTool; }

    // A finger presses the tool where it shows, lifts the icon, holds it while the camera turns and
    // the leg lifts, and carries it onto the hoof's drop point.
    void ShoeOneHoof() {
        std::string why;
        ASSERT_TRUE(game::ScreenTouch::Pressable(Tool().gameObject(), &why)) << why;
        const engine::Vector2 from = game::ScreenTouch::ScreenRect(Tool().gameObject())->center();
        const engine::Vector2 lifted{from.x, from.y + 40.0f};
        engine::InputSimulator::PressFinger(0, from);
        StepFrames(1);
        engine::InputSimulator::MoveFinger(0, lifted);
        StepFrames(1);
        StepSeconds(1.6f);
        ASSERT_TRUE(Tool().enableChecking());
        const engine::Vector2 hoof = game::ScreenTouch::ScreenRect(Tool().triggerTrans->gameObject())->center();
        for (int step = 1; step <= 10; ++step) {
            const float t = static_cast<float>(step) / 10.0f;
            engine::InputSimulator::MoveFinger(0, {lifted.x + (hoof.x - lifted.x) * t, lifted.y + (hoof.y - lifted.y) * t});
            StepFrames(1);
        }
        engine::InputSimulator::ReleaseFinger(0);
        StepFrames(1);
        StepSeconds(1.2f);
    }
    bool Worn(int hoof) { return stable_->clevisModes[hoof]->transform()->GetChild(0)->gameObject()->activeSelf(); }
    bool New(int hoof) { return stable_->clevisModes[hoof]->transform()->GetChild(1)->gameObject()->activeSelf(); }
};

TEST_F(HorseshoeGameTest, AFreshSetIsShodInAscendingOrderAndEndsWithTheRewards) {
    SetActivityRows(3, 3, 4, 4);
    auto& stable = StartStable();
    stable.OnButtonClickWithButtonName("horseShoe");
    StepFrames(1);
    const auto drawn = game::StableProgressFile::ParseHorseShoes(ReadFile(kHorseshoeFile));
    ASSERT_TRUE(drawn.has_value()) << ReadFile(kHorseshoeFile);
    ASSERT_EQ(drawn->requireList.size(), 3u);
    EXPECT_TRUE(std::is_sorted(drawn->requireList.begin(), drawn->requireList.end()));
    EXPECT_TRUE(drawn->fixedList.empty());
    for (int hoof = 0; hoof < 4; ++hoof) {
        const bool due = std::find(drawn->requireList.begin(), drawn->requireList.end(), hoof) != drawn->requireList.end();
        EXPECT_EQ(Worn(hoof), due) << hoof;
        EXPECT_EQ(New(hoof), !due) << hoof;
    }
    EXPECT_EQ(MissionEventsOf("A12"), (std::vector<std::string>{"missionStarted"}));
    StepSeconds(1.0f); // the tool slides in

    ShoeOneHoof();
    auto afterOne = game::StableProgressFile::ParseHorseShoes(ReadFile(kHorseshoeFile));
    ASSERT_TRUE(afterOne.has_value());
    EXPECT_EQ(afterOne->fixedList, (std::vector<int>{drawn->requireList[0]}));
    EXPECT_EQ(afterOne->requireList, (std::vector<int>(drawn->requireList.begin() + 1, drawn->requireList.end())));
    EXPECT_EQ(Goods("Horseshoe"), 9);
    EXPECT_FALSE(record().HasKey("clevisTipKey"));

    ShoeOneHoof();
    ShoeOneHoof();
    const auto done = game::StableProgressFile::ParseHorseShoes(ReadFile(kHorseshoeFile));
    ASSERT_TRUE(done.has_value());
    EXPECT_TRUE(done->requireList.empty());
    EXPECT_EQ(done->fixedList, drawn->requireList);
    EXPECT_EQ(Goods("Horseshoe"), 7);
    EXPECT_EQ(record().xp(), 12);
    EXPECT_TRUE(record().HasKey("clevisTipKey"));
    EXPECT_EQ(State(game::BuildingType::Stable).NormalState.State, game::BuildingState::Status::Progress);
    EXPECT_EQ(MissionEventsOf("A12"), (std::vector<std::string>{"missionStarted", "missionCompleted"}));
    for (int hoof = 0; hoof < 4; ++hoof) {
        EXPECT_TRUE(New(hoof)) << hoof;
    }
    StepSeconds(8.0f); // happy horse, reward flight, back to the selection
    EXPECT_FALSE(stable.isStartGame);
    EXPECT_TRUE(stable.sceneComplete);
    stable.Clear();
    EXPECT_EQ(MissionEventsOf("A12"), (std::vector<std::string>{"missionStarted", "missionCompleted"}));
}

TEST_F(HorseshoeGameTest, ALeftSetResumesWithTheHoofLeftAndLeavingMidwaySendsOneAbandon) {
    WriteFile(kHorseshoeFile, R"({"requireList":[3],"fixedList":[0,2]})");
    auto& stable = StartStable();
    stable.OnButtonClickWithButtonName("horseShoe");
    StepFrames(1);
    EXPECT_TRUE(Worn(3));
    for (int hoof : {0, 1, 2}) {
        EXPECT_TRUE(New(hoof)) << hoof;
        EXPECT_FALSE(Worn(hoof)) << hoof;
    }
    EXPECT_EQ(stable.progressText->text(), "1");
    // Leaving before the shoe is on keeps the file as it was and reports the activity abandoned.
    stable.Clear();
    EXPECT_EQ(ReadFile(kHorseshoeFile), R"({"requireList":[3],"fixedList":[0,2]})");
    EXPECT_EQ(MissionEventsOf("A12"), (std::vector<std::string>{"missionStarted", "missionAbandoned"}));
    EXPECT_EQ(Goods("Horseshoe"), 10);
    EXPECT_EQ(record().xp(), 0);
}

TEST_F(HorseshoeGameTest, AnUnusableFileDrawsANewSet) {
    const char* files[] = {R"({"requireList":[7],"fixedList":[]})", R"({"requireList":[1,1]})",
                           R"({"fixedList":[0]})", "not json", R"({"requireList":[]})"};
    for (const char* text : files) {
        SetActivityRows(2, 2, 4, 4);
        WriteFile(kHorseshoeFile, text);
        auto* root = engine::GameObject::Create("StableScene");
        auto* stable = root->AddComponent<game::StableSceneManager>();
        root->AddComponent<game::StableSceneContent>();
        StepFrames(2);
        stable->InitChangeHorseShoeGame();
        const auto drawn = game::StableProgressFile::ParseHorseShoes(ReadFile(kHorseshoeFile));
        ASSERT_TRUE(drawn.has_value()) << text;
        EXPECT_EQ(drawn->requireList.size(), 2u) << text;
        EXPECT_TRUE(drawn->fixedList.empty()) << text;
        engine::Object::DestroyImmediate(root);
    }
}

TEST_F(HorseshoeGameTest, TheHitTestWaitsForTheLegLiftAndNoHorseshoeStartsNothing) {
    SetActivityRows(1, 1, 4, 4);
    auto& stable = StartStable();
    stable.OnButtonClickWithButtonName("horseShoe");
    StepSeconds(1.5f);
    engine::PointerEventData press;
    Tool().OnPointerDown(press);
    StepSeconds(1.0f); // the camera arrives; the leg is still going up
    EXPECT_FALSE(Tool().enableChecking());
    StepSeconds(0.6f);
    EXPECT_TRUE(Tool().enableChecking());

    // A second press on an activity button while one runs changes nothing.
    stable.OnButtonClickWithButtonName("stable");
    EXPECT_EQ(stable.activityType, game::ActivityType::ChangeHorseshoe);
    stable.OnButtonClickWithButtonName("TryAgain");
    EXPECT_TRUE(stable.isStartGame);

    SetGoods("Horseshoe", 0);
    Tool().UpdateAmountText();
    EXPECT_EQ(Tool().amountText->text(), "<color=#FF0000>0</color>");
    bool pressed = false;
    Tool().onPressDownEvent.Subscribe([&pressed] { pressed = true; });
    Tool().OnPointerDown(press);
    EXPECT_FALSE(pressed);
}

} // namespace stabletest
