#pragma once
// LMKConfigRequester: the remote-configuration requester over the publisher SDK's configuration;
// the remote-configuration manager asks it for values. It becomes ready once, when the SDK's remote
// fetch has completed (at creation when it had already), or, in the editor, after the simulated
// SDK's ready time (LMKConfigRequestSettings), whose values it then answers. A request waits for
// readiness and for the SDK's answer within its time-out and is answered exactly once, unless this
// object goes first. Time-outs and the simulated readiness count unscaled time: a paused game
// (time scale 0) still times out, a fast one (5) does not expire early. A process-wide component
// singleton; its requests run on its object.

#include "platform/messaging/IConfigRequester.h"
#include "runtime/base/Event.h"
#include "runtime/engine/routines/Routine.h"
#include "studio/core/singleton/MonoSingleton.h"
#include "studio/core/singleton/SingletonHandlers.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {

class LMKConfigRequester : public studio::MonoDefaultSingleton<LMKConfigRequester>,
                           public studio::ISingletonCreateHandler,
                           public IConfigRequester {
    HF_COMPONENT(LMKConfigRequester, "platform::LMKConfigRequester")
public:
    static constexpr const char* TypeName = "LMKConfigRequester";
    LMKConfigRequester() = default;
    LMKConfigRequester(const LMKConfigRequester& other)
        : studio::MonoDefaultSingleton<LMKConfigRequester>(other) {}

    bool IsReady() const override { return _isReady; }
    // A listener added after the readiness listening ended is answered at once; one added during it
    // is answered when it ends. Null is ignored.
    base::EventToken AddOnReady(ReadyListener listener) override;
    void RemoveOnReady(base::EventToken token) override;
    // Answers Completed with the key's text, Failed with the SDK's message, or Cancelled with
    // "time out of {timeout}" when readiness or the answer did not come within the time-out.
    void RequestConfig(const std::string& key, ConfigSingleEndAction endAction, float timeout) override;
    // Several keys: Completed with the keys that hold a non-empty value (a repeated key keeps its
    // last value), or Cancelled as above.
    void RequestConfig(const std::vector<std::string>& keys, ConfigMultiEndAction endAction,
                       float timeout) override;

    // Starts the readiness listening, once.
    void OnSingletonCreated() override;

private:
    void ListenReady();
    void ListenLMKReady(std::function<void(bool ready)> onEnd);
    void CompleteListening(bool ready);
    engine::Routine SimulateLMKReady(float seconds, std::function<void(bool ready)> onEnd);
    // Waits for readiness within the time-out, counting unscaled seconds; the time-out is tested
    // before readiness, so a time-out of 0 never waits. `elapsed` and `ready` belong to the caller,
    // which drives this routine step by step; `ready` ends true when readiness came in time.
    engine::Routine WaitForLMKReadyCoro(float timeout, float& elapsed, bool& ready);
    engine::Routine RequestLMKConfigCoro(std::string key, ConfigSingleEndAction endAction, float timeout);
    engine::Routine RequestLMKConfigCoro(std::vector<std::string> keys, ConfigMultiEndAction endAction,
                                         float timeout);
    ConfigMultiResponsePtr FetchLMKMultiResponse(const std::vector<std::string>& keys) const;
    std::string GetResponseValue(const std::string& key) const;

    bool _isReady = false;
    bool _isReadyListening = false;
    // Answers from the simulated SDK (the editor).
    bool _simulated = false;
    base::Subscription _fetchCompleted;
    base::Event<bool> _onReady;
};

} // namespace platform
