/*
 * Opens the store popup at a tapped spot, slides its panel to the resting place and slides it back
 * on close. ShowMainStorePopup stores the id for the engine world, creates the popup and hands it
 * the tapped position. ShowPopup turns that position into a start point and keeps it in
 * m_StartPos, which CloseBtnClick later uses as the target, so the opening has to run before the
 * closing. MovePanel does the motion both ways, and the click signal picked up in AddListeners
 * reports the close.
 */
#include "game/store/core/MirraMainStorePopManager.h"

#include "game/store/core/MirraStoreKey.h"
#include "game/store/core/StoreClickSignal.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/render/Camera.h"
#include "runtime/tween/Tween.h"
#include "studio/core/MirraMainController.h"
#include "studio/core/modules/MirraRoot.h"
#include "studio/core/singleton/SingletonWorld.h"

HF_REGISTER_COMPONENT(game::MirraMainStorePopManager)

namespace game {

namespace {

struct MainStoreStatics {
    studio::MirraStoreID id = studio::MirraStoreID::None;
};

} // namespace

MirraMainStorePopManager::MirraMainStorePopManager() {
    // Duration of the MovePanel tween, the same for opening and closing.
    mNormalAniTime = 0.5f;
    m_NeedAudio = true;
    set_IgnoreTimeScale(true);
}

studio::MirraStoreID MirraMainStorePopManager::MiniStoreID() {
    return studio::detail::World<MainStoreStatics>().id;
}
void MirraMainStorePopManager::set_MiniStoreID(studio::MirraStoreID id) {
    studio::detail::World<MainStoreStatics>().id = id;
}

MirraMainStorePopManager* MirraMainStorePopManager::ShowMainStorePopup(engine::Vector3 clickPosition,
                                                                       studio::MirraStoreID id) {
    set_MiniStoreID(id);
    auto* popup = studio::MirraMainController::ShowPopup<MirraMainStorePopManager>(
        MirraStoreKey::MainStorePopupPath, fw::IModalMaskType::NonMasked, "");
    if (popup != nullptr) {
        // StartPosition reads this field when ShowPopup runs on the instance, so it has to be
        // written before that; left at zero, it means that nothing was tapped.
        popup->m_ClickButtonPos = clickPosition;
    }
    return popup;
}

void MirraMainStorePopManager::AddListeners() {
    studio::MirraGenericPopupBase::AddListeners();
    if (!storeClickSignal) {
        storeClickSignal = studio::MirraRoot::TryGetInstance<StoreClickSignal>();
    }
}

void MirraMainStorePopManager::Start() {
    if (engine::GameObject* restore = m_RestoreBtn.get()) {
        restore->SetActive(false);
    }
    studio::MirraGenericPopupBase::Start();
}

engine::Vector3 MirraMainStorePopManager::StartPosition() const {
    engine::GameObject* panel = m_ScaleParent.get();
    // Exactly zero stands for "no tapped spot". The panel's own position is returned then, so the
    // opening tween starts and ends at the same point.
    if (m_ClickButtonPos == engine::Vector3::zero()) {
        return panel ? panel->transform()->position() : engine::Vector3::zero();
    }
    engine::Camera* from = studio::MirraMainController::UICamera();
    engine::GameObject* dialogCameraObject = engine::GameObject::Find("DialogCanvas Camera");
    engine::Camera* to = dialogCameraObject ? dialogCameraObject->GetComponent<engine::Camera>() : nullptr;
    if (from == nullptr || to == nullptr) {
        // Without both cameras the worlds are taken to be the same.
        return m_ClickButtonPos;
    }
    // The two canvases have different cameras, so the spot goes through screen space: the pixel it
    // covers for the UI camera becomes the world point under that pixel for the dialog camera.
    return to->ScreenToWorldPoint(from->WorldToScreenPoint(m_ClickButtonPos));
}

void MirraMainStorePopManager::ShowPopup() {
    studio::MirraGenericPopupBase::ShowPopup();
    engine::GameObject* panel = m_ScaleParent.get();
    if (panel == nullptr) {
        return;
    }
    // The resting place must be read before MovePanel, whose first step puts the panel at the
    // start point.
    const engine::Vector3 rest = panel->transform()->position();
    m_StartPos = StartPosition();
    MovePanel(m_StartPos, rest);
}

void MirraMainStorePopManager::MovePanel(engine::Vector3 from, engine::Vector3 to) {
    engine::Ref<engine::GameObject> panel = m_ScaleParent;
    if (!panel) {
        return;
    }
    // Sets the start at once, so that the getter of the tween reads this position and not the old
    // one. The lambdas hold a Ref by value and test it on each call, because the panel can be
    // destroyed while the tween runs.
    panel->transform()->set_position(from);
    tween::Tween::To([panel] { return panel ? panel->transform()->position() : engine::Vector3::zero(); },
                     [panel](engine::Vector3 p) {
                         if (panel) {
                             panel->transform()->set_position(p);
                         }
                     },
                     to, mNormalAniTime)
        .SetEase(tween::Ease::InOutSine)
        .SetUpdate(IgnoreTimeScale())
        .SetLink([panel] { return static_cast<bool>(panel); });
}

void MirraMainStorePopManager::OnButtonClickWithButtonId(studio::MirraUIButtonID id) {
    if (id == studio::MirraUIButtonID::Popup_Close) {
        CloseBtnClick();
    }
}

void MirraMainStorePopManager::CloseBtnClick() {
    // Tested first, so that a second tap during closing neither reports "Close" again nor starts
    // another tween.
    if (isClosing()) {
        return;
    }
    if (storeClickSignal) {
        storeClickSignal->Dispatch("Close");
    }
    studio::MirraGenericPopupBase::CloseBtnClick();
    if (engine::GameObject* panel = m_ScaleParent.get()) {
        // Starts from where the panel is now, not from its resting place, so closing during the
        // opening causes no jump.
        MovePanel(panel->transform()->position(), m_StartPos);
    }
}

} // namespace game
