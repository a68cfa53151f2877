/*
 * Drives the dress-up step of the dressage contest, from opening it on a rider and a horse to
 * entering the duel. The fixture loads a small clothes table, builds two avatars and one step, and
 * counts how often the step reports that it closed. Tests dress the avatars by item id, open the
 * step with a list of demands, then read the mark on each demand cell, the selected avatar, the
 * popups and the log. Closing by the back button and entering the duel happen after a delay, so
 * those tests advance simulated time before they look.
 */
#include "game/competition/DemandCell.h"
#include "game/competition/DressageDUControl.h"
#include "game/competition/DressageDUSceneContent.h"
#include "game/competition/LabelNeededControl.h"
#include "game/competition/SelectLumoraUIControl.h"
#include "game/competition/tests/DressageSceneSupport.h"
#include "game/core/GameAssetsControl.h"
#include "game/dress/DressCategoryBtn.h"
#include "game/dress/DressItemBtn.h"
#include "game/dress/DressUIControl.h"
#include "game/ui/ScreenTouch.h"
#include "game/ui/ComPopupManager.h"
#include "game/world/GameRoleControl.h"
#include "runtime/engine/app/Screen.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/input/InputSimulator.h"
#include "runtime/engine/physics/BoxCollider.h"
#include "runtime/engine/render/Camera.h"
#include "runtime/engine/ui/ScrollRect.h"
#include "studio/core/MirraMainController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using game::ClothesType;
using game::LabelDemandStruct;
using Target = game::LabelDemandStruct::TargetType;

// The last column holds an item's labels, split by semicolons, and the demands are matched against
// it. Hair is listed once for the girl and once for the horse so that a hair demand has two
// possible wearers. The plain shoes carry no label, so they can only satisfy a demand that names
// none.
const char* kDressageDUClothes = "type,roles,id,model,mats,order,lock,show,coin,gem,level,style,x,y,z,w,tags\n"
                                 "Tops,girl,du_top_pink,m,x,0,Non,1,0,0,1,4,,,,Pink;Sweet\n"
                                 "Saddle,horse,du_saddle_blue,m,x,0,Non,1,0,0,1,4,,,,Blue;Sport\n"
                                 "Hair,girl,du_hair_pink,m,x,0,Non,1,0,0,1,4,,,,Pink\n"
                                 "Hair,horse,du_mane_red,m,x,0,Non,1,0,0,1,4,,,,Red\n"
                                 "Shoes,girl,du_shoes_plain,m,x,0,Non,1,0,0,1,4,,,,\n";

class DressageDUStepTest : public dressagetest::DressageWorldTest {
protected:
    // The clothes table is loaded before any avatar exists because the tests dress avatars by ids
    // from it. The step is built once here but not opened, which lets a test check how it behaves
    // while closed.
    void SetUp() override {
        DressageWorldTest::SetUp();
        game::GameAssetsControl::InitClothDatas("", kDressageDUClothes);
        girl_ = DressageDURole("DUGirl", game::RoleType::Girl_0);
        horse_ = DressageDURole("DUHorse", game::RoleType::Horse_0);
        step_ = game::DressageDUSceneContent::Build(engine::GameObject::Create("Dressage_DU"));
        // A fatal failure here leaves SetUp before the pointer is used and keeps the test body
        // from running on a null step.
        ASSERT_NE(step_, nullptr);
        step_->OnCloseAction = [this] { ++closed_; };
        StepFrames(1);
    }
    static game::GameRoleControl* DressageDURole(const char* name, game::RoleType type) {
        auto* role = engine::GameObject::Create(name)->AddComponent<game::GameRoleControl>();
        role->selfRoleData.roleType = type;
        // This child gives the avatar the bone that the shadow test later finds as the parent of
        // the horse's shadow.
        engine::GameObject::Create("Bip001", role->transform());
        return role;
    }
    // An empty colour or style list puts no condition on that label, so a demand with both empty
    // asks only for a worn piece of the given target.
    static LabelDemandStruct DressageDUDemand(Target target, ClothesType type, std::vector<std::string> colors,
                                              std::vector<std::string> styles) {
        return Demand(target, type, std::move(colors), std::move(styles));
    }
    // The step opened on its avatars for the demands.
    void DressageDUOpen(std::vector<LabelDemandStruct> demands) {
        step_->InitRole(girl_, horse_);
        step_->SetDemand(Competition(500, 0, 3, "Spring", std::move(demands)));
        // Beginning comes last, after the avatars and the demands are set. The marks are already
        // up to date when this returns, since tests read them without advancing a frame.
        step_->BeginDressUP();
    }
    // Gives one entry per cell in cell order. A null cell counts as not fitting instead of being
    // left out, so the result keeps its length and position i still stands for demand i.
    std::vector<bool> DressageDUMarks() const {
        std::vector<bool> marks;
        for (const auto& cell : step_->_NeededControl->demandCells) {
            marks.push_back(cell && cell->isFit);
        }
        return marks;
    }
    static std::vector<std::string> DressageDUPopups() {
        std::vector<std::string> names;
        for (auto* popup : game::ComPopupManager::Instance()->OpenPopups()) {
            names.push_back(popup->popupName());
        }
        return names;
    }
    // Counts descendants at every depth but not the root itself. For an avatar whose Bip001 child
    // holds one horseShadow, Bip001 adds 0 and the call into it adds 1, giving 1.
    static int DressageDUChildren(engine::Transform* root, const std::string& name) {
        int count = 0;
        for (int i = 0; i < root->childCount(); ++i) {
            engine::Transform* child = root->GetChild(i);
            count += (child->gameObject()->name() == name ? 1 : 0) + DressageDUChildren(child, name);
        }
        return count;
    }

    game::GameRoleControl* girl_ = nullptr;
    game::GameRoleControl* horse_ = nullptr;
    game::DressageDUControl* step_ = nullptr;
    // A count and not a flag, so that a step reporting its close twice would show up as 2.
    int closed_ = 0;
};

TEST_F(DressageDUStepTest, EachDemandIsMarkedByWhatRiderAndHorseWear) {
    struct Case {
        const char* what;
        std::vector<const char*> girlWears, horseWears;
        std::vector<LabelDemandStruct> demands;
        std::vector<bool> marks;
    };
    // In the colour and style case the pink top has both Pink and Sweet, so the first demand fits.
    // Blue is only on the saddle and Sweet only on the top, so the second fails although both
    // labels are worn. The third needs Sweet on a top and fits, which gives true, false, true.
    const std::vector<Case> cases = {
        {"a saddle demand is met by the horse's saddle",
         {"du_top_pink"}, {"du_saddle_blue"},
         {DressageDUDemand(Target::Cloth, ClothesType::Saddle, {"Blue"}, {})}, {true}},
        {"hair both can wear is judged on the horse's when it wears one",
         {"du_hair_pink"}, {"du_mane_red"},
         {DressageDUDemand(Target::Cloth, ClothesType::Hair, {"Pink"}, {})}, {false}},
        {"hair of the rider counts while the horse wears none",
         {"du_hair_pink"}, {},
         {DressageDUDemand(Target::Cloth, ClothesType::Hair, {"Pink"}, {})}, {true}},
        {"any piece without labels fits as soon as either wears something",
         {}, {"du_saddle_blue"},
         {DressageDUDemand(Target::Any, ClothesType::None, {}, {})}, {true}},
        {"any piece without labels does not fit bare avatars",
         {}, {},
         {DressageDUDemand(Target::Any, ClothesType::None, {}, {})}, {false}},
        {"colour and style must both be on one item",
         {"du_top_pink", "du_shoes_plain"}, {"du_saddle_blue"},
         {DressageDUDemand(Target::Any, ClothesType::None, {"Pink"}, {"Sweet"}),
          DressageDUDemand(Target::Any, ClothesType::None, {"Blue"}, {"Sweet"}),
          DressageDUDemand(Target::Cloth, ClothesType::Tops, {}, {"Sweet"})},
         {true, false, true}},
        {"a type without an item does not fit",
         {"du_top_pink"}, {},
         {DressageDUDemand(Target::Cloth, ClothesType::Shoes, {}, {})}, {false}}};
    for (const Case& c : cases) {
        // The avatars and the step are shared by all cases, so clothes left on from one case would
        // change the marks of the next. Both the list and the data of worn clothes have to be
        // emptied.
        for (auto* role : {girl_, horse_}) {
            role->dressedClothList.clear();
            role->dressedClothesData.clear();
        }
        for (const char* id : c.girlWears) {
            girl_->TakeOnCloth(id, false);
        }
        for (const char* id : c.horseWears) {
            horse_->TakeOnCloth(id, false);
        }
        DressageDUOpen(c.demands);
        EXPECT_EQ(DressageDUMarks(), c.marks) << c.what;
        // Starts true and falls on the first unmet demand: true, false, true gives false, and the
        // button state must then be ComBtnNone.
        bool all = true;
        for (bool mark : c.marks) {
            all = all && mark;
        }
        EXPECT_EQ(step_->isAllFit, all) << c.what;
        EXPECT_EQ(step_->completeButtonState, all ? "ComBtnScale" : "ComBtnNone") << c.what;
    }
}

TEST_F(DressageDUStepTest, ChangingClothesRechecksOnlyWhileTheStepIsOpen) {
    DressageDUOpen({DressageDUDemand(Target::Cloth, ClothesType::Tops, {"Pink"}, {})});
    EXPECT_TRUE(step_->InStep);
    EXPECT_EQ(global_->curActivityType, game::ActivityType::DressGirl);
    ASSERT_EQ(DressageDUMarks(), std::vector<bool>{false});
    girl_->TakeOnCloth("du_top_pink", false);
    // Putting the top on the avatar is followed by the panel's own change call, and it is that
    // call's path to the step which is under test here.
    step_->UIControl()->OnClothChange();
    EXPECT_EQ(DressageDUMarks(), std::vector<bool>{true}) << "the panel's change re-checks";

    // Back: nothing to pay, so the step closes after its delay.
    step_->DoBackToLastStep();
    EXPECT_TRUE(step_->m_shield->activeSelf());
    // The wait is longer than the closing delay. Until it has passed the shield stays up, and
    // afterwards the step, its object and the shield are all off.
    StepSeconds(0.6f);
    EXPECT_FALSE(step_->InStep);
    EXPECT_FALSE(step_->gameObject()->activeSelf());
    EXPECT_FALSE(step_->m_shield->activeSelf());
    EXPECT_EQ(global_->curActivityType, game::ActivityType::None);
    EXPECT_EQ(closed_, 1);

    // With the top gone, a fresh check would turn the mark false. The mark staying true therefore
    // shows that the closed step did not check again.
    girl_->dressedClothList.clear();
    girl_->dressedClothesData.clear();
    step_->OnChangeCloth();
    EXPECT_EQ(DressageDUMarks(), std::vector<bool>{true}) << "a closed step keeps its marks";
    EXPECT_TRUE(step_->isAllFit);
}

TEST_F(DressageDUStepTest, ReopeningKeepsTheShadowsMadeOnce) {
    DressageDUOpen({});
    step_->DoBackToLastStep();
    StepSeconds(0.6f);
    // The second opening uses the same avatars, so making shadows again would leave two of them
    // under each avatar, and the counts below would be 2.
    DressageDUOpen({});
    EXPECT_TRUE(step_->alreadySetShadow);
    EXPECT_EQ(DressageDUChildren(horse_->transform(), "horseShadow"), 1);
    EXPECT_EQ(DressageDUChildren(girl_->transform(), "girlShadow"), 1);
    engine::Transform* shadow = step_->_horseShadow->transform();
    EXPECT_EQ(shadow->parent()->gameObject()->name(), "Bip001");
    EXPECT_FLOAT_EQ(shadow->localPosition().x, -1.07f);
    EXPECT_FLOAT_EQ(shadow->localScale().y, 3.17f);
}

TEST_F(DressageDUStepTest, CompletingShowsTheTipUntilEveryDemandFitsThenEntersTheDuel) {
    DressageDUOpen({DressageDUDemand(Target::Cloth, ClothesType::Saddle, {"Blue"}, {})});
    // Drops earlier log lines so that the checks for the scene entry see only what this test
    // causes.
    ClearLog();
    step_->CheckNeedPayClothes();
    StepFrames(2);
    EXPECT_EQ(DressageDUPopups(), std::vector<std::string>{"DressageDemandTipPopup"});
    game::ComPopupManager::Instance()->OpenPopups().front()->CloseWithoutAnimation();
    // Waits as long as the successful attempt below needs, so the missing scene entry means it was
    // refused and not merely late.
    StepSeconds(0.6f);
    EXPECT_FALSE(LogContains("EnterScene is Dressage_Competition"));

    horse_->TakeOnCloth("du_saddle_blue", false);
    step_->OnChangeCloth();
    ASSERT_TRUE(step_->isAllFit);
    step_->CheckNeedPayClothes();
    EXPECT_TRUE(step_->m_shield->activeSelf()) << "nothing to pay: the shield covers the delay";
    // Two waits of 0.3 seconds bracket the delay: nothing is entered after the first, and the
    // entry is logged by the end of the second.
    StepSeconds(0.3f);
    EXPECT_FALSE(LogContains("EnterScene is Dressage_Competition"));
    StepSeconds(0.3f);
    ExpectLogContains("EnterScene is Dressage_Competition");
    EXPECT_FALSE(step_->m_shield->activeSelf());
}

TEST_F(DressageDUStepTest, TappingAnAvatarSelectsItButOnlyWhileTheStepIsOpen) {
    auto* box = engine::GameObject::Create("horseCollider");
    box->AddComponent<engine::BoxCollider>()->set_size({4, 4, 1});
    // Places the box six units from the camera along z, so a tap at the middle of the screen lands
    // on it.
    box->transform()->set_position(step_->_camera->transform()->position() + engine::Vector3{0, 0, 6});
    gestures::TapGesture centre;
    // The cast comes before the division, so an odd size keeps its half pixel: a width of 1125
    // gives 562.5, not 562.
    centre.Position = {static_cast<float>(engine::Screen::width()) / 2,
                       static_cast<float>(engine::Screen::height()) / 2};
    step_->OnSceneTap(centre);
    EXPECT_EQ(step_->CurrentRoleType, game::RoleType::Girl_0) << "closed: the tap is ignored";

    DressageDUOpen({});
    ASSERT_EQ(step_->UIControl()->curRoleControl.get(), girl_);
    step_->OnSceneTap(centre);
    EXPECT_EQ(step_->CurrentRoleType, game::RoleType::Horse_0);
    EXPECT_EQ(global_->curActivityType, game::ActivityType::DressHorse);
    EXPECT_EQ(step_->UIControl()->curRoleControl.get(), horse_);
    EXPECT_EQ(step_->UIControl()->roleKey, "horse");
    EXPECT_TRUE(step_->horseTabUi->selected);
    EXPECT_FALSE(step_->girlTabUi->selected);

    step_->OnAvatarHit("girlCollider");
    EXPECT_EQ(step_->UIControl()->curRoleControl.get(), girl_);
    // A name that belongs to neither avatar leaves the current selection as it was.
    step_->OnAvatarHit("ground");
    EXPECT_EQ(step_->CurrentRoleType, game::RoleType::Girl_0);
}

TEST_F(DressageDUStepTest, TheGuideShowsUntilTheFirstDuelAndTheContestOpensWithoutIt) {
    DressageDUOpen({});
    EXPECT_TRUE(step_->UIControl()->m_needGuide);
    // This way back closes at once, with no time advanced before the checks, unlike the delayed
    // one used in other tests.
    step_->FCDoBack();
    EXPECT_FALSE(step_->InStep);
    EXPECT_EQ(closed_, 1);

    record().SetData(game::DressageDUControl::kGuideKey, true);
    // Emptied so that finding the horse here afterwards proves SetBegin put it there, and not the
    // earlier opening.
    step_->UIControl()->curRoleControl = {};
    step_->SetBegin(game::RoleType::Horse_0);
    EXPECT_TRUE(step_->InStep);
    EXPECT_EQ(step_->UIControl()->curRoleControl.get(), horse_);
    EXPECT_FALSE(step_->UIControl()->m_needGuide);
    step_->SetNeedActive(false);
    EXPECT_FALSE(step_->_NeededControl->gameObject()->activeSelf());
}

TEST_F(DressageDUStepTest, ASecondStepGoesAndTheFirstStaysLive) {
    EXPECT_EQ(game::DressageDUSceneContent::Build(engine::GameObject::Create("Dressage_DU_2")), nullptr);
    engine::Ref<engine::GameObject> second(engine::GameObject::Create("SecondStep"));
    // Adding the component directly goes around Build, which already refuses a second step, so the
    // component has to notice the live one itself. The Ref turns false once its object is
    // destroyed.
    second->AddComponent<game::DressageDUControl>();
    StepFrames(1);
    EXPECT_FALSE(second) << "the second step destroyed itself";
    EXPECT_EQ(game::DressageDUControl::Instance(), step_);
    ExpectLogContains("a dress-up step is live already");
}

} // namespace

TEST_F(DressageDUStepTest, EveryPieceOfALongColumnIsDraggedIntoViewAndTheListStopsAtItsEnd) {
    std::string clothes = "type,roles,id,model,mats,order,lock,show,coin,gem,level,style,x,y,z,w,tags\n"
                          "Tops,girl,du_top_pink,m,x,0,Non,1,0,0,1,4,,,,Pink\n";
    // Ids run from du_shoes_10 to du_shoes_23. The table replaces the one from SetUp, as the count
    // of 14 below leaves no room for the plain shoes.
    for (int i = 0; i < 14; ++i) {
        clothes += "Shoes,girl,du_shoes_" + std::to_string(10 + i) + ",m,x,0,Non,1,0,0,1,4,,,,\n";
    }
    game::GameAssetsControl::InitClothDatas("", clothes);
    DressageDUOpen({});
    game::DressUIControl* panel = step_->UIControl();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->itemScrollRect) << "the column is a scroll list";
    engine::GameObject* shoes = nullptr;
    for (const auto& button : panel->categoryBtnArr) {
        if (button && button->selfType == ClothesType::Shoes) {
            shoes = button->gameObject();
        }
    }
    std::string why;
    ASSERT_TRUE(game::ScreenTouch::Tap(shoes, &why)) << why;
    StepSeconds(1.0f);
    // Fatal on a mismatch, because the next line takes the last element and an empty list has
    // none.
    ASSERT_EQ(panel->allItemBtns.size(), 14u);
    engine::Ref<game::DressItemBtn> last = panel->allItemBtns.back();
    EXPECT_FALSE(game::ScreenTouch::Pressable(last->gameObject())) << "the last piece starts below the screen";

    const engine::Rect view = *game::ScreenTouch::ScreenRect(panel->itemScrollRect->viewport()->gameObject());
    const engine::Vector2 from = view.center();
    // Drags from the centre by 0.4 of the height, which stays inside the view since the edge is
    // 0.5 away: in a view 1000 high, from 500 to 900. The wait lets the list settle before the
    // next look.
    const auto dragUp = [&] {
        engine::InputSimulator::Drag(from, {from.x, from.y + view.height * 0.4f}, 12);
        StepSeconds(0.8f);
    };
    int drags = 0;
    // Looks before each drag, so it stops as soon as the last piece can be pressed, and gives up
    // after ten drags so a stuck list fails instead of looping forever.
    for (; drags < 10 && !game::ScreenTouch::Pressable(last->gameObject(), &why); ++drags) {
        dragUp();
    }
    ASSERT_TRUE(game::ScreenTouch::Tap(last->gameObject(), &why)) << why << " after " << drags << " drags";
    StepFrames(3);
    ASSERT_NE(girl_->GetDressedCloth(ClothesType::Shoes), nullptr);
    EXPECT_EQ(girl_->GetDressedCloth(ClothesType::Shoes)->id, "du_shoes_23");

    // Dragged on past its end, the list springs back with its last piece still on the screen.
    for (int i = 0; i < 4; ++i) {
        dragUp();
    }
    StepSeconds(1.0f);
    EXPECT_TRUE(game::ScreenTouch::Pressable(last->gameObject(), &why)) << why;
    // Together with the check above, this shows the list rests at its far end and did not jump
    // back to the top.
    EXPECT_FALSE(game::ScreenTouch::Pressable(panel->allItemBtns.front()->gameObject()))
        << "the first piece is out of view at the far end";
}
