#include "platform/RemoteConfigManager.h"

#include "platform/LMKAnalytics.h"
#include "platform/publishing/LMKImpl.h"
#include "runtime/engine/time/Time.h"
#include "runtime/json/JsonMapper.h"
#include "runtime/sdk/NativeSdk.h"
#include "runtime/sdk/PublisherAnalyticsSdk.h"
#include "studio/core/logging/LogUtil.h"

#include <memory>

HF_REGISTER_COMPONENT(platform::LMKConfigRequester)

namespace platform {

namespace {

constexpr const char* kLogTag = "[MW Firebase/RemoteConfig]";
constexpr const char* kNoRequester = "requester NOT set";

void Log(studio::LogUtil::LogLevel level, const std::string& key, const std::string& message) {
    studio::LogUtil::Log(kLogTag, level, key, message);
}

// The shortest decimal form: 4, not 4.0.
std::string SecondsText(float seconds) {
    std::string text = std::to_string(seconds);
    text.erase(text.find_last_not_of('0') + 1);
    if (!text.empty() && text.back() == '.') {
        text.pop_back();
    }
    return text;
}

// The simulation the next requester takes (per engine world).
struct SimulationSetting {
    std::optional<LMKConfigSimulation> simulation;
};

// The elapsed time of a waiting request: unscaled, so the game's time scale neither stops nor
// hurries the time-out.
float FrameSeconds() {
    return engine::Time::unscaledDeltaTime();
}

} // namespace

std::string ConfigSingleResponse::ToString() const {
    return std::string("Status: ") + ResultStatusName(Status) + ", Message: " + Message + ", Data: " + Data;
}

std::string ConfigMultiResponse::DataJson() const {
    json::Tree tree = json::Tree::object();
    for (const auto& [key, value] : Data) {
        tree[key] = value;
    }
    return json::Dump(tree);
}

std::string ConfigMultiResponse::ToString() const {
    return std::string("Status: ") + ResultStatusName(Status) + ", Message: " + Message +
           ", Data: " + DataJson();
}

std::string LMKConfigSimulation::GetSimulationResponse(const std::string& key) const {
    for (const auto& response : simulationResponses) {
        if (response.key == key) {
            return response.value;
        }
    }
    return {};
}

void LMKConfigRequester::set_Simulation(std::optional<LMKConfigSimulation> simulation) {
    lmk::State<SimulationSetting>().simulation = std::move(simulation);
}

const char* ResultStatusName(ResultStatus status) {
    switch (status) {
    case ResultStatus::Completed:
        return "Completed";
    case ResultStatus::Failed:
        return "Failed";
    case ResultStatus::Cancelled:
        return "Cancelled";
    }
    return "Unknown";
}

// --- Requester ---

void LMKConfigRequester::OnSingletonCreated() {
    _isReadyListening = true;
    _simulation = lmk::State<SimulationSetting>().simulation;
    if (_simulation) {
        StartCoroutine(SimulateReady(_simulation->simulationReadyTime), "SimulateLMKReady");
        return;
    }
    if (LMKAnalytics::IsRemoteFetchComplete()) {
        Log(studio::LogUtil::LogLevel::Verbose, "LMKConfigRequester->ListenLMKReady", "already complete");
        CompleteListening(true);
        return;
    }
    Log(studio::LogUtil::LogLevel::Verbose, "LMKConfigRequester->ListenLMKReady",
        "listen fetch complete event");
    engine::Ref<LMKConfigRequester> self(this);
    _fetchCompleted = LMKAnalytics::OnRemoteFetchCompletedEvent().SubscribeScoped([self](bool completed) {
        if (LMKConfigRequester* me = self.get(); me && me->_isReadyListening) {
            Log(studio::LogUtil::LogLevel::Verbose, "LMKConfigRequester->ListenLMKReady",
                std::string("listen fetch complete event end, completed: ") + (completed ? "True" : "False"));
            me->CompleteListening(completed);
        }
    });
}

engine::Routine LMKConfigRequester::SimulateReady(float seconds) {
    Log(studio::LogUtil::LogLevel::Verbose, "LMKConfigRequester->ListenLMKReady",
        "simulate lmk ready, time: " + SecondsText(seconds));
    float elapsed = 0.0f;
    while (elapsed < seconds) {
        co_yield nullptr;
        elapsed += FrameSeconds();
    }
    Log(studio::LogUtil::LogLevel::Verbose, "LMKConfigRequester->ListenLMKReady", "simulate lmk ready, end");
    CompleteListening(true);
}

std::string LMKConfigRequester::ReadValue(const std::string& key) const {
    if (_simulation) {
        return _simulation->GetSimulationResponse(key);
    }
    try {
        return LMKAnalytics::GetStringValue(key);
    } catch (const std::exception& e) {
        Log(studio::LogUtil::LogLevel::Warning, "LMKConfigRequester->GetResponseValue",
            key + " could not be read (" + e.what() + "); absent");
        return {};
    }
}

void LMKConfigRequester::CompleteListening(bool ready) {
    _isReadyListening = false;
    _isReady = ready;
    // Listeners added while they are called wait for the next time; the list is the one at the end.
    const auto listeners = _onReady;
    for (const auto& listener : listeners) {
        listener(ready);
    }
}

void LMKConfigRequester::AddOnReady(std::function<void(bool ready)> listener) {
    if (!listener) {
        return;
    }
    if (!_isReadyListening) {
        listener(_isReady);
    }
    _onReady.push_back(std::move(listener));
}

void LMKConfigRequester::RequestConfig(const std::string& key, ConfigSingleEndAction endAction,
                                       float timeout) {
    StartCoroutine(RequestRoutine(key, std::move(endAction), timeout), "RequestLMKConfigCoro");
}

void LMKConfigRequester::RequestConfig(const std::vector<std::string>& keys, ConfigMultiEndAction endAction,
                                       float timeout) {
    StartCoroutine(MultiRequestRoutine(keys, std::move(endAction), timeout), "RequestLMKConfigCoro");
}

engine::Routine LMKConfigRequester::MultiRequestRoutine(std::vector<std::string> keys,
                                                        ConfigMultiEndAction endAction, float timeout) {
    const std::string waitKey = "LMKConfigRequester->WaitForLMKReadyCoro";
    Log(studio::LogUtil::LogLevel::Verbose, waitKey, "wait for lmk ready, time out: " + SecondsText(timeout));
    float elapsed = 0.0f;
    while (elapsed < timeout && !_isReady) {
        co_yield nullptr;
        elapsed += FrameSeconds();
    }
    ConfigMultiResponse response;
    if (elapsed >= timeout) {
        Log(studio::LogUtil::LogLevel::Warning, waitKey,
            "time out reached: " + SecondsText(elapsed) + " >= " + SecondsText(timeout));
        response.Status = ResultStatus::Cancelled;
        response.Message = "time out of " + SecondsText(timeout);
    } else {
        Log(studio::LogUtil::LogLevel::Verbose, waitKey,
            "ready at time: " + SecondsText(elapsed) + " < " + SecondsText(timeout));
        for (const std::string& key : keys) {
            const std::string value = ReadValue(key);
            Log(studio::LogUtil::LogLevel::Verbose, "LMKConfigRequester->FetchLMKMultiResponse",
                key + " - " + value);
            if (!value.empty()) {
                response.Data[key] = value;
            }
        }
    }
    if (endAction) {
        endAction(response);
    }
}

engine::Routine LMKConfigRequester::RequestRoutine(std::string key, ConfigSingleEndAction endAction,
                                                   float timeout) {
    const std::string logKey = "LMKConfigRequester->RequestLMKConfigCoro";
    auto cancel = [&] {
        Log(studio::LogUtil::LogLevel::Warning, logKey,
            "time out of " + SecondsText(timeout) + " for " + key);
        if (endAction) {
            endAction(
                ConfigSingleResponse{ResultStatus::Cancelled, "time out of " + SecondsText(timeout), ""});
        }
    };
    float elapsed = 0.0f;
    // The time-out is tested before readiness: a time-out of 0 answers Cancelled even when ready.
    while (true) {
        if (elapsed >= timeout) {
            cancel();
            co_return;
        }
        if (_isReady) {
            break;
        }
        co_yield nullptr;
        elapsed += FrameSeconds();
    }
    if (_simulation) {
        ConfigSingleResponse simulated;
        simulated.Data = _simulation->GetSimulationResponse(key);
        Log(studio::LogUtil::LogLevel::Verbose, "LMKConfigRequester->FetchLMKSingleResponse",
            key + " - " + simulated.Data);
        if (endAction) {
            endAction(simulated);
        }
        co_return;
    }
    struct Pending {
        bool answered = false;
        bool abandoned = false;
        sdk::PublisherAnalyticsSdk::RemoteAnswer answer;
    };
    auto pending = std::make_shared<Pending>();
    sdk::PublisherAnalyticsSdk::Current().RequestRemoteValue(
        key, [pending](const sdk::PublisherAnalyticsSdk::RemoteAnswer& answer) {
            // An answer after the time-out, or a second one, is dropped.
            if (!pending->abandoned && !pending->answered) {
                pending->answered = true;
                pending->answer = answer;
            }
        });
    while (!pending->answered) {
        if (elapsed >= timeout) {
            pending->abandoned = true;
            cancel();
            co_return;
        }
        co_yield nullptr;
        elapsed += FrameSeconds();
    }
    ConfigSingleResponse response;
    if (pending->answer.failed) {
        response.Status = ResultStatus::Failed;
        response.Message = pending->answer.text;
        Log(studio::LogUtil::LogLevel::Warning, logKey, key + " failed: " + response.Message);
    } else {
        response.Data = pending->answer.text;
        Log(studio::LogUtil::LogLevel::Verbose, "LMKConfigRequester->FetchLMKSingleResponse",
            key + " - " + response.Data);
    }
    if (endAction) {
        endAction(response);
    }
}

// --- Manager ---

void RemoteConfigManager::set_Requester(LMKConfigRequester* requester) {
    _requester = requester;
    sdk::NativeSdk::Current().Call("RemoteConfigManager", "set_Requester",
                                   requester ? LMKConfigRequester::TypeName : "null");
}

bool RemoteConfigManager::IsInitialized() const {
    return _requester.get() != nullptr && _requester->IsReady();
}

void RemoteConfigManager::Initialize(std::function<void(bool ready)> endAction) {
    LMKConfigRequester* requester = _requester.get();
    if (requester == nullptr) {
        Log(studio::LogUtil::LogLevel::Warning, "RemoteConfigManager->Initialize", kNoRequester);
        if (endAction) {
            endAction(false);
        }
        return;
    }
    Log(studio::LogUtil::LogLevel::Verbose, "RemoteConfigManager->Initialize", "listen ready");
    requester->AddOnReady([endAction = std::move(endAction)](bool ready) {
        Log(studio::LogUtil::LogLevel::Verbose, "RemoteConfigManager->Initialize",
            std::string("listen ready end, ready: ") + (ready ? "True" : "False"));
        if (endAction) {
            endAction(ready);
        }
    });
}

void RemoteConfigManager::RequestConfig(const std::string& key, ConfigSingleEndAction endAction,
                                        float timeout) {
    LMKConfigRequester* requester = _requester.get();
    if (requester == nullptr) {
        Log(studio::LogUtil::LogLevel::Warning, "RemoteConfigManager->RequestConfig", kNoRequester);
        if (endAction) {
            endAction(ConfigSingleResponse{ResultStatus::Failed, kNoRequester, ""});
        }
        return;
    }
    requester->RequestConfig(key, std::move(endAction), timeout);
}

void RemoteConfigManager::RequestConfig(const std::vector<std::string>& keys, ConfigMultiEndAction endAction,
                                        float timeout) {
    LMKConfigRequester* requester = _requester.get();
    if (requester == nullptr) {
        Log(studio::LogUtil::LogLevel::Warning, "RemoteConfigManager->RequestConfig", kNoRequester);
        if (endAction) {
            ConfigMultiResponse failed;
            failed.Status = ResultStatus::Failed;
            failed.Message = kNoRequester;
            endAction(failed);
        }
        return;
    }
    requester->RequestConfig(keys, std::move(endAction), timeout);
}

} // namespace platform
