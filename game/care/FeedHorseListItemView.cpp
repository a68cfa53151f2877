/*
 * Runs one food cell of the feeding list, from its icon and count to the drag that carries a unit
 * to the bucket. Lifting the food takes a unit off the cell's counts at once, and the 2D trigger
 * callbacks record whether the finger is over the bucket. The end of the drag then either hands
 * the unit to FeedHorseView or puts it back. triggerMove links these steps: it is true only while
 * a unit is out. With no stock, the cell offers a purchase or explains the lock instead.
 */
#include "game/care/FeedHorseListItemView.h"

#include "game/care/FeedGuideControl.h"
#include "game/care/FeedHorseView.h"
#include "game/core/GameAssetsControl.h"
#include "game/core/GameGoodsConfig.h"
#include "game/core/GameUpgradesGLD.h"
#include "game/store/popup/CommonBuyGoodsPopup.h"
#include "game/ui/CommonPopTip.h"
#include "game/ui/CommonPopView.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Templates.h"
#include "runtime/engine/ui/RectTransform.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/physics/BoxCollider2D.h"
#include "runtime/engine/physics/Collider2D.h"
#include "runtime/engine/physics/Rigidbody2D.h"
#include "runtime/engine/render/Material.h"
#include "runtime/engine/resources/Resources.h"
#include "runtime/engine/render/Sprite.h"
#include "runtime/engine/ui/Image.h"
#include "runtime/engine/ui/Text.h"
#include "studio/core/localization/GameLocalization.h"
#include "studio/ui/MCTool.h"
#include "studio/ui/MirraScrollControl.h"

HF_REGISTER_COMPONENT(game::FeedHorseListItemView)

namespace game {

namespace {

constexpr engine::Color kShortColor{1.0f, 0.0f, 0.0f, 1.0f};

} // namespace

// The parent search runs only while the cached reference is empty, so a cell that gets its parent
// late still finds the view. The result can be null, and callers test for it.
FeedHorseView* FeedHorseListItemView::FindView() {
    if (!feedView) {
        feedView = engine::Ref<FeedHorseView>(GetComponentInParent<FeedHorseView>());
    }
    return feedView.get();
}

// The drag copy is hidden by transparency and stays active.
void FeedHorseListItemView::SetDragAlpha(float alpha) {
    if (engine::Image* copy = dragImg.get()) {
        engine::Color c = copy->color();
        c.a = alpha;
        copy->set_color(c);
    }
}

void FeedHorseListItemView::Start() {
    studio::MirraScrollDragButton::Start();
    SetDragAlpha(0.0f);
    FindView();
    const std::string icon = GameGoodsConfig::GetObjectIcon(itemName);
    // Only a locked food without stock looks grey. A locked food with units left keeps its normal
    // look and can still be dragged.
    if (isLock && foodNum <= 0) {
        engine::Ref<engine::Material> grey(engine::Resources::Load<engine::Material>("grey"));
        if (materialImg) {
            materialImg->set_material(grey);
        }
        if (text) {
            text->set_material(grey);
        }
        const auto& greyIcons = GameGoodsConfig::GreyGoodsIconMap();
        auto found = greyIcons.find(itemName);
        const bool hasGrey = found != greyIcons.end();
        for (engine::Image* image : {img.get(), dragImg.get()}) {
            if (image == nullptr) {
                continue;
            }
            // A food with a grey sprite of its own shows that sprite without the grey material.
            // Any other food shows its usual icon and gets the material in the next step.
            image->set_sprite(studio::MCTool::GetSprite(hasGrey ? found->second : icon));
            if (!hasGrey) {
                image->set_material(grey);
            }
        }
        return;
    }
    if (materialImg) {
        // An empty reference takes off any material set before.
        materialImg->set_material(engine::Ref<engine::Material>());
    }
    if (text) {
        text->set_material(engine::Ref<engine::Material>());
    }
    for (engine::Image* image : {img.get(), dragImg.get()}) {
        if (image != nullptr) {
            image->set_material(engine::Ref<engine::Material>());
            image->set_sprite(studio::MCTool::GetSprite(icon));
        }
    }
}

void FeedHorseListItemView::RefreshStatus() {
    if (engine::Text* label = text.get()) {
        label->set_text(std::to_string(foodNum));
        // With 2 in stock and 3 needed the count is red; with 3 and 3 it has enableColor.
        label->set_color(foodNum < needCount ? kShortColor : enableColor);
    }
    gameObject()->set_name(itemName);
}

// Takes one unit for a drag. Stock and need fall together, so 5 in stock with 3 needed becomes 4
// and 2, and the cell's shortage or surplus stays the same. The result is false even when the
// purchase popup opens: the player has to drag again after buying.
bool FeedHorseListItemView::CheckHaveEnoughGoods() {
    if (foodNum > 0) {
        --foodNum;
        --needCount;
        RefreshStatus();
        return true;
    }
    // The tip comes before the test of the need, so a locked food explains itself even when the
    // plan wants no more of it.
    if (isLock) {
        ShowTip();
    }
    if (needCount < 1 || isLock) {
        return false;
    }
    base::OrderedMap<std::string, int> missing;
    missing[itemName] = TotalCount;
    if (CommonBuyGoodsPopup* popup = CommonBuyGoodsPopup::Create(missing)) {
        // The popup may outlive the cell, so the callback holds a checked reference and not a bare
        // pointer.
        engine::Ref<FeedHorseListItemView> self(this);
        popup->HadBuyGoods.Subscribe([self](bool bought) {
            if (self) {
                self->OnBoughtGoods(bought);
            }
        });
    }
    return false;
}

void FeedHorseListItemView::OnBoughtGoods(bool bought) {
    if (!bought) {
        return;
    }
    // The popup opens only at zero stock, so with 3 needed the label goes from a red 0 to a 3 in
    // enableColor.
    foodNum = needCount;
    RefreshStatus();
}

// The text from CheckBuild has priority. Only when it is empty do the food mill and the greenhouse
// fall back to an upgrade tip, and for other buildings no popup appears. A missing text table
// leaves the building's name blank in the tip.
void FeedHorseListItemView::ShowTip() {
    std::string tip = CommonPopTip::CheckBuild(relateBuildingType);
    if (tip.empty() && (relateBuildingType == BuildingType::FoodMill || relateBuildingType == BuildingType::GreenHouse)) {
        GamePopupTextsGLD* upgrades = GameAssetsControl::gamePopupTextsGLD();
        const std::string building =
            upgrades != nullptr ? upgrades->GetBuildingNameText(static_cast<int>(relateBuildingType)) : "";
        tip = studio::GameLocalization::Format(relateBuildingType == BuildingType::FoodMill ? "txt_com_upgrade_tip_produce"
                                                                                    : "txt_com_upgrade_tip_crop",
                                       building);
    }
    if (!tip.empty()) {
        CommonPopView::Create(tip);
    }
}

void FeedHorseListItemView::OnClick() {
    studio::MirraScrollDragButton::OnClick();
    // A tap explains the lock whatever the stock, unlike a drag, which does so only when the stock
    // is used up.
    if (isLock) {
        ShowTip();
    }
}

void FeedHorseListItemView::OnMCDragStart(engine::PointerEventData& eventData) {
    studio::MirraScrollDragButton::OnMCDragStart(eventData);
    if (FeedHorseView* view = FindView(); view != nullptr && view->GuideControl) {
        view->GuideControl->StopPlayFtue1();
    }
}

void FeedHorseListItemView::OnStartDarg() {
    FeedHorseView* view = FindView();
    // A food outside the plan is not lifted, and its counts stay untouched.
    if (view == nullptr || view->NeedFeedDic.find(itemName) == view->NeedFeedDic.end()) {
        return;
    }
    if (CheckHaveEnoughGoods()) {
        // Clears what an earlier drag left behind, so that only a trigger entered from now on
        // counts as reaching the bucket.
        IsTriggerBucket = false;
        SetDragAlpha(1.0f);
        triggerMove = true;
    }
}

void FeedHorseListItemView::OnTriggerEnter2D(engine::Collider2D* other) {
    // The bucket is recognised by its object's name alone, so renaming that object would make
    // every drop miss.
    if (other != nullptr && other->gameObject()->name() == kBucketName) {
        IsTriggerBucket = true;
    }
}

void FeedHorseListItemView::OnTriggerExit2D(engine::Collider2D* other) {
    if (other != nullptr && other->gameObject()->name() == kBucketName) {
        IsTriggerBucket = false;
    }
}

void FeedHorseListItemView::OnMCDragEnd(engine::PointerEventData& eventData) {
    // An end without a drag must change nothing, least of all the counts.
    if (!InDrag()) {
        return;
    }
    studio::MirraScrollDragButton::OnMCDragEnd(eventData);
    FeedHorseView* view = FindView();
    if (triggerMove) {
        // Being over the bucket is not enough: the view must also accept this food. Otherwise the
        // unit goes back to the cell.
        if (IsTriggerBucket && view != nullptr && view->CheckFoodPutBucket(itemName)) {
            // The cell puts the icon home itself here, so the gliding return must not run on and
            // move it again.
            StopCoroutine("ScrollMoveBack");
            engine::Transform* t = DragTrans();
            if (engine::Transform* parent = m_StartParent.get()) {
                t->SetParent(parent, false);
            }
            // The index counts among the children of the current parent, so it is set after the
            // icon is back under its old one.
            t->SetSiblingIndex(startSiblingIndex);
            t->set_localPosition(engine::Vector3::zero());
            t->set_localScale(engine::Vector3(1, 1, 0));
            view->FoodPutBucket(itemName);
        } else {
            // The exact reverse of CheckHaveEnoughGoods: 4 and 2 become 5 and 3 again.
            ++foodNum;
            ++needCount;
            RefreshStatus();
        }
    }
    SetDragAlpha(0.0f);
    InitStatus();
    if (studio::MirraScrollControl* list = ScrollView()) {
        list->InDrag = false;
    }
    // Cleared on every path, since a leftover true would make the next drag return a unit it never
    // took.
    triggerMove = false;
    if (view != nullptr && view->GuideControl) {
        // Asking for the loop is harmless outside the guide: it ends by itself when no guide is
        // wanted or the bucket is full.
        view->GuideControl->PlayFtue1();
    }
}

void FeedHorseListItemView::OnMoveBackFinish() {
    studio::MirraScrollDragButton::OnMoveBackFinish();
    DragTrans()->set_localScale(engine::Vector3(1, 1, 0));
}

} // namespace game

// Builds the cell that clones are made from and wires the image and text references the class
// works with. The root's own image becomes materialImg, while the icon, its drag copy and the
// count are children.
HF_TEMPLATE(game::FeedHorseListItemView::kTemplatePath, [] {
    auto* root = engine::GameObject::Create(game::FeedHorseListItemView::kTemplatePath);
    root->AddComponent<engine::RectTransform>()->set_sizeDelta({115.0f, 115.0f});
    auto* item = root->AddComponent<game::FeedHorseListItemView>();
    // The item's 2D trigger meets the bucket's while the finger carries it.
    auto* area = root->AddComponent<engine::BoxCollider2D>();
    area->set_isTrigger(true);
    area->set_size({115.0f, 115.0f});
    // A 2D trigger reports contacts only when a body takes part. Kinematic keeps gravity from
    // pulling the cell away.
    root->AddComponent<engine::Rigidbody2D>()->set_bodyType(engine::RigidbodyType2D::Kinematic);
    // The list scrolls sideways; an upward drag lifts the food out.
    item->m_DefaultDragType = studio::DragMoveType::Vertical;
    item->AutoBack = true;
    item->materialImg = engine::Ref<engine::Image>(root->AddComponent<engine::Image>());
    auto* icon = engine::GameObject::Create("Icon", root->transform());
    icon->AddComponent<engine::RectTransform>();
    item->img = engine::Ref<engine::Image>(icon->AddComponent<engine::Image>());
    auto* copy = engine::GameObject::Create("DragIcon", root->transform());
    copy->AddComponent<engine::RectTransform>();
    item->dragImg = engine::Ref<engine::Image>(copy->AddComponent<engine::Image>());
    auto* label = engine::GameObject::Create("Count", root->transform());
    label->AddComponent<engine::RectTransform>();
    item->text = engine::Ref<engine::Text>(label->AddComponent<engine::Text>());
    return root;
})
