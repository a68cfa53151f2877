/*
 * Runs a dress panel: choosing a category rebuilds the item list, choosing an item dresses or
 * undresses the role, and a separate check settles worn items that are not paid. CreateCategoryUis
 * needs curRoleControl set beforehand; it leads into SelectCategory, which fills the grid through
 * UpdateItemUis and then moves the guide hand. Clicks return through callbacks on the buttons.
 * After a take-off, haveTakeOffCloth tells OnTakeOnClothEvent to mark the button of the
 * replacement item. CheckNeedPayClothes totals the unpaid items and passes the outcome, at once or
 * when the popup closes, to ApplyPayResult.
 */
#include "game/dress/DressUIControl.h"

#include "framework/data/LooseCommit.h"

#include "game/core/analytics/GameDDNATransactionData.h"
#include "analytics/Products.h"
#include "game/core/GameRecordStateModel.h"
#include "game/core/GameAssetsControl.h"
#include "game/dress/DressCategoryBtn.h"
#include "game/dress/DressItemBtn.h"
#include "game/dress/DressNeedPayPopup.h"
#include "game/dress/DressObjectTool.h"
#include "game/core/GameDressStateModel.h"
#include "game/progress/missions/UiMissionControl.h"
#include "game/store/offers/SuitPackTool.h"
#include "game/world/GameRoleControl.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Templates.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/ui/ScrollRect.h"
#include "runtime/tween/Tween.h"

#include <algorithm>
#include "studio/core/modules/MirraRoot.h"

namespace game {

namespace {

// Falls back to level 1 when there is no record model, so coin-priced items above level 1 then do
// not count as unpaid through their coin price.
int PlayerLevel() {
    auto record = studio::MirraRoot::TryGetInstance<GameRecordStateModel>();
    return record ? record->level() : 1;
}

} // namespace

// A memberwise copy that carries over the template fields, the analytics id and placeItem, while
// the fields of DressUIControlRun start fresh: the clone has no role, selection or guide until its
// owner sets them.
DressUIControl::DressUIControl(const DressUIControl&) = default;

// Turning the guide on rewinds it to step 0, so it can run again on a panel that has already
// finished it. Turning it off leaves the step and any hand on screen untouched.
void DressUIControl::SetGuide(bool needGuide) {
    m_needGuide = needGuide;
    if (needGuide) {
        m_tipStep = 0;
    }
}

void DressUIControl::CreateCategoryUis() {
    GameRoleControl* role = curRoleControl.get();
    // Has to be worked out before curCateBtn is cleared below, because it compares the old
    // selection with the first child of the column.
    const bool firstWasSelected =
        curCateBtn && categoryGrid && categoryGrid->childCount() > 0 &&
        categoryGrid->GetChild(0) == curCateBtn->transform();
    curCateBtn = {};
    curItemBtn = {};
    if (role == nullptr) {
        engine::Debug::LogError("DressUIControl->CreateCategoryUis: no role to dress");
        return;
    }
    // Any role type other than Horse_0 gets the girl's categories. roleKey must be set before
    // SelectCategory runs, since UpdateItemUis filters the items by it.
    const bool horse = role->selfRoleData.roleType == RoleType::Horse_0;
    const std::vector<ClothesType>& types = horse ? horseClothTypes : girlClothTypes;
    roleKey = horse ? ClothesDefine::horse : ClothesDefine::girl;
    engine::Ref<DressUIControl> self(this);
    for (std::size_t i = 0; i < categoryBtnArr.size(); ++i) {
        DressCategoryBtn* button = categoryBtnArr[i].get();
        if (button == nullptr) {
            continue;
        }
        // The column has a fixed number of buttons. With five buttons and three types, buttons 0
        // to 2 are set up and 3 and 4 are hidden; types beyond the last button get none.
        const bool shown = i < types.size();
        button->gameObject()->SetActive(shown);
        if (!shown) {
            continue;
        }
        button->InitUis(types[i], roleKey, i == 0 && firstWasSelected);
        // The callback holds a Ref and tests it, so a click that arrives after the panel is gone
        // does nothing.
        button->onCateBtnClick = [self](DressCategoryBtn* clicked) {
            if (self) {
                self->SelectCategory(clicked);
            }
        };
    }
    // curCateBtn is empty by now, so SelectCategory does not take the first button for the current
    // one and builds its item list even if it was selected before.
    if (!types.empty() && categoryGrid && categoryGrid->childCount() > 0) {
        SelectCategory(categoryGrid->GetChild(0)->GetComponent<DressCategoryBtn>());
    }
    RunGuide();
}

// Clicking the current category is ignored, which keeps its list and scroll position.
// UpdateCategory is the way to force a rebuild.
void DressUIControl::SelectCategory(DressCategoryBtn* button) {
    if (button == nullptr || button == curCateBtn.get()) {
        return;
    }
    if (DressCategoryBtn* previous = curCateBtn.get()) {
        previous->SetSelectStatus(false);
    }
    button->SetSelectStatus(true);
    curCateBtn = engine::Ref<DressCategoryBtn>(button);
    // The list comes before the guide, because RunGuide looks for the guided top among the buttons
    // that UpdateItemUis has just created.
    UpdateItemUis();
    RunGuide();
}

void DressUIControl::UpdateCategory() {
    DressCategoryBtn* button = curCateBtn.get();
    // Cleared first, as SelectCategory would otherwise see the same button and return without
    // rebuilding the list.
    curCateBtn = {};
    if (button != nullptr) {
        button->SetSelectStatus(false);
        SelectCategory(button);
    }
}

// Returns null when the template gives no button, and the caller then leaves the item out. The
// state model and the analytics id are assigned ahead of InitUis, so they are in place when the
// button sets itself up.
DressItemBtn* DressUIControl::CreateItemButton(const ClothesDataPtr& item, int index) {
    auto* button = DressObjectTool::FromTemplate<DressItemBtn>(DressItemBtn::kTemplatePath, itemGrid.get());
    if (button == nullptr) {
        return nullptr;
    }
    if (placeItem) {
        placeItem(button->gameObject(), index);
    }
    // A model the button already has is kept; the panel's own is just a fallback.
    if (!button->dressStateModel) {
        button->dressStateModel = dressStateModel;
    }
    button->SetDDNAButtonID(m_DDNAButtonID);
    button->InitUis(item);
    engine::Ref<DressUIControl> self(this);
    button->onItemBtnClick = [self](DressItemBtn* clicked) {
        if (self) {
            self->SelectItem(clicked);
        }
    };
    return button;
}

void DressUIControl::UpdateItemUis() {
    DressCategoryBtn* category = curCateBtn.get();
    GameRoleControl* role = curRoleControl.get();
    if (category == nullptr) {
        return;
    }
    const ClothesType type = category->selfType;
    const auto& byType = GameAssetsControl::clothDic();
    auto found = byType.find(type);
    // Checked before anything is destroyed, so a type with no data leaves the previous buttons and
    // selection as they were.
    if (found == byType.end() || found->second.empty()) {
        engine::Debug::LogError("Error! 服装类型不存在！" + ClothesTypeName(type));
        return;
    }
    if (engine::Transform* grid = itemGrid.get()) {
        // Counts down so that the indexes still to visit stay valid even if a destroyed child
        // leaves the grid at once.
        for (int i = grid->childCount() - 1; i >= 0; --i) {
            engine::Object::Destroy(grid->GetChild(i)->gameObject());
        }
    }
    allItemBtns.clear();
    curItemBtn = {};
    std::vector<ClothesDataPtr> items;
    for (const ClothesDataPtr& item : found->second) {
        // Items with a showStatus below 1 are dropped, as are those whose roleList lacks the
        // current role's key.
        if (item && item->showStatus >= 1 &&
            std::find(item->roleList.begin(), item->roleList.end(), roleKey) != item->roleList.end()) {
            items.push_back(item);
        }
    }
    // A stable sort keeps items of equal level in the order of the clothes table, so the list does
    // not shuffle between rebuilds.
    std::stable_sort(items.begin(), items.end(),
                     [](const ClothesDataPtr& a, const ClothesDataPtr& b) { return a->level < b->level; });
    const ClothesDataPtr worn = role != nullptr ? role->GetDressedCloth(type) : nullptr;
    const std::string wornId = worn ? worn->id : std::string();
    updateIndex = -1;
    centerItem = {};
    if (engine::Transform* grid = itemGrid.get()) {
        // Stops a centring tween left from the previous category, which would otherwise go on
        // moving the grid under the new list.
        tween::Tween::Kill(tween::TweenKey(grid));
        engine::Vector3 p = grid->localPosition();
        grid->set_localPosition({p.x, 0.0f, p.z});
    }
    if (engine::ScrollRect* scroll = itemScrollRect.get()) {
        scroll->set_vertical(false);
        scroll->StopMovement();
    }
    for (const ClothesDataPtr& item : items) {
        // Items with showStatus 2 appear just for players who own them. Without a state model
        // ownership cannot be confirmed, so they are left out.
        if (item->showStatus == 2 && !(dressStateModel && dressStateModel->IsItemPurchased(item->id))) {
            continue;
        }
        // The index is the count of buttons made so far, not the position in items, so skipped
        // items leave no gap. If the second of three items is hidden, the third is placed at index
        // 1.
        DressItemBtn* button = CreateItemButton(item, static_cast<int>(allItemBtns.size()));
        if (button == nullptr) {
            continue;
        }
        allItemBtns.emplace_back(button);
        if (!wornId.empty() && item->id == wornId) {
            curItemBtn = engine::Ref<DressItemBtn>(button);
            button->SetSelectStatus(true);
            centerItem = engine::Ref<DressItemBtn>(button);
            updateIndex = 1;
        }
    }
    // When the worn item is not in the list, the first button is centred but not selected, and
    // curItemBtn stays empty.
    if (!centerItem && !allItemBtns.empty()) {
        centerItem = allItemBtns.front();
        updateIndex = 1;
    }
    if (engine::ScrollRect* scroll = itemScrollRect.get()) {
        scroll->set_enabled(true);
    }
    // Carries out the first centring step at once; the second waits for the next Update. With an
    // empty list there is nothing to centre and vertical scrolling stays off.
    CenterStep();
}

void DressUIControl::Update() {
    CenterStep();
}

// Centres an item in two calls, counted down by updateIndex. At 1 scrolling is frozen and the grid
// goes to its start height; at 0 the distance is measured and the tween starts. Clearing
// centerItem then makes later Updates return at once.
void DressUIControl::CenterStep() {
    if (!centerItem) {
        return;
    }
    engine::Transform* grid = itemGrid.get();
    engine::ScrollRect* scroll = itemScrollRect.get();
    if (updateIndex == 1) {
        if (scroll != nullptr) {
            scroll->set_vertical(false);
            scroll->StopMovement();
        }
        if (grid != nullptr) {
            engine::Vector3 p = grid->localPosition();
            grid->set_localPosition({p.x, kGridStartY, p.z});
        }
    } else if (updateIndex == 0) {
        if (grid != nullptr) {
            engine::Vector3 p = grid->localPosition();
            grid->set_localPosition({p.x, kGridStartY, p.z});
            float height = 0.0f;
            if (engine::Transform* mark = centerTrans.get()) {
                // The item's height in the local space of centerTrans is how far it lies from the
                // mark. At -300 the grid tweens from -900 to -900 - (-300) = -600, which raises
                // the item by 300. Without a mark the height is 0 and the grid stays at -900.
                height = mark->InverseTransformPoint(centerItem->transform()->position()).y;
            }
            engine::Ref<engine::Transform> gridRef(grid);
            engine::Ref<engine::ScrollRect> scrollRef(scroll);
            tween::Tween::To([gridRef] { return gridRef ? gridRef->localPosition().y : 0.0f; },
                             [gridRef](float y) {
                                 if (gridRef) {
                                     engine::Vector3 q = gridRef->localPosition();
                                     gridRef->set_localPosition({q.x, y, q.z});
                                 }
                             },
                             kGridStartY - height, 0.5f)
                .SetEase(tween::Ease::InQuart)
                .SetTarget(grid)
                .OnComplete([scrollRef] {
                    // Scrolling comes back once the tween is done, so a drag cannot compete with
                    // it for the grid's position.
                    if (scrollRef) {
                        scrollRef->set_vertical(true);
                    }
                });
        } else if (scroll != nullptr) {
            scroll->set_vertical(true);
        }
        centerItem = {};
    }
    --updateIndex;
}

void DressUIControl::SelectItem(DressItemBtn* button) {
    // Any item click dismisses the guide hand, even one that then changes nothing.
    DestroyHand();
    GameRoleControl* role = curRoleControl.get();
    if (button == nullptr || !button->selfData || role == nullptr) {
        return;
    }
    const ClothesDataPtr item = button->selfData;
    ClothesDataPtr tail;
    // A horse's hair and tail change together. The tail's id is the hair's id with the first
    // "hair" replaced by "tail"; an id without "hair" leaves tail empty and just the hair changes.
    if (roleKey == ClothesDefine::horse && item->type == ClothesType::Hair) {
        std::string tailId = item->id;
        const std::size_t at = tailId.find("hair");
        if (at != std::string::npos) {
            tailId.replace(at, 4, "tail");
            tail = GameAssetsControl::getClothData(tailId);
        }
    }
    // A second click on the selected item takes it off, except when it still needs purchase: then
    // it goes through the other branch and is put on again.
    if (button == curItemBtn.get() && button->itemStatus != DressItemStatus::NeedPurchase) {
        // Raised before the take-off calls, because an event they cause reads it in
        // OnTakeOnClothEvent.
        haveTakeOffCloth = true;
        // The clicked item goes before its tail. The first event that carries an item uses up the
        // flag, and the hair is the one with a button in this list.
        for (const ClothesDataPtr& off : {item, tail}) {
            if (!off) {
                continue;
            }
            if (useBasicClothes) {
                role->TakeOffClothesWithDefault(off);
            } else {
                role->TakeOffClothesWithRecord(off);
            }
        }
    } else {
        haveTakeOffCloth = false;
        if (DressItemBtn* previous = curItemBtn.get(); previous != nullptr && previous != button) {
            previous->SetSelectStatus(false);
        }
        button->SetSelectStatus(true);
        curItemBtn = engine::Ref<DressItemBtn>(button);
        role->TakeOnCloth(item, true);
        if (tail) {
            role->TakeOnCloth(tail, true);
        }
    }
    // Saves when nothing is selected or the selected item is available. An item worn on trial is
    // not saved from here, so it stays a preview until it is paid or removed.
    if (!curItemBtn || curItemBtn->itemStatus == DressItemStatus::Available) {
        OnSaveClothesEvent();
    }
}

void DressUIControl::OnTakeOnClothEvent(GameRoleControl* role, ClothesDataPtr clothes) {
    OnClothChange.Invoke();
    if (role != nullptr) {
        role->SyncAnimState();
    }
    // Past this point just the first event after a take-off matters. In an ordinary put-on
    // SelectItem has already marked the button, so the flag is down and the selection is left
    // alone.
    if (allItemBtns.empty() || !haveTakeOffCloth || !clothes) {
        return;
    }
    haveTakeOffCloth = false;
    // The current button loses its mark just when the new item fills the same slot; an event for
    // another type, such as a tail, leaves it selected.
    if (DressItemBtn* current = curItemBtn.get(); current != nullptr && current->selfData &&
                                                  current->selfData->type == clothes->type) {
        current->SetSelectStatus(false);
        curItemBtn = {};
    }
    // Marks the button of the item that took the slot. If it is not in the list, no button is
    // newly selected.
    for (const auto& button : allItemBtns) {
        if (button && button->selfData && button->selfData->id == clothes->id) {
            button->SetSelectStatus(true);
            curItemBtn = button;
            break;
        }
    }
}

void DressUIControl::OnSaveClothesEvent() {
    // Only what the player owns or what costs nothing is kept on; the look is a setting.
    const fw::LooseCommit look("the worn look the player picked; it pays nothing");
    if (GameRoleControl* role = curRoleControl.get()) {
        role->SaveRoleCloth();
    }
}

void DressUIControl::UpdateItemSelect() {
    GameRoleControl* role = curRoleControl.get();
    DressCategoryBtn* category = curCateBtn.get();
    // Without a role or category there is no worn item to match, and each listed button is shown
    // as unselected.
    const ClothesDataPtr worn = role != nullptr && category != nullptr ? role->GetDressedCloth(category->selfType) : nullptr;
    for (const auto& button : allItemBtns) {
        if (!button || !button->selfData) {
            continue;
        }
        const bool selected = worn && button->selfData->id == worn->id;
        button->SetSelectStatus(selected);
        if (selected) {
            curItemBtn = button;
        }
    }
}

void DressUIControl::DestroyHand() {
    if (engine::GameObject* hand = m_handObject.get()) {
        engine::Object::Destroy(hand);
    }
    m_handObject = {};
}

// At step 0 the hand points at the Tops category until that is selected. Then the step becomes 1
// and the hand moves to the guided top, so later category changes do not bring it back.
void DressUIControl::RunGuide() {
    if (!m_needGuide || m_tipStep != 0) {
        return;
    }
    DressCategoryBtn* category = curCateBtn.get();
    auto hand = [this](const char* path, engine::Transform* parent) {
        if (engine::GameObject* templ = engine::Templates::Load(path)) {
            m_handObject = engine::Ref<engine::GameObject>(engine::Object::Instantiate(templ, parent, false));
        } else {
            engine::Debug::LogError(std::string("DressUIControl->RunGuide: no template ") + path);
        }
    };
    if (category == nullptr || category->selfType != ClothesType::Tops) {
        // The old hand goes first, since creating a new one overwrites m_handObject and the old
        // would be left on screen with nothing pointing to it.
        DestroyHand();
        for (const auto& button : categoryBtnArr) {
            if (button && button->gameObject()->activeSelf() && button->selfType == ClothesType::Tops) {
                hand(kHandHighTemplate, button->transform());
                break;
            }
        }
        return;
    }
    m_tipStep = 1;
    DestroyHand();
    for (const auto& button : allItemBtns) {
        if (button && button->selfData && button->selfData->id == kGuideTopId) {
            // A guided top that is already selected needs no hand, yet the guide still counts as
            // done.
            if (!button->IsSelect) {
                hand(kHandTemplate, button->transform());
            }
            break;
        }
    }
}

// Level gates the coin price but not the gem price. At player level 3, an unowned level 5 item
// costing 200 coins and no gems is not unpaid; at level 5 it is.
bool DressUIControl::IsUnpaid(const ClothesData& item, bool owned, int playerLevel) {
    if (owned) {
        return false;
    }
    return (playerLevel >= item.level && item.coin > 0) || (item.showStatus > 0 && item.diamond > 0);
}

// items and ids run in parallel, in the order the clothes are worn. With no dress model each item
// counts as not owned.
DressUIControl::UnpaidClothes DressUIControl::CollectUnpaid(const GameRoleControl& role, int playerLevel,
                                                            GameDressStateModel* dress) {
    UnpaidClothes unpaid;
    for (const ClothesDataPtr& item : role.dressedClothList) {
        if (!item || !IsUnpaid(*item, dress != nullptr && dress->IsItemPurchased(item->id), playerLevel)) {
            continue;
        }
        unpaid.items.push_back(item);
        unpaid.ids.push_back(item->id);
        // An item priced both ways costs its coins, as the pay popup counts it.
        if (item->coin >= 1) {
            unpaid.coins += item->coin;
        } else if (item->diamond > 0) {
            unpaid.gems += item->diamond;
        }
    }
    return unpaid;
}

// Counts per role without merging, so the same unpaid item on two roles counts twice.
int DressUIControl::UnpaidCount(const std::vector<GameRoleControl*>& roles) {
    auto dress = studio::MirraRoot::TryGetInstance<GameDressStateModel>();
    const int level = PlayerLevel();
    int count = 0;
    for (GameRoleControl* role : roles) {
        if (role != nullptr) {
            count += static_cast<int>(CollectUnpaid(*role, level, dress.get()).items.size());
        }
    }
    return count;
}

// With nothing to pay, onSuccess runs before this returns; otherwise it waits for the popup to
// close. Null roles are skipped.
void DressUIControl::CheckNeedPayClothes(const std::vector<GameRoleControl*>& roles, bool forceCallback,
                                         std::function<void()> onSuccess) {
    auto dress = studio::MirraRoot::TryGetInstance<GameDressStateModel>();
    const int level = PlayerLevel();
    UnpaidClothes all;
    for (GameRoleControl* role : roles) {
        if (role == nullptr) {
            continue;
        }
        UnpaidClothes own = CollectUnpaid(*role, level, dress.get());
        all.items.insert(all.items.end(), own.items.begin(), own.items.end());
        all.ids.insert(all.ids.end(), own.ids.begin(), own.ids.end());
        all.coins += own.coins;
        all.gems += own.gems;
    }
    // An item enters the list just when it has a coin or gem price, so two zero totals mean that
    // no unpaid item was found.
    if (all.coins <= 0 && all.gems <= 0) {
        ApplyPayResult(DressNeedPayPopup::NothingToPay, roles, forceCallback, onSuccess);
        return;
    }
    DressNeedPayPopup* popup =
        DressNeedPayPopup::Create(all.items, all.coins, all.gems, DressNeedPayPopup::SaveLooksOf(roles));
    if (popup == nullptr) {
        // Nothing is charged and nothing is left unpaid: the player stays with the trial items.
        engine::Debug::LogError("DressUIControl->CheckNeedPayClothes: " + std::to_string(all.items.size()) +
                                " worn items are not paid and the unpaid-clothes popup cannot open");
        return;
    }
    // The popup closes later, when some roles may be gone. The callback therefore keeps Refs
    // instead of the raw pointers and passes on those still alive.
    std::vector<engine::Ref<GameRoleControl>> held;
    for (GameRoleControl* role : roles) {
        held.emplace_back(role);
    }
    engine::Ref<DressUIControl> self(this);
    engine::Ref<DressNeedPayPopup> pay(popup);
    popup->closeAc.push_back([self, pay, held, forceCallback, onSuccess](int code) {
        DressUIControl* panel = self.get();
        if (panel == nullptr) {
            return;
        }
        std::vector<GameRoleControl*> alive;
        for (const auto& role : held) {
            if (role) {
                alive.push_back(role.get());
            }
        }
        panel->ApplyPayResult(code, alive, forceCallback, onSuccess,
                              pay ? pay->boughtItems() : std::vector<ClothesDataPtr>{});
    });
}

// Buying and removing use each role without a null test, so the list must hold live ones, which
// the popup callback ensures. The nothing-to-pay case does not read the list and may get it
// unfiltered.
void DressUIControl::ApplyPayResult(int code, const std::vector<GameRoleControl*>& roles, bool forceCallback,
                                    const std::function<void()>& onSuccess,
                                    const std::vector<ClothesDataPtr>& bought) {
    auto dress = studio::MirraRoot::TryGetInstance<GameDressStateModel>();
    const int level = PlayerLevel();
    switch (code) {
    case DressNeedPayPopup::NothingToPay:
        if (onSuccess) {
            onSuccess();
        }
        return;
    // Charges nothing itself: it credits missions and reports the transaction for what the popup
    // has already bought.
    case DressNeedPayPopup::Buy: {
        analytics::Products received;
        analytics::Products spent;
        int coins = 0;
        int gems = 0;
        bool any = false;
        UiMissionControl* missions = UiMissionControl::instance();
        for (GameRoleControl* role : roles) {
            const bool girl = role->selfRoleData.roleType == RoleType::Girl_0;
            for (const ClothesDataPtr& item : bought) {
                const ClothesDataPtr worn = role->GetDressedCloth(item->type);
                // A bought item is credited to the role that wears it now, which also decides
                // between the girl's and the horse's mission.
                if (!worn || worn->id != item->id) {
                    continue;
                }
                if (missions != nullptr) {
                    missions->CompleteDressMission(girl ? MissionType::BuyGirlClothes : MissionType::BuyHorseClothes,
                                                   *item);
                }
                const bool packContent = !item->specialOfferTag.empty() && SuitPackTool::PackEnable(item->specialOfferTag);
                received.AddClothData(*item, packContent);
                // Follows the same rule as CollectUnpaid: an item at 300 coins and 5 gems adds 300
                // coins and no gems.
                coins += item->coin >= 1 ? item->coin : 0;
                gems += item->coin >= 1 ? 0 : item->diamond;
                any = true;
            }
        }
        if (any) {
            if (coins > 0) {
                spent.AddVirtualCurrency("Coin", coins);
            }
            if (gems > 0) {
                spent.AddVirtualCurrency("Gem", gems);
            }
            game::GameDDNATransactionData::DDNANoMissionTransaction(&received, &spent,
                                                                         m_DDNAButtonID.empty() ? "None" : m_DDNAButtonID);
        }
        if (onSuccess) {
            onSuccess();
        }
        return;
    }
    case DressNeedPayPopup::Remove:
        // Set before the take-offs so that the first event they cause re-marks the item buttons.
        haveTakeOffCloth = true;
        for (GameRoleControl* role : roles) {
            const UnpaidClothes own = CollectUnpaid(*role, level, dress.get());
            // Works from a collected copy, so taking items off can change the role's worn list
            // without disturbing this loop. The default item is put back here whatever
            // useBasicClothes says.
            for (const ClothesDataPtr& item : own.items) {
                role->TakeOffClothesWithDefault(item);
            }
            role->SaveRoleCloth();
        }
        OnClothChange.Invoke();
        if (forceCallback && onSuccess) {
            onSuccess();
        }
        return;
    default:
        return;
    }
}

} // namespace game

HF_REGISTER_COMPONENT(game::DressUIControl)
