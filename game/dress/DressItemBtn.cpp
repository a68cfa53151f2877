/*
 * Runs a clothes button from filling to purchase. InitUis binds an item, ResolveLock turns its
 * row, its ownership and the player's level into a lock and a status, and UpdateLockUis shows that
 * pair. OnClick refuses locked items, checks the asset packs and hands the same pair to
 * ResolveTap, which picks dressing, trying on, buying or the mission popup. Selection moves the
 * status too, between TryFirst and NeedPurchase, so deselecting the button ends a trial.
 * Registration has to come before InitUis: AddListeners finds the models and signals, and InitUis
 * subscribes to the ones found.
 */
#include "game/dress/DressItemBtn.h"

#include "game/core/analytics/GameDDNAManager.h"
#include "game/core/analytics/GameDDNAShopEnterData.h"
#include "game/core/analytics/GameDDNATransactionData.h"
#include "analytics/Products.h"
#include "framework/data/LooseCommit.h"
#include "studio/core/debug/CommonDebugData.h"
#include "studio/core/debug/ComDebugPopupState.h"
#include "game/core/ComAssetsNotReadyPopup.h"
#include "game/core/GameAssetsControl.h"
#include "game/core/GameGLDDefine.h"
#include "game/core/GameGlobalData.h"
#include "game/core/GameRecordStateModel.h"
#include "game/core/PlayerAction.h"
#include "game/dress/ClothLabels.h"
#include "game/core/GameDressStateModel.h"
#include "game/progress/hud/UiCoinControl.h"
#include "game/progress/hud/UiDiamondControl.h"
#include "game/progress/missions/UiMissionControl.h"
#include "game/store/GameBuyGemDressSignal.h"
#include "game/store/offers/ProRidingSuitPackPopup.h"
#include "game/store/offers/SuitPackTool.h"
#include "game/ui/ComShakeUi.h"
#include "game/world/GameRoleControl.h"
#include "runtime/base/Format.h"
#include "runtime/engine/anim/Animator.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/math/AnimationCurve.h"
#include "runtime/engine/render/ParticleSystem.h"
#include "runtime/engine/render/Sprite.h"
#include "runtime/engine/render/Texture2D.h"
#include "runtime/engine/resources/Resources.h"
#include "runtime/engine/ui/Image.h"
#include "runtime/engine/ui/Text.h"
#include "runtime/tween/Tween.h"
#include "studio/core/data/MirraSignals.h"
#include "studio/core/modules/MirraRoot.h"
#include "studio/core/store/MirraStoreUpdateStateSignal.h"

#include <algorithm>
#include <set>

HF_REGISTER_COMPONENT(game::DressItemBtn)

namespace game {

namespace {

// The item's "new" tag goes once the player has selected or tapped it.
void SeeNewItem(GameRecordStateModel& record, const std::string& id) {
    const fw::LooseCommit guard("a new item's tag is seen; a seen mark pays nothing");
    record.RemoveNewAvailableItem(id);
}

void SetVisible(engine::GameObject* target, bool visible) {
    if (target != nullptr) {
        target->SetActive(visible);
    }
}

void SetText(engine::Text* text, const std::string& value) {
    if (text != nullptr) {
        text->set_text(value);
    }
}

// Null for a null component and for one at the root of the hierarchy. SetVisible accepts null, so
// the two can be chained without a check when a template lacks a part.
engine::GameObject* ParentObject(engine::Component* component) {
    if (component == nullptr) {
        return nullptr;
    }
    engine::Transform* parent = component->transform()->parent();
    return parent != nullptr ? parent->gameObject() : nullptr;
}

// Writes the whole colour, so any tint on the icon is replaced by white.
void SetIconAlpha(engine::Image* icon, float alpha) {
    if (icon != nullptr) {
        icon->set_color(engine::Color(1.0f, 1.0f, 1.0f, alpha));
    }
}

// Without global data the result is None, which sends a purchase down the branch of OnPaid that
// reports no mission.
studio::MirraSceneID CurrentScene() {
    auto global = studio::MirraRoot::TryGetInstance<GameGlobalData>();
    return global ? global->CurSceneID() : studio::MirraSceneID::None;
}

// False without global data, so missions are then counted for the horse.
bool GirlActivity() {
    auto global = studio::MirraRoot::TryGetInstance<GameGlobalData>();
    return global && global->curActivityType == ActivityType::DressGirl;
}

} // namespace

// The listener ids and the bound item sit in the FreshOnCopyFields bases, so a clone starts with
// ids of 0 and subscribes for itself in InitUis.
DressItemBtn::DressItemBtn(const DressItemBtn&) = default;

// --- Decisions ---

DressItemBtn::LockState DressItemBtn::ResolveLock(const ClothesData& item, bool owned, int playerLevel,
                                                  bool hasActivityLock, DressItemStatus current) {
    // The first matching rule wins: ownership, activity, level, price, then free. For a Gold row
    // with level 12 and coin 300, a player at level 10 gets Level and a dimmed icon, at level 12
    // gets Gold with TryFirst, and after the purchase gets Non.
    switch (item.lockType) {
    case MirraLockType::Non:
        return {MirraLockType::Non, current, false};
    case MirraLockType::RV:
    case MirraLockType::IAP:
        return {item.lockType, DressItemStatus::Available, false};
    case MirraLockType::Gold:
    case MirraLockType::Level:
    case MirraLockType::Activity:
        break;
    }
    if (owned) {
        return {MirraLockType::Non, DressItemStatus::Available, false};
    }
    // A template without an activity lock object skips this rule, and the item falls through to
    // its level and price.
    if (item.showStatus == 2 && hasActivityLock) {
        return {MirraLockType::Activity, DressItemStatus::Available, true};
    }
    if (playerLevel < item.level) {
        return {MirraLockType::Level, DressItemStatus::Available, true};
    }
    // A running trial survives a refresh: NeedPurchase is kept, while any other status becomes
    // TryFirst. Without this, a store signal arriving while the item is worn on trial would make
    // the player try it on again.
    if (item.coin > 0 || item.diamond > 0) {
        const DressItemStatus status =
            current == DressItemStatus::NeedPurchase ? DressItemStatus::NeedPurchase : DressItemStatus::TryFirst;
        return {MirraLockType::Gold, status, false};
    }
    return {MirraLockType::Non, DressItemStatus::Available, false};
}

// Gold with Available, the state just after a purchase, gets the ordinary click sound.
studio::MirraAudioID DressItemBtn::ClickSoundFor(MirraLockType lock, DressItemStatus status) {
    if (lock == MirraLockType::Gold && status == DressItemStatus::TryFirst) {
        return studio::MirraAudioID::Common_TryDress;
    }
    if (lock == MirraLockType::Gold && status == DressItemStatus::NeedPurchase) {
        return studio::MirraAudioID::Common_BuyDress;
    }
    return studio::MirraAudioID::Button_Click_01;
}

DressItemBtn::TapAction DressItemBtn::ResolveTap(MirraLockType lock, DressItemStatus status, bool laundry) {
    switch (lock) {
    case MirraLockType::Level:
        // OnClick has already turned away players below the item's level, so a Level lock seen
        // here was worked out before the player levelled up, and the item can be worn.
        return TapAction::DressWithMission;
    case MirraLockType::Gold:
        if (status == DressItemStatus::NeedPurchase) {
            return TapAction::Buy;
        }
        // Gold with Available occurs between a purchase and the next InitLockStatus. The item is
        // then simply worn, without counting for the dress missions a second time, as OnPaid has
        // already done so.
        return status == DressItemStatus::TryFirst ? TapAction::TryOn : TapAction::Dress;
    case MirraLockType::Non:
        // Laundry matters for unlocked items alone; a priced item in the laundry list can still be
        // tried on or bought.
        return laundry ? TapAction::MissionPopup : TapAction::DressWithMission;
    case MirraLockType::Activity:
        // OnClick handles this lock itself, with a shake and a callback, before it gets here.
        return TapAction::Refuse;
    case MirraLockType::RV:
    case MirraLockType::IAP:
        break;
    }
    return TapAction::Nothing;
}

// --- Filling ---

void DressItemBtn::InitUis(const ClothesDataPtr& clothes) {
    if (!clothes) {
        engine::Debug::LogError("DressItemBtn->InitUis: no item");
        return;
    }
    selfData = clothes;
    const ClothesData& item = *clothes;
    gameObject()->set_name(item.id);
    if (engine::Image* icon = iconImage.get()) {
        // The item id doubles as the sprite's resource name. When nothing loads, the icon keeps
        // the sprite it had.
        if (auto* sprite = engine::Resources::Load<engine::Sprite>(item.id)) {
            icon->set_sprite(sprite);
            icon->SetNativeSize();
        }
    }
    // Exactly one of the two backgrounds is on, and neither is touched unless the template has
    // both. A price of 500 coins and no gems, without an offer tag, gives white; a price of 1 gem
    // gives gold.
    if (imageGoldBg && imageWhiteBg) {
        const bool premium = item.diamond >= 1 || !item.specialOfferTag.empty();
        imageGoldBg->SetActive(premium);
        imageWhiteBg->SetActive(!premium);
    }
    if (engine::Text* label = nameText.get()) {
        label->set_text(item.id);
        label->gameObject()->SetActive(studio::CommonDebugData::IsGodMode() &&
                                       studio::ComDebugPopupState::showDressName());
    }
    if (engine::Image* icon = iconImage.get()) {
        engine::Transform* t = icon->transform();
        const bool horse = std::find(item.roleList.begin(), item.roleList.end(), ClothesDefine::horse) !=
                           item.roleList.end();
        // Read before any move, because some types keep the template's x and z and change y alone.
        // Types that fall to the default, and a Body item that is not for the horse, stay where
        // they are.
        engine::Vector3 p = t->localPosition();
        switch (item.type) {
        case ClothesType::Body:
            if (horse) {
                t->set_localPosition({-10.0f, -53.0f, 0.0f});
            }
            break;
        case ClothesType::Eyeball:
            t->set_localPosition({p.x, -53.2f, p.z});
            break;
        case ClothesType::Skin:
            t->set_localPosition({-10.0f, -53.2f, 0.0f});
            break;
        case ClothesType::Hair:
            t->set_localPosition(horse ? engine::Vector3(18.0f, -54.0f, 0.0f) : engine::Vector3(p.x, -53.0f, p.z));
            break;
        case ClothesType::HorseGender:
            t->set_localPosition({0.0f, -54.0f, 0.0f});
            break;
        default:
            break;
        }
    }
    SetText(coinText.get(), base::Format("{0}", item.coin));
    SetText(gemText.get(), base::Format("{0}", item.diamond));
    SetText(levelText.get(), base::Format("{0}", item.level));
    if (engine::Text* style = styleText.get()) {
        style->set_text(base::Format("+{0}", item.style));
        // The style text's parent goes with it, so an item with style 0 shows no empty "+0" badge.
        SetVisible(ParentObject(style), item.style > 0);
    }
    // Must come before InitLockStatus: on a reused button it takes a leftover NeedPurchase back to
    // TryFirst, which ResolveLock would otherwise carry over to the new item as a running trial.
    SetSelectStatus(false);
    InitLockStatus();
    // The signals outlive the button when it was never registered: listen through a reference.
    engine::Ref<DressItemBtn> self(this);
    auto refresh = [self] {
        if (self) {
            self->OnStoreUpdate();
        }
    };
    // An id of 0 means not subscribed, so filling the button again adds no second listener. The
    // handlers read selfData when they run and therefore serve whichever item is bound at that
    // time.
    if (storeUpdateSignal && _storeListener == 0) {
        _storeListener = storeUpdateSignal->AddListener(refresh);
    }
    if (_priceListener == 0) {
        _priceListener = studio::MirraSignals::updatePriceSignal().AddListener(refresh);
    }
    if (buyGemDressSignal && _gemListener == 0) {
        _gemListener = buyGemDressSignal->AddListener([self](const std::string& id) {
            if (self) {
                self->BuyGemDress(id);
            }
        });
    }
    if (ClothLabels* labels = _clothLabels.get()) {
        labels->InitLabels(item.tagList);
    }
}

bool DressItemBtn::itemIsNew() const {
    if (!selfData || !recordStateModel) {
        return false;
    }
    const auto& fresh = recordStateModel->newAvailableItems();
    // The tag waits for the level: an item of level 8 in the new list stays untagged for a player
    // at level 7.
    return std::find(fresh.begin(), fresh.end(), selfData->id) != fresh.end() &&
           recordStateModel->level() >= selfData->level;
}

void DressItemBtn::SetSelectStatus(bool selected) {
    IsSelect = selected;
    if (selected && selfData && recordStateModel) {
        SeeNewItem(*recordStateModel, selfData->id);
        // Asked again after the mark is removed, so the tag follows the record and not an
        // assumption about it.
        SetVisible(newTagUi.get(), itemIsNew());
    }
    for (const auto& ui : selectShowUis) {
        SetVisible(ui.get(), selected);
    }
    for (const auto& ui : selectHideUis) {
        SetVisible(ui.get(), !selected);
    }
    // Being selected stands for being worn. Selecting a priced item makes its next tap a purchase,
    // and deselecting it unpaid returns it to TryFirst. Other statuses are left alone.
    if (selected && itemStatus == DressItemStatus::TryFirst) {
        itemStatus = DressItemStatus::NeedPurchase;
        UpdateLockUis();
    } else if (!selected && itemStatus == DressItemStatus::NeedPurchase) {
        itemStatus = DressItemStatus::TryFirst;
        UpdateLockUis();
    }
}

// Level 1 is assumed until AddListeners has found the record model.
int DressItemBtn::PlayerLevel() const {
    return recordStateModel ? recordStateModel->level() : 1;
}

bool DressItemBtn::IsOwned() const {
    return selfData && dressStateModel && dressStateModel->IsItemPurchased(selfData->id);
}

// Works out lock, status and dimming from scratch, so it can run at any time, and the store
// signals and the buy effect reuse it. It must run after whatever changes ownership or level for
// the button to show it.
void DressItemBtn::InitLockStatus() {
    if (!selfData) {
        return;
    }
    engine::Image* icon = iconImage.get();
    // Full opacity comes first, so an item that has left the laundry or lost its lock brightens
    // again. Either reason below dims it to 0.4, and both together dim it no further.
    SetIconAlpha(icon, 1.0f);
    haveLaundryLock = false;
    if (recordStateModel) {
        const auto& laundry = recordStateModel->laundryClothes();
        haveLaundryLock = std::find(laundry.begin(), laundry.end(), selfData->id) != laundry.end();
    }
    if (haveLaundryLock) {
        SetIconAlpha(icon, 0.4f);
    }
    const LockState state =
        ResolveLock(*selfData, IsOwned(), PlayerLevel(), static_cast<bool>(m_ActivityLock), itemStatus);
    curLockTyoe = state.lock;
    itemStatus = state.status;
    if (state.dimmed) {
        SetIconAlpha(icon, 0.4f);
    }
    if (state.lock == MirraLockType::Gold && priceAnim) {
        if (auto* image = priceAnim->GetComponent<engine::Image>()) {
            // A gem price decides the sprite, so an item priced in both currencies gets the green
            // one.
            image->set_sprite(selfData->diamond > 0 ? green_Bg.get() : red_Bg.get());
        }
    }
    UpdateLockUis();
}

// Draws the current lock and status without working them out again, which lets the trial steps
// change itemStatus and refresh at little cost.
void DressItemBtn::UpdateLockUis() {
    if (!selfData) {
        return;
    }
    const ClothesData& item = *selfData;
    SetVisible(newTagUi.get(), itemIsNew());
    const bool gold = curLockTyoe == MirraLockType::Gold;
    SetVisible(tryDressUi.get(), gold && itemStatus == DressItemStatus::TryFirst);
    const bool buying = gold && itemStatus == DressItemStatus::NeedPurchase;
    const bool showCoin = buying && item.coin > 0;
    const bool showGem = buying && item.diamond > 0;
    if (coinText) {
        SetVisible(coinText->gameObject(), showCoin);
    }
    if (gemText) {
        SetVisible(gemText->gameObject(), showGem);
    }
    // The price plate is the coin text's parent, or the gem text's when there is no coin text. It
    // is shown for either currency, so an item for 0 coins and 5 gems on trial also turns on the
    // coin text's parent.
    SetVisible(ParentObject(coinText ? static_cast<engine::Component*>(coinText.get())
                                     : static_cast<engine::Component*>(gemText.get())),
               showCoin || showGem);
    SetVisible(ParentObject(levelText.get()), curLockTyoe == MirraLockType::Level);
    SetVisible(m_ActivityLock.get(), curLockTyoe == MirraLockType::Activity);
    // Chosen ahead of the next tap. While TryFirst is shown it is Common_TryDress, and the tap
    // that starts the trial switches it to Common_BuyDress.
    _clickSound = ClickSoundFor(curLockTyoe, itemStatus);
    clickAudio = studio::MirraUIButtonAudioProperty(_clickSound);
}

void DressItemBtn::OnStoreUpdate() {
    InitLockStatus();
}

void DressItemBtn::BuyGemDress(const std::string& itemId) {
    // The signal carries the id of the item bought, and buttons bound to other items ignore it.
    if (selfData && itemId == selfData->id) {
        itemStatus = DressItemStatus::Available;
        PlayBuyEffect();
    }
}

void DressItemBtn::PlayBuyEffect() {
    if (priceAnim) {
        priceAnim->SetBool("out", true);
    }
    engine::Ref<DressItemBtn> self(this);
    // The lock is refreshed after 0.4 seconds and not at once, because for an owned item
    // UpdateLockUis hides the price that the "out" animation is playing on. The button may be gone
    // by then, hence the check of the reference.
    tween::Tween::DelayedCall(0.4f, [self] {
        DressItemBtn* button = self.get();
        if (button == nullptr) {
            return;
        }
        if (button->paperParticle) {
            button->paperParticle->Play();
        }
        if (button->paperAnim) {
            button->paperAnim->Play("btn_confetti");
        }
        button->InitLockStatus();
    });
}

void DressItemBtn::ShakeUi(engine::GameObject* target) {
    _lastShaken = engine::Ref<engine::GameObject>(target);
    ShakeUiObject(target, shakeCurve, 40.0f);
}

void DressItemBtn::UpdateIconScale() {
    engine::Image* icon = iconImage.get();
    // Measures the sprite the icon holds now, so it belongs after InitUis has set it.
    if (!m_IconSaleNeed || icon == nullptr || icon->sprite() == nullptr || icon->sprite()->texture() == nullptr) {
        return;
    }
    const float w = static_cast<float>(icon->sprite()->texture()->width());
    const float h = static_cast<float>(icon->sprite()->texture()->height());
    if (w > 108.0f || h > 128.0f) {
        // The smaller ratio applies to both axes, which keeps the proportions. A texture of 216 by
        // 128 gives min(0.5, 1.0) = 0.5 and is drawn at 108 by 64. Icons that fit already keep
        // their scale.
        const float s = std::min(108.0f / w, 128.0f / h);
        icon->transform()->set_localScale({s, s, s});
    }
}

// --- Tap ---

bool DressItemBtn::CheckOdrAssets() {
    if (!selfData || selfData->level < kOdrLevel) {
        return true;
    }
    GameAssetsControl* assets = GameAssetsControl::Instance();
    if (assets == nullptr) {
        return true;
    }
    // A set, so that a model and materials from the same level are checked and listed once. With
    // the model on level 3 and materials on 3 and 4, the set is {3, 4}; if 4 is not loaded, the
    // popup gets one name.
    std::set<int> levels;
    levels.insert(assets->GetLvByAssetName(GameGLDDefine::GetOdrModelBundleName(selfData->model)));
    for (const std::string& material : selfData->materials) {
        levels.insert(assets->GetLvByAssetName(GameGLDDefine::GetOdrMaterialBundleName(material)));
    }
    std::vector<std::string> missing;
    for (int level : levels) {
        if (assets->GetAssetBundleByLv(level) == nullptr) {
            missing.push_back(GameGLDDefine::GetOdrLvBundleName(level));
        }
    }
    if (missing.empty()) {
        return true;
    }
    engine::Ref<DressItemBtn> self(this);
    ComAssetsNotReadyPopup::ShowPopup(missing, [self](bool ready) {
        if (ready && self) {
            // Runs the whole tap again, including the lock and level checks, since the state may
            // have changed while the popup was open.
            self->OnClick();
        }
    });
    return false;
}

void DressItemBtn::OnClick() {
    studio::MirraUINormalButton::OnClick();
    if (!selfData) {
        return;
    }
    if (curLockTyoe == MirraLockType::Activity) {
        ShakeUi(m_ActivityLock.get());
        if (OnLockAction) {
            OnLockAction(this, MirraLockType::Activity);
        }
        return;
    }
    // Compared with the item's own level and not with curLockTyoe, so it applies whatever lock is
    // shown.
    if (PlayerLevel() < selfData->level) {
        ShakeUi(ParentObject(levelText.get()));
        if (OnLockAction) {
            OnLockAction(this, MirraLockType::Level);
        }
        return;
    }
    if (recordStateModel) {
        SeeNewItem(*recordStateModel, selfData->id);
    }
    SetVisible(newTagUi.get(), itemIsNew());
    // A missing pack ends the tap here, before any status change, mission or payment.
    if (!CheckOdrAssets()) {
        return;
    }
    switch (ResolveTap(curLockTyoe, itemStatus, haveLaundryLock)) {
    case TapAction::DressWithMission:
        CompleteDressMission();
        ProcessDressEvent();
        break;
    case TapAction::Buy:
        BuyItem();
        break;
    case TapAction::TryOn:
        // Set before the list hears of the tap, so a SetSelectStatus(true) from its callback finds
        // the trial already running. No mission is completed, as the item is not paid for.
        itemStatus = DressItemStatus::NeedPurchase;
        UpdateLockUis();
        ProcessDressEvent();
        break;
    case TapAction::Dress:
        ProcessDressEvent();
        break;
    case TapAction::MissionPopup:
        if (UiMissionControl* missions = UiMissionControl::instance()) {
            missions->ShowMissionPopup();
        }
        break;
    case TapAction::Refuse:
    case TapAction::Nothing:
        break;
    }
}

void DressItemBtn::BuyItem() {
    if (!selfData) {
        return;
    }
    engine::Ref<DressItemBtn> self(this);
    auto answer = [self](int result) {
        if (self) {
            self->OnPaid(result);
        }
    };
    // Coins come first and the gem branch is then never reached. With a coin control, the result
    // arrives through the callback; without one, the balance is compared here, so 250 coins
    // against a price of 300 gives OnPaid(0), which does nothing.
    if (selfData->coin > 0) {
        if (UiCoinControl* coins = UiCoinControl::instance()) {
            coins->CheckHaveEnoughValue(selfData->coin, answer, true);
        } else {
            OnPaid(recordStateModel && recordStateModel->coinNum() >= selfData->coin ? 1 : 0);
        }
        return;
    }
    if (selfData->diamond >= 1) {
        if (UiDiamondControl* gems = UiDiamondControl::instance()) {
            if (gems->CheckHaveEnoughValue(selfData->diamond, true)) {
                OnPaid(1);
            }
        } else if (recordStateModel && recordStateModel->diamond() >= selfData->diamond) {
            OnPaid(1);
        }
    }
}

void DressItemBtn::OnPaid(int result) {
    // A result of 1 means the balance was sufficient; the money itself is taken further down.
    if (result != 1 || !selfData || !recordStateModel) {
        return;
    }
    // A copy, because the callbacks below may fill this button with another item and release the
    // one selfData points to.
    const ClothesData item = *selfData;
    if (dressStateModel && dressStateModel->IsItemPurchased(item.id)) {
        // Owned meanwhile (a second answer, a pack): nothing to pay for.
        itemStatus = DressItemStatus::Available;
        UpdateLockUis();
        return;
    }
    // An item priced both ways is sold for its coins, as the check above and the unpaid-clothes
    // popup read it; taking the gems as well could drive the gem count below zero.
    PlayerPrice price;
    if (item.coin > 0) {
        price = {PayCurrency::Coin, item.coin};
    } else if (item.diamond > 0) {
        price = {PayCurrency::Diamond, item.diamond};
    }
    // The price and the owned item reach the file together.
    PlayerAction action("buy clothes " + item.id, recordStateModel);
    action.TakePart(dressStateModel);
    const bool bought = action.Commit([&] {
        // Payment goes first, so a refused payment returns before the item is marked as purchased.
        // The result of SaveState then decides whether the purchase counts.
        if (!action.Pay(price)) {
            return false;
        }
        if (!dressStateModel) {
            return true;
        }
        dressStateModel->PurchaseItem(item.id, false);
        return dressStateModel->SaveState();
    });
    // Nothing is reported, completed or worn after a failed commit, and the status stays as it
    // was, so the player can tap to buy again.
    if (!bought) {
        UpdateLockUis();
        return;
    }
    game::GameDDNATransactionData::IsDressageEvent() = CurrentScene() == studio::MirraSceneID::Dressage;
    const bool packRunning = !item.specialOfferTag.empty() && SuitPackTool::PackEnable(item.specialOfferTag);
    const bool showOffer = SuitPackTool::BuyNewCloth(item, true);

    analytics::Products received;
    analytics::Products spent;
    received.AddClothData(item, packRunning);
    if (price.amount > 0) {
        spent.AddVirtualCurrency(price.currency == PayCurrency::Coin ? "Coin" : "Gem", price.amount);
    }
    if (CurrentScene() == studio::MirraSceneID::Dress) {
        if (game::GameDDNAManager* ddna = game::GameDDNAManager::Instance()) {
            const analytics::Products r = received;
            const analytics::Products s = spent;
            // The callback takes its own copies of both lists and passes pointers to those, so it
            // does not depend on this function's locals.
            ddna->FindRelatedMissionByTask([r, s](const game::MissionData* mission, const game::TaskData* task) {
                game::GameDDNATransactionData::LunchDDNA(&r, &s, false, mission, task);
            });
        } else {
            game::GameDDNATransactionData::LunchDDNA(&received, &spent, false);
        }
    } else {
        game::GameDDNATransactionData::DDNANoMissionTransaction(&received, &spent,
                                                                     m_DDNAButtonID.empty() ? "None" : m_DDNAButtonID);
    }
    // Read once, so the buy mission and the dress missions below count for the same character.
    const bool girl = GirlActivity();
    if (UiMissionControl* missions = UiMissionControl::instance()) {
        missions->CompleteDressMission(girl ? MissionType::BuyGirlClothes : MissionType::BuyHorseClothes, item);
    }
    CompleteDressMission(girl, item);
    ProcessDressEvent();
    // Set after the list's callback, which may deselect this button and so turn NeedPurchase into
    // TryFirst. The lock remains Gold until PlayBuyEffect refreshes it.
    itemStatus = DressItemStatus::Available;
    GameRoleControl::saveClothEvent().Invoke();
    PlayBuyEffect();
    if (showOffer) {
        const std::string tag = item.specialOfferTag;
        // Opens 0.1 seconds after the confetti step of PlayBuyEffect. It holds the tag alone and
        // no button, so the offer appears even if the list has closed.
        tween::Tween::DelayedCall(0.5f, [tag] {
            game::GameDDNAShopEnterData::EnterStarterPackPopup(tag);
            ProRidingSuitPackPopup::Open(tag);
        });
    }
}

// --- Missions ---

void DressItemBtn::CompleteDressMission(const ClothesData& clothes) {
    CompleteDressMission(GirlActivity(), clothes);
}

void DressItemBtn::CompleteDressMission(bool isGirl, const ClothesData& clothes) {
    if (UiMissionControl* missions = UiMissionControl::instance()) {
        missions->CompleteDressMission(isGirl ? MissionType::DressGirl : MissionType::DressHorse, clothes);
        missions->CompleteDressMission(isGirl ? MissionType::FashionGirl : MissionType::FashionHorse, clothes);
    }
    engine::Debug::Log(clothes.id + "-----complete mission-----" + (isGirl ? "True" : "False"));
}

void DressItemBtn::CompleteDressMission() {
    if (selfData) {
        CompleteDressMission(*selfData);
    }
}

void DressItemBtn::ProcessDressEvent() {
    if (onItemBtnClick) {
        onItemBtnClick(this);
    }
}

// --- Registration ---

void DressItemBtn::AddListeners() {
    studio::MirraUINormalButton::AddListeners();
    if (!recordStateModel) {
        recordStateModel = studio::MirraRoot::TryGetInstance<GameRecordStateModel>();
    }
    if (!dressStateModel) {
        dressStateModel = studio::MirraRoot::TryGetInstance<GameDressStateModel>();
    }
    if (!storeUpdateSignal) {
        storeUpdateSignal = studio::MirraRoot::TryGetInstance<studio::MirraStoreUpdateStateSignal>();
    }
    if (!buyGemDressSignal) {
        buyGemDressSignal = studio::MirraRoot::TryGetInstance<GameBuyGemDressSignal>();
    }
}

void DressItemBtn::RemoveListeners() {
    if (buyGemDressSignal && _gemListener != 0) {
        buyGemDressSignal->RemoveListener(_gemListener);
    }
    if (storeUpdateSignal && _storeListener != 0) {
        storeUpdateSignal->RemoveListener(_storeListener);
    }
    if (_priceListener != 0) {
        studio::MirraSignals::updatePriceSignal().RemoveListener(_priceListener);
    }
    // Zeroed ids let a later InitUis subscribe again, and make a second call here remove nothing
    // twice.
    _gemListener = _storeListener = _priceListener = 0;
    studio::MirraUINormalButton::RemoveListeners();
}

} // namespace game
