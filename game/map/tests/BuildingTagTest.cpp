// Building tags and timer bars: panels created on the map only, anchors by camera mode, taps by
// type reaching their own building, timer texts (days and hours counted in full), rush prices in
// the wallet's colours, and the bar-closed report with its one-second and just-rushed exceptions.
#include "analytics/MirraFlurry.h"
#include "game/core/GameGlobalData.h"
#include "game/core/tests/GoodsTestSupport.h"
#include "game/map/MainSceneBuildingBar.h"
#include "game/map/MainSceneBuildingTag.h"
#include "game/map/MainSceneBuildingUiInfo.h"
#include "game/map/NormalTimeBar.h"
#include "runtime/engine/prefs/PlayerPrefs.h"
#include "runtime/engine/ui/Text.h"

#include <gtest/gtest.h>

namespace maptest {

// Adds the scene and the analytics listener to the goods world. Tags, panels and bars are made by
// hand in each test, and events_ keeps the names of the analytics events in the order they were
// sent.
class BuildingTagTest : public goodstest::GoodsWorldTest {
protected:
    void SetUp() override {
        GoodsWorldTest::SetUp();
        global_ = std::make_shared<game::GameGlobalData>(binder().GetInstance<game::GameRecordStateModel>());
        binder().Bind<game::GameGlobalData>().ToValue(global_);
        // The scene is set before any test makes a tag, because a tag makes its panel only on the
        // map.
        global_->set_CurSceneID(studio::MirraSceneID::Map);
        // The listener is shared by the whole process and captures this fixture, so TearDown has
        // to remove it before the fixture goes away.
        analytics::MirraFlurry::set_EventListener(
            [this](const std::string& name, const analytics::MirraFlurry::Parameters&) {
                events_.push_back(name);
            });
    }
    void TearDown() override {
        analytics::MirraFlurry::set_EventListener(nullptr);
        GoodsWorldTest::TearDown();
    }
    // The type and both anchors are filled in after the component is added but before the next
    // frame, in which the tag starts and uses them. Callers must therefore step a frame before
    // they look at uiInfo or uiPoint.
    game::MainSceneBuildingTag* Tag(game::BuildingType type) {
        auto* go = engine::GameObject::Create("Tag");
        auto* tag = go->AddComponent<game::MainSceneBuildingTag>();
        tag->buildingType = type;
        // Near and far are separate objects, so comparing pointers tells which anchor was chosen.
        tag->cubePoint1 = engine::Ref<engine::Transform>(engine::GameObject::Create("Near")->transform());
        tag->cubePoint2 = engine::Ref<engine::Transform>(engine::GameObject::Create("Far")->transform());
        return tag;
    }

    std::shared_ptr<game::GameGlobalData> global_;
    std::vector<std::string> events_;
};

// The first tag starts on the map with no stored camera mode and takes the near anchor; a change
// to mode 1 moves it to the far one. The second tag starts after the scene has changed and gets no
// panel.
TEST_F(BuildingTagTest, OnTheMapATagMakesItsPanelAndFloatsItOverTheAnchorOfTheCameraMode) {
    auto* tag = Tag(game::BuildingType::Smith);
    StepFrames(1);
    ASSERT_TRUE(tag->uiInfo);
    EXPECT_EQ(tag->uiInfo->gameObject()->name(), "ComBuildingUiPrefab_Smith");
    EXPECT_EQ(tag->uiInfo->buildingTag.get(), tag);
    EXPECT_EQ(tag->uiPoint.get(), tag->cubePoint1.get()) << "no stored mode: the near anchor";
    tag->OnCameraModeChange(1);
    EXPECT_EQ(tag->uiPoint.get(), tag->cubePoint2.get());

    global_->set_CurSceneID(studio::MirraSceneID::None);
    auto* elsewhere = Tag(game::BuildingType::Silo);
    StepFrames(1);
    EXPECT_FALSE(elsewhere->uiInfo) << "off the map no panel is made";
    elsewhere->OnShowUiEvent(game::BuildingType::Silo, true); // and its handlers do nothing
}

TEST_F(BuildingTagTest, ATapByTypeReachesOnlyThatBuildingAndShowEventsOpenItsPanel) {
    // The mode has to be stored before the tags start, since they choose their first anchor then.
    engine::PlayerPrefs::SetInt("MapOpeType", 1);
    game::BuildingStateStruct built;
    built.Type_ = game::BuildingType::WaterPump;
    // The pump needs a level, because an unbuilt idle building's panel refuses to open.
    built.Level = 1;
    buildings_->SetBuildingStateStruct(built);
    auto* mill = Tag(game::BuildingType::FoodMill);
    auto* pump = Tag(game::BuildingType::WaterPump);
    StepFrames(2); // the tags start, then their panels
    EXPECT_EQ(mill->uiPoint.get(), mill->cubePoint2.get()) << "the stored far mode";
    std::vector<game::MainSceneBuildingTag*> taps;
    // The subscription lasts as long as the token. The token is declared after the list it fills,
    // so it is destroyed first and no tap can reach a dead list.
    auto token = game::MainSceneBuildingTag::tapBuildingEvent().SubscribeScoped(
        [&](game::MainSceneBuildingTag* tag) { taps.push_back(tag); });
    // Both tags are handed the same type, as a broadcast would do it, and only the one whose own
    // type matches passes the tap on.
    for (auto* tag : {mill, pump}) {
        tag->OnTapBuildingEvent(game::BuildingType::WaterPump);
    }
    EXPECT_EQ(taps, std::vector<game::MainSceneBuildingTag*>{pump});

    pump->OnShowUiEvent(game::BuildingType::WaterPump, true);
    mill->OnShowUiEvent(game::BuildingType::WaterPump, true);
    EXPECT_TRUE(pump->uiInfo->isShowUi());
    EXPECT_FALSE(mill->uiInfo->isShowUi());
    pump->ForceHideUIInfo();
    EXPECT_FALSE(pump->uiInfo->isShowUi());
}

// Neither text has a day part. 26 hours and 5 minutes give 26:05:00 on a building, and 26 * 60 + 5
// = 1565 minutes, so 1565:00, on a slot. Time already past (-30 seconds) shows as zero and not as
// a negative number.
TEST_F(BuildingTagTest, TimerTextsCountDaysIntoHoursAndHoursIntoMinutes) {
    struct Case {
        base::TimeSpan left;
        const char* building;
        const char* slot;
    };
    const Case cases[] = {
        {base::TimeSpan(26, 5, 0), "26:05:00", "1565:00"},
        {base::TimeSpan(1, 0, 1), "01:00:01", "60:01"},
        {base::TimeSpan(0, 59, 59), "00:59:59", "59:59"},
        {base::TimeSpan(0, 0, 0), "00:00:00", "00:00"},
        {base::TimeSpan::FromSeconds(-30), "00:00:00", "00:00"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(game::MainSceneBuildingBar::TimeText(c.left), c.building);
        EXPECT_EQ(game::NormalTimeBar::TimeText(c.left), c.slot);
    }
}

// With a price of 5, 4 gems print it in red, while exactly 5 are enough and print it in white. The
// free row has no gems at all and still shows a white 0.
TEST_F(BuildingTagTest, TheRushPriceIsRedWhenTheGemsFallShortAndForceFreeShowsZero) {
    auto* bar = engine::GameObject::Create("Bar")->AddComponent<game::MainSceneBuildingBar>();
    auto* text = engine::GameObject::Create("Rush")->AddComponent<engine::Text>();
    bar->rushText = engine::Ref<engine::Text>(text);
    struct Case {
        int gems;
        bool free;
        const char* price;
    };
    // 10 minutes cost 5 gems in the test table.
    const Case cases[] = {{4, false, "<color=#FF0000>5</color>"},
                          {5, false, "<color=#FFFFFF>5</color>"},
                          {0, true, "<color=#FFFFFF>0</color>"}};
    for (const Case& c : cases) {
        record().set_diamond(c.gems);
        bar->forceFree = c.free;
        bar->ProcessUpdate(base::TimeSpan(0, 10, 0), 600.0f);
        EXPECT_EQ(text->text(), "txt_com_btn_rush  " + std::string(c.price));
    }
}

// The bar is hidden four times and reports two of them. The first hide falls within the bar's
// first second, the second comes after 1.5 seconds and reports, the third follows a rush and is
// silent, and the fourth reports again.
TEST_F(BuildingTagTest, AHiddenBarReportsItsCloseUnlessFreshOrJustRushed) {
    auto* bar = engine::GameObject::Create("Bar")->AddComponent<game::MainSceneBuildingBar>();
    game::BuildingStateStruct silo;
    silo.Type_ = game::BuildingType::Silo;
    bar->set_buildingStateStruct(silo);
    bar->set_isUpgrade(true);
    bar->SetRootActive(false); // within its first second
    bar->SetRootActive(true);
    EXPECT_TRUE(events_.empty());
    StepSeconds(1.5f);
    bar->SetRootActive(false);
    EXPECT_EQ(events_, std::vector<std::string>{"popUp"});
    bar->SetRootActive(true);
    bar->set_isSpeedUp(true);
    bar->SetRootActive(false);
    EXPECT_EQ(events_.size(), 1u) << "right after a rush nothing is sent";
    // The silent hide also uses up the rush flag, so the exception covers one close only.
    EXPECT_FALSE(bar->isSpeedUp());
    // No time passes between this show and the hide after it, yet the close is reported: showing
    // the bar again does not start a new first second.
    bar->SetRootActive(true);
    bar->SetRootActive(false);
    EXPECT_EQ(events_.size(), 2u);
}

} // namespace maptest
