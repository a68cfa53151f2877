// The building information panel: taps toggle it and close the others, a finished upgrade is
// collected instead of opening, the open panel's buttons and markers follow the state record per
// building type (one-level buildings, free first builds, cooling buildings' rest, the care tip,
// the silo fill), and the list of buildings with news.
#include "game/map/tests/BuildingPanelSupport.h"

namespace maptest {

using BuildingPanelTest = BuildingPanelWorld;

// Each tap is sent by invoking the shared tap event with a building's tag, so one call drives both
// panels: the tapped one flips and the other closes. Silo and truck are both built (levels 2 and
// 1) and idle, because an unbuilt idle building would not open at all.
TEST_F(BuildingPanelTest, TapsToggleThePanelAndOpeningOneClosesTheOthers) {
    auto* silo = Building(game::BuildingType::Silo, 2);
    auto* truck = Building(game::BuildingType::Truck, 1);
    ASSERT_TRUE(silo != nullptr && truck != nullptr);
    game::MainSceneBuildingTag::tapBuildingEvent().Invoke(silo->buildingTag.get());
    EXPECT_TRUE(silo->isShowUi());
    EXPECT_TRUE(Shows(silo->normalUiParent));
    game::MainSceneBuildingTag::tapBuildingEvent().Invoke(truck->buildingTag.get());
    EXPECT_FALSE(silo->isShowUi());
    EXPECT_FALSE(Shows(silo->normalUiParent));
    EXPECT_TRUE(truck->isShowUi());
    game::MainSceneBuildingTag::tapBuildingEvent().Invoke(truck->buildingTag.get());
    EXPECT_FALSE(truck->isShowUi()) << "a second tap closes it";
    // The silo is opened again first, so that the null tap has an open panel to close.
    game::MainSceneBuildingTag::tapBuildingEvent().Invoke(silo->buildingTag.get());
    game::MainSceneBuildingTag::tapBuildingEvent().Invoke(nullptr);
    EXPECT_FALSE(silo->isShowUi()) << "a tap on nothing closes every panel";
}

// The silo is made with its work idle and its upgrade finished. The tap is spent on collecting the
// upgrade, so the panel stays shut and the upgrade state goes back to idle.
TEST_F(BuildingPanelTest, AFinishedUpgradeIsCollectedByATapInsteadOfOpening) {
    auto* silo = Building(game::BuildingType::Silo, 3, Status::Idle, Status::Finish);
    game::MainSceneBuildingTag::tapBuildingEvent().Invoke(silo->buildingTag.get());
    EXPECT_FALSE(silo->isShowUi());
    EXPECT_EQ(silo->buildingState()->UpgradeState.State, Status::Idle);
    // Collecting leaves the level at 3, because the level rises when an upgrade completes and not
    // when it is collected.
    EXPECT_EQ(silo->buildingState()->Level, 3);
}

// Each row makes one building, reads its buttons and marker while the panel is still closed, and
// only then tries to open it. Button visibility must therefore be right before the first opening.
TEST_F(BuildingPanelTest, ButtonsFollowTheStateRecordByBuildingType) {
    struct Case {
        const char* what;
        game::BuildingType type;
        int level;
        // The two timers are independent: work is the building's activity, upgrade its
        // construction.
        Status work, upgrade;
        bool enter, upgradeBtn, enterOnly, cannotEnter, finishMarker, opens;
    };
    // Level 0 alone does not decide whether a panel opens. A silo at level 0 with its upgrade in
    // progress opens, while the same silo with an idle upgrade stays shut. The finished delivery
    // stays shut too, because its result has to be collected first.
    const Case cases[] = {
        {"built silo", game::BuildingType::Silo, 2, Status::Idle, Status::Idle, true, true, false, false,
         false, true},
        {"one-level truck", game::BuildingType::Truck, 1, Status::Idle, Status::Idle, false, false, true,
         false, false, true},
        {"silo being built", game::BuildingType::Silo, 0, Status::Idle, Status::Progress, false, false, false,
         true, false, true},
        {"silo not built", game::BuildingType::Silo, 0, Status::Idle, Status::Idle, false, false, false, true,
         false, false},
        {"finished delivery", game::BuildingType::Truck, 1, Status::Finish, Status::Idle, false, false, true,
         false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto* panel = Building(c.type, c.level, c.work, c.upgrade);
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(Shows(panel->enterBtn), c.enter);
        EXPECT_EQ(Shows(panel->upgradeBtn), c.upgradeBtn);
        EXPECT_EQ(Shows(panel->enterBtn_canotUpgrade), c.enterOnly);
        EXPECT_EQ(Shows(panel->enterBtn_canotEnter), c.cannotEnter);
        EXPECT_EQ(Shows(panel->workFinishUiParent), c.finishMarker);
        // Opening comes after the button checks, so those describe the closed panel.
        panel->ShowUiInfo();
        EXPECT_EQ(panel->isShowUi(), c.opens);
        // Types repeat between rows, so both objects go at once, before the next row makes its
        // own. The tag goes first because it is reached through the panel.
        engine::Object::DestroyImmediate(panel->buildingTag->gameObject());
        engine::Object::DestroyImmediate(panel->gameObject());
    }
}

// The centre is at level 0 with its upgrade running, so this is its first build. With no diamonds
// any real price would print in red; the white 0 shows that the rush is free. The bar stays hidden
// until the panel is opened.
TEST_F(BuildingPanelTest, TheFirstBuildOfTheCleaningCentreIsFreeAndItsUpgradeBarShowsWhileOpen) {
    record().set_diamond(0);
    auto* centre = Building(game::BuildingType::CleaningCenter, 0, Status::Idle, Status::Progress);
    EXPECT_TRUE(centre->upgradeBarNormal->forceFree);
    EXPECT_EQ(centre->upgradeBarNormal->rushText->text(), "txt_com_btn_rush  <color=#FFFFFF>0</color>");
    EXPECT_FALSE(BarShows(centre->upgradeBarNormal));
    centre->ShowUiInfo();
    EXPECT_TRUE(BarShows(centre->upgradeBarNormal));
    EXPECT_TRUE(ChildShows(centre->enterBtn, 1)) << "the busy look while it is built";
}

// The greenhouse is made with finished work, yet its state is already idle when first read, with
// no marker to tap. A truck in the same state keeps its marker and waits for a collecting tap. The
// care tip gives way while the panel is open, and at level 1 the enter-only button shows.
TEST_F(BuildingPanelTest, ACoolingBuildingsEndedRestReturnsToIdleWithoutAMarkerAndShowsItsTip) {
    auto* greenhouse = Building(game::BuildingType::GreenHouse, 1, Status::Finish);
    EXPECT_EQ(greenhouse->buildingState()->NormalState.State, Status::Idle);
    EXPECT_FALSE(Shows(greenhouse->workFinishUiParent));
    EXPECT_TRUE(Shows(greenhouse->activeTipUiParent)) << "the greenhouse always asks for care when idle";
    greenhouse->ShowUiInfo();
    EXPECT_FALSE(Shows(greenhouse->activeTipUiParent));
    EXPECT_TRUE(Shows(greenhouse->enterBtn_canotUpgrade));
}

TEST_F(BuildingPanelTest, TheSiloShowsItsFillOnlyWhileItsSliderIsVisible) {
    auto* silo = Building(game::BuildingType::Silo, 2);
    silo->ShowUiInfo();
    // The fill text is read after a frame has run with the panel open; the expected value comes
    // from the silo itself, not from a fixed number.
    StepFrames(1);
    EXPECT_EQ(silo->siloText->text(),
              std::to_string(silo_->curCapacity) + "/" + std::to_string(silo_->GetMaxCapacity()));
    silo->HideUiInfo();
    silo->siloText->set_text("");
    // A frame runs after hiding, so that a refresh which brought the slider back would be noticed.
    StepFrames(1);
    EXPECT_FALSE(silo->siloSlider->gameObject()->activeSelf());
}

// The list is checked as reloaded and not only in memory. The second call for the same truck is
// the duplicate case and must leave a single entry.
TEST_F(BuildingPanelTest, FinishedBuildingsJoinTheNewsListOnce) {
    auto* truck = Building(game::BuildingType::Truck, 1, Status::Finish);
    truck->SetTipStatus();
    truck->SetTipStatus();
    EXPECT_EQ(Reloaded().tipBuildings, std::vector<int>{static_cast<int>(game::BuildingType::Truck)});
    auto* silo = Building(game::BuildingType::Silo, 2);
    silo->SetTipStatus();
    // The one entry is still the truck's from above; the silo has neither finished work nor a
    // finished upgrade and adds nothing.
    EXPECT_EQ(Reloaded().tipBuildings.size(), 1u) << "an idle silo has no news";
}

} // namespace maptest
