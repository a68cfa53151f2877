#pragma once
// RemoteConfigManager: the remote-configuration service; it forwards requests to its requester,
// which the start-up stages set once, and answers failures itself while none is set. It knows
// nothing of where values come from. One instance per engine world; main thread only.

#include "platform/messaging/IConfigRequester.h"
#include "runtime/engine/core/Ref.h"
#include "studio/core/singleton/GeneralSingleton.h"

#include <functional>
#include <string>
#include <vector>

namespace platform {

class RemoteConfigManager : public studio::GeneralDefaultSingleton<RemoteConfigManager> {
public:
    // The requester must be an engine component (held by Ref: a destroyed one reads as unset);
    // anything else is refused with an error. Null unsets.
    void set_Requester(IConfigRequester* requester);
    IConfigRequester* Requester() const { return _requester.get(); }

    // A requester is set and ready.
    bool IsInitialized() const;
    // Calls endAction once with the requester's readiness when it is known; false at once without
    // a requester.
    void Initialize(std::function<void(bool ready)> endAction);
    // One key with a time-out in seconds of unscaled time; without a requester the answer is Failed
    // with "requester NOT set" at once. A null endAction is allowed.
    void RequestConfig(const std::string& key, ConfigSingleEndAction endAction, float timeout);
    // Several keys; without a requester Failed with "requester NOT set" at once.
    void RequestConfig(const std::vector<std::string>& keys, ConfigMultiEndAction endAction, float timeout);

private:
    // Runs execAction on the requester, or logs methodKey's warning and runs failAction with the
    // error text when none is set.
    void ExecuteRequesterAction(const std::string& methodKey,
                                const std::function<void(IConfigRequester& requester)>& execAction,
                                const std::function<void(const std::string& error)>& failAction);

    engine::Ref<IConfigRequester> _requester;
};

} // namespace platform
