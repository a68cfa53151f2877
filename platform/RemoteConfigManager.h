#pragma once
// RemoteConfigManager: the remote-configuration service; it reads values through its requester,
// which the start-up stages set once. One instance per engine world; main thread only.

#include "platform/LMKConfigRequester.h"
#include "runtime/engine/core/Ref.h"
#include "studio/core/singleton/GeneralSingleton.h"

namespace platform {

class RemoteConfigManager : public studio::GeneralDefaultSingleton<RemoteConfigManager> {
public:
    void set_Requester(LMKConfigRequester* requester);
    LMKConfigRequester* Requester() const { return _requester.get(); }

private:
    engine::Ref<LMKConfigRequester> _requester;
};

} // namespace platform
