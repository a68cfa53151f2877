/*
 * Waits for the SDK's remote fetch and answers configuration requests, each run as a coroutine on
 * this component. Creation starts the listening, which ends in CompleteListening: the outcome goes
 * into _isReady and out to the listeners. A request first polls _isReady once a frame through
 * WaitForLMKReadyCoro and then gets its values. A single key is asked of the SDK asynchronously,
 * or read from the simulation in the editor, while several keys are read at once through
 * GetResponseValue.
 */
#include "platform/LMKConfigRequester.h"

#include "platform/LMKAnalytics.h"
#include "platform/messaging/LMKConfigMultiResponse.h"
#include "platform/messaging/LMKConfigRequestSettings.h"
#include "platform/messaging/LMKConfigSingleResponse.h"
#include "platform/messaging/RemoteConfigUtil.h"
#include "runtime/engine/app/Application.h"
#include "runtime/engine/time/Time.h"
#include "runtime/sdk/PublisherAnalyticsSdk.h"

#include <memory>

HF_REGISTER_COMPONENT(platform::LMKConfigRequester)

namespace platform {

namespace {

using LMKConfigRequesterLevel = RemoteConfigUtil::Level;

// The elapsed time of a waiting request: unscaled, so the game's time scale neither stops nor
// hurries the time-out.
float FrameSeconds() {
    return engine::Time::unscaledDeltaTime();
}

// The text names the request's whole time-out, not the part that was left. With 5 seconds, of
// which 3 went on readiness, an SDK that stays silent for the other 2 still yields the text for 5.
ConfigSingleResponsePtr Cancelled(float timeout) {
    return std::make_shared<LMKConfigSingleResponse>(
        ResultStatus::Cancelled, "time out of " + RemoteConfigUtil::SecondsText(timeout), std::nullopt);
}

} // namespace

void LMKConfigRequester::OnSingletonCreated() {
    ListenReady();
}

void LMKConfigRequester::ListenReady() {
    // A second listening is refused while one runs or while the fetch subscription is held, so
    // that subscription is not replaced under those who wait for it.
    if (_isReadyListening || _fetchCompleted.active()) {
        return;
    }
    // Set before the listening starts, because a fetch that is already complete calls back within
    // ListenLMKReady. CompleteListening drops calls made while this flag is false, so setting it
    // afterwards would lose the readiness.
    _isReadyListening = true;
    _simulated = engine::Application::isEditor();
    // The callback may run after this component is gone, so it looks the component up through the
    // reference and does nothing when that yields null.
    engine::Ref<LMKConfigRequester> self(this);
    ListenLMKReady([self](bool ready) {
        if (LMKConfigRequester* me = self.get()) {
            me->CompleteListening(ready);
        }
    });
}

void LMKConfigRequester::ListenLMKReady(std::function<void(bool ready)> onEnd) {
    const std::string key = "LMKConfigRequester->ListenLMKReady";
    // Tested before anything else, since a fetch that completed earlier has already raised its
    // event and a new subscriber would wait in vain. In the editor this also skips the simulated
    // delay, though the values still come from the simulation.
    if (LMKAnalytics::IsRemoteFetchComplete()) {
        RemoteConfigUtil::Log(LMKConfigRequesterLevel::Verbose, key, "already complete");
        onEnd(true);
        return;
    }
    if (_simulated) {
        const float seconds = LMKConfigRequestSettings::SimulationReadyTimeForRequest();
        StartCoroutine(SimulateLMKReady(seconds, std::move(onEnd)), "SimulateLMKReady");
        return;
    }
    RemoteConfigUtil::Log(LMKConfigRequesterLevel::Verbose, key, "listen fetch complete event");
    _fetchCompleted = LMKAnalytics::OnRemoteFetchCompletedEvent().SubscribeScoped(
        [key, onEnd = std::move(onEnd), fired = false](bool completed) mutable {
            // The SDK raises it once; a repeat must not settle readiness again.
            if (fired) {
                return;
            }
            fired = true;
            RemoteConfigUtil::Log(LMKConfigRequesterLevel::Verbose, key,
                                  std::string("listen fetch complete event end, completed: ") +
                                      (completed ? "True" : "False"));
            onEnd(completed);
        });
}

engine::Routine LMKConfigRequester::SimulateLMKReady(float seconds, std::function<void(bool ready)> onEnd) {
    const std::string key = "LMKConfigRequester->ListenLMKReady";
    RemoteConfigUtil::Log(LMKConfigRequesterLevel::Verbose, key, "simulate lmk ready, time: " + RemoteConfigUtil::SecondsText(seconds));
    float elapsed = 0.0f;
    // A time of 0 or less ends without waiting for a frame. With 0.1 seconds and frames of 0.04
    // the sums are 0.04, 0.08 and 0.12, so readiness comes after the third frame.
    while (elapsed < seconds) {
        co_yield nullptr;
        elapsed += FrameSeconds();
    }
    RemoteConfigUtil::Log(LMKConfigRequesterLevel::Verbose, key, "simulate lmk ready, end");
    onEnd(true);
}

void LMKConfigRequester::CompleteListening(bool ready) {
    if (!_isReadyListening) {
        return;
    }
    // Both flags are settled before the listeners run, so one that asks IsReady or starts a
    // request from within its call sees the outcome. A fetch that reports false ends the listening
    // too, but leaves _isReady false, and requests then run into their time-out.
    _isReadyListening = false;
    _isReady = ready;
    // A listener added while they are called is answered at once by AddOnReady, not here.
    _onReady.Invoke(ready);
}

base::EventToken LMKConfigRequester::AddOnReady(ReadyListener listener) {
    if (!listener) {
        return 0;
    }
    // The late listener is called before it is moved into the event; in the reverse order an empty
    // function would be called. It is subscribed all the same, so the caller gets a token for
    // RemoveOnReady.
    if (!_isReadyListening) {
        listener(_isReady);
    }
    return _onReady.Subscribe(std::move(listener));
}

void LMKConfigRequester::RemoveOnReady(base::EventToken token) {
    _onReady.Unsubscribe(token);
}

std::string LMKConfigRequester::GetResponseValue(const std::string& key) const {
    if (_simulated) {
        return LMKConfigRequestSettings::GetSimulationResponse(key);
    }
    // An exception counts as an absent key and becomes an empty text, so one unreadable key does
    // not cost a request for several keys its other values.
    try {
        return LMKAnalytics::GetStringValue(key);
    } catch (const std::exception& e) {
        RemoteConfigUtil::Log(LMKConfigRequesterLevel::Warning, "LMKConfigRequester->GetResponseValue",
                              key + " could not be read (" + e.what() + "); absent");
        return {};
    }
}

void LMKConfigRequester::RequestConfig(const std::string& key, ConfigSingleEndAction endAction, float timeout) {
    // The coroutine takes the key and the action by value, because it may run on for frames after
    // this call has returned; a reference parameter would then dangle.
    StartCoroutine(RequestLMKConfigCoro(key, std::move(endAction), timeout), "RequestLMKConfigCoro");
}

void LMKConfigRequester::RequestConfig(const std::vector<std::string>& keys, ConfigMultiEndAction endAction,
                                       float timeout) {
    StartCoroutine(RequestLMKConfigCoro(keys, std::move(endAction), timeout), "RequestLMKConfigCoro");
}

engine::Routine LMKConfigRequester::WaitForLMKReadyCoro(float timeout, float& elapsed, bool& ready) {
    const std::string key = "LMKConfigRequester->WaitForLMKReadyCoro";
    RemoteConfigUtil::Log(LMKConfigRequesterLevel::Verbose, key, "wait for lmk ready, time out: " + RemoteConfigUtil::SecondsText(timeout));
    elapsed = 0.0f;
    ready = false;
    // With a time-out of 1 second and frames of 0.4, readiness is looked at when 0, 0.4 and 0.8
    // have passed. If it comes during the third frame, the sum is already 1.2 and the request
    // counts as timed out.
    while (elapsed < timeout) {
        if (_isReady) {
            RemoteConfigUtil::Log(LMKConfigRequesterLevel::Verbose, key,
                                  "ready at time: " + RemoteConfigUtil::SecondsText(elapsed) + " < " +
                                      RemoteConfigUtil::SecondsText(timeout));
            ready = true;
            co_return;
        }
        co_yield nullptr;
        // The count stays in the caller's variable when this routine ends, and the single-key
        // request carries on from it.
        elapsed += FrameSeconds();
    }
    RemoteConfigUtil::Log(LMKConfigRequesterLevel::Warning, key,
                          "time out reached: " + RemoteConfigUtil::SecondsText(elapsed) +
                              " >= " + RemoteConfigUtil::SecondsText(timeout));
}

ConfigMultiResponsePtr LMKConfigRequester::FetchLMKMultiResponse(const std::vector<std::string>& keys) const {
    ConfigValues values;
    for (const std::string& key : keys) {
        const std::string value = GetResponseValue(key);
        RemoteConfigUtil::Log(LMKConfigRequesterLevel::Verbose, "LMKConfigRequester->FetchLMKMultiResponse", key + " - " + value);
        // An absent, an empty and an unreadable key all look the same here and are left out. The
        // response is Completed even when no key had a value, so callers must look for the key and
        // not rely on the status.
        if (!value.empty()) {
            values[key] = value;
        }
    }
    return std::make_shared<LMKConfigMultiResponse>(ResultStatus::Completed, "", std::move(values));
}

engine::Routine LMKConfigRequester::RequestLMKConfigCoro(std::vector<std::string> keys,
                                                         ConfigMultiEndAction endAction, float timeout) {
    float elapsed = 0.0f;
    bool ready = false;
    // Driven here rather than yielded, so that a ready requester answers within the request's call.
    engine::Routine wait = WaitForLMKReadyCoro(timeout, elapsed, ready);
    while (wait.MoveNext()) {
        co_yield nullptr;
    }
    // Once ready, several keys need no further waiting: they are read in this same step, so the
    // time-out bounds only the wait for readiness.
    const ConfigMultiResponsePtr response =
        ready ? FetchLMKMultiResponse(keys)
              : std::make_shared<LMKConfigMultiResponse>(
                    ResultStatus::Cancelled, "time out of " + RemoteConfigUtil::SecondsText(timeout), std::nullopt);
    if (endAction) {
        endAction(response);
    }
}

engine::Routine LMKConfigRequester::RequestLMKConfigCoro(std::string key, ConfigSingleEndAction endAction,
                                                         float timeout) {
    const std::string logKey = "LMKConfigRequester->RequestLMKConfigCoro";
    const std::string fetchKey = "LMKConfigRequester->FetchLMKSingleResponse";
    // Holding the action by reference works because it lives in this coroutine's frame and the
    // lambda is called only from within the routine.
    auto answer = [&endAction](const ConfigSingleResponsePtr& response) {
        if (endAction) {
            endAction(response);
        }
    };
    float elapsed = 0.0f;
    bool ready = false;
    engine::Routine wait = WaitForLMKReadyCoro(timeout, elapsed, ready);
    while (wait.MoveNext()) {
        co_yield nullptr;
    }
    if (!ready) {
        answer(Cancelled(timeout));
        co_return;
    }
    // The simulated values come from the settings, so this branch must end before the SDK is
    // asked. An empty value is still answered as Completed here, whereas the request for several
    // keys drops it.
    if (_simulated) {
        std::string value = GetResponseValue(key);
        RemoteConfigUtil::Log(LMKConfigRequesterLevel::Verbose, fetchKey, key + " - " + value);
        answer(std::make_shared<LMKConfigSingleResponse>(ResultStatus::Completed, "", std::move(value)));
        co_return;
    }
    // The SDK answers a value request later (or at once); the rest of the time-out bounds the wait.
    struct Pending {
        bool answered = false;
        bool abandoned = false;
        sdk::PublisherAnalyticsSdk::RemoteAnswer answer;
    };
    // Shared with the SDK's callback, which may run after this routine has timed out or been
    // destroyed; the callback's own share keeps the record alive for it to write to.
    auto pending = std::make_shared<Pending>();
    sdk::PublisherAnalyticsSdk::Current().RequestRemoteValue(
        key, [pending](const sdk::PublisherAnalyticsSdk::RemoteAnswer& remote) {
            // An answer after the time-out, or a second one, is dropped.
            if (!pending->abandoned && !pending->answered) {
                pending->answered = true;
                pending->answer = remote;
            }
        });
    // The elapsed time runs on from the readiness wait, so both waits share one time-out: with 5
    // seconds and 3 already spent, 2 remain. The answer is tested before the time, so one that
    // arrives in the very frame that passes the limit still counts. An answer given within the
    // request call skips the loop altogether.
    while (!pending->answered) {
        if (elapsed >= timeout) {
            pending->abandoned = true;
            RemoteConfigUtil::Log(LMKConfigRequesterLevel::Warning, logKey,
                                  "time out of " + RemoteConfigUtil::SecondsText(timeout) + " for " + key);
            answer(Cancelled(timeout));
            co_return;
        }
        co_yield nullptr;
        elapsed += FrameSeconds();
    }
    // The SDK's text has two roles: it is the message of a failed answer, which then has no data,
    // and the data of a completed one, whose message is empty.
    if (pending->answer.failed) {
        RemoteConfigUtil::Log(LMKConfigRequesterLevel::Warning, logKey, key + " failed: " + pending->answer.text);
        answer(std::make_shared<LMKConfigSingleResponse>(ResultStatus::Failed, pending->answer.text, std::nullopt));
    } else {
        RemoteConfigUtil::Log(LMKConfigRequesterLevel::Verbose, fetchKey, key + " - " + pending->answer.text);
        answer(std::make_shared<LMKConfigSingleResponse>(ResultStatus::Completed, "", pending->answer.text));
    }
}

} // namespace platform
