/*
 * Runs the store popup from opening to destruction and keeps one store active per world. Awake()
 * claims the active slot if it is free, Start() builds the sections and attaches the listeners or
 * closes a surplus store, and OnDestroy() detaches them and frees the slot. State that has to
 * outlive a single popup, such as the sale factor and the purchase starter, lives in StoreWorld.
 * The wallet labels are filled once at the start and refreshed one by one on request.
 */
#include "game/store/popup/GameStorePopup.h"

#include "game/core/analytics/GameDDNAShopClickData.h"
#include "game/core/analytics/GameDDNAShopDataBase.h"
#include "game/core/GameGlobalData.h"
#include "game/core/GameRecordStateModel.h"
#include "game/core/MirraRootData.h"
#include "game/store/core/GameConnectivityManager.h"
#include "game/store/core/MirraStoreControl.h"
#include "game/store/popup/GameStoreItemUIView.h"
#include "game/ui/ComPopupManager.h"
#include "online/liveops/FestivalControl.h"
#include "online/liveops/GameBEControl.h"
#include "game/store/popup/GameBEStoreDecorateView.h"
#include "runtime/base/Format.h"
#include "runtime/engine/anim/Animator.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Templates.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/time/Time.h"
#include "runtime/engine/ui/Image.h"
#include "runtime/engine/ui/RectTransform.h"
#include "runtime/engine/ui/Text.h"
#include "runtime/tween/Tween.h"
#include "studio/core/modules/MirraRoot.h"
#include "studio/core/singleton/SingletonWorld.h"

namespace game {

namespace {

struct StoreWorld {
    engine::Ref<GameStorePopup> active;
    float saleFactor = 0.0f;
    bool specialEnable = false;
    // Empty until Purchaser() is first called, which then fills in the default.
    GameStorePopup::PurchaseStarter purchaser;
};

StoreWorld& World() {
    return studio::detail::World<StoreWorld>();
}

} // namespace

// Returns a reference, so a caller can put its own starter in place. Such a starter has to report
// through done, as the default does. Assigning an empty function brings the default back on the
// next call.
GameStorePopup::PurchaseStarter& GameStorePopup::Purchaser() {
    PurchaseStarter& purchaser = World().purchaser;
    if (!purchaser) {
        purchaser = [](studio::MirraStoreID id, std::function<void()> start, std::function<void(bool)> done) {
            MirraStoreControl::Instance()->PurchaseWithAction(
                id, std::move(start), [done = std::move(done)](const std::optional<fw::BuyItemResult>& result) {
                    if (done) {
                        // A missing result counts as a failed purchase, just like any code other
                        // than Success.
                        done(result && result->resultCode == fw::BuyItemResultCode::Success);
                    }
                });
        };
    }
    return purchaser;
}

// Hands out the world's value itself: writing through the reference changes it for later stores
// too.
float& GameStorePopup::saleFactor() {
    return World().saleFactor;
}

bool& GameStorePopup::specialEnable() {
    return World().specialEnable;
}

GameStorePopup* GameStorePopup::Instance() {
    GameStorePopup* store = World().active.get();
    // A store that is about to be destroyed counts as gone, so a new one can take the slot without
    // waiting for the old object to disappear.
    return store != nullptr && !store->IsDestroyPending() ? store : nullptr;
}

GameStorePopup* GameStorePopup::Open(StoreOpenType type, PrePopHideType hideType, const char* caller) {
    GameStorePopup* store = ComPopupManager::ShowPopupOf<GameStorePopup>(kTemplatePath, hideType, caller);
    if (store != nullptr) {
        // Set only after ShowPopupOf() returns; code that runs during that call still sees the
        // earlier openType.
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
        // Leaving here means a surplus store never collects rows or adds listeners. OnDestroy()
        // copes with that, as it tests each of these before undoing it.
        CloseWithoutAnimation();
        return;
    }
    if (m_RestoreBtn) {
        m_RestoreBtn->SetActive(false);
    }
    InitTopLeftUis();
    m_SiblingIndex = 0;
    // Start() makes this test once, so a store started before the backend is ready gets none of
    // these sections here.
    if (online::GameBEControl::BEReady()) {
        if (auto* decorate = GetComponentInChildren<game::GameBEStoreDecorateView>(true)) {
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
        // The true argument includes inactive rows, so rows that have hidden themselves for want
        // of an entry are collected too.
        for (GameStoreItemUIView* view : content->GetComponentsInChildren<GameStoreItemUIView>(true)) {
            m_StoreItemViewArray.emplace_back(view);
        }
        engine::Vector3 p = content->localPosition();
        // Only x is reset, which puts the horizontal scroll back to its origin and keeps the
        // layout's y and z.
        p.x = 0.0f;
        content->set_localPosition(p);
    }
    // The sale display is updated 0.1 s later, so it is not yet up to date when Start() returns.
    Invoke([this] { UpdateSaleUi(); }, 0.1f);
}

void GameStorePopup::InitTopLeftUis() {
    auto record = studio::MirraRoot::TryGetInstance<GameRecordStateModel>();
    // Without a record the labels keep their text and the remembered amounts stay as they are.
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
        // The test avoids dividing by a maximum of 0, which shows an empty bar instead. The cast
        // keeps the fraction: 12 of 30 fills 0.4, where a whole-number division would give 0.
        fill->set_fillAmount(CurEnergyMaxNum > 0 ? static_cast<float>(CurEnergyNum) / CurEnergyMaxNum : 0.0f);
    }
    if (engine::Text* text = CoinsText.get()) {
        text->set_text(base::Format("{0}", CurCoinNum));
    }
    if (engine::Text* text = GemsText.get()) {
        text->set_text(base::Format("{0}", CurGemNum));
    }
}

// Index 0 refreshes energy, 1 coins, 2 gems and -1 all three; other values do nothing. Unlike
// InitTopLeftUis(), a remembered amount is renewed here only if its label exists.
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

void GameStorePopup::ListenToFestivals() {
    online::FestivalControl* control = MirraRootData::FestivalControl();
    if (control == nullptr) {
        return;
    }
    // Keeps the control that was subscribed to, so that OnDestroy() removes the listener from that
    // same one. Call this once per popup: a second call would overwrite the listener handle, and
    // the first listener could no longer be removed.
    _festivalControl = engine::Ref<online::FestivalControl>(control);
    _festivalListener = control->FestivalSateChangeSignal.AddListener(
        [this](std::string name, online::FestivalEventProgress from, online::FestivalEventProgress to) {
            OnFestivalSateChangeEvent(name, from, to);
        });
}

void GameStorePopup::OnShowFinished() {
    ComPopupBase::OnShowFinished();
    // A surplus store is on its way out and must not start selecting a section.
    if (_isStore) {
        StartCoroutine(SelectOpenSectionNextFrame(), "SelectOpenSection");
    }
}

void GameStorePopup::Update() {
    // Clicks come back after more than one second of unscaled time. The timer is not reset here,
    // so code that blocks clicks again has to set it to 0 to get the full second.
    if (!allowClick) {
        timer += engine::Time::unscaledDeltaTime();
        if (timer > 1.0f) {
            allowClick = true;
        }
    }
}

void GameStorePopup::CloseBtnClick() {
    if (_isStore && handleBackEvent) {
        // Gives up the slot before closing begins, so Instance() no longer returns this store
        // while it closes and a new one can claim the slot. _isStore stays true, because
        // OnDestroy() still needs it for the cache.
        World().active = {};
        game::GameDDNAShopClickData::LunchDDNA_Close();
    }
    ComPopupBase::CloseBtnClick();
}

void GameStorePopup::OnDestroy() {
    if (online::FestivalControl* control = _festivalControl.get()) {
        // The listener captures this popup and would be called on a dead object if it stayed
        // registered.
        control->FestivalSateChangeSignal.RemoveListener(_festivalListener);
    }
    _festivalControl = {};
    if (_global) {
        _global->flyStoreClothesSignal.RemoveListener(_flyClothesListener);
        _global.reset();
    }
    _flyClothesHold.Release();
    // By now another store may hold the slot, either because this one gave it up on closing or
    // because it never had it. Clearing without the test would make that store unreachable through
    // Instance().
    if (World().active.get() == this) {
        World().active = {};
    }
    // A surplus store must not clear the cache while the active one is still open.
    if (_isStore) {
        game::GameDDNAShopDataBase::ClearCache();
    }
    ComPopupBase::OnDestroy();
}

} // namespace game

HF_REGISTER_COMPONENT(game::GameStorePopup)
