#pragma once
// StoreItemStateListener: lets receivers follow the ownership of store items as a three-state value
// (StoreItemState) that survives restarts. Each followed item's last known state is kept in the
// studio's global record under "store_item_state_" + the item id's name, so a change that happened
// while the game was closed is reported at the next start. Listening starts once the store control
// is initialised and every MirraStoreUpdateStateSignal refreshes. A view component placed in a
// scene; the engine owns it. Receivers are not owned: each unregisters before it goes. Main thread.

#include "framework/kernel/injection/GameView.h"
#include "game/store/core/IStoreItemStateReceiver.h"
#include "runtime/base/FreshOnCopy.h"
#include "runtime/engine/routines/Routine.h"

#include <map>
#include <memory>
#include <set>
#include <string>

namespace studio {
class MirraGlobalRecordModel;
class MirraStoreUpdateStateSignal;
} // namespace studio

namespace game {

class MirraStoreControl;

// A followed item's last known state and its receivers (StoreItemStateListener::StateReceiveInfo).
struct StoreItemStateReceiveInfo {
    StoreItemState ItemState = StoreItemState::Unauthorized;
    std::set<IStoreItemStateReceiver*> Receivers;
};

// What a StoreItemStateListener holds once it runs; a clone of its template starts without it.
struct StoreItemStateListenerRun {
    // Collaborators; empty ones are looked up in the game context (the control: Instance()).
    std::shared_ptr<studio::MirraStoreUpdateStateSignal> StoreUpdateStateSignal;
    std::shared_ptr<studio::MirraGlobalRecordModel> GlobalRecordModel;
};

struct StoreItemStateListenerHeld {
    bool _isListening = false;
    std::uint64_t _updateListener = 0;
    std::map<studio::MirraStoreID, StoreItemStateReceiveInfo> _stateReceiveInfos;
};

class StoreItemStateListener : public fw::GameView,
                               public base::FreshOnCopyFields<StoreItemStateListenerRun>,
                               private base::FreshOnCopyFields<StoreItemStateListenerHeld> {
    HF_COMPONENT(StoreItemStateListener, "game::StoreItemStateListener")
    HF_INJECTABLE(StoreItemStateListener, fw::GameView);

public:
    static constexpr const char* STATE_KEY_PREFIX = "store_item_state_";

    using StateReceiveInfo = StoreItemStateReceiveInfo;

    StoreItemStateListener() = default;
    StoreItemStateListener(const StoreItemStateListener&) = default;

    // The receiver hears its item's current state once (ignored when null or already registered).
    void RegisterReceiver(IStoreItemStateReceiver* receiver);
    void UnRegisterReceiver(IStoreItemStateReceiver* receiver);
    bool IsItemPurchased(studio::MirraStoreID id);
    bool CanStartListening();
    bool IsListening() const { return _isListening; }
    // Every followed item against the store control, changes reported and stored.
    void Refresh();

    void Start() override;

protected:
    void AddListeners() override;
    void RemoveListeners() override;

private:
    StateReceiveInfo& GetInfo(studio::MirraStoreID id);
    void UpdateInfo(studio::MirraStoreID id, StateReceiveInfo& info);
    void Resolve();
    engine::Routine WaitForStore();
};

} // namespace game
