#pragma once
// CDPManagerDemo: a tester's look at the cross-device store's own events, without the game's
// record. While it lives it listens once to the store's updates and store changes: a store change
// is logged and asks by a native alert which version to use ("Remote" or "Local", answered to the
// store at once); an update is logged and shown as a native prompt naming the keys. Development
// builds only: in any other build it listens to nothing. Owned by the engine, on the debug layer's
// object.

#include "platform/publishing/LMKCrossDevicePersistency.h"
#include "runtime/base/Event.h"
#include "runtime/base/FreshOnCopy.h"
#include "runtime/engine/core/MonoBehaviour.h"

#include <string>
#include <vector>

namespace online {

// What a CDPManagerDemo holds once it runs; a clone of its template starts without it.
struct CDPManagerDemoHeld {
    bool _isListening = false;
    base::EventToken _updateToken = 0;
    base::EventToken _storeChangeToken = 0;
};

class CDPManagerDemo : public engine::MonoBehaviour,
                       private base::FreshOnCopyFields<CDPManagerDemoHeld> {
    HF_COMPONENT(CDPManagerDemo, "online::CDPManagerDemo")
public:
    CDPManagerDemo() = default;
    CDPManagerDemo(const CDPManagerDemo&) = default;

    void Start() override;
    void OnDestroy() override;

    // Answers the store which version wins: REMOTE for true, LOCAL for false.
    void SelectDataVersion(bool remote);

private:
    void OnCDPStoreChangeEvent(const std::vector<std::string>& keysChanged, platform::CDPReason reason);
    void OnCDPUpdateEvent(const std::vector<std::string>& keysChanged);

};

} // namespace online
