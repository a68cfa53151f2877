/*
 * Builds the list of unpaid trial clothes and takes the player through paying for them, removing
 * them or closing. InitClothes turns tryClothesDatas into _listed and the two totals, and
 * UpdateUIText draws those totals, so the two run in that order both on opening and after a shop
 * closes. Buy goes from OnClickBuy through the currency checks in CheckDiamondEnough to CommitBuy,
 * and only a stored commit leads to CloseAsBought. The ways out share closeType, which must be set
 * before closing starts, and ReportClose, which hands it to the callers once.
 */
#include "game/dress/DressNeedPayPopup.h"

#include "framework/core/extensions/RectTransformExtensions.h"
#include "game/core/GameDressStateModel.h"
#include "game/core/GameRecordStateModel.h"
#include "game/core/PlayerAction.h"
#include "game/core/analytics/GameDDNAManager.h"
#include "game/progress/hud/UiCoinControl.h"
#include "game/progress/hud/UiDiamondControl.h"
#include "game/ui/ComPopupManager.h"
#include "game/ui/PopupTemplates.h"
#include "game/world/GameRoleControl.h"
#include "runtime/base/Format.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Templates.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/render/Sprite.h"
#include "runtime/engine/resources/Resources.h"
#include "runtime/engine/ui/CanvasGroup.h"
#include "runtime/engine/ui/Image.h"
#include "runtime/engine/ui/RectTransform.h"
#include "runtime/engine/ui/Text.h"
#include "studio/core/audio/MirraAudio.h"
#include "studio/core/audio/MirraAudioID.h"
#include "studio/core/modules/MirraRoot.h"
#include "studio/core/scenes/MirraSceneSignals.h"

#include <algorithm>

namespace game {

namespace {

// OnShopClosed compares these with the key of the popup that closed; other keys leave the list
// alone.
constexpr const char* kStorePopupKey = "GameStorePopup";
constexpr const char* kCoinShortPopupKey = "ComCoinNotEnoughPopup";
// Added to the measured width of the number, so the row is wider than its text alone.
constexpr float kCostRowPadding = 85.0f;

// Without a DDNA manager the interaction is dropped and the popup carries on.
void SendInteractionOf(int action, const std::string& popup, const std::string& type) {
    if (auto* ddna = game::GameDDNAManager::Instance()) {
        ddna->SendUiInteractionDDNA(action, popup, type);
    }
}

// A missing root, child or Image ends the call quietly, and a sprite that cannot be loaded leaves
// the image as it was. Native size is applied only after a new sprite is in place, because the
// size comes from that sprite.
void SetIcon(engine::Transform* root, const char* child, const std::string& sprite, bool nativeSize) {
    engine::Transform* found = root != nullptr ? root->Find(child) : nullptr;
    engine::Image* image = found != nullptr ? found->gameObject()->GetComponent<engine::Image>() : nullptr;
    if (image == nullptr) {
        return;
    }
    if (auto* loaded = engine::Resources::Load<engine::Sprite>(sprite)) {
        image->set_sprite(loaded);
        if (nativeSize) {
            image->SetNativeSize();
        }
    }
}

} // namespace

void DressNeedPayPopup::SendInteraction(int action, const std::string& type) {
    SendInteractionOf(action, m_DDNAPopupName, type);
}

DressNeedPayPopup::DressNeedPayPopup(const DressNeedPayPopup&) = default;

// The roles are held as Refs and not as bare pointers, because the returned function may run long
// after this call, when a role may have been destroyed. Such a role is skipped and does not count
// as a failure, so with no roles left the result is true.
DressNeedPayPopup::SaveLooks DressNeedPayPopup::SaveLooksOf(const std::vector<GameRoleControl*>& roles) {
    std::vector<engine::Ref<GameRoleControl>> held(roles.begin(), roles.end());
    return [held] {
        bool saved = true;
        for (const auto& ref : held) {
            if (GameRoleControl* role = ref.get()) {
                // SaveRoleCloth stands on the left of && so that it still runs for the remaining
                // roles after one has failed.
                saved = role->SaveRoleCloth() && saved;
            }
        }
        return saved;
    };
}

DressNeedPayPopup* DressNeedPayPopup::Create(std::vector<ClothesDataPtr> items, int coins, int gems,
                                             SaveLooks saveLooks) {
    // The popup is shown before it gets its items and save function, so the caller's data lands on
    // the instance that ShowPopupOf returned.
    auto* popup = ComPopupManager::ShowPopupOf<DressNeedPayPopup>(kTemplatePath, PrePopHideType::HideAll,
                                                                  "DressNeedPayPopup->Create");
    if (popup != nullptr) {
        popup->tryClothesDatas = std::move(items);
        // These totals hold only until the list is next built: InitClothes starts both from zero
        // and adds up the items itself.
        popup->totalPrice = coins;
        popup->totalGem = gems;
        popup->saveLooks = std::move(saveLooks);
    }
    return popup;
}

// Holding exactly the total counts as enough. TotalText(300, 120) gives
// "<color=#FF0000>300</color>", while TotalText(300, 300) uses 5E366F.
std::string DressNeedPayPopup::TotalText(int total, int held) {
    return base::Format("<color=#{1}>{0}</color>", total, held < total ? "FF0000" : "5E366F");
}

void DressNeedPayPopup::Init() {
    ComPopupBase::Init();
    // Either model may be null here. The list is then built without the ownership check or the
    // amounts held are taken as 0, and CommitBuy refuses to pay.
    recordStateModel = studio::MirraRoot::TryGetInstance<GameRecordStateModel>().get();
    dressStateModel = studio::MirraRoot::TryGetInstance<GameDressStateModel>().get();
    InitClothes();
    UpdateUIText();
    SendInteraction(0, "popUp");
}

// Can be run again at any time: totals, _listed and rows are all made afresh from tryClothesDatas,
// which stays untouched. That is how items bought in the shop drop out of the price.
void DressNeedPayPopup::InitClothes() {
    totalPrice = 0;
    totalGem = 0;
    _listed.clear();
    if (engine::Transform* parent = itemParent.get()) {
        // Counting down keeps the remaining indexes valid even if a child leaves its parent at
        // once.
        for (int i = parent->childCount() - 1; i >= 0; --i) {
            engine::Object::Destroy(parent->GetChild(i)->gameObject());
        }
    }
    // Null entries are dropped before sorting, since the comparison reads through both pointers.
    std::vector<ClothesDataPtr> sorted;
    for (const ClothesDataPtr& item : tryClothesDatas) {
        if (item) {
            sorted.push_back(item);
        }
    }
    // Gems decide first and coins break ties, so coin-only items lead: 300 coins, 5 gems and 100
    // coins come out as 100 coins, 300 coins, 5 gems. Equal prices keep the order they were given
    // in.
    std::stable_sort(sorted.begin(), sorted.end(), [](const ClothesDataPtr& a, const ClothesDataPtr& b) {
        return a->diamond != b->diamond ? a->diamond < b->diamond : a->coin < b->coin;
    });
    engine::GameObject* templ = engine::Templates::Load(kItemTemplate);
    for (const ClothesDataPtr& item : sorted) {
        if (dressStateModel != nullptr && dressStateModel->IsItemPurchased(item->id)) {
            continue;
        }
        std::string icon;
        int price = 0;
        // An item is charged in one currency, and coins win: with coin 200 and diamond 5 it adds
        // 200 to totalPrice and nothing to totalGem. An item with neither price is left out of the
        // list.
        if (item->coin >= 1) {
            price = item->coin;
            icon = kCoinIcon;
            totalPrice += price;
        } else if (item->diamond > 0) {
            price = item->diamond;
            icon = kGemIcon;
            totalGem += price;
        } else {
            continue;
        }
        // Listed before the row is made, because _listed is what CommitBuy makes owned. An item
        // already added to the total must be in it even when no row can be drawn.
        _listed.push_back(item);
        if (templ == nullptr || !itemParent) {
            continue;
        }
        auto* row = engine::Object::Instantiate(templ, itemParent.get(), false);
        if (auto* text = row->GetComponentInChildren<engine::Text>()) {
            text->set_text(base::Format("{0}", price));
        }
        // The currency icon keeps the size the template gives it, while the clothes sprite, named
        // after the item's id, takes its own size.
        SetIcon(row->transform(), "iconImage", icon, false);
        SetIcon(row->transform(), "Image_Icon", item->id, true);
    }
    initFinished = true;
}

// Reads the totals left by InitClothes and the amounts held now, so it has to run after the list
// is rebuilt. The old text Refs are dropped first because their rows are destroyed below.
void DressNeedPayPopup::UpdateUIText() {
    totalCoinText = {};
    totalGemText = {};
    engine::Transform* parent = totalCostParent.get();
    if (parent != nullptr) {
        for (int i = parent->childCount() - 1; i >= 0; --i) {
            engine::Object::Destroy(parent->GetChild(i)->gameObject());
        }
    }
    engine::GameObject* templ = engine::Templates::Load(kCostTemplate);
    // A currency with nothing due gets no row, and its text Ref stays empty.
    const auto addRow = [&](int total, int held, const char* icon) -> engine::Text* {
        if (total <= 0 || parent == nullptr || templ == nullptr) {
            return nullptr;
        }
        auto* row = engine::Object::Instantiate(templ, parent, false);
        auto* text = row->GetComponentInChildren<engine::Text>();
        if (text != nullptr) {
            text->set_supportRichText(true);
            text->set_text(TotalText(total, held));
        }
        if (auto* image = row->GetComponentInChildren<engine::Image>()) {
            if (auto* sprite = engine::Resources::Load<engine::Sprite>(icon)) {
                image->set_sprite(sprite);
            }
        }
        // Measured after the text is set, since preferredWidth depends on it: a number 60 wide
        // makes a row of 60 + 85 = 145.
        if (auto* rect = row->GetComponent<engine::RectTransform>(); rect != nullptr && text != nullptr) {
            fw::RectTransformExtensions::SetWidth(rect, text->preferredWidth() + kCostRowPadding);
        }
        return text;
    };
    const int coins = recordStateModel != nullptr ? recordStateModel->coinNum() : 0;
    const int gems = recordStateModel != nullptr ? recordStateModel->diamond() : 0;
    totalCoinText = engine::Ref<engine::Text>(addRow(totalPrice, coins, kCoinIcon));
    totalGemText = engine::Ref<engine::Text>(addRow(totalGem, gems, kGemIcon));
}

// The names must match those given to AddButton in the popup's template; other names are ignored
// here.
void DressNeedPayPopup::ClickChildBtn(const std::string& buttonName) {
    if (buttonName == "BuyBtn") {
        OnClickBuy();
    } else if (buttonName == "RemoveBtn") {
        OnClickRemove();
    }
}

void DressNeedPayPopup::OnClickBuy() {
    SendInteraction(1, "BuyButton");
    const int coins = recordStateModel != nullptr ? recordStateModel->coinNum() : 0;
    const int gems = recordStateModel != nullptr ? recordStateModel->diamond() : 0;
    // Both currencies must suffice before the purchase starts. When both are short, gems are dealt
    // with first: with 500 coins and 20 gems due and 100 and 5 held, only the gem bar is asked.
    if (coins >= totalPrice && gems >= totalGem) {
        studio::MirraAudio::PlaySound(studio::MirraAudioID::Common_BuyNow);
        CheckDiamondEnough();
        return;
    }
    if (gems < totalGem) {
        if (UiDiamondControl* bar = UiDiamondControl::instance()) {
            bar->CheckHaveEnoughValue(totalGem, true);
        }
        return;
    }
    UiCoinControl* coinBar = UiCoinControl::instance();
    if (coinBar == nullptr) {
        return;
    }
    // With coins alone due, an answer of 1 goes straight on to the payment. With gems due as well,
    // the coin bar is asked without a callback, so its answer does not start the purchase.
    if (totalGem <= 0) {
        maxAnimTime = 0.0f;
        // The answer can come after the popup is gone, so the callback holds a Ref and checks it
        // instead of keeping this.
        engine::Ref<DressNeedPayPopup> self(this);
        coinBar->CheckHaveEnoughValue(
            totalPrice,
            [self](int answer) {
                if (DressNeedPayPopup* popup = self.get(); popup != nullptr && answer == 1) {
                    popup->CheckDiamondEnough();
                }
            },
            true);
    } else {
        coinBar->CheckHaveEnoughValue(totalPrice, true);
    }
}

// Reached directly from OnClickBuy and from the coin shop's answer, so both amounts are checked
// again here: they may have changed since the tap.
void DressNeedPayPopup::CheckDiamondEnough() {
    if (isClosed() || recordStateModel == nullptr || closeType == Buy) {
        return; // closed, or paid already (a second answer or tap)
    }
    if (recordStateModel->diamond() < totalGem) {
        if (UiDiamondControl* bar = UiDiamondControl::instance()) {
            bar->CheckHaveEnoughValue(totalGem, true);
        }
        return;
    }
    // The coin shop may answer without the coins being there: nothing is taken that is not held.
    if (recordStateModel->coinNum() < totalPrice) {
        engine::Debug::LogWarning("DressNeedPayPopup: " + std::to_string(totalPrice) + " coins due, " +
                                  std::to_string(recordStateModel->coinNum()) + " held; nothing is paid");
        return;
    }
    if (!CommitBuy()) {
        return;
    }
    // Set only once the commit is stored, so a failed purchase leaves the popup open with its
    // result unchanged.
    m_DDNAPopupResult = analytics::DDNAPopupResult::Buy;
    CloseAsBought();
}

// Payment, ownership and looks run inside one Commit callback, and the first step to fail makes it
// return false. The dress state joins through TakePart before Commit, as the callback changes it
// as well as the record.
bool DressNeedPayPopup::CommitBuy() {
    if (recordStateModel == nullptr || dressStateModel == nullptr) {
        engine::Debug::LogError("DressNeedPayPopup: no game record or dress state; nothing is paid");
        return false;
    }
    // Not owned here: the popup's models live for the call.
    PlayerAction action("pay worn clothes",
                        std::shared_ptr<GameRecordStateModel>(std::shared_ptr<void>(), recordStateModel));
    action.TakePart(dressStateModel);
    const bool stored = action.Commit([&] {
        // max keeps a negative total from being passed on as a payment. If the gem payment fails,
        // the coin payment is not tried.
        if (!action.Pay({PayCurrency::Diamond, std::max(totalGem, 0)}) ||
            !action.Pay({PayCurrency::Coin, std::max(totalPrice, 0)})) {
            return false;
        }
        for (const ClothesDataPtr& item : _listed) {
            dressStateModel->PurchaseItem(item->id, false);
        }
        // The looks are saved after the items are owned, so that they keep the items as worn.
        return dressStateModel->SaveState() && (!saveLooks || saveLooks());
    });
    if (stored) {
        // Copied because a later InitClothes clears _listed and skips items that are now owned,
        // while the caller still needs to know what was bought.
        _bought = _listed;
    }
    return stored;
}

// closeType becomes Buy before either way of closing, so that the callers hear 2, CloseBtnClick
// does not log a plain close, and CheckDiamondEnough turns away a second payment.
void DressNeedPayPopup::CloseAsBought() {
    closeType = Buy;
    if (handleBackEvent) {
        CloseBtnClick();
    } else {
        // Bought while the popup takes no input (under the shop): the result must still be heard.
        ReportClose();
        ClosePopup();
    }
}

void DressNeedPayPopup::OnClickRemove() {
    m_DDNAPopupResult = analytics::DDNAPopupResult::RemoveThem;
    // Set before CloseBtnClick, which reports this value to the callers and logs "closeButton"
    // only while it is still Closed.
    closeType = Remove;
    CloseBtnClick();
    SendInteraction(1, "RemoveButton");
}

void DressNeedPayPopup::ReportClose() {
    if (_reported) {
        return;
    }
    // Raised before the callbacks run, so that a callback which closes the popup again does not
    // cause a second report.
    _reported = true;
    const int code = closeType;
    // The loop works on local copies of the code and the callbacks, so a callback may change
    // closeAc or closeType without disturbing the ones still to be called.
    std::vector<std::function<void(int)>> actions = closeAc;
    for (const auto& action : actions) {
        if (action) {
            action(code);
        }
    }
}

// Does nothing while the popup takes no input or once the result is out, which makes a repeated
// tap harmless.
void DressNeedPayPopup::CloseBtnClick() {
    if (!handleBackEvent || _reported) {
        return;
    }
    if (closeType == Closed) {
        SendInteraction(1, "closeButton");
    }
    ReportClose();
    ComPopupBase::CloseBtnClick();
}

// Also reached without a button, in which case closeType is still Closed and the callers hear 0.
// After CloseBtnClick the report is already out, and ReportClose returns at once.
void DressNeedPayPopup::ClosePopup() {
    if (isClosed()) {
        return;
    }
    // However the popup goes (its scene ends), its caller hears once how it ended.
    ReportClose();
    ComPopupBase::ClosePopup();
}

void DressNeedPayPopup::AddListeners() {
    ComPopupBase::AddListeners();
    // The flag keeps a repeated call from adding a second listener, which would rebuild the list
    // twice for one closed shop. The listener captures this, so RemoveListeners has to run before
    // the popup is destroyed.
    if (popupClosedSignal && !_shopListening) {
        _shopListening = true;
        _shopListener = popupClosedSignal->AddListener([this](const std::string& key) { OnShopClosed(key); });
    }
}

void DressNeedPayPopup::RemoveListeners() {
    if (_shopListening && popupClosedSignal) {
        popupClosedSignal->RemoveListener(_shopListener);
    }
    // Cleared even when the signal is gone, so that a later AddListeners can subscribe again.
    _shopListening = false;
    _shopListener = 0;
    ComPopupBase::RemoveListeners();
}

// The shop may have changed both what is owned and what is held, so the list is rebuilt before the
// totals are coloured. If nothing is left to pay, CommitBuy runs with an empty _listed and two
// zero payments, which leaves the state and looks to save.
void DressNeedPayPopup::OnShopClosed(const std::string& key) {
    if (isClosed() || (key != kStorePopupKey && key != kCoinShortPopupKey)) {
        return;
    }
    InitClothes();
    UpdateUIText();
    // Everything was bought in the shop meanwhile: only the looks are left to save.
    if (totalPrice == 0 && totalGem == 0 && closeType != Buy && CommitBuy()) {
        CloseAsBought();
    }
}

} // namespace game

HF_REGISTER_COMPONENT(game::DressNeedPayPopup)

HF_TEMPLATE(game::DressNeedPayPopup::kTemplatePath, [] {
    auto* root = engine::GameObject::Create("DressNeedPayPopup");
    auto* popup = root->AddComponent<game::DressNeedPayPopup>();
    popup->m_DDNAPopupName = "DressNeedPay";
    game::PopupTemplates::AddFrame(*popup, "txt_dress_need_pay_title", "txt_dress_need_pay_content");
    // The body is taken from scaleCanvas without a null check, so it must be set by this point,
    // after AddFrame.
    engine::Transform* body = popup->scaleCanvas->transform();
    popup->itemParent = engine::Ref<engine::Transform>(engine::GameObject::Create("Items", body)->transform());
    popup->totalCostParent = engine::Ref<engine::Transform>(engine::GameObject::Create("Totals", body)->transform());
    game::PopupTemplates::AddButton(*popup, "BuyBtn", "txt_com_btn_buy");
    game::PopupTemplates::AddButton(*popup, "RemoveBtn", "txt_com_btn_remove");
    game::PopupTemplates::AddCloseButton(*popup);
    return root;
})

HF_TEMPLATE(game::DressNeedPayPopup::kItemTemplate, [] {
    auto* root = engine::GameObject::Create("DressNeedPayItem");
    root->AddComponent<engine::RectTransform>();
    engine::GameObject::Create("Price", root->transform())->AddComponent<engine::Text>();
    // InitClothes finds the two images by these exact names: iconImage shows the currency and
    // Image_Icon the clothes.
    engine::GameObject::Create("iconImage", root->transform())->AddComponent<engine::Image>();
    engine::GameObject::Create("Image_Icon", root->transform())->AddComponent<engine::Image>();
    return root;
})

HF_TEMPLATE(game::DressNeedPayPopup::kCostTemplate, [] {
    auto* root = engine::GameObject::Create("DressNeedPayCost");
    // UpdateUIText sets the row's width on this RectTransform; without it the row would keep its
    // own width.
    root->AddComponent<engine::RectTransform>();
    engine::GameObject::Create("Total", root->transform())->AddComponent<engine::Text>();
    engine::GameObject::Create("Icon", root->transform())->AddComponent<engine::Image>();
    return root;
})
