#pragma once
// LMKConfigRequester: the remote-configuration requester over the publisher SDK's configuration;
// the remote-configuration manager asks it for values. It becomes ready once, when the SDK's remote
// fetch has completed (at creation when it had already); a request waits for readiness and for the
// SDK's answer within its time-out of scaled game time and is answered exactly once, unless this
// object goes first. A process-wide component singleton; its requests run on its object.

#include "platform/ConfigResponse.h"
#include "runtime/base/Event.h"
#include "runtime/engine/routines/Routine.h"
#include "studio/core/singleton/MonoSingleton.h"
#include "studio/core/singleton/SingletonHandlers.h"

#include <functional>
#include <string>
#include <vector>

namespace platform {

class LMKConfigRequester : public studio::MonoDefaultSingleton<LMKConfigRequester>,
                           public studio::ISingletonCreateHandler {
    HF_COMPONENT(LMKConfigRequester, "platform::LMKConfigRequester")
public:
    static constexpr const char* TypeName = "LMKConfigRequester";
    LMKConfigRequester() = default;
    LMKConfigRequester(const LMKConfigRequester& other)
        : studio::MonoDefaultSingleton<LMKConfigRequester>(other) {}

    bool IsReady() const { return _isReady; }
    // A listener added after the readiness listening ended is answered at once; one added during it
    // is answered when it ends. Null is ignored.
    void AddOnReady(std::function<void(bool ready)> listener);
    // Answers Completed with the key's text, Failed with the SDK's message, or Cancelled with
    // "time out of {timeout}" when readiness or the answer did not come within the time-out.
    void RequestConfig(const std::string& key, ConfigSingleEndAction endAction, float timeout);

    void OnSingletonCreated() override;

private:
    void CompleteListening(bool ready);
    engine::Routine RequestRoutine(std::string key, ConfigSingleEndAction endAction, float timeout);

    bool _isReady = false;
    bool _isReadyListening = false;
    base::Subscription _fetchCompleted;
    std::vector<std::function<void(bool)>> _onReady;
};

} // namespace platform
