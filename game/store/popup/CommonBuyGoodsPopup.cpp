/*
 * Prices the goods the inventory lacks, lists them, and trades gems for all of them in one go.
 * Create fills the popup in a fixed order: needGoods first, then Price, whose missingGoods and
 * gemPrice feed both the item list and the button text. A press, by hand or from AutoBuy, runs
 * through OnBuyButtonClick, which either opens the gem store or calls BuyClick. One-way flags keep
 * the purchase, the lowering of the wallet bars and the closing report from happening twice, since
 * several paths lead to each. The price listener added in Start is removed in OnDestroy.
 */
#include "game/store/popup/CommonBuyGoodsPopup.h"

#include "game/core/analytics/GameDDNAShopClickData.h"
#include "game/core/analytics/GameDDNAShopDataBase.h"
#include "game/core/analytics/GameDDNAShopEnterData.h"
#include "game/core/analytics/GameDDNATransactionData.h"
#include "analytics/Products.h"
#include "game/core/GameAssetsControl.h"
#include "game/core/GameGoodsControl.h"
#include "game/core/GameGoodsToosKit.h"
#include "game/core/GameRecordStateModel.h"
#include "game/core/GameResourceGLD.h"
#include "game/core/PlayerAction.h"
#include "game/map/GameUpgradeBuildingNeedGoodsPopupTool.h"
#include "game/progress/hud/UiCoinControl.h"
#include "game/progress/hud/UiDiamondControl.h"
#include "game/progress/hud/UiEnergyControl.h"
#include "game/store/popup/GameStoreItemUINormal.h"
#include "game/store/popup/GameStorePopup.h"
#include "game/ui/ComPopupManager.h"
#include "game/ui/ComUiBarBase.h"
#include "game/ui/PopupTemplates.h"
#include "runtime/base/Format.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Templates.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/ui/Image.h"
#include "runtime/engine/ui/RectTransform.h"
#include "runtime/engine/ui/Text.h"
#include "studio/core/data/MirraSignals.h"
#include "studio/core/modules/MirraRoot.h"
#include "studio/core/scenes/IMirraSceneGlobalData.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace game {

namespace {

// Collects just the wallet bars that have an instance at the moment of the call, so callers can
// loop without null checks. Nothing is cached: raising and lowering each ask again, and a bar that
// has gone in between is left out.
std::vector<ComUiBarBase*> WalletBars() {
    std::vector<ComUiBarBase*> bars;
    if (auto* coins = UiCoinControl::instance()) {
        bars.push_back(coins);
    }
    if (auto* energy = UiEnergyControl::instance()) {
        bars.push_back(energy);
    }
    if (auto* gems = UiDiamondControl::instance()) {
        bars.push_back(gems);
    }
    return bars;
}

} // namespace

CommonBuyGoodsPopup* CommonBuyGoodsPopup::Create(const base::OrderedMap<std::string, int>& goods) {
    auto* popup = ComPopupManager::ShowPopupOf<CommonBuyGoodsPopup>(kTemplatePath, PrePopHideType::HideGrayBg,
                                                                    "CommonBuyGoodsPopup->Create");
    if (popup == nullptr) {
        return nullptr;
    }
    popup->needGoods = goods;
    // Price has to run before the next two calls: AddGoodsItems reads missingGoods, and
    // OnPriceUpgrade writes gemPrice into a text it will not rewrite until the gem balance
    // changes.
    popup->Price();
    popup->AddGoodsItems();
    popup->OnPriceUpgrade();
    return popup;
}

// Rebuilds both lists and the total from needGoods and the current inventory. With 5 needed, 2
// held and a buy price of 10, the goods are listed as 3 missing and add 30 gems. A name the
// inventory does not know counts as 0 held, so its full amount is missing.
void CommonBuyGoodsPopup::Price() {
    missingGoods.clear();
    unpricedGoods.clear();
    std::int64_t price = 0;
    GameGoodsControl* control = GameGoodsControl::Instance();
    GameResourceGLD* resource = GameAssetsControl::gameResourceGLD();
    for (const auto& [name, need] : needGoods) {
        const GameGoodsEntry* entry = control ? control->GetGoodsByName(name) : nullptr;
        const int have = entry ? entry->count : 0;
        if (need <= have) {
            continue;
        }
        // Listed before the price lookup, so goods without a price still appear among the items
        // even though they block the sale.
        missingGoods.emplace_back(name, need - have);
        if (resource == nullptr || resource->GetAllGoodsGLDData().count(name) == 0) {
            // Pricing it at 0 would give it away: such goods are not sold.
            unpricedGoods.push_back(name);
            engine::Debug::LogError("CommonBuyGoodsPopup->Price: [" + name +
                                    "] has no buy price in \"resource\"; it is not sold");
            continue;
        }
        // Widened to 64 bits before multiplying, because a large amount times a large price can
        // exceed an int.
        price += static_cast<std::int64_t>(need - have) * resource->GetGoodsBuyPrice(name);
    }
    // The sum is brought back into int range: a negative total becomes 0 and one above the int
    // maximum becomes that maximum.
    gemPrice = static_cast<int>(std::clamp<std::int64_t>(price, 0, std::numeric_limits<int>::max()));
}

// Adds one item per entry of missingGoods without removing earlier ones, so a second call would
// show the goods twice. If the root or the item template is missing the list stays empty, while
// the price and the buy button still work.
void CommonBuyGoodsPopup::AddGoodsItems() {
    engine::Transform* root = m_UpgradeItemRoot.get();
    engine::GameObject* source = engine::Templates::Load(kItemTemplatePath);
    if (root == nullptr || source == nullptr) {
        return;
    }
    for (const auto& goods : missingGoods) {
        engine::GameObject* item = engine::Object::Instantiate(source, root, false);
        GameStoreItemUINormal::SetSprite(item->GetComponentInChildren<engine::Image>(true),
                                         GameGoodsToosKit::GetGoodsIcon(goods.name), "CommonBuyGoodsPopup->AddGoodsItems");
        if (auto* amount = item->GetComponentInChildren<engine::Text>(true)) {
            amount->set_text(base::Format("{0}", goods.count));
        }
    }
}

// Automated play starts only once the show has finished; for a player the popup just waits for a
// press.
void CommonBuyGoodsPopup::OnShowFinished() {
    ComPopupBase::OnShowFinished();
    if (AutoWorkOn()) {
        StartCoroutine(AutoBuy(), "AutoBuy");
    }
}

void CommonBuyGoodsPopup::OnReShow() {
    ComPopupBase::OnReShow();
    // Back from the store it opened: with the gems now there, automated play buys again.
    auto record = studio::MirraRoot::TryGetInstance<GameRecordStateModel>();
    // The balance check keeps automated play from looping: still short of gems, another press
    // would open the store again, and its closing would lead back here.
    if (AutoWorkOn() && record && record->diamond() >= gemPrice) {
        StartCoroutine(AutoBuy(), "AutoBuy");
    }
}

engine::Routine CommonBuyGoodsPopup::AutoBuy() {
    DisableTouch();
    // The wait runs on real time, so a changed game time scale does not stretch it. Touch is
    // blocked meanwhile and released before the press, so the popup is usable again if the press
    // does not buy.
    co_yield engine::WaitForSecondsRealtime{1.0f};
    EnableTouch();
    OnBuyButtonClick();
}

void CommonBuyGoodsPopup::Start() {
    ComPopupBase::Start();
    game::GameDDNAShopEnterData::EnterGoodsPopup();
    // Tells BuyClick that the bars were raised here; a purchase made before Start must not lower
    // bars this popup never lifted.
    _started = true;
    for (ComUiBarBase* bar : WalletBars()) {
        bar->ShowUiAtPosY(0.25f);
        bar->ShowUiAtTopLayer();
    }
    OnPriceUpgrade();
    // The callback captures this, so the returned id is kept and the listener must be removed
    // before the popup goes away.
    _priceListener = studio::MirraSignals::updatePriceSignal().AddListener([this] { OnPriceUpgrade(); });
    _listening = true;
}

// Compares the balance with the one the text was last written for and skips the layout work when
// they match. CacheDiamond starts at -1, so the first call writes even for a balance of 0, which
// also stands in when there is no record. A change of gemPrice alone does not refresh the text.
void CommonBuyGoodsPopup::OnPriceUpgrade() {
    auto record = studio::MirraRoot::TryGetInstance<GameRecordStateModel>();
    const int diamonds = record ? record->diamond() : 0;
    if (diamonds == CacheDiamond) {
        return;
    }
    CacheDiamond = diamonds;
    if (engine::Text* label = m_GemsNeedText.get()) {
        label->set_text(GameUpgradeBuildingNeedGoodsPopupTool::GetBuyButtonTextString(gemPrice));
        if (auto* parent = dynamic_cast<engine::RectTransform*>(label->transform()->parent())) {
            engine::Vector2 size = parent->sizeDelta();
            // The label's parent grows with the text: a preferred width of 200 gives 365. Only x
            // changes, the height is kept.
            size.x = label->preferredWidth() + 165.0f;
            parent->set_sizeDelta(size);
        }
    }
}

void CommonBuyGoodsPopup::ClickChildBtn(const std::string& buttonName) {
    if (buttonName == "BuyBtn") {
        OnBuyButtonClick();
        return;
    }
    ComPopupBase::ClickChildBtn(buttonName);
}

// Reports the click before any check, so presses that end in an error or in the store are counted
// too. Being short of gems leaves _used untouched, so the popup can still buy after the player
// returns.
void CommonBuyGoodsPopup::OnBuyButtonClick() {
    if (_used) {
        return; // bought already; the popup is closing
    }
    game::GameDDNAShopClickData::LunchDDNA(base::Format("{0} gems for materilas", gemPrice));
    if (!unpricedGoods.empty()) {
        engine::Debug::LogError("CommonBuyGoodsPopup->OnBuyButtonClick: goods without a price are not sold");
        return;
    }
    auto record = studio::MirraRoot::TryGetInstance<GameRecordStateModel>();
    if (!record || record->diamond() < gemPrice) {
        game::GameDDNAShopEnterData::EnterMainStore(analytics::DDNAShopSource::OOG, "Main_gems");
        GameStorePopup::Open(StoreOpenType::Diamonds, PrePopHideType::HideAll, "CommonBuyGoodsPopup->OnBuyButtonClick");
        return;
    }
    // Set before BuyClick because that call closes the popup, and ClosePopup reads both flags to
    // decide on the \"X\" report and the cache clearing.
    CanSendDDNAClick = false;
    hasBuyEnoughMaterial = true;
    BuyClick();
}

// Repeats the checks of OnBuyButtonClick because it is public and can be called without the
// button. Everything that can refuse the sale is tested before the payment; after it come the
// save, the reports, the signals and the close.
bool CommonBuyGoodsPopup::BuyClick() {
    GameGoodsControl* control = GameGoodsControl::Instance();
    if (_used || control == nullptr || !control->recordStateModel) {
        return false;
    }
    if (!unpricedGoods.empty()) {
        return false;
    }
    // All names are checked before any gem is taken, so one unknown name stops the whole sale
    // instead of leaving it partly delivered.
    for (const auto& goods : missingGoods) {
        if (control->GetGoodsByName(goods.name) == nullptr) {
            engine::Debug::LogError("CommonBuyGoodsPopup->BuyClick: [" + goods.name +
                                    "] is no goods item of the inventory; nothing is sold");
            return false;
        }
    }
    const std::shared_ptr<GameRecordStateModel> record = control->recordStateModel;
    if (record->diamond() < gemPrice) {
        return false;
    }
    // Raised before paying, so a call arriving during the payment is turned away; lowered again if
    // the payment fails, which allows another try.
    _used = true;
    // The gems and the goods reach the file in one commit.
    if (!PayTogether("goods for gems", record, {PayCurrency::Diamond, gemPrice},
                     [&] { return control->IncreaceGoodsWithOutCapacity(missingGoods); })) {
        _used = false;
        return false;
    }
    CanSendDDNAClick = false;
    hasBuyEnoughMaterial = true;
    ComUiBarBase::SaveCrossDeviceOnMap();
    analytics::Products received;
    for (const auto& goods : missingGoods) {
        received.AddItem(goods.name, "materials", goods.count);
    }
    analytics::Products spent;
    spent.AddVirtualCurrency("Gem", gemPrice);
    game::GameDDNATransactionData::LunchDDNA(&received, &spent, false);
    // Sent after the gems are gone, so listeners, this popup among them once started, read the new
    // balance.
    studio::MirraSignals::updatePriceSignal().Dispatch();
    game::GameDDNAShopDataBase::ClearCache();
    HadBuyGoods.Invoke(true);
    // Listeners are dropped after the one call, so none of them can be told of the same purchase
    // again.
    HadBuyGoods.Clear();
    if (_started) {
        LowerWalletBars();
    }
    Close();
    return true;
}

// Reached from both a purchase and the close button; the flag lets the first one act. In the Map
// and GreenHouse scenes the bars only change layer and keep their place, elsewhere they are moved
// away as well. Without scene data the scene counts as None, which moves them away.
void CommonBuyGoodsPopup::LowerWalletBars() {
    if (_barsLowered) {
        return;
    }
    _barsLowered = true;
    auto scenes = studio::MirraRoot::TryGetInstance<studio::IMirraSceneGlobalData>();
    const studio::MirraSceneID scene = scenes ? scenes->CurSceneID() : studio::MirraSceneID::None;
    for (ComUiBarBase* bar : WalletBars()) {
        bar->HideUiAtLowLayer(-1000);
        if (scene != studio::MirraSceneID::Map && scene != studio::MirraSceneID::GreenHouse) {
            bar->HideUiAtPosY(0.25f);
        }
    }
}

void CommonBuyGoodsPopup::CloseBtnClick() {
    if (handleBackEvent) {
        LowerWalletBars();
    }
    ComPopupBase::CloseBtnClick();
}

// Does its own reporting on the first call only, but passes each call on to the base. \"X\" is
// sent when no purchase was attempted with enough gems, and the shop data is cleared here unless a
// purchase has taken care of it.
void CommonBuyGoodsPopup::ClosePopup() {
    if (!_closeHandled) {
        _closeHandled = true;
        if (CanSendDDNAClick) {
            game::GameDDNAShopClickData::LunchDDNA("X");
        }
        if (!hasBuyEnoughMaterial) {
            game::GameDDNAShopDataBase::ClearCache();
        }
    }
    ComPopupBase::ClosePopup();
}

void CommonBuyGoodsPopup::OnDestroy() {
    if (_listening) {
        studio::MirraSignals::updatePriceSignal().RemoveListener(_priceListener);
        _listening = false;
    }
    ComPopupBase::OnDestroy();
}

} // namespace game

HF_REGISTER_COMPONENT(game::CommonBuyGoodsPopup)

HF_TEMPLATE("UI/CommonBuyGoodsPopup", [] {
    auto* root = engine::GameObject::Create("CommonBuyGoodsPopup");
    auto* popup = root->AddComponent<game::CommonBuyGoodsPopup>();
    // The goods wanted on the body; the buy button (its price as its label) and the close button
    // stand where a tap presses them.
    game::PopupTemplates::AddFrame(*popup, "txt_buy_goods_title");
    engine::Transform* body = game::PopupTemplates::Body(*popup);
    popup->m_UpgradeItemRoot =
        engine::Ref<engine::Transform>(engine::GameObject::Create("Items", body)->transform());
    // ClickChildBtn compares against this exact name; renaming the button here alone would send
    // its presses to the base class.
    game::PopupTemplates::AddButton(*popup, "BuyBtn", "");
    // The text is placed under the button, so the parent that OnPriceUpgrade widens is the button
    // itself.
    popup->m_GemsNeedText = engine::Ref<engine::Text>(
        game::PopupTemplates::AddText(body->Find("BuyBtn"), "GemsNeedText", "", {400.0f, 120.0f}));
    game::PopupTemplates::AddCloseButton(*popup);
    return root;
})
