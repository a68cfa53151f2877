#pragma once
// MiniStoreManager: the mini store popup ("Store_Mini"). It offers the one store item that unlocks
// what the player tapped (the template holds a button for every item; the others are removed),
// leads on to the main store, and goes away by itself on any store update, such as its purchase.
// Opened through ShowMiniStorePopup, which writes the item into the class-wide fields first. Owned
// by the engine; it lives with its popup.

#include "game/store/core/MirraMiniStoreOpenType.h"
#include "runtime/base/FreshOnCopy.h"
#include "runtime/engine/core/Ref.h"
#include "studio/core/store/MirraStoreID.h"
#include "studio/ui/MirraGenericPopupBase.h"

#include <memory>
#include <string>

namespace engine {
class GameObject;
}
namespace studio {
class MirraStoreUpdateStateSignal;
}

namespace game {

class StoreClickSignal;

// What a MiniStoreManager holds once it runs; a clone of its template starts without it.
struct MiniStoreManagerRun {
    // Found in the game context when the listeners are added, unless set before.
    std::shared_ptr<studio::MirraStoreUpdateStateSignal> storeUpdateStateSignal;
    std::shared_ptr<StoreClickSignal> storeClickSignal;
};

class MiniStoreManager : public studio::MirraGenericPopupBase,
                         public base::FreshOnCopyFields<MiniStoreManagerRun> {
    HF_COMPONENT(MiniStoreManager, "game::MiniStoreManager")
    HF_INJECTABLE(MiniStoreManager, studio::MirraGenericPopupBase);

public:
    MiniStoreManager() = default;
    MiniStoreManager(const MiniStoreManager&) = default;

    // Class-wide per engine world; written by the opener.
    static MirraMiniStoreOpenType MiniStoreOpenType();
    static void set_MiniStoreOpenType(MirraMiniStoreOpenType type);
    static studio::MirraStoreID MiniStoreID();
    static void set_MiniStoreID(studio::MirraStoreID id);

    // Writes both fields, then opens "Store_Mini" without mask and without sound.
    static void ShowMiniStorePopup(studio::MirraStoreID id, MirraMiniStoreOpenType openType);

    // Set in the template: the parent of the item buttons.
    engine::Ref<engine::GameObject> m_ItemsParent;

    void OnButtonClickWithButtonId(studio::MirraUIButtonID id) override;
    void OnButtonClickWithButtonName(const std::string& name) override;
    void CloseBtnClick() override;

protected:
    void Start() override;
    void AddListeners() override;
    void RemoveListeners() override;

private:
    void PrepareButtons();
    void OnStoreUpdated();
};

} // namespace game
