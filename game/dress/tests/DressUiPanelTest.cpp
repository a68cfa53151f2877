// The reusable dress panel: categories per dressed role, the item list, taking off and putting on
// through the list, horse hair with its tail, and the first-time guide hand.
#include "game/core/GameAssetsControl.h"
#include "game/core/tests/GoodsTestSupport.h"
#include "game/dress/DressCategoryBtn.h"
#include "game/dress/DressItemBtn.h"
#include "game/dress/DressUIControl.h"
#include "game/core/GameDressStateModel.h"
#include "game/world/GameRoleControl.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Templates.h"
#include "runtime/engine/core/Transform.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace dressuipaneltest {

// type,roleList,id,model,materials,order,lockType,showStatus,coin,diamond,level,...
const char* kDressUiTable =
    "type,roleList,id,model,materials,order,lockType,showStatus,coin,diamond,level,style,specialOfferTag,"
    "bundleTag,doubleMats,tagList\n"
    "Body,girl,girl_body_001,girl_body_001,m,0,Non,0,0,0,1,0,,0,0,\n"
    "Tops,girl,girl_default_top,girl_default_top,m,0,Non,1,0,0,1,0,,0,0,\n"
    "Tops,girl,girl_top_005_001,girl_top_005_001,m,0,Non,1,0,0,3,2,,0,0,\n"
    "Tops,girl,girl_top_red,girl_top_red,m,0,Non,1,0,0,2,1,,0,0,\n"
    "Tops,girl,girl_top_event,girl_top_event,m,0,Activity,2,0,0,1,1,,0,0,\n"
    "Tops,horse,horse_top_wrong,horse_top_wrong,m,0,Non,1,0,0,1,1,,0,0,\n"
    "Pants,girl,girl_pants_1,girl_pants_1,m,0,Non,1,0,0,1,1,,0,0,\n"
    "Saddle,horse,horse_saddle_1,horse_saddle_1,m,0,Non,1,0,0,1,1,,0,0,\n"
    "Hair,horse,horse_hair_2,horse_hair_2,m,0,Non,1,0,0,1,1,,0,0,\n"
    "HorseTail,horse,horse_tail_2,horse_tail_2,m,0,Non,1,0,0,1,1,,0,0,\n";

// Builds the panel by hand, with its grids, category buttons and category lists, and passes
// take-on events to it. A test sets curRoleControl, calls CreateCategoryUis and then works through
// the buttons. The lookups below return what the panel currently shows, so they are called again
// after each change.
class DressUiPanelTest : public goodstest::GoodsWorldTest {
protected:
    void SetUp() override {
        GoodsWorldTest::SetUp();
        game::GameAssetsControl::InitGLD("ClothConfig", kDressUiTable, "");
        // Above the highest item level in the table, which is 3.
        record().set_level(5);
        record().SaveState();
        engine::Templates::Register(game::DressItemBtn::kTemplatePath, [] {
            auto* go = engine::GameObject::Create("DressItemBtn");
            go->AddComponent<game::DressItemBtn>();
            return go;
        });
        // The lambda copies the path because it runs long after the loop variable is gone. Each
        // hand is named after its path.
        for (const char* path : {game::DressUIControl::kHandTemplate, game::DressUIControl::kHandHighTemplate}) {
            engine::Templates::Register(path, [path] { return engine::GameObject::Create(path); });
        }
        panel_ = engine::GameObject::Create("DressPanel")->AddComponent<game::DressUIControl>();
        panel_->dressStateModel = binder().GetInstance<game::GameDressStateModel>();
        panel_->categoryGrid = engine::GameObject::Create("Categories")->transform();
        panel_->itemGrid = engine::GameObject::Create("Items")->transform();
        // Three buttons fit the girl's three categories. The horse has only two, which leaves the
        // last button over and lets a test check that it is hidden.
        for (int i = 0; i < 3; ++i) {
            auto* go = engine::GameObject::Create("DressCategoryBtn");
            go->transform()->SetParent(panel_->categoryGrid.get(), false);
            panel_->categoryBtnArr.emplace_back(go->AddComponent<game::DressCategoryBtn>());
        }
        // The order matters: the first type is the one selected when the categories are built, so
        // the girl starts at Pants and the horse at Saddle.
        panel_->girlClothTypes = {game::ClothesType::Pants, game::ClothesType::Tops, game::ClothesType::HeadGear};
        panel_->horseClothTypes = {game::ClothesType::Saddle, game::ClothesType::Hair};
        // The event is shared by all roles and the panel does not subscribe here by itself, so the
        // fixture passes each event on. Without this, clothes put on by the role itself would not
        // be selected in the list.
        takeOn_ = game::GameRoleControl::takeOnClothEvent().SubscribeScoped(
            [this](game::GameRoleControl* role, game::ClothesDataPtr item) {
                // The panel may already be destroyed when a role still puts something on.
                if (panel_) {
                    panel_->OnTakeOnClothEvent(role, std::move(item));
                }
            });
    }
    void TearDown() override {
        // Ended first because the handler holds a pointer to this fixture, while the event is
        // static and outlives it.
        takeOn_ = {};
        for (const char* path : {game::DressItemBtn::kTemplatePath, game::DressUIControl::kHandTemplate,
                                 game::DressUIControl::kHandHighTemplate}) {
            engine::Templates::Unregister(path);
        }
        GoodsWorldTest::TearDown();
    }
    // The role is made from the record's own entry and not from the local copy, so a test can look
    // in the record for clothes the panel saves.
    game::GameRoleControl* Girl() {
        game::RoleData rider;
        rider.roleType = game::RoleType::Girl_0;
        rider.basicTemplate = game::GameRoleControl::kGirlTemplate;
        rider.curCloths = {"girl_body_001", "girl_default_top"};
        rider.defaultCloths = {"girl_body_001", "girl_default_top"};
        record().set_girl0(rider);
        return game::GameRoleControl::CreateRole(*record().girl0(), true);
    }
    // Unlike the girl, the horse has no current or default clothes and is not put in the record,
    // so taking something off leaves the place empty.
    game::GameRoleControl* Horse() {
        game::RoleData horse;
        horse.roleType = game::RoleType::Horse_0;
        horse.basicTemplate = game::GameRoleControl::kHorseTemplate;
        return game::GameRoleControl::CreateRole(horse, true);
    }
    // Keeps the order of the panel's list, so tests can check the sorting as well as the content.
    std::vector<std::string> ListIds() const {
        std::vector<std::string> ids;
        for (const auto& button : panel_->allItemBtns) {
            ids.push_back(button->selfData->id);
        }
        return ids;
    }
    // Returns a count and not a yes or no, so that a button left selected after a switch shows up
    // as 2.
    int SelectedCategories() const {
        return static_cast<int>(std::count_if(panel_->categoryBtnArr.begin(), panel_->categoryBtnArr.end(),
                                              [](const auto& b) { return b->isSelected(); }));
    }
    game::DressItemBtn* ListButton(const std::string& id) const {
        for (const auto& button : panel_->allItemBtns) {
            if (button->selfData->id == id) {
                return button.get();
            }
        }
        return nullptr;
    }
    // The same buttons serve both roles, so one that is hidden does not count even if its type
    // matches.
    game::DressCategoryBtn* Category(game::ClothesType type) const {
        for (const auto& button : panel_->categoryBtnArr) {
            if (button->selfType == type && button->gameObject()->activeSelf()) {
                return button.get();
            }
        }
        return nullptr;
    }

    // Turns empty when the panel is destroyed, which the event handler relies on.
    engine::Ref<game::DressUIControl> panel_;
    // Keeps the take-on subscription alive, and assigning an empty one ends it.
    base::Subscription takeOn_;
};

TEST_F(DressUiPanelTest, SwitchingRoleShowsItsCategoriesAndList) {
    panel_->curRoleControl = Girl();
    panel_->CreateCategoryUis();
    // Built twice on purpose: the second build must replace the first list and not add to it.
    // After two frames the grid may hold only the one pair of trousers.
    panel_->CreateCategoryUis();
    StepFrames(2);
    EXPECT_EQ(SelectedCategories(), 1);
    EXPECT_EQ(panel_->curCateBtn->selfType, game::ClothesType::Pants);
    EXPECT_EQ(ListIds(), std::vector<std::string>{"girl_pants_1"});
    EXPECT_EQ(panel_->itemGrid->childCount(), 1) << "a second build leaves one list";

    panel_->SelectCategory(Category(game::ClothesType::Tops));
    // The levels are 1, 2 and 3. In the table the level 3 top stands before the level 2 one, so
    // plain table order would fail here.
    EXPECT_EQ(ListIds(), (std::vector<std::string>{"girl_default_top", "girl_top_red", "girl_top_005_001"}))
        << "by level, without hidden, unowned event items or other roles' items";
    ASSERT_NE(panel_->curItemBtn.get(), nullptr);
    EXPECT_EQ(panel_->curItemBtn->selfData->id, "girl_default_top") << "the worn item is selected";

    // Buying changes only the state, so the category is refreshed before the list is read. The
    // event top then joins the three others, making four.
    panel_->dressStateModel->PurchaseItem("girl_top_event");
    panel_->UpdateCategory();
    EXPECT_EQ(ListIds().size(), 4u) << "an owned event item is listed";

    // The new role takes effect only when the categories are built again. The girl's selection
    // must go with it, so exactly one category, the horse's first, is selected afterwards.
    panel_->curRoleControl = Horse();
    panel_->CreateCategoryUis();
    EXPECT_EQ(panel_->roleKey, "horse");
    EXPECT_FALSE(panel_->categoryBtnArr[2]->gameObject()->activeSelf());
    EXPECT_EQ(panel_->curCateBtn->selfType, game::ClothesType::Saddle);
    EXPECT_EQ(SelectedCategories(), 1);
    EXPECT_EQ(ListIds(), std::vector<std::string>{"horse_saddle_1"});
}

TEST_F(DressUiPanelTest, TappingTheWornItemPutsTheDefaultBack) {
    game::GameRoleControl* girl = Girl();
    panel_->curRoleControl = girl;
    panel_->CreateCategoryUis();
    panel_->SelectCategory(Category(game::ClothesType::Tops));

    // The first tap puts the red top on in place of the default one. The second tap, on the item
    // now worn, takes it off, and the girl's default top comes back because a default exists for
    // that type.
    ListButton("girl_top_red")->OnClick();
    EXPECT_EQ(girl->GetDressedCloth(game::ClothesType::Tops)->id, "girl_top_red");
    EXPECT_EQ(panel_->curItemBtn->selfData->id, "girl_top_red");
    EXPECT_FALSE(ListButton("girl_default_top")->IsSelect);
    // The newly worn item is expected at the end of the saved list.
    EXPECT_EQ(record().girl0()->curCloths.back(), "girl_top_red") << "a free item is saved at once";

    ListButton("girl_top_red")->OnClick();
    EXPECT_EQ(girl->GetDressedCloth(game::ClothesType::Tops)->id, "girl_default_top");
    ASSERT_NE(panel_->curItemBtn.get(), nullptr);
    // Nobody tapped the default top. The role put it on itself, and the panel learned of it
    // through the event the fixture passes on.
    EXPECT_EQ(panel_->curItemBtn->selfData->id, "girl_default_top") << "selected through the take-on event";
    EXPECT_TRUE(ListButton("girl_default_top")->IsSelect);
    EXPECT_FALSE(ListButton("girl_top_red")->IsSelect);
}

// The list offers only the hair, and the tail with the matching number follows it: horse_hair_2
// brings horse_tail_2. This horse has no defaults, so the second tap must leave both places empty;
// a tail left behind would mean the pair had come apart.
TEST_F(DressUiPanelTest, HorseHairComesWithItsTail) {
    game::GameRoleControl* horse = Horse();
    panel_->curRoleControl = horse;
    panel_->CreateCategoryUis();
    panel_->SelectCategory(Category(game::ClothesType::Hair));
    ASSERT_NE(ListButton("horse_hair_2"), nullptr);
    ListButton("horse_hair_2")->OnClick();
    ASSERT_NE(horse->GetDressedCloth(game::ClothesType::HorseTail), nullptr);
    EXPECT_EQ(horse->GetDressedCloth(game::ClothesType::HorseTail)->id, "horse_tail_2");
    ListButton("horse_hair_2")->OnClick();
    EXPECT_EQ(horse->GetDressedCloth(game::ClothesType::Hair), nullptr);
    EXPECT_EQ(horse->GetDressedCloth(game::ClothesType::HorseTail), nullptr) << "taken off together";
}

TEST_F(DressUiPanelTest, GuidePointsAtTopsThenAtTheGuideTopOnce) {
    panel_->curRoleControl = Girl();
    // Switched on before the categories are built, since the hand is expected on the Tops button
    // right after the build. Pants is the category selected then, so there is still a step for the
    // player to take.
    panel_->SetGuide(true);
    panel_->CreateCategoryUis();
    ASSERT_NE(panel_->m_handObject.get(), nullptr);
    EXPECT_EQ(panel_->m_handObject->transform()->parent(), Category(game::ClothesType::Tops)->transform());

    panel_->SelectCategory(Category(game::ClothesType::Tops));
    EXPECT_EQ(panel_->m_tipStep, 1);
    ASSERT_NE(panel_->m_handObject.get(), nullptr);
    // The guide top is the last of the three listed, at level 3, so the hand must find it by its
    // id and not by its place in the list.
    EXPECT_EQ(panel_->m_handObject->transform()->parent(), ListButton("girl_top_005_001")->transform());

    panel_->SelectCategory(Category(game::ClothesType::Pants));
    // A frame passes so that the hand's removal has taken effect before the reference is checked.
    StepFrames(1);
    EXPECT_EQ(panel_->m_handObject.get(), nullptr) << "the guide does not come back";
}

} // namespace dressuipaneltest
