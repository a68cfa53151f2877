/*
 * Compares the store control's ownership with each followed item's last known state, tells the
 * receivers about a difference and writes the new state to the global record. An item gets its
 * entry the first time a receiver names it, and the entry stays after its receivers leave. Until
 * listening starts, through the polling coroutine or the update signal, an entry holds just what
 * was stored.
 */
#include "game/store/core/StoreItemStateListener.h"

#include "game/store/core/MirraStoreControl.h"
#include "runtime/engine/core/ComponentType.h"
#include "studio/core/data/MirraGlobalRecordModel.h"
#include "studio/core/modules/MirraRoot.h"
#include "studio/core/store/MirraStoreUpdateStateSignal.h"

HF_REGISTER_COMPONENT(game::StoreItemStateListener)

namespace game {

void StoreItemStateListener::Resolve() {
    if (!StoreUpdateStateSignal) {
        StoreUpdateStateSignal = studio::MirraRoot::TryGetInstance<studio::MirraStoreUpdateStateSignal>();
    }
    if (!GlobalRecordModel) {
        GlobalRecordModel = studio::MirraRoot::TryGetInstance<studio::MirraGlobalRecordModel>();
    }
}

void StoreItemStateListener::Start() {
    fw::GameView::Start();
    Resolve();
    if (!_updateListener) {
        AddListeners(); // not registered with a context (tools, tests)
    }
    StartCoroutine(WaitForStore(), "WaitForStore");
}

// Polls because the control may not exist or be initialised when the component starts. If the
// update signal came first, listening is already on and the refresh is not repeated.
engine::Routine StoreItemStateListener::WaitForStore() {
    while (!CanStartListening()) {
        co_yield nullptr;
    }
    if (!_isListening) {
        _isListening = true;
        Refresh();
    }
}

void StoreItemStateListener::AddListeners() {
    Resolve();
    if (StoreUpdateStateSignal && _updateListener == 0) {
        // The handler goes through a Ref and does nothing once the component is gone.
        engine::Ref<StoreItemStateListener> self(this);
        _updateListener = StoreUpdateStateSignal->AddListener([self] {
            if (StoreItemStateListener* listener = self.get()) {
                listener->_isListening = true;
                listener->Refresh();
            }
        });
    }
}

void StoreItemStateListener::RemoveListeners() {
    if (StoreUpdateStateSignal && _updateListener != 0) {
        StoreUpdateStateSignal->RemoveListener(_updateListener);
    }
    _updateListener = 0;
}

bool StoreItemStateListener::IsItemPurchased(studio::MirraStoreID id) {
    MirraStoreControl* control = MirraStoreControl::Instance();
    return control != nullptr && control->IsPurchased(id);
}

bool StoreItemStateListener::CanStartListening() {
    MirraStoreControl* control = MirraStoreControl::Instance();
    return control != nullptr && control->IsInitialised();
}

void StoreItemStateListener::RegisterReceiver(IStoreItemStateReceiver* receiver) {
    if (receiver == nullptr) {
        return;
    }
    StateReceiveInfo& info = GetInfo(receiver->ListeningId());
    // insert reports false for a receiver already in the set, so a repeated call sends no second
    // initial state.
    if (info.Receivers.insert(receiver).second) {
        receiver->ReceiveInitialState(info.ItemState);
    }
}

void StoreItemStateListener::UnRegisterReceiver(IStoreItemStateReceiver* receiver) {
    if (receiver == nullptr) {
        return;
    }
    GetInfo(receiver->ListeningId()).Receivers.erase(receiver);
}

StoreItemStateListener::StateReceiveInfo& StoreItemStateListener::GetInfo(studio::MirraStoreID id) {
    auto found = _stateReceiveInfos.find(id);
    if (found != _stateReceiveInfos.end()) {
        return found->second;
    }
    Resolve();
    StateReceiveInfo info;
    if (GlobalRecordModel) {
        // A stored number outside 0 to 2, such as 3, is ignored and the item starts as
        // Unauthorized.
        const int stored = GlobalRecordModel->GetInt(STATE_KEY_PREFIX + studio::ToString(id));
        if (stored >= 0 && stored <= static_cast<int>(StoreItemState::Revoked)) {
            info.ItemState = static_cast<StoreItemState>(stored);
        }
    }
    StateReceiveInfo& added = _stateReceiveInfos.emplace(id, std::move(info)).first->second;
    // The new entry has no receivers yet, so a difference found here is stored without a report
    // and reaches the first receiver as its initial state.
    if (_isListening) {
        UpdateInfo(id, added);
    }
    return added;
}

void StoreItemStateListener::UpdateInfo(studio::MirraStoreID id, StateReceiveInfo& info) {
    const bool owned = IsItemPurchased(id);
    const StoreItemState old = info.ItemState;
    StoreItemState next = old;
    // Ownership once seen is not forgotten: 1 without ownership becomes 2, 2 with ownership
    // returns to 1, and 0 or 2 without ownership stays as it is.
    if (old == StoreItemState::Authorized) {
        next = owned ? StoreItemState::Authorized : StoreItemState::Revoked;
    } else if (owned) {
        next = StoreItemState::Authorized;
    }
    if (next == old) {
        return;
    }
    // Loops over a copy, since a receiver may unregister inside the callback and erasing it from
    // the live set would invalidate the iterator.
    const std::set<IStoreItemStateReceiver*> receivers = info.Receivers;
    for (IStoreItemStateReceiver* receiver : receivers) {
        receiver->ReceiveStateChange(old, next);
    }
    info.ItemState = next;
    Resolve();
    if (GlobalRecordModel) {
        GlobalRecordModel->SetData(STATE_KEY_PREFIX + studio::ToString(id), static_cast<int>(next));
    }
}

void StoreItemStateListener::Refresh() {
    for (auto& [id, info] : _stateReceiveInfos) {
        UpdateInfo(id, info);
    }
}

} // namespace game
