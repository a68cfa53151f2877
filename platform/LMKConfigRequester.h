#pragma once
// LMKConfigRequester: the remote-configuration requester over the publisher SDK's configuration;
// the remote-configuration manager asks it for values. It becomes ready once, when the SDK's remote
// fetch has completed (at creation when it had already), or, with the simulation set, after the
// simulation's ready time. A request waits for readiness and for the SDK's answer within its
// time-out and is answered exactly once, unless this object goes first. Time-outs and the simulated
// readiness count unscaled time: a paused game (time scale 0) still times out, a fast one (5) does
// not expire early. A process-wide component singleton; its requests run on its object.

#include "platform/ConfigResponse.h"
#include "runtime/base/Event.h"
#include "runtime/engine/routines/Routine.h"
#include "studio/core/singleton/MonoSingleton.h"
#include "studio/core/singleton/SingletonHandlers.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// The simulated publisher SDK: ready after simulationReadyTime seconds, answering from the
// responses (the first with an equal key; "" for a key it does not list).
struct LMKConfigSimulation {
    static constexpr float SIMULATION_READY_DEFAULT_TIME = 2.0f;
    struct SimulationResponse {
        std::string key;
        std::string value;
    };
    float simulationReadyTime = SIMULATION_READY_DEFAULT_TIME;
    std::vector<SimulationResponse> simulationResponses;

    std::string GetSimulationResponse(const std::string& key) const;
};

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
    // Several keys: Completed with the keys that hold a non-empty value (a repeated key keeps its
    // last value), or Cancelled as above.
    void RequestConfig(const std::vector<std::string>& keys, ConfigMultiEndAction endAction, float timeout);

    // The simulation a requester made from now on uses (none: the publisher SDK's answers).
    static void set_Simulation(std::optional<LMKConfigSimulation> simulation);

    void OnSingletonCreated() override;

private:
    void CompleteListening(bool ready);
    engine::Routine RequestRoutine(std::string key, ConfigSingleEndAction endAction, float timeout);
    engine::Routine MultiRequestRoutine(std::vector<std::string> keys, ConfigMultiEndAction endAction,
                                        float timeout);
    engine::Routine SimulateReady(float seconds);
    std::string ReadValue(const std::string& key) const;

    bool _isReady = false;
    bool _isReadyListening = false;
    base::Subscription _fetchCompleted;
    std::vector<std::function<void(bool)>> _onReady;
    std::optional<LMKConfigSimulation> _simulation;
};

} // namespace platform
