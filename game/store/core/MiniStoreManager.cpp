/*
 * Runs the mini store popup around one item id kept outside the popup. ShowMiniStorePopup stores
 * the id before the popup exists, Start strips the buttons down to that id, and the same id is
 * passed on when the player moves to the main store. Every way out, whether the close button, the
 * main store button or a store update, goes through CloseBtnClick, which reports the close.
 */
#include "game/store/core/MiniStoreManager.h"

#include "game/store/core/MirraMainStorePopManager.h"
#include "game/store/core/MirraStoreItemButton.h"
#include "game/store/core/MirraStoreKey.h"
#include "game/store/core/StoreClickSignal.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Transform.h"
#include "studio/core/MirraMainController.h"
#include "studio/core/modules/MirraRoot.h"
#include "studio/core/singleton/SingletonWorld.h"
#include "studio/core/store/MirraStoreUpdateStateSignal.h"

#include <vector>

HF_REGISTER_COMPONENT(game::MiniStoreManager)

namespace game {

namespace {

// Shared by all popups of one engine world. The values outlive a popup and stay until the next
// opener overwrites them; before any opener they are ItemClickMiniStore and AllItems.
struct MiniStoreStatics {
    MirraMiniStoreOpenType openType = MirraMiniStoreOpenType::ItemClickMiniStore;
    studio::MirraStoreID id = studio::MirraStoreID::AllItems;
};

MiniStoreStatics& Statics() {
    return studio::detail::World<MiniStoreStatics>();
}

} // namespace

MirraMiniStoreOpenType MiniStoreManager::MiniStoreOpenType() {
    return Statics().openType;
}
void MiniStoreManager::set_MiniStoreOpenType(MirraMiniStoreOpenType type) {
    Statics().openType = type;
}
studio::MirraStoreID MiniStoreManager::MiniStoreID() {
    return Statics().id;
}
void MiniStoreManager::set_MiniStoreID(studio::MirraStoreID id) {
    Statics().id = id;
}

// Both values are written before ShowPopup because the new popup's Start reads the id to choose
// which button to keep.
void MiniStoreManager::ShowMiniStorePopup(studio::MirraStoreID id, MirraMiniStoreOpenType openType) {
    set_MiniStoreID(id);
    set_MiniStoreOpenType(openType);
    studio::MirraMainController::ShowPopup(MirraStoreKey::MiniStorePopupPath, fw::IModalMaskType::NonMasked, "");
}

// The buttons are sorted out before the base class starts the popup.
void MiniStoreManager::Start() {
    PrepareButtons();
    studio::MirraGenericPopupBase::Start();
}

// Keeps each button whose store id equals MiniStoreID and destroys the objects of the others. If
// no button matches, none of those collected remains.
void MiniStoreManager::PrepareButtons() {
    engine::GameObject* parent = m_ItemsParent.get();
    if (parent == nullptr) {
        return;
    }
    // Collected first: destroying while walking the hierarchy would change it under the walk.
    std::vector<engine::Ref<MirraStoreItemButton>> buttons;
    for (MirraStoreItemButton* button : parent->GetComponentsInChildren<MirraStoreItemButton>(false)) {
        buttons.emplace_back(button);
    }
    const studio::MirraStoreID keep = MiniStoreID();
    for (auto& ref : buttons) {
        MirraStoreItemButton* button = ref.get();
        // A reference may have gone empty since it was collected, for example if its object was
        // destroyed along with another button's.
        if (button == nullptr) {
            continue;
        }
        if (button->StoreID() != keep) {
            engine::Object::Destroy(button->gameObject());
        } else {
            button->gameObject()->SetActive(true);
        }
    }
}

void MiniStoreManager::AddListeners() {
    studio::MirraGenericPopupBase::AddListeners();
    // A signal that is already set is kept, so one assigned beforehand wins over the lookup. If
    // the lookup finds nothing, the popup still works but does not follow store updates.
    if (!storeUpdateStateSignal) {
        storeUpdateStateSignal = studio::MirraRoot::TryGetInstance<studio::MirraStoreUpdateStateSignal>();
    }
    if (!storeClickSignal) {
        storeClickSignal = studio::MirraRoot::TryGetInstance<StoreClickSignal>();
    }
    if (storeUpdateStateSignal) {
        storeUpdateStateSignal->AddListener(this, &MiniStoreManager::OnStoreUpdated);
    }
}

void MiniStoreManager::RemoveListeners() {
    if (storeUpdateStateSignal) {
        storeUpdateStateSignal->RemoveListener(this, &MiniStoreManager::OnStoreUpdated);
    }
    studio::MirraGenericPopupBase::RemoveListeners();
}

// The signal carries no item id here, so an update about a different item closes the popup too.
void MiniStoreManager::OnStoreUpdated() {
    CloseBtnClick();
}

void MiniStoreManager::OnButtonClickWithButtonId(studio::MirraUIButtonID id) {
    if (id == studio::MirraUIButtonID::Popup_Close) {
        CloseBtnClick();
    }
}

void MiniStoreManager::OnButtonClickWithButtonName(const std::string& name) {
    studio::MirraGenericPopupBase::OnButtonClickWithButtonName(name);
    // The closing check keeps a second tap from opening the main store twice.
    if (name != "MainStore" || isClosing()) {
        return;
    }
    if (storeClickSignal) {
        storeClickSignal->Dispatch("Main_Store");
    }
    // Listeners of the click signal get "Main_Store" first and then "Close" from this call. The id
    // can still be read afterwards because it does not live in the popup.
    CloseBtnClick();
    MirraMainStorePopManager::ShowMainStorePopup(engine::Vector3::zero(), MiniStoreID());
}

void MiniStoreManager::CloseBtnClick() {
    // Checked before the dispatch, so a popup already on its way out does not report "Close"
    // again.
    if (isClosing()) {
        return;
    }
    if (storeClickSignal) {
        storeClickSignal->Dispatch("Close");
    }
    studio::MirraGenericPopupBase::CloseBtnClick();
}

} // namespace game
