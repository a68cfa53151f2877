#include "game/store/popup/GameStorePopup.h"

#include "game/store/core/GameConnectivityManager.h"

#include "game/store/offers/StoreSpecialOfferOutfitUIControl.h"
#include "game/progress/rewards/ComGiftRewardPopup.h"
#include "game/progress/rewards/ComGiftRewardTool.h"
#include "game/store/popup/GameStoreItemButton.h"
#include "game/store/popup/GiftRewardPopupData.h"
#include "game/store/popup/StoreRewardCurve.h"
#include "game/ui/ComFlyEffectTool.h"
#include "game/store/popup/StoreRewardPopupView.h"

#include "analytics/GameDDNAShopClickData.h"
#include "analytics/GameDDNAShopDataBase.h"
#include "analytics/GameDDNATransactionData.h"
#include "analytics/Products.h"
#include "game/core/ABTestControl.h"
#include "game/core/GameAssetsControl.h"
#include "game/dress/GameDressStateModel.h"
#include "game/core/GameRecordStateModel.h"
#include "game/core/PlayerAction.h"
#include "game/core/MirraRootData.h"
#include "game/progress/hud/ComUiBarBase.h"
#include "game/progress/hud/UiCoinControl.h"
#include "game/progress/hud/UiDiamondControl.h"
#include "game/progress/hud/UiEnergyControl.h"
#include "game/progress/hud/UiSiloControl.h"
#include "game/progress/hud/UiXpControl.h"
#include "game/core/GameGlobalData.h"
#include "game/store/core/MirraStoreControl.h"
#include "game/store/popup/GameStoreItemConfigData.h"
#include "game/store/popup/GameStoreItemUIFestival.h"
#include "game/store/popup/GameStoreItemUINormal.h"
#include "game/store/popup/GameStoreItemUIView.h"
#include "game/ui/CommonPopTip.h"
#include "game/ui/CommonPopView.h"
#include "game/ui/ComPopupManager.h"
#include "online/liveops/FestivalCommonConfig.h"
#include "online/liveops/FestivalControl.h"
#include "online/liveops/FestivalPackControl.h"
#include "online/liveops/BELogger.h"
#include "online/liveops/GameBEControl.h"
#include "online/liveops/GameBENewIAPItemButton.h"
#include "online/liveops/GameBENewpackConfirmPopup.h"
#include "online/liveops/GameBENewpackItemButton.h"
#include "online/liveops/GameBEPackageControl.h"
#include "online/liveops/GameBEStoreDecorateView.h"
#include "online/liveops/BESalePackageData.h"
#include "game/store/popup/GameStoreItemUIBE.h"
#include "platform/LMKAnalytics.h"
#include "runtime/base/Format.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Templates.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/time/Time.h"
#include "runtime/engine/ui/Image.h"
#include "runtime/engine/ui/RectTransform.h"
#include "runtime/engine/ui/Text.h"
#include "runtime/engine/anim/Animator.h"
#include "studio/core/MirraMainController.h"
#include "studio/core/audio/MirraAudio.h"
#include "studio/ui/MCAction.h"
#include "runtime/tween/Tween.h"
#include "studio/core/data/MirraGlobalRecordModel.h"
#include "studio/core/data/MirraSignals.h"
#include "studio/core/modules/MirraRoot.h"
#include "studio/core/singleton/SingletonWorld.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace game {

namespace {

struct StoreWorld {
    engine::Ref<GameStorePopup> active;
    float saleFactor = 0.0f;
    bool specialEnable = false;
    GameStorePopup::PurchaseStarter purchaser;
};

StoreWorld& World() {
    return studio::detail::World<StoreWorld>();
}

int SaturatedAdd(int value, int amount) {
    const std::int64_t sum = static_cast<std::int64_t>(value) + amount;
    return static_cast<int>(
        std::clamp<std::int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

engine::GameObject* InstantiateNamed(const char* path, engine::Transform* parent, bool first) {
    engine::GameObject* source = engine::Templates::Load(path);
    if (source == nullptr || parent == nullptr) {
        engine::Debug::LogWarning(std::string("GameStorePopup: no template [") + path + "] or no place for it");
        return nullptr;
    }
    engine::GameObject* tile = engine::Object::Instantiate(source, parent, false);
    if (first) {
        tile->transform()->SetAsFirstSibling();
    }
    return tile;
}

} // namespace

GameStorePopup::PurchaseStarter& GameStorePopup::Purchaser() {
    PurchaseStarter& purchaser = World().purchaser;
    if (!purchaser) {
        purchaser = [](studio::MirraStoreID id, std::function<void()> start, std::function<void(bool)> done) {
            MirraStoreControl::Instance()->PurchaseWithAction(
                id, std::move(start), [done = std::move(done)](const std::optional<fw::BuyItemResult>& result) {
                    if (done) {
                        done(result && result->resultCode == fw::BuyItemResultCode::Success);
                    }
                });
        };
    }
    return purchaser;
}

float& GameStorePopup::saleFactor() {
    return World().saleFactor;
}

bool& GameStorePopup::specialEnable() {
    return World().specialEnable;
}

GameStorePopup::GameStorePopup(const GameStorePopup& other)
    : ComPopupBase(other), m_RestoreBtn(other.m_RestoreBtn), scrollContent(other.scrollContent),
      scrollViewport(other.scrollViewport), EnergyText(other.EnergyText), EnergyFillBar(other.EnergyFillBar),
      CoinsText(other.CoinsText), GemsText(other.GemsText), specialOfferParent(other.specialOfferParent),
      specialOfferOutfitParent(other.specialOfferOutfitParent), dailyDealParent(other.dailyDealParent),
      tabBtnParent(other.tabBtnParent), itemsParent(other.itemsParent), rewardAni{other.rewardAni[0], other.rewardAni[1], other.rewardAni[2]},
      tempGrayBg(other.tempGrayBg), enableSpecialOffer(other.enableSpecialOffer),
      enableSpecialOfferOutfit(other.enableSpecialOfferOutfit), enableDailyDeal(other.enableDailyDeal),
      openType(other.openType) {}

GameStorePopup* GameStorePopup::Instance() {
    GameStorePopup* store = World().active.get();
    return store != nullptr && !store->IsDestroyPending() ? store : nullptr;
}

GameStorePopup* GameStorePopup::Open(StoreOpenType type, PrePopHideType hideType, const char* caller) {
    GameStorePopup* store = ComPopupManager::ShowPopupOf<GameStorePopup>(kTemplatePath, hideType, caller);
    if (store != nullptr) {
        store->openType = type;
    }
    return store;
}

GameStorePopup* GameStorePopup::Create(StoreOpenType type) {
    return Open(type, PrePopHideType::HideAll, "GameStorePopup->Create");
}

void GameStorePopup::Awake() {
    ComPopupBase::Awake();
    // The first store becomes the active one as soon as it exists, so its opener and the bars find
    // it before it starts.
    if (Instance() == nullptr) {
        World().active = engine::Ref<GameStorePopup>(this);
        _isStore = true;
    }
}

void GameStorePopup::Start() {
    ComPopupBase::Start();
    gameObject()->AddComponent<GameConnectivityManager>();
    if (!_isStore) {
        // A second store would show the same wallet twice and fight over the purchase state: it
        // leaves at once, and the first stays the active store.
        engine::Debug::LogWarning("GameStorePopup->Start: a store is already open; this one closes");
        CloseWithoutAnimation();
        return;
    }
    if (m_RestoreBtn) {
        m_RestoreBtn->SetActive(false);
    }
    InitTopLeftUis();
    m_SiblingIndex = 0;
    if (online::GameBEControl::BEReady()) {
        if (auto* decorate = GetComponentInChildren<online::GameBEStoreDecorateView>(true)) {
            decorate->InitUI();
        }
        m_BEButtonList.emplace();
        AddUIBENewPack();
        AddUIBENewIAP();
    }
    AddUIFestivalPack();
    AddSpecialOffer();
    AddSpecialOfferOutfit();
    AddDailyDeals();
    ListenToFestivals();
    ListenToFlyClothes();
    m_StoreItemViewArray.clear();
    if (engine::Transform* content = scrollContent.get()) {
        for (GameStoreItemUIView* view : content->GetComponentsInChildren<GameStoreItemUIView>(true)) {
            m_StoreItemViewArray.emplace_back(view);
        }
        engine::Vector3 p = content->localPosition();
        p.x = 0.0f;
        content->set_localPosition(p);
    }
    Invoke([this] { UpdateSaleUi(); }, 0.1f);
}

void GameStorePopup::InitTopLeftUis() {
    auto record = studio::MirraRoot::TryGetInstance<GameRecordStateModel>();
    if (!record) {
        return;
    }
    CurEnergyNum = record->energy();
    CurEnergyMaxNum = record->energyMax;
    CurCoinNum = record->coinNum();
    CurGemNum = record->diamond();
    if (engine::Text* text = EnergyText.get()) {
        text->set_text(base::Format("{0}/{1}", CurEnergyNum, CurEnergyMaxNum));
    }
    if (engine::Image* fill = EnergyFillBar.get()) {
        fill->set_fillAmount(CurEnergyMaxNum > 0 ? static_cast<float>(CurEnergyNum) / CurEnergyMaxNum : 0.0f);
    }
    if (engine::Text* text = CoinsText.get()) {
        text->set_text(base::Format("{0}", CurCoinNum));
    }
    if (engine::Text* text = GemsText.get()) {
        text->set_text(base::Format("{0}", CurGemNum));
    }
}

void GameStorePopup::UpdateTopLeftUis(int index) {
    auto record = studio::MirraRoot::TryGetInstance<GameRecordStateModel>();
    if (!record) {
        return;
    }
    if ((index == 0 || index == -1) && EnergyText) {
        CurEnergyMaxNum = record->energyMax;
        CurEnergyNum = record->energy();
        EnergyText->set_text(base::Format("{0}/{1}", CurEnergyNum, CurEnergyMaxNum));
        if (engine::Image* fill = EnergyFillBar.get()) {
            fill->set_fillAmount(CurEnergyMaxNum > 0 ? static_cast<float>(CurEnergyNum) / CurEnergyMaxNum : 0.0f);
        }
    }
    if ((index == 1 || index == -1) && CoinsText) {
        CurCoinNum = record->coinNum();
        CoinsText->set_text(base::Format("{0}", CurCoinNum));
    }
    if ((index == 2 || index == -1) && GemsText) {
        CurGemNum = record->diamond();
        GemsText->set_text(base::Format("{0}", CurGemNum));
    }
}

void GameStorePopup::AddUIBENewPack() {
    bool logged = false;
    for (const online::GameBEStoreItemData& item : online::GameBEControl::Instance()->GetNewpackStoreData()) {
        if (!item.parentData.IsActive() || online::GameBEPackageControl::IsPurchasedPackageData(&item.packageData)) {
            continue;
        }
        if (!logged) {
            online::BELogger::Log(base::Format("{0}.1: add new packs --------", 10));
            logged = true;
        }
        online::GameBENewpackItemButton* tile = online::GameBENewpackItemButton::Create(item, itemsParent.get());
        if (tile == nullptr) {
            continue;
        }
        tile->transform()->SetSiblingIndex(m_SiblingIndex++);
        tile->OnBuyAction = [](online::GameBENewpackItemButton* button) {
            engine::Ref<online::GameBENewpackItemButton> pressed(button);
            if (online::GameBENewpackConfirmPopup* confirm = online::GameBENewpackConfirmPopup::Create(button->m_ItemData)) {
                confirm->BuyAction = [pressed] {
                    if (online::GameBENewpackItemButton* b = pressed.get()) {
                        b->PlayBuy();
                    }
                };
            }
        };
        tile->OnPurchase = [](const online::GameBEStoreItemData& bought) {
            Purchaser()(static_cast<studio::MirraStoreID>(bought.storeID), nullptr, nullptr);
        };
        online::BELogger::Log(base::Format("{0}.3: add pack item for new pack event [{1}<{2}>]", 10,
                                           item.itemData.name, item.itemData.beEventID));
        m_BEButtonList->push_back({engine::Ref<engine::GameObject>(tile->target()), tile->packageID()});
    }
}

void GameStorePopup::AddUIBENewIAP() {
    const auto& store = online::GameBEControl::Instance()->m_StoreData;
    if (!store) {
        return;
    }
    bool logged = false;
    for (const online::GameBEStoreItemData& item : store->newIapDataList) {
        if (!item.parentData.IsActive() ||
            MirraStoreControl::Instance()->IsPurchased(static_cast<studio::MirraStoreID>(item.storeID)) ||
            online::GameBEPackageControl::IsPurchasedPackageData(&item.packageData)) {
            continue;
        }
        if (!logged) {
            online::BELogger::Log(base::Format("{0}.3: add new packs --------", 10));
            logged = true;
        }
        online::GameBENewIAPItemButton* tile = online::GameBENewIAPItemButton::Create(itemsParent.get(), item);
        if (tile == nullptr) {
            continue;
        }
        tile->transform()->SetSiblingIndex(m_SiblingIndex++);
        tile->OnPurchase = [](const online::GameBEStoreItemData& bought) {
            Purchaser()(static_cast<studio::MirraStoreID>(bought.storeID), nullptr, nullptr);
        };
        online::BELogger::Log(base::Format("{0}.4: add pack item for New IAP event [{1}<{2}>]", 10,
                                           item.itemData.name, item.itemData.beEventID));
        m_BEButtonList->push_back({engine::Ref<engine::GameObject>(tile->target()), tile->packageID()});
    }
}

void GameStorePopup::AddUIFestivalPack() {
    online::FestivalControl* festivals = MirraRootData::FestivalControl();
    if (festivals == nullptr) {
        return;
    }
    for (const online::FestivalPackData& pack : festivals->m_ConfigData.festivalPackDatas) {
        AddFestivalPackTile(pack);
    }
}

void GameStorePopup::AddFestivalPackTile(const online::FestivalPackData& pack) {
    online::FestivalControl* festivals = MirraRootData::FestivalControl();
    if (festivals == nullptr || !festivals->IsInFestival(pack.festivalName)) {
        return;
    }
    if (pack.storeId != -1 &&
        MirraStoreControl::Instance()->IsPurchased(static_cast<studio::MirraStoreID>(pack.storeId))) {
        return;
    }
    auto dress = studio::MirraRoot::TryGetInstance<GameDressStateModel>();
    const auto outfit = GameAssetsControl::GetSpecialOfferOutfit(pack.packTag);
    const bool allOwned = std::all_of(outfit.begin(), outfit.end(), [&dress](const ClothesDataPtr& piece) {
        return piece && dress && dress->IsItemPurchased(piece->id);
    });
    if (outfit.empty() || allOwned) {
        return;
    }
    // The tile's template is named by the festival configuration: only our own templates.
    if (!GameStoreItemConfigData::IsSafeResourceName(pack.itemInStorePrefab, "GameStorePopup->AddUIFestivalPack")) {
        return;
    }
    engine::GameObject* tile = InstantiateNamed(pack.itemInStorePrefab.c_str(), itemsParent.get(), true);
    if (tile != nullptr && festivalPackUis.find(pack.festivalName) == festivalPackUis.end()) {
        festivalPackUis[pack.festivalName] = engine::Ref<engine::GameObject>(tile);
    }
}

void GameStorePopup::OnFestivalSateChangeEvent(const std::string& name, online::FestivalEventProgress from,
                                               online::FestivalEventProgress to) {
    const auto festival = online::ParseFestivalName(name);
    const auto& sales = online::FestivalCommonConfig::FestivalSaleEventsNames;
    if (!festival || std::find(sales.begin(), sales.end(), *festival) == sales.end()) {
        return;
    }
    UpdateSaleUi();
    UpdateFestivalSuitPacks(*festival, from, to);
}

void GameStorePopup::UpdateFestivalSuitPacks(online::FestivalName name, online::FestivalEventProgress from,
                                             online::FestivalEventProgress to) {
    online::FestivalControl* festivals = MirraRootData::FestivalControl();
    if (festivals == nullptr) {
        return;
    }
    if (from == online::FestivalEventProgress::Ready && to == online::FestivalEventProgress::Begin) {
        for (const online::FestivalPackData& pack : festivals->m_ConfigData.festivalPackDatas) {
            if (pack.festivalName == name) {
                AddFestivalPackTile(pack);
            }
        }
        return;
    }
    if (to != online::FestivalEventProgress::End) {
        return;
    }
    const auto found = festivalPackUis.find(name);
    if (found == festivalPackUis.end()) {
        return;
    }
    if (engine::GameObject* tile = found->second.get()) {
        if (auto* pack = tile->GetComponent<online::FestivalPackControl>()) {
            pack->DiappearUiWithAnim();
        } else {
            engine::Object::Destroy(tile);
        }
    }
    festivalPackUis.erase(found);
}

void GameStorePopup::AddSpecialOffer() {
    MirraStoreControl* store = MirraStoreControl::Instance();
    ABTestControl* ab = ABTestControl::Instance();
    if (ab != nullptr && ab->isZGroup()) {
        const std::pair<studio::MirraStoreID, const char*> tiles[] = {
            {studio::MirraStoreID::StarterPack, "StoreStarterPackUiZGroup"},
            {studio::MirraStoreID::SpecialOffer, "StoreSpecialOfferUiZGroup"},
            {studio::MirraStoreID::GoldSpinTheWheel, "SpinWheelGoldZGroup"},
        };
        for (const auto& [id, path] : tiles) {
            if (!store->IsPurchased(id)) {
                InstantiateNamed(path, scrollContent.get(), true);
            }
        }
        return;
    }
    if (!enableSpecialOffer) {
        return;
    }
    auto record = studio::MirraRoot::TryGetInstance<GameRecordStateModel>();
    const int step = record ? record->GetInt("specialOfferStepKey") : 0;
    if (step == 1 || step == 2) {
        InstantiateNamed("StoreStarterPackUi", specialOfferParent.get(), false);
    } else if (step == 6 || step == 7) {
        InstantiateNamed("StoreSpecialOfferUi", specialOfferParent.get(), false);
    }
}

void GameStorePopup::AddSpecialOfferOutfit() {
    specialOfferPopupList.clear();
    if (!enableSpecialOfferOutfit) {
        return;
    }
    auto record = studio::MirraRoot::TryGetInstance<GameRecordStateModel>();
    auto dress = studio::MirraRoot::TryGetInstance<GameDressStateModel>();
    if (!record || !dress) {
        return;
    }
    const base::DateTime now = record->nowTime();
    int k = 0;
    for (const auto& [tag, endTime] : record->Record().suitPackTimes) {
        if (!(endTime > now)) {
            continue;
        }
        const std::vector<ClothesDataPtr> outfit = GameAssetsControl::GetSpecialOfferOutfit(tag);
        if (outfit.empty() ||
            std::all_of(outfit.begin(), outfit.end(), [&](const ClothesDataPtr& c) { return dress->IsItemPurchased(c->id); })) {
            continue;
        }
        SpecialOfferPackDataPtr pack = GameAssetsControl::GetSpecialOfferPackData(outfit.front()->specialOfferTag);
        if (!pack) {
            engine::Debug::LogError("GameStorePopup->AddSpecialOfferOutfit: no pack for [" + tag + "]");
            continue;
        }
        // The template name comes from design data: only a plain name of a shipped template is used.
        const std::string path = pack->ddnaName + "StoreUI";
        if (!GameStoreItemConfigData::IsSafeResourceName(path, "GameStorePopup->AddSpecialOfferOutfit")) {
            continue;
        }
        if (!engine::Templates::Has(path)) {
            engine::Debug::LogError("GameStorePopup->AddSpecialOfferOutfit: no outfit tile [" + path + "]");
            continue;
        }
        engine::GameObject* tile = InstantiateNamed(path.c_str(), specialOfferOutfitParent.get(), false);
        if (tile == nullptr) {
            continue;
        }
        ++k;
        tile->transform()->set_localPosition(engine::Vector3(k * 460.0f - 460.0f, 0.0f, 0.0f));
        specialOfferPopupList.push_back(OutfitTile{engine::Ref<engine::GameObject>(tile), tag, k});
        if (auto* control = tile->GetComponent<StoreSpecialOfferOutfitUIControl>()) {
            control->index = k;
            control->packName = tag;
            control->tryClothesDatas = outfit;
            engine::Ref<GameStorePopup> self(this);
            control->onTileClosed = [self](int index) {
                if (GameStorePopup* store = self.get()) {
                    store->UpdateTopLeftUis(-1);
                    store->UpdateSpecialOfferPackUI(index);
                }
            };
            control->onGemsShort = [self] {
                if (GameStorePopup* store = self.get()) {
                    store->SelectTab(1);
                }
            };
        }
    }
    SetOutfitParentWidth();
}

float GameStorePopup::OutfitParentWidth(int count) {
    switch (count) {
    case 1:
        return 495.0f;
    case 2:
        return 960.0f;
    case 3:
        return 1415.0f;
    default:
        return 0.0f;
    }
}

void GameStorePopup::SetOutfitParentWidth() {
    if (auto* parent = dynamic_cast<engine::RectTransform*>(specialOfferOutfitParent.get())) {
        engine::Vector2 size = parent->sizeDelta();
        size.x = OutfitParentWidth(static_cast<int>(specialOfferPopupList.size()));
        parent->set_sizeDelta(size);
    }
}

void GameStorePopup::UpdateSpecialOfferPackUI(int buyIndex) {
    std::erase_if(specialOfferPopupList, [buyIndex](const OutfitTile& t) {
        return t.index_ == buyIndex || !t.tile || t.tile->IsDestroyPending();
    });
    for (OutfitTile& t : specialOfferPopupList) {
        if (t.index_ > buyIndex) {
            t.index_ -= 1;
            engine::Vector3 p = t.tile->transform()->localPosition();
            p.x = t.index_ * 460.0f - 460.0f;
            t.tile->transform()->set_localPosition(p);
        }
    }
    SetOutfitParentWidth();
}

void GameStorePopup::AddDailyDeals() {
    auto global = studio::MirraRoot::TryGetInstance<studio::MirraGlobalRecordModel>();
    if (!enableDailyDeal || !global || global->SessionNumber() <= 1) {
        return;
    }
    for (const char* path : {"StoreDailyDealUi", "StoreRvOfferCoin", "StoreRvOfferEnergy"}) {
        InstantiateNamed(path, dailyDealParent.get(), false);
    }
}

void GameStorePopup::ListenToFestivals() {
    online::FestivalControl* control = MirraRootData::FestivalControl();
    if (control == nullptr) {
        return;
    }
    _festivalControl = engine::Ref<online::FestivalControl>(control);
    _festivalListener = control->FestivalSateChangeSignal.AddListener(
        [this](std::string name, online::FestivalEventProgress from, online::FestivalEventProgress to) {
            OnFestivalSateChangeEvent(name, from, to);
        });
}

void GameStorePopup::ListenToFlyClothes() {
    _global = studio::MirraRoot::TryGetInstance<GameGlobalData>();
    if (!_global) {
        return;
    }
    _flyClothesListener = _global->flyStoreClothesSignal.AddListener(
        [this](studio::MirraSceneID sceneId, std::map<ClothesType, engine::Ref<engine::GameObject>> icons) {
            OnFlyClothEffect(sceneId, icons);
        });
}

void GameStorePopup::OnShowFinished() {
    ComPopupBase::OnShowFinished();
    if (_isStore) {
        StartCoroutine(SelectOpenSectionNextFrame(), "SelectOpenSection");
    }
}

engine::Routine GameStorePopup::SelectOpenSectionNextFrame() {
    co_yield nullptr;
    SelectOpenSection();
}

void GameStorePopup::SelectOpenSection() {
    if (m_BEButtonList && m_ShowBEPackageData) {
        for (const BEButton& button : *m_BEButtonList) {
            if (button.packageID == m_ShowBEPackageData->packageId && button.target) {
                SelectTabButton(0);
                MoveToItemButton(button.target.get());
                return;
            }
        }
    }
    const int tab = TabOfOpenType(openType);
    static constexpr const char* kTabNames[] = {"offers", "gems", "energy", "coins"};
    engine::Debug::Log(base::Format("GameStorePopup: opened on the {0} tab", kTabNames[tab]));
    SelectTabButton(tab);
    MoveScrollViewByIndex(tab);
}

int GameStorePopup::TabOfOpenType(StoreOpenType type) {
    switch (type) {
    case StoreOpenType::Diamonds:
        return 1;
    case StoreOpenType::Energy:
        return 2;
    case StoreOpenType::Coins:
        return 3;
    default:
        return 0;
    }
}

void GameStorePopup::SelectTab(int index) {
    SelectTabButton(index);
    MoveScrollViewByIndex(index);
}

void GameStorePopup::SelectTabButton(int index) {
    curIndex = index;
    engine::Transform* tabs = tabBtnParent.get();
    if (tabs == nullptr) {
        return;
    }
    for (int i = 0; i < tabs->childCount(); ++i) {
        engine::Transform* button = tabs->GetChild(i);
        if (button->childCount() == 0 || button->GetChild(0)->childCount() == 0) {
            continue;
        }
        engine::Transform* grown = button->GetChild(0)->GetChild(0);
        const bool selected = i == index;
        const float scale = selected ? 1.3f : 1.1f;
        grown->set_localScale(engine::Vector3(scale, scale, scale));
        engine::Vector3 p = grown->localPosition();
        p.x = selected ? 18.0f : 34.0f;
        grown->set_localPosition(p);
    }
}

void GameStorePopup::MoveScrollViewByIndex(int index) {
    const char* section = index == 1 ? kGemsSection : index == 2 ? kEnergySection : index == 3 ? kCoinsSection : nullptr;
    engine::Transform* content = scrollContent.get();
    engine::Transform* target = section != nullptr && content != nullptr ? content->Find(section) : nullptr;
    MoveScroll(target != nullptr ? -target->localPosition().x : 0.0f);
}

void GameStorePopup::MoveToItemButton(engine::GameObject* item) {
    if (item == nullptr) {
        return;
    }
    const auto* rect = dynamic_cast<engine::RectTransform*>(item->transform());
    const float halfWidth = rect != nullptr ? rect->sizeDelta().x / 2.0f : 0.0f;
    MoveScroll(-(item->transform()->localPosition().x - halfWidth));
}

void GameStorePopup::MoveScroll(float position) {
    engine::Transform* content = scrollContent.get();
    if (content == nullptr) {
        return;
    }
    auto* contentRect = dynamic_cast<engine::RectTransform*>(content);
    auto* viewRect = dynamic_cast<engine::RectTransform*>(scrollViewport.get());
    if (contentRect != nullptr && viewRect != nullptr) {
        const float lowest = std::min(viewRect->rect().width - contentRect->rect().width, 0.0f);
        position = std::clamp(position, lowest, 0.0f);
    }
    engine::Vector3 p = content->localPosition();
    p.x = position;
    content->set_localPosition(p);
}

void GameStorePopup::Update() {
    if (!allowClick) {
        timer += engine::Time::unscaledDeltaTime();
        if (timer > 1.0f) {
            allowClick = true;
        }
    }
}

void GameStorePopup::ClickChildBtn(const std::string& buttonName) {
    if (GetStoreRewardTypeFromString(buttonName.substr(0, buttonName.find('-'))) != StoreRewardType::None &&
        buttonName.find('-') != std::string::npos) {
        StoreBtnClick(buttonName);
        return;
    }
    ComPopupBase::ClickChildBtn(buttonName);
}

void GameStorePopup::StoreBtnClick(const std::string& btnName) {
    if (!_isStore || !allowClick) {
        return;
    }
    const std::size_t dash = btnName.find('-');
    const StoreRewardType type = GetStoreRewardTypeFromString(btnName.substr(0, dash));
    int number = 0;
    if (dash != std::string::npos) {
        const std::string digits = btnName.substr(dash + 1);
        if (!digits.empty() && digits.size() < 4 && std::all_of(digits.begin(), digits.end(), ::isdigit)) {
            number = std::stoi(digits);
        }
    }
    if (type == StoreRewardType::None || number < 1) {
        engine::Debug::LogError("GameStorePopup->StoreBtnClick: no store row is named [" + btnName + "]");
        return;
    }
    allowClick = false;
    timer = 0.0f;
    analytics::GameDDNAShopClickData::LunchDDNA(btnName);
    CurrentButtonName = btnName;
    storeRewardType = type;
    StoreBtnRank = number - 1;
    const auto entry = GetStorePriceKeyValue(type, StoreBtnRank).value_or(StorePriceKeyValue{});
    StoreRewardCount = entry.RewardsCount;
    StoreRewardPrice = entry.Price;
    if (type == StoreRewardType::Diamond) {
        BuyBtnClickCallBack();
        return;
    }
    if (StoreRewardCount <= 0) {
        engine::Debug::LogError("GameStorePopup->StoreBtnClick: row [" + btnName + "] has no price entry");
        return;
    }
    ShowBuyConfirmPop();
}

void GameStorePopup::ShowBuyConfirmPop() {
    auto* confirm = ComPopupManager::ShowPopupOf<StoreBuyConfirmPopView>(kConfirmPopPath, PrePopHideType::NotHide,
                                                                         "GameStorePopup->ShowBuyConfirmPop");
    if (confirm == nullptr) {
        return;
    }
    confirm->StoreBuyConfirmPopInit(StoreRewardCount, storeRewardType, static_cast<int>(std::lround(StoreRewardPrice)),
                                    StoreBtnRank);
    engine::Ref<GameStorePopup> self(this);
    confirm->ConfirmBtnEvent = [self](const StoreTradeRow& row) {
        if (GameStorePopup* store = self.get()) {
            store->BuyConfirmPopClickCallBack(row);
        }
    };
}

void GameStorePopup::BuyConfirmPopClickCallBack(const StoreTradeRow& row) {
    if (row.type != StoreRewardType::Coin && row.type != StoreRewardType::energy) {
        return;
    }
    auto record = studio::MirraRoot::TryGetInstance<GameRecordStateModel>();
    if (!record || row.count <= 0 || row.price < 0) {
        return;
    }
    if (record->diamond() < row.price) {
        CommonPopView::Create(CommonPopTip::NotEnoughGems());
        MoveScrollViewByIndex(1);
        return;
    }
    // The gems paid and the amount bought reach the file in one commit: a stop between them must not
    // leave the gems gone and nothing received.
    const bool bought = PayTogether("store trade", record, {PayCurrency::Diamond, row.price}, [&] {
        if (row.type == StoreRewardType::Coin) {
            record->set_coinNum(SaturatedAdd(record->coinNum(), row.count));
        } else {
            // An energy trade may go beyond the maximum.
            record->set_energy(SaturatedAdd(record->energy(), row.count));
        }
        return record->SaveState();
    });
    if (!bought) {
        UpdateTopLeftUis(-1);
        return;
    }
    ComUiBarBase::SaveCrossDeviceOnMap();
    if (UiDiamondControl* gems = UiDiamondControl::instance()) {
        gems->AddValueForEffect(0);
    }
    if (row.type == StoreRewardType::Coin) {
        if (UiCoinControl* coins = UiCoinControl::instance()) {
            coins->AddValueForEffect(0);
        }
    } else if (UiEnergyControl* energy = UiEnergyControl::instance()) {
        energy->AddValueForEffect(0);
    }
    UpdateTopLeftUis(-1);
    // The reward presentation belongs to the store's reward popup; without its template the
    // counters above show the trade.
    if (engine::Templates::Has(kRewardPopupPath)) {
        if (StoreRewardPopupView* reward = StoreRewardPopupView::Create()) {
            reward->StoreRewardPopInit(this, row.type, row.rank, row.count);
        }
    }
    analytics::Products received;
    received.AddVirtualCurrency(GetCurrencyKey(row.type), row.count);
    analytics::Products spent;
    spent.AddVirtualCurrency("Gem", row.price);
    analytics::GameDDNATransactionData::DDNANoMissionTransaction(
        &received, &spent, analytics::GameDDNATransactionData::shopButtonID(), false);
    if (row.type == StoreRewardType::Coin) {
        studio::MirraSignals::updatePriceSignal().Dispatch();
    } else {
        platform::LMKAnalytics::LogEvent(4, "storePurchaseEnergy",
                                         {{"spentGem", row.price},
                                          {"receivedEnergy", row.count},
                                          {"balanceOfEnergy", record->energy()}});
    }
}

void GameStorePopup::ProcessFlyEffect(const GameRewardData& reward, GiftType giftType) {
    GiftRewardPopupData data;
    data.rewardData = reward;
    data.giftType = giftType;
    data.autoOpen = false;
    ProcessFlyEffect(data);
}

namespace {

// The bars a gift box presents over: raised above the popups while it shows.
std::vector<ComUiBarBase*> GiftBoxBars() {
    std::vector<ComUiBarBase*> bars;
    for (ComUiBarBase* bar : {static_cast<ComUiBarBase*>(UiCoinControl::instance()),
                              static_cast<ComUiBarBase*>(UiEnergyControl::instance()),
                              static_cast<ComUiBarBase*>(UiDiamondControl::instance()),
                              static_cast<ComUiBarBase*>(UiSiloControl::instance())}) {
        if (bar != nullptr) {
            bars.push_back(bar);
        }
    }
    return bars;
}

studio::MirraSceneID CurrentScene() {
    auto global = studio::MirraRoot::TryGetInstance<GameGlobalData>();
    return global ? global->CurSceneID() : studio::MirraSceneID::None;
}

// The icon beside a store counter: the second child of the group two levels above its text; the
// text itself when the group has no such child.
engine::Transform* CounterIcon(engine::Text* text) {
    if (text == nullptr) {
        return nullptr;
    }
    engine::Transform* t = text->transform();
    engine::Transform* group = t->parent() != nullptr ? t->parent()->parent() : nullptr;
    if (group != nullptr && group->childCount() > 1) {
        return group->GetChild(1);
    }
    return t;
}

} // namespace

void GameStorePopup::ProcessFlyEffect(const GiftRewardPopupData& data) {
    ComFlyEffectTool::Settings& settings = ComFlyEffectTool::settings();
    if (data.giftType != GiftType::None) {
        settings.maxLayer = 90;
        // The box only shows the bundle: the caller granted it.
        ComGiftRewardPopup* box = ComGiftRewardPopup::ShowGiftBox(data.giftType, false, PrePopHideType::NotHide);
        if (box != nullptr) {
            box->toLayer = 50;
            box->showGrayBg = true;
            if (ComGiftRewardTool* tool = box->giftRewardTool.get()) {
                tool->rewardData = data.rewardData;
                tool->m_AutoOpen = data.autoOpen;
            }
        }
        for (ComUiBarBase* bar : GiftBoxBars()) {
            bar->maxLayer = 90;
            bar->ShowUiAtTopLayer();
        }
        if (GameStorePopup* store = Instance()) {
            store->UpdateTopLeftUis(-1);
        }
        auto restore = [] {
            for (ComUiBarBase* bar : GiftBoxBars()) {
                bar->maxLayer = ComUiBarBase::oldMaxLayer;
                if (bar != UiSiloControl::instance()) {
                    bar->HideUiAtLowLayer(ComUiBarBase::kDefaultLayer);
                }
            }
            ComFlyEffectTool::settings().maxLayer = 30;
            const studio::MirraSceneID scene = CurrentScene();
            if (scene == studio::MirraSceneID::Dressage || scene == studio::MirraSceneID::Dress) {
                if (UiEnergyControl* energy = UiEnergyControl::instance()) {
                    energy->HideUiAtPosY(0.25f);
                }
            }
        };
        if (box != nullptr) {
            box->onClose.Subscribe([restore](ComPopupBase*) { restore(); });
        } else {
            restore();
        }
        return;
    }
    settings.maxLayer = 90;
    const int total = static_cast<int>(data.rewardData.rewardDic.size());
    GameStorePopup* store = Instance();
    int i = 0;
    for (const auto& [key, amount] : data.rewardData.rewardDic) {
        const engine::Vector3 position = GetRewardPos(i, total);
        const float startDelay = 0.5f + 0.5f * static_cast<float>(i);
        const bool currency = key == "Gem" || key == "Coin" || key == "Energy";
        engine::Text* counterText = nullptr;
        int counter = 0;
        if (store != nullptr && currency) {
            counter = key == "Gem" ? 2 : key == "Coin" ? 1 : 0;
            counterText = counter == 2 ? store->GemsText.get() : counter == 1 ? store->CoinsText.get()
                                                                               : store->EnergyText.get();
        }
        engine::Transform* target = CounterIcon(counterText);
        if (target == nullptr) {
            // Not saved here: the bar only counts the granted amount up when the icon lands.
            ComFlyEffectTool::AddEffect(key, position, amount, startDelay, !currency, false);
            ++i;
            continue;
        }
        // The store's own counter takes the icon; the bar behind it counts up when it lands.
        ComPopupManager* popups = ComPopupManager::Instance();
        ComFlyEffectTool* icon =
            ComFlyEffectTool::GenerateFlyEffect(key, popups != nullptr ? popups->uiRootWidth.get() : nullptr);
        if (icon == nullptr) {
            ++i;
            continue;
        }
        icon->transform()->set_localPosition(position);
        icon->transform()->set_localScale(engine::Vector3::zero());
        icon->flyValue = amount;
        icon->flyDelay = startDelay;
        icon->autoScale = false;
        icon->toPos = target->position();
        engine::Ref<engine::GameObject> iconObject(icon->gameObject());
        tween::Tween::DelayedCall(0.2f * static_cast<float>(i), [iconObject] {
            if (engine::GameObject* go = iconObject.get()) {
                studio::MCAction::ScaleTo(go, engine::Vector3::one(), 0.25f, tween::Ease::OutBack);
            }
        });
        engine::Ref<GameStorePopup> storeRef(store);
        const std::string barKey = key;
        const int value = amount;
        icon->endFlyEvent.Subscribe([storeRef, counter, barKey, value](ComFlyEffectTool*) {
            if (GameStorePopup* open = storeRef.get()) {
                open->UpdateTopLeftUis(counter);
            }
            if (ComUiBarBase* bar = ComFlyEffectTool::GetFlyToUiBar(barKey)) {
                bar->AddValueForEffect(value);
            }
        });
        icon->StartDelay();
        ++i;
    }
    settings.maxLayer = 30;
}

engine::Vector3 GameStorePopup::GetRewardPos(int index, int total) {
    const int perRow = std::clamp(total, 1, 3);
    const float x = static_cast<float>((index % 3) * 280 + (1 - perRow) * 140);
    const float y = static_cast<float>(((total - 1) / 3) * 50 - (index / 3) * 100);
    return engine::Vector3(x, y, 0.0f);
}

void GameStorePopup::RewardFlyEndCallBack(StoreRewardType type, std::shared_ptr<studio::MirraTouchHold> hold) {
    if (type != StoreRewardType::Diamond && type != StoreRewardType::energy && type != StoreRewardType::Coin) {
        return;
    }
    StoreRewardCurve::RewardFlyEnd(type, StoreRewardCount);
    UpdateTopLeftUis(-1);
    RewardScaleAndFlowLightEffect(type == StoreRewardType::Diamond ? 0 : type == StoreRewardType::energy ? 1 : 2,
                                  std::move(hold));
}

void GameStorePopup::RewardScaleAndFlowLightEffect(int icon, std::shared_ptr<studio::MirraTouchHold> hold) {
    engine::Animator* animator = icon >= 0 && icon < 3 ? rewardAni[icon].get() : nullptr;
    if (animator != nullptr) {
        animator->SetBool("PlayEffect", true);
        studio::MCAction::ScaleTo(animator->gameObject(), engine::Vector3(1.31f, 1.31f, 1.31f), 0.1f);
    }
    engine::Ref<engine::Animator> ref(animator);
    StartCoroutine(
        [](engine::Ref<engine::Animator> ani, std::shared_ptr<studio::MirraTouchHold> held) -> engine::Routine {
            co_yield engine::WaitForSeconds{0.1f};
            if (engine::Animator* a = ani.get()) {
                studio::MCAction::ScaleTo(a->gameObject(), engine::Vector3::one(), 0.1f);
            }
            co_yield engine::WaitForSeconds{0.6f};
            if (engine::Animator* a = ani.get()) {
                a->SetBool("PlayEffect", false);
            }
            if (held) {
                held->Release();
            }
        }(ref, std::move(hold)),
        "RewardScaleAndFlowLightEffect");
}

void GameStorePopup::OnFlyClothEffect(studio::MirraSceneID sceneId,
                                      const std::map<ClothesType, engine::Ref<engine::GameObject>>& icons) {
    if (sceneId != studio::MirraSceneID::None) {
        return;
    }
    appearFlyAmount = 0;
    totoalFlyAmount = 0;
    readyFlyClothes = 100;
    for (const auto& [type, icon] : icons) {
        StartCoroutine(FlyClothesIcon(icon, static_cast<float>(totoalFlyAmount) * 0.3f), "FlyClothesIcon");
        ++totoalFlyAmount;
    }
    readyFlyClothes = totoalFlyAmount;
    if (readyFlyClothes >= 1) {
        if (UiXpControl* xp = UiXpControl::instance()) {
            xp->maxLayer = 51;
            xp->ShowUiAtTopLayer();
            xp->ShowUiAtPosY(0.25f);
        }
    }
}

engine::Routine GameStorePopup::FlyClothesIcon(engine::Ref<engine::GameObject> icon, float delay) {
    if (!_flyClothesHold.Held()) {
        _flyClothesHold = studio::MirraMainController::HoldTouch();
    }
    if (engine::GameObject* gray = tempGrayBg.get(); gray != nullptr && !gray->activeSelf()) {
        gray->SetActive(true);
        if (gray->transform()->childCount() > 0) {
            engine::GameObject* panel = gray->transform()->GetChild(0)->gameObject();
            panel->transform()->set_localScale(engine::Vector3::zero());
            studio::MCAction::ScaleTo(panel, engine::Vector3::one(), 0.25f, tween::Ease::OutBack);
        }
    }
    co_yield engine::WaitForSeconds{delay + 0.5f};
    studio::MirraAudio::PlaySound("store_tap_item");
    if (engine::GameObject* go = icon.get()) {
        studio::MCAction::ScaleTo(go, engine::Vector3::one(), 0.25f, tween::Ease::OutBack);
    }
    co_yield engine::WaitForSeconds{0.25f};
    ++appearFlyAmount;
    while (appearFlyAmount < readyFlyClothes) {
        co_yield nullptr;
    }
    co_yield engine::WaitForSeconds{1.0f};
    co_yield engine::WaitForSeconds{delay};
    studio::MirraAudio::PlaySound("star_woosh");
    if (engine::GameObject* go = icon.get()) {
        studio::MCAction::ScaleTo(go, engine::Vector3(0.6f, 0.6f, 0.6f), 0.5f);
        UiXpControl* xp = UiXpControl::instance();
        if (engine::Transform* target = xp != nullptr ? xp->FlyTarget() : nullptr) {
            studio::MCAction::Move(go, target->position(), 0.5f, tween::Ease::OutQuad);
        }
    }
    co_yield engine::WaitForSeconds{0.5f};
    studio::MirraAudio::PlaySound("star_add");
    if (engine::GameObject* go = icon.get()) {
        engine::Object::Destroy(go);
    }
    --totoalFlyAmount;
    FlyFinished();
}

void GameStorePopup::FlyFinished() {
    if (totoalFlyAmount >= 1) {
        return;
    }
    if (engine::GameObject* gray = tempGrayBg.get()) {
        gray->SetActive(false);
    }
    _flyClothesHold.Release();
    UiXpControl* xp = UiXpControl::instance();
    if (xp == nullptr) {
        return;
    }
    xp->maxLayer = ComUiBarBase::oldMaxLayer;
    if (CurrentScene() == studio::MirraSceneID::Map) {
        xp->HideUiAtLowLayer(ComUiBarBase::kDefaultLayer);
        return;
    }
    engine::Ref<UiXpControl> bar(xp);
    xp->HideUiAtPosY(0.25f, [bar] {
        if (UiXpControl* b = bar.get()) {
            b->HideUiAtLowLayer(ComUiBarBase::kDefaultLayer);
        }
    });
}

void GameStorePopup::BuyBtnClickCallBack() {
    if (storeRewardType != StoreRewardType::Diamond) {
        return;
    }
    const studio::MirraStoreID id = GameStoreItemConfigData::GemsPackOfRank(StoreBtnRank);
    if (id == studio::MirraStoreID::None) {
        return;
    }
    // The row's own button buys: it knows the discount the row shows and the sale it is under.
    for (const auto& ref : m_StoreItemViewArray) {
        GameStoreItemUIView* view = ref.get();
        if (view == nullptr || view->m_RewardType != StoreRewardType::Diamond || view->m_Index - 1 != StoreBtnRank) {
            continue;
        }
        if (auto* button = view->gameObject()->GetComponent<GameStoreItemButton>()) {
            if (button->m_StoreID == studio::MirraStoreID::None) {
                button->m_StoreID = id;
            }
            if (!button->m_UIView) {
                button->m_UIView = ref;
            }
            button->Buy();
            return;
        }
    }
    engine::Debug::LogError("GameStorePopup->BuyBtnClickCallBack: the gem row " + std::to_string(StoreBtnRank + 1) +
                            " has no buy button; nothing bought");
}

StoreRewardType GameStorePopup::GetStoreRewardTypeFromString(const std::string& text) {
    if (text == "Gems") {
        return StoreRewardType::Diamond;
    }
    if (text == "Energy") {
        return StoreRewardType::energy;
    }
    if (text == "Coins") {
        return StoreRewardType::Coin;
    }
    return StoreRewardType::None;
}

std::optional<StorePriceKeyValue> GameStorePopup::GetStorePriceKeyValue(StoreRewardType type, int index) {
    if (type == StoreRewardType::None) {
        return StorePriceKeyValue{};
    }
    return GameStoreItemConfigData::GetPriceData(type, index);
}

std::string GameStorePopup::GetCurrencyKey(StoreRewardType type) {
    switch (type) {
    case StoreRewardType::Diamond:
        return "Gem";
    case StoreRewardType::energy:
        return "Energy";
    case StoreRewardType::Coin:
        return "Coin";
    case StoreRewardType::None:
        break;
    }
    return {};
}

void GameStorePopup::UpdateSaleUi() {
    online::FestivalName found = online::FestivalName::Normal;
    if (online::FestivalControl* control = MirraRootData::FestivalControl()) {
        for (online::FestivalName name : online::FestivalCommonConfig::FestivalSaleEventsNames) {
            const online::EachFestivalData* data = control->GetFestivalMainData(name);
            if (data != nullptr && control->FestivalEnable(name) &&
                data->EventProgress == online::FestivalEventProgress::Begin) {
                found = name;
                break;
            }
        }
    }
    specialEnable() = found != online::FestivalName::Normal;
    UpdateFestivalDiscount(found);
}

void GameStorePopup::UpdateFestivalDiscount(online::FestivalName name) {
    if (m_StoreItemViewArray.empty()) {
        return;
    }
    online::FestivalControl* control = MirraRootData::FestivalControl();
    if (control != nullptr && name != online::FestivalName::Normal && control->IsSaleDisable(name)) {
        return;
    }
    shownSale = name;
    for (const auto& ref : m_StoreItemViewArray) {
        if (GameStoreItemUIView* view = ref.get()) {
            view->UpdateDiscountText(name);
        }
    }
}

void GameStorePopup::CloseBtnClick() {
    if (_isStore && handleBackEvent) {
        World().active = {};
        analytics::GameDDNAShopClickData::LunchDDNA_Close();
    }
    ComPopupBase::CloseBtnClick();
}

void GameStorePopup::OnDestroy() {
    if (online::FestivalControl* control = _festivalControl.get()) {
        control->FestivalSateChangeSignal.RemoveListener(_festivalListener);
    }
    _festivalControl = {};
    if (_global) {
        _global->flyStoreClothesSignal.RemoveListener(_flyClothesListener);
        _global.reset();
    }
    _flyClothesHold.Release();
    if (World().active.get() == this) {
        World().active = {};
    }
    if (_isStore) {
        analytics::GameDDNAShopDataBase::ClearCache();
    }
    ComPopupBase::OnDestroy();
}

} // namespace game

HF_REGISTER_COMPONENT(game::GameStorePopup)
