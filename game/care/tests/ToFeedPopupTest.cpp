// The feed-first popup opened by the power bars' checks: its texts for the horse and the rider,
// and its go button: into the scene that restores the power, or the build tip when that scene's
// building is not built yet.

#include "game/care/ToFeedPopup.h"
#include "game/map/tests/BuildingTestSupport.h"
#include "game/progress/hud/UiHorsePowerControl.h"
#include "game/progress/hud/UiRiderPowerControl.h"
#include "game/ui/ComPopupManager.h"
#include "game/ui/CommonPopTip.h"
#include "game/ui/CommonPopView.h"
#include "runtime/engine/ui/Text.h"
#include "studio/core/localization/GameLocalization.h"

#include <gtest/gtest.h>

namespace {

using game::BuildingType;
using studio::MirraSceneID;

// Puts both power bars on one object and steps a frame before a test uses them. The popup is not
// created here: in the parameterized test it appears as a result of a bar's failed check.
class ToFeedPopupTest : public buildingtest::BuildingWorldTest {
protected:
    void SetUp() override {
        BuildingWorldTest::SetUp();
        auto* hud = engine::GameObject::Create("Hud");
        rider_ = hud->AddComponent<game::UiRiderPowerControl>();
        horse_ = hud->AddComponent<game::UiHorsePowerControl>();
        StepFrames(1);
    }
    // Writes a fresh state with only the type and level chosen, so the other fields are at their
    // defaults. Level 0 stands for a building not built yet.
    void SetLevel(BuildingType type, int level) {
        game::BuildingStateStruct state;
        state.Type_ = type;
        state.Level = level;
        buildings_->SetBuildingStateStruct(state);
    }
    // Takes the last entry of the open popups and returns null when none is open.
    game::ToFeedPopup* OpenPopup() {
        auto popups = game::ComPopupManager::Instance()->OpenPopups();
        return popups.empty() ? nullptr : popups.back()->gameObject()->GetComponent<game::ToFeedPopup>();
    }
    game::UiRiderPowerControl* rider_ = nullptr;
    game::UiHorsePowerControl* horse_ = nullptr;
};

// One row of the go-button test: which bar runs short, the level of the building it leads to, and
// what the popup must hold. Title and content are localization keys, not the shown texts.
struct ToFeedCase {
    const char* name;
    bool horse;
    int buildingLevel;
    MirraSceneID target;
    const char* title;
    const char* content;
    const char* popupName;
    BuildingType building;
};

// Joins the fixture with gtest's parameter interface, so TEST_P gets the world and GetParam
// together.
class ToFeedGoTest : public ToFeedPopupTest, public ::testing::WithParamInterface<ToFeedCase> {};

TEST_P(ToFeedGoTest, ThePopupSendsToTheSceneThatRestoresThePowerOrShowsTheBuildTip) {
    const ToFeedCase& c = GetParam();
    SetLevel(c.building, c.buildingLevel);
    game::UiPowerBarBase* bar = c.horse ? static_cast<game::UiPowerBarBase*>(horse_) : rider_;
    c.horse ? record().set_horsePower(3) : record().set_riderPower(3);
    // The power was written straight to the record, so the bar is refreshed before it is asked.
    bar->RefreshValue();
    // 3 in stock against 5 asked: the check fails, and opening the popup is its side effect.
    EXPECT_FALSE(bar->CheckHaveEnoughValue(5, false));
    EXPECT_EQ(c.horse ? record().horsePower() : record().riderPower(), 3) << "nothing is spent";

    game::ToFeedPopup* popup = OpenPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->_targetSceneId, c.target);
    EXPECT_EQ(popup->_title->text(), studio::GameLocalization::Get(c.title));
    EXPECT_EQ(popup->_content->text(), studio::GameLocalization::Get(c.content));
    EXPECT_EQ(popup->m_DDNAPopupName, c.popupName);
    StepSeconds(0.5f);

    // Cleared so that an "EnterScene" line found below can only come from the go button.
    ClearLog();
    popup->ClickChildBtn(game::ToFeedPopup::kGoButton);
    const std::string enter = "EnterScene is " + studio::SceneName(c.target);
    if (c.buildingLevel > 0) {
        EXPECT_TRUE(popup->_enterTip.empty());
        ExpectLogContains(enter);
        EXPECT_EQ(game::CommonPopView::Current(), nullptr);
    } else {
        // The expected tip comes from CheckBuild for the same building. It is checked to be
        // non-empty first, or two empty texts would pass as equal.
        const std::string tip = game::CommonPopTip::CheckBuild(c.building);
        EXPECT_FALSE(tip.empty());
        EXPECT_EQ(popup->_enterTip, tip);
        EXPECT_FALSE(LogContains(enter)) << "the scene does not change";
        ASSERT_NE(game::CommonPopView::Current(), nullptr);
        EXPECT_EQ(game::CommonPopView::Current()->text(), tip);
        EXPECT_EQ(OpenPopup(), popup) << "the popup stays open";
    }
}

// Each bar is tried with its building built and not built; levels 1 and 2 both count as built. The
// last argument names each case from its row, and gtest needs those names to be unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Targets, ToFeedGoTest,
    ::testing::Values(ToFeedCase{"HorseToFeeding", true, 1, MirraSceneID::Feeding, "txt_tip_power_no_horse",
                                 "txt_tip_power_cant_start", "NotEnoughHorsePower", BuildingType::FeedingHouse},
                      ToFeedCase{"RiderToPicnicNotBuilt", false, 0, MirraSceneID::Picnic, "txt_tip_power_no_girl",
                                 "txt_picnic_build", "NotEnoughRiderPower", BuildingType::Picnic},
                      ToFeedCase{"RiderToPicnic", false, 2, MirraSceneID::Picnic, "txt_tip_power_no_girl",
                                 "txt_picnic_build", "NotEnoughRiderPower", BuildingType::Picnic},
                      ToFeedCase{"HorseToFeedingNotBuilt", true, 0, MirraSceneID::Feeding,
                                 "txt_tip_power_no_horse", "txt_tip_power_cant_start", "NotEnoughHorsePower",
                                 BuildingType::FeedingHouse}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ToFeedPopupTest, AnotherTargetLeavesThePopupAsPlaced) {
    // Map is neither of the two scenes that restore power, so no title is filled in and no tip is
    // set, even though the popup is still created.
    game::ToFeedPopup* popup = game::ToFeedPopup::Create(true, MirraSceneID::Map);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->hideType(), game::PrePopHideType::HideAll);
    EXPECT_EQ(popup->_title->text(), "");
    EXPECT_TRUE(popup->_enterTip.empty());
}

} // namespace
