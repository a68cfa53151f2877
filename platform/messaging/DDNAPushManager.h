#pragma once
// DDNAPushManager: the push service. It is started early, takes the push adapter once the game is
// initialised and then registers the device for push messages; the native side is the SDK
// stand-in, which journals each call. One instance per engine world; main thread only.

#include "platform/messaging/DDNAPushAdapter.h"
#include "runtime/engine/core/Ref.h"
#include "studio/core/singleton/GeneralSingleton.h"

namespace platform {

class DDNAPushManager : public studio::GeneralDefaultSingleton<DDNAPushManager> {
public:
    void Initialize();
    void set_Adapter(DDNAPushAdapter* adapter);
    DDNAPushAdapter* Adapter() const { return _adapter.get(); }
    // Registers the device once; later calls do nothing.
    void RegisterForPush();
    bool IsRegisteredForPush() const { return _registered; }

private:
    bool _registered = false;
    engine::Ref<DDNAPushAdapter> _adapter;
};

} // namespace platform
