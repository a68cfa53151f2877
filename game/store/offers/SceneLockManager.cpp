/*
 * Covers a scene until the store item is bought, the unlock time passes or the player leaves.
 * ShowSceneLockPopup stores the item and the time before it shows the popup, because the new popup
 * reads them to decide on its countdown. The mini store opens by itself after a delay or from the
 * lock button, and the popup-closed signal brings control back to OnPopupClose, which checks the
 * purchase. A flag blocks a second opening in between. The popup's template is built in code at
 * the end.
 */
#include "game/store/offers/SceneLockManager.h"

#include "framework/services/modality/AppModalView.h"
#include "game/store/core/MiniStoreManager.h"
#include "game/store/core/MirraStoreControl.h"
#include "game/store/core/MirraStoreKey.h"
#include "runtime/base/Format.h"
#include "runtime/base/TimeSpan.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Templates.h"
#include "runtime/engine/render/Sprite.h"
#include "runtime/engine/routines/YieldValue.h"
#include "runtime/engine/ui/Image.h"
#include "runtime/engine/ui/RectTransform.h"
#include "runtime/engine/ui/Text.h"
#include "studio/core/MirraMainController.h"
#include "studio/core/data/MirraGlobalData.h"
#include "studio/core/modules/MirraRoot.h"
#include "studio/core/singleton/SingletonWorld.h"
#include "studio/ui/MirraUINormalButton.h"

HF_REGISTER_COMPONENT(game::SceneLockManager)

namespace game {

namespace {

// Kept per world and not in the popup, because it is filled before the popup is shown. With
// MinValue as the default, an unlock time that was not set counts as long past.
struct SceneLockState {
    studio::MirraStoreID openMiniStoreId = studio::MirraStoreID::None;
    base::DateTime unlockTime = base::DateTime::MinValue;
    SceneLockManager::MiniStoreOpener opener;
};

SceneLockState& State() {
    return studio::detail::World<SceneLockState>();
}

} // namespace

studio::MirraStoreID SceneLockManager::OpenMiniStoreID() {
    return State().openMiniStoreId;
}

base::DateTime SceneLockManager::UnlockTime() {
    return State().unlockTime;
}

void SceneLockManager::ShowSceneLockPopup(studio::MirraStoreID id, std::optional<base::DateTime> unlockTime) {
    State().openMiniStoreId = id;
    // With now as the default, the popup's later check for an end still ahead fails as long as the
    // clock is not set back, so no countdown shows and the lock waits for a purchase or for the
    // player to leave.
    State().unlockTime = unlockTime ? *unlockTime : base::DateTime::Now();
    studio::MirraMainController::ShowPopup(MirraStoreKey::SceneLockPopupPath, fw::IModalMaskType::NonMasked, "");
}

void SceneLockManager::set_MiniStoreOpener(MiniStoreOpener opener) {
    State().opener = std::move(opener);
}

std::string SceneLockManager::CountText(const base::TimeSpan& remaining) {
    // Whole days are not part of the text: 1 day, 2 hours, 5 minutes and 9 seconds reads
    // "02:05:09".
    return base::Format("{0:D2}:{1:D2}:{2:D2}", remaining.Hours(), remaining.Minutes(), remaining.Seconds());
}

void SceneLockManager::Awake() {
    studio::MirraGenericPopupBase::Awake();
    // OnEnable starts the countdown only if it finds the panel active, so the panel has to be
    // switched before that.
    InitCountPanel();
}

void SceneLockManager::InitCountPanel() {
    if (engine::GameObject* panel = countDownPanel.get()) {
        panel->SetActive(UnlockTime() > base::DateTime::Now());
    }
}

void SceneLockManager::OnEnable() {
    studio::MirraGenericPopupBase::OnEnable();
    engine::GameObject* panel = countDownPanel.get();
    if (panel != nullptr && panel->activeSelf()) {
        StartCountDown();
    }
}

void SceneLockManager::StartCountDown() {
    // An earlier countdown is stopped first; otherwise enabling the popup again would leave two
    // routines writing the same text and closing the popup.
    if (m_CountRoutine) {
        StopCoroutine(m_CountRoutine);
    }
    m_CountRoutine = StartCoroutine(TimeCount(), "TimeCount");
}

void SceneLockManager::Start() {
    studio::MirraGenericPopupBase::Start();
    auto global = studio::MirraRoot::TryGetInstance<studio::MirraGlobalData>();
    // With a scene to go back to, the leave button leads there and not to the map, so it takes the
    // back picture. This is the same test CloseBtnClick uses to choose the scene.
    if (global && global->BackToSceneID() != studio::MirraSceneID::None) {
        engine::Image* home = homeButton.get();
        engine::Image* back = backButton.get();
        if (home != nullptr && back != nullptr) {
            home->set_sprite(back->sprite());
        }
    }
}

void SceneLockManager::AddListeners() {
    studio::MirraGenericPopupBase::AddListeners();
    // The id also marks whether the listener is in place: 0 means none. Repeated calls therefore
    // add it once, and RemoveListeners resets the id so that it can be added again.
    if (popupClosedSignal && m_ClosedListener == 0) {
        m_ClosedListener = popupClosedSignal->AddListener(this, &SceneLockManager::OnPopupClose);
    }
}

void SceneLockManager::RemoveListeners() {
    if (popupClosedSignal && m_ClosedListener != 0) {
        popupClosedSignal->RemoveListener(m_ClosedListener);
        m_ClosedListener = 0;
    }
    studio::MirraGenericPopupBase::RemoveListeners();
}

void SceneLockManager::ShowPopup() {
    studio::MirraGenericPopupBase::ShowPopup();
    if (AutoOpenMiniStore) {
        // Used up at the first showing, so showing the same popup again does not open the store by
        // itself.
        AutoOpenMiniStore = false;
        StartCoroutine(AutoOpen(), "AutoOpenMiniStore");
    }
}

engine::Routine SceneLockManager::AutoOpen() {
    // Waits in real time, so a slowed or paused game clock does not stretch the delay. If the
    // player has opened the store meanwhile, or the popup is closing, OpenMiniStore ignores this
    // late call.
    co_yield engine::WaitForSecondsRealtime{autoOpenDelay};
    OpenMiniStore(MirraMiniStoreOpenType::AutoOpenMiniStore);
}

void SceneLockManager::OpenMiniStore(MirraMiniStoreOpenType openType) {
    if (m_OpeningMiniStore || isClosing()) {
        return;
    }
    // Set before the store is asked to open, so a second request in the meantime is dropped;
    // OnPopupClose clears it again.
    m_OpeningMiniStore = true;
    if (State().opener) {
        State().opener(OpenMiniStoreID(), openType);
        return;
    }
    MiniStoreManager::ShowMiniStorePopup(OpenMiniStoreID(), openType);
}

void SceneLockManager::OnPopupClose(const std::string& popupKey) {
    if (popupKey != "MiniStore" && popupKey != "MainStore") {
        return;
    }
    // Cleared whether or not something was bought: without a purchase the lock stays up and its
    // button can open the store again.
    m_OpeningMiniStore = false;
    if (MirraStoreControl::Instance()->IsPurchased(OpenMiniStoreID())) {
        // Bought: the lock goes and the player stays in the scene.
        ClosePopup();
    }
}

engine::Routine SceneLockManager::TimeCount() {
    if (!m_CountTimeText) {
        co_return;
    }
    while (true) {
        // Measured against the clock on each pass and not counted down by one, so late or missed
        // passes do not make the countdown drift.
        const base::TimeSpan remaining = UnlockTime() - base::DateTime::Now();
        if (remaining.Ticks() <= 0) {
            // The handle is dropped before the routine ends, so a later StartCountDown does not
            // try to stop a finished routine.
            m_CountRoutine = {};
            OnFinishTimeCountDown();
            co_return;
        }
        if (engine::Text* text = m_CountTimeText.get()) {
            text->set_text(CountText(remaining));
        }
        co_yield engine::WaitForSecondsRealtime{1.0f};
    }
}

void SceneLockManager::OnFinishTimeCountDown() {
    ClosePopup();
}

void SceneLockManager::CloseBtnClick() {
    // A second press while the popup closes would otherwise enter the scene twice.
    if (isClosing()) {
        return;
    }
    ClosePopup();
    auto global = studio::MirraRoot::TryGetInstance<studio::MirraGlobalData>();
    const studio::MirraSceneID back = global ? global->BackToSceneID() : studio::MirraSceneID::None;
    studio::MirraMainController::EnterScene(back == studio::MirraSceneID::None ? studio::MirraSceneID::Map : back);
}

void SceneLockManager::OnButtonClickWithButtonName(const std::string& name) {
    if (name == "scenelock") {
        OpenMiniStore(MirraMiniStoreOpenType::ItemClickMiniStore);
    } else if (name == "BackScene") {
        CloseBtnClick();
    }
}

} // namespace game

// The lock screen: the panel with the countdown, the lock button that opens the mini store and
// the leave button with its home and back pictures.
HF_TEMPLATE(game::MirraStoreKey::SceneLockPopupPath, [] {
    // The lock button in the middle, the leave button at the top left; each a picture a tap presses.
    const engine::Vector2 kPanelSize(900.0f, 1200.0f);
    auto rect = [](engine::GameObject* go, engine::Vector2 size, engine::Vector2 at) {
        auto* r = go->AddComponent<engine::RectTransform>();
        r->set_sizeDelta(size);
        r->set_anchoredPosition(at);
    };
    auto* root = engine::GameObject::Create(game::MirraStoreKey::SceneLockPopupPath);
    rect(root, kPanelSize, {});
    root->AddComponent<fw::AppModalView>();
    auto* panel = engine::GameObject::Create("Panel", root->transform());
    rect(panel, kPanelSize, {});
    auto* countDown = engine::GameObject::Create("CountDownPanel", panel->transform());
    auto* time = engine::GameObject::Create("CountTime", countDown->transform())->AddComponent<engine::Text>();
    time->set_raycastTarget(false);
    // The key serves as object name and button key, and it must match the names
    // OnButtonClickWithButtonName compares. The picture is returned because the leave button's
    // image is wired to the popup below.
    auto button = [&](const char* key, engine::Vector2 size, engine::Vector2 at) {
        auto* go = engine::GameObject::Create(key, panel->transform());
        rect(go, size, at);
        auto* picture = go->AddComponent<engine::Image>();
        auto* b = go->AddComponent<studio::MirraUINormalButton>();
        b->set_ButtonKey(key);
        return picture;
    };
    button("scenelock", {400.0f, 120.0f}, {0.0f, -100.0f});
    // Half the button's size in from the left and top edges: on the 900 by 1200 panel that is
    // (-390, 540), which puts the 120 square flush in the corner.
    auto* home =
        button("BackScene", {120.0f, 120.0f}, {-kPanelSize.x / 2.0f + 60.0f, kPanelSize.y / 2.0f - 60.0f});
    auto* back = engine::GameObject::Create("BackPicture", home->transform());
    // Inactive because it is not meant to be seen; Start only reads its sprite for the leave
    // button.
    back->SetActive(false);
    auto* popup = root->AddComponent<game::SceneLockManager>();
    popup->m_PopupKey = "SceneLock";
    popup->m_ScaleParent = engine::Ref<engine::GameObject>(panel);
    popup->countDownPanel = engine::Ref<engine::GameObject>(countDown);
    popup->m_CountTimeText = engine::Ref<engine::Text>(time);
    popup->homeButton = engine::Ref<engine::Image>(home);
    popup->backButton = engine::Ref<engine::Image>(back->AddComponent<engine::Image>());
    popup->m_NeedAudio = false;
    return root;
})
