#pragma once
// MirraMainStorePopManager: the main store popup ("Store_Main"). Its panel flies out of the spot the
// player tapped and back there when it closes; opened without a tapped spot (from the mini store)
// it grows in place. Opened through ShowMainStorePopup. Owned by the engine; it lives with its
// popup.

#include "runtime/base/FreshOnCopy.h"
#include "runtime/engine/core/Ref.h"
#include "runtime/engine/math/Vector3.h"
#include "studio/core/store/MirraStoreID.h"
#include "studio/ui/MirraGenericPopupBase.h"

#include <memory>

namespace engine {
class GameObject;
}

namespace game {

class StoreClickSignal;

// What a MirraMainStorePopManager holds once it runs; a clone of its template starts without it.
struct MirraMainStorePopManagerRun {
    // Found in the game context when the listeners are added, unless set before.
    std::shared_ptr<StoreClickSignal> storeClickSignal;
    engine::Vector3 m_StartPos = engine::Vector3::zero();
};

class MirraMainStorePopManager : public studio::MirraGenericPopupBase,
                                 public base::FreshOnCopyFields<MirraMainStorePopManagerRun> {
    HF_COMPONENT(MirraMainStorePopManager, "game::MirraMainStorePopManager")
    HF_INJECTABLE(MirraMainStorePopManager, studio::MirraGenericPopupBase);

public:
    MirraMainStorePopManager();
    MirraMainStorePopManager(const MirraMainStorePopManager&) = default;

    // Class-wide per engine world; written by the opener, read by nothing in the popup.
    static studio::MirraStoreID MiniStoreID();
    static void set_MiniStoreID(studio::MirraStoreID id);

    // Writes the id, opens "Store_Main" without mask and without sound and hands the new popup the
    // tapped spot (in the main UI camera's world; zero: none). The popup, or none when it did not
    // open.
    static MirraMainStorePopManager* ShowMainStorePopup(engine::Vector3 clickPosition, studio::MirraStoreID id);

    engine::Vector3 m_ClickButtonPos = engine::Vector3::zero();
    engine::Ref<engine::GameObject> m_RestoreBtn;

    void ShowPopup() override;
    void OnButtonClickWithButtonId(studio::MirraUIButtonID id) override;
    void CloseBtnClick() override;

protected:
    void Start() override;
    void AddListeners() override;

private:
    void MovePanel(engine::Vector3 from, engine::Vector3 to);
    engine::Vector3 StartPosition() const;
};

} // namespace game
