/*
 * Checks how a level's entry requirements are shown and acted on: how they split into rows, when
 * an item counts as met, where the guide hand goes, how the start button greys, and which reason
 * blocks a skill upgrade. Tests on the fixture put skill points in points_, build a tip with
 * MakeTip, fill it through SetData and then read the two rows and their items. The points must be
 * set before SetData, because the expected met state follows from them. The building reasons are
 * first checked as a plain table without a world, then once through a real click that opens the
 * upgrade popup.
 */
#include "game/competition/NeedElement.h"
#include "game/competition/NeedItem.h"
#include "game/competition/NormalSelectTip.h"
#include "game/competition/SkillUpgradePopup.h"
#include "game/competition/tests/LevelSelectSupport.h"
#include "game/core/GameRecordStateModel.h"
#include "game/map/BuildingStateManager.h"
#include "game/core/BuildingStateStruct.h"
#include "game/ui/ComPopupManager.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/render/Material.h"
#include "runtime/engine/ui/Button.h"
#include "runtime/engine/ui/Image.h"
#include "runtime/engine/ui/RectTransform.h"
#include "runtime/engine/ui/Text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using game::NeedItem;
using game::RoleSkillType;
using Needs = game::NormalSelectTip::Requirements;

class LevelTipNeedTest : public levelselecttest::LevelSelectWorldTest {
protected:
    // Each tip hangs under its own new root object, so a test can remove one completely by
    // destroying the tip's parent. The result may be null, which is why callers assert before
    // using it.
    game::NormalSelectTip* MakeTip() {
        auto* tip = game::NormalSelectTip::Create(engine::GameObject::Create("TipRoot")->transform());
        if (tip != nullptr) {
            // The lookup reads the fixture's map at the moment it is called, and a type missing
            // from points_ counts as 0 points. It captures the fixture, so the tip must not ask
            // for points after the test has ended.
            tip->skillPointSource = [this](RoleSkillType type) {
                auto found = points_.find(type);
                return found == points_.end() ? 0 : found->second;
            };
        }
        return tip;
    }

    // The item templates a row made, in row order.
    static std::vector<std::string> TipNeedItemNames(game::NeedElement* row) {
        // The template name tells which layout a row picked, since an instantiated object keeps
        // its template's name with "(Clone)" added.
        std::vector<std::string> names;
        for (game::NeedItem* item : row->gameObject()->GetComponentsInChildren<game::NeedItem>()) {
            names.push_back(item->gameObject()->name());
        }
        return names;
    }
};

// The two lists are joined, horse first, and then split by count with the first row taking the
// larger half: 3 gives 2 and 1, 5 gives 3 and 2. The row names therefore don't say whose
// requirement a row holds; a lone girl requirement lands in _horseNeed.
TEST_F(LevelTipNeedTest, RequirementsSplitIntoTwoRowsAndTheBackgroundFollows) {
    struct Case {
        const char* name;
        Needs horse;
        Needs girl;
        std::size_t firstRow;
        std::size_t secondRow;
        float height;
    } cases[] = {
        {"none", {}, {}, 0, 0, 470.0f},
        {"style only", {}, {{RoleSkillType::Style, 6}}, 1, 0, 615.0f},
        {"three", {{RoleSkillType::Jump, 2}, {RoleSkillType::Stamina, 3}}, {{RoleSkillType::Speed, 1}}, 2, 1, 720.0f},
        {"four", {{RoleSkillType::Jump, 2}, {RoleSkillType::Stamina, 3}},
         {{RoleSkillType::Speed, 1}, {RoleSkillType::Style, 4}}, 2, 2, 720.0f},
        {"five", {{RoleSkillType::Jump, 2}, {RoleSkillType::Stamina, 3}, {RoleSkillType::Style, 5}},
         {{RoleSkillType::Speed, 1}, {RoleSkillType::Xp, 4}}, 3, 2, 720.0f},
    };
    // The background height depends on how many rows are filled: 470 for none, 615 for one and 720
    // for two, whatever the number of items in them.
    for (const Case& c : cases) {
        game::NormalSelectTip* tip = MakeTip();
        ASSERT_NE(tip, nullptr);
        tip->SetData(c.horse, c.girl);
        EXPECT_EQ(tip->_horseNeed->needData().size(), c.firstRow) << c.name;
        EXPECT_EQ(tip->_girlNeed->needData().size(), c.secondRow) << c.name;
        EXPECT_EQ(tip->_horseNeed->gameObject()->activeSelf(), c.firstRow > 0) << c.name;
        EXPECT_EQ(tip->_girlNeed->gameObject()->activeSelf(), c.secondRow > 0) << c.name;
        EXPECT_EQ(tip->_needPlate->activeSelf(), c.firstRow > 0) << c.name;
        EXPECT_FLOAT_EQ(tip->_bgTransform->sizeDelta().y, c.height) << c.name;
        // Destroying the root takes the tip with it, so the next case starts without leftovers.
        engine::Object::DestroyImmediate(tip->transform()->parent()->gameObject());
    }
}

TEST_F(LevelTipNeedTest, ItemsShowMetAtTheExactValueAndMirrorEveryOtherOne) {
    points_[RoleSkillType::Style] = 6;
    points_[RoleSkillType::Jump] = 1;
    game::NormalSelectTip* tip = MakeTip();
    ASSERT_NE(tip, nullptr);

    // The style need comes from the girl list, yet as the only requirement it fills the first row,
    // with the template used for single items.
    tip->SetData({}, {{RoleSkillType::Style, 6}});
    EXPECT_EQ(TipNeedItemNames(tip->_horseNeed.get()), (std::vector<std::string>{"needItem_signal(Clone)"}));
    NeedItem* style = tip->_horseNeed->Item(RoleSkillType::Style);
    ASSERT_NE(style, nullptr);
    EXPECT_TRUE(style->IsMatch()) << "six of six is met";
    EXPECT_TRUE(style->_matchTip->activeSelf());
    EXPECT_FALSE(style->_getButton->gameObject()->activeSelf());
    EXPECT_EQ(style->_valueText->text(), "6");
    EXPECT_FLOAT_EQ(style->_bgRoot->transform()->localScale().x, 1.0f);
    EXPECT_TRUE(tip->_horseNeed->IsMatch());

    // Filling again replaces the items: three requirements make rows of two and one.
    tip->SetData({{RoleSkillType::Jump, 2}, {RoleSkillType::Style, 6}, {RoleSkillType::Stamina, 1}}, {});
    // Stamina is third in the joined list, so it sits alone in the second row and gets the single
    // template, while Jump and Style share the first.
    EXPECT_EQ(TipNeedItemNames(tip->_girlNeed.get()), (std::vector<std::string>{"needItem_signal(Clone)"}));
    EXPECT_EQ(TipNeedItemNames(tip->_horseNeed.get()), (std::vector<std::string>{"needItem(Clone)", "needItem(Clone)"}));
    NeedItem* jump = tip->_horseNeed->Item(RoleSkillType::Jump);
    ASSERT_NE(jump, nullptr);
    EXPECT_FALSE(jump->IsMatch());
    EXPECT_FALSE(jump->_matchTip->activeSelf());
    EXPECT_TRUE(jump->_getButton->gameObject()->activeSelf());
    EXPECT_EQ(jump->_valueText->color(), jump->_notMatchTextColor);
    EXPECT_FLOAT_EQ(jump->_bgRoot->transform()->localScale().x, 1.0f);
    // Style is the second item of its row, so its background is flipped by an x scale of -1; the
    // first item keeps 1.
    EXPECT_FLOAT_EQ(tip->_horseNeed->Item(RoleSkillType::Style)->_bgRoot->transform()->localScale().x, -1.0f);
    // One unmet item is enough to fail the row: Style has 6 of 6, but Jump has only 1 of 2.
    EXPECT_FALSE(tip->_horseNeed->IsMatch());

    // A later skill gain turns the item met; an unknown type changes nothing.
    tip->_horseNeed->UpdateState(RoleSkillType::Jump, 2);
    tip->_horseNeed->UpdateState(RoleSkillType::Speed, 0);
    // Jump now has 2 of 2 and Style was already met, so the row as a whole turns met without
    // another SetData.
    EXPECT_TRUE(tip->_horseNeed->IsMatch());
    EXPECT_EQ(jump->_valueText->color(), jump->_normalTextColor);
}

TEST_F(LevelTipNeedTest, TheHandPointsAtTheFirstUnmetRequirementUntilTheUpgradePopupWasSeen) {
    points_[RoleSkillType::Jump] = 5;
    points_[RoleSkillType::Stamina] = 5;
    game::NormalSelectTip* tip = MakeTip();
    ASSERT_NE(tip, nullptr);
    // Jump (5 of 2) and Stamina (5 of 3) fill the first row and are met. Speed has no entry in
    // points_, so it stands at 0 of 4 in the second row.
    tip->SetData({{RoleSkillType::Jump, 2}, {RoleSkillType::Stamina, 3}}, {{RoleSkillType::Speed, 4}});
    tip->ShowGuide();
    EXPECT_TRUE(tip->guideShown());
    EXPECT_FALSE(tip->_horseNeed->Item(RoleSkillType::Jump)->_tipHandObj->activeSelf());
    EXPECT_TRUE(tip->_girlNeed->Item(RoleSkillType::Speed)->_tipHandObj->activeSelf())
        << "the first row is met, so the hand goes to the second";
    tip->HideGuide();
    EXPECT_FALSE(tip->guideShown());
    EXPECT_FALSE(tip->_girlNeed->Item(RoleSkillType::Speed)->_tipHandObj->activeSelf());

    // With this flag in the record, ShowGuide does nothing. The guide was hidden just before, so a
    // hand showing now could only come from the new call.
    record().SetData(game::NormalSelectTip::kGuideKey, true);
    tip->ShowGuide();
    EXPECT_FALSE(tip->guideShown());
    EXPECT_FALSE(tip->_girlNeed->Item(RoleSkillType::Speed)->_tipHandObj->activeSelf());
}

TEST_F(LevelTipNeedTest, AGreyedStartButtonGetsItsOwnMaterialBack) {
    game::NormalSelectTip* tip = MakeTip();
    ASSERT_NE(tip, nullptr);
    ASSERT_FALSE(tip->_colorChangeImages.empty());
    ASSERT_TRUE(tip->_greyMaterial != nullptr);
    engine::Image* picture = tip->_colorChangeImages[0].get();
    // Holding the material from before the first greying gives the later comparison its reference.
    const engine::Ref<engine::Material> own = picture->material();
    tip->SetCanEnter(false);
    EXPECT_EQ(picture->material(), tip->_greyMaterial);
    EXPECT_FALSE(tip->_effect->activeSelf());
    // Greying twice is deliberate: if the second call saved the current material as the original,
    // it would save the grey one, and enabling the button would leave it grey.
    tip->SetCanEnter(false);
    tip->SetCanEnter(true);
    EXPECT_EQ(picture->material(), own);
    EXPECT_TRUE(tip->_effect->activeSelf());
    EXPECT_TRUE(tip->StartButton()->gameObject()->activeSelf());
}

// SkillLogicFor gets everything it judges as arguments, so no fixture is needed. The rows also fix
// the precedence: a building both working and upgrading answers Busy, not UpgradeClosed.
TEST(LevelTipSkillLogic, EachBuildingStateGivesItsReason) {
    using Status = game::BuildingState::Status;
    struct Case {
        const char* name;
        bool hasState;
        int level;
        Status work;
        Status upgrade;
        game::GameBuildFixState fix;
        bool atMax;
        int result;
    } cases[] = {
        {"never built, to construct", false, 0, Status::Idle, Status::Idle, game::GameBuildFixState::Construct, false,
         NeedItem::MustBuild},
        {"level 0, to construct", true, 0, Status::Idle, Status::Idle, game::GameBuildFixState::Construct, false,
         NeedItem::MustBuild},
        {"level 0, to repair", true, 0, Status::Idle, Status::Idle, game::GameBuildFixState::Fix, false,
         NeedItem::MustRepair},
        {"working", true, 2, Status::Progress, Status::Idle, game::GameBuildFixState::None, false, NeedItem::Busy},
        {"work to collect", true, 2, Status::Finish, Status::Idle, game::GameBuildFixState::None, false,
         NeedItem::Busy},
        {"working while upgrading", true, 2, Status::Progress, Status::Progress, game::GameBuildFixState::None, false,
         NeedItem::Busy},
        {"upgrading", true, 2, Status::Idle, Status::Progress, game::GameBuildFixState::None, false,
         NeedItem::UpgradeClosed},
        {"upgrade to collect", true, 2, Status::Idle, Status::Finish, game::GameBuildFixState::None, false,
         NeedItem::UpgradeClosed},
        {"skill at its top", true, 2, Status::Idle, Status::Idle, game::GameBuildFixState::None, true,
         NeedItem::SkillAtMax},
        {"free", true, 2, Status::Idle, Status::Idle, game::GameBuildFixState::None, false, NeedItem::Pass},
    };
    for (const Case& c : cases) {
        game::BuildingStateStruct state;
        state.Level = c.level;
        state.NormalState.State = c.work;
        state.UpgradeState.State = c.upgrade;
        // A null state stands for a building with no stored record, and the fix state then decides
        // the answer, as it does at level 0.
        EXPECT_EQ(NeedItem::SkillLogicFor(c.hasState ? &state : nullptr, c.fix, c.atMax), c.result) << c.name;
    }
}

TEST_F(LevelTipNeedTest, TheGetButtonOfASpeedNeedWithAnUnbuiltCenterOpensTheUpgradePopup) {
    game::BuildingStateManager* buildings = buildings_;
    // The riding centre is one the upgrades table has built from scratch ("Construct").
    game::BuildingStateStruct center;
    center.Type_ = game::BuildingType::RidingCenter;
    center.Level = 0;
    buildings->SetBuildingStateStruct(center);
    // This goes through the stored building state, so it confirms the setup before the click
    // relies on the same answer.
    EXPECT_EQ(NeedItem::GetSkillLogic(game::BuildingType::RidingCenter, RoleSkillType::Speed), NeedItem::MustBuild);

    game::NormalSelectTip* tip = MakeTip();
    ASSERT_NE(tip, nullptr);
    tip->SetData({}, {{RoleSkillType::Speed, 3}});
    NeedItem* speed = tip->_horseNeed->Item(RoleSkillType::Speed);
    ASSERT_NE(speed, nullptr);
    // Speed has 0 points against 3, and only an unmet item offers its get button.
    ASSERT_TRUE(speed->_getButton->gameObject()->activeSelf());
    speed->_getButton->onClick().Invoke();
    StepFrames(1);
    game::SkillUpgradePopup* popup = nullptr;
    // Other popups may be open as well, so the upgrade popup is picked out by its type.
    for (game::ComPopupBase* open : game::ComPopupManager::Instance()->OpenPopups()) {
        if (auto* upgrade = dynamic_cast<game::SkillUpgradePopup*>(open)) {
            popup = upgrade;
        }
    }
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->tipIndex, NeedItem::MustBuild);
}

} // namespace
