/*
 * Answers whether the internet is reachable, from a polled state, by a single request, or from the
 * device's own reachability. Init settles the address and time-out, then StartPolling launches
 * PollLoop, which writes its result into a PollState shared with the check; HasInternetConnection
 * reads that state without waiting. Address and time-out sit outside the instances, in
 * NetworkCheckWorld, and PollLoop reads them anew for each request, so a change takes effect
 * without a restart.
 */
#include "framework/net/NetworkCheck.h"

#include "framework/kernel/boot/BuildSettings.h"
#include "framework/kernel/boot/GameApplication.h"
#include "framework/services/GeneralDialogData.h"
#include "framework/services/KernelServices.h"
#include "runtime/engine/app/Application.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/Engine.h"
#include "runtime/engine/core/Random.h"
#include "runtime/engine/web/WebRequest.h"
#include "runtime/engine/web/WebRequestAsyncOperation.h"

namespace fw {

namespace {

struct NetworkCheckWorld {
    std::string url = NetworkCheck::kDefaultNetworkCheckUrl;
    int timeout = NetworkCheck::kDefaultRequestTimeout;
};

// The settings belong to the current engine. With no engine a static set stands in, and values set
// there are not carried over to an engine.
NetworkCheckWorld& World() {
    if (engine::Engine* e = engine::Engine::Current()) {
        return e->Service<NetworkCheckWorld>();
    }
    static NetworkCheckWorld fallback;
    return fallback;
}

// Takes its arguments by value, since the routine is still using them after the caller has
// returned.
engine::Routine CheckOnce(std::string url, std::function<void(bool)> callback) {
    if (!NetworkCheck::HasReachabilityAddress()) {
        if (callback) {
            callback(NetworkCheck::DeviceReachable());
        }
        co_return;
    }
    std::shared_ptr<engine::WebRequest> request = engine::WebRequest::Get(url);
    request->set_timeout(NetworkCheck::RequestTimeout());
    engine::AsyncOperationPtr wait = request->SendWebRequest();
    co_yield std::move(wait);
    if (callback) {
        // The error text alone decides, so an empty body without an error counts as connected
        // here, while PollLoop asks for at least one byte.
        callback(request->error().empty());
    }
}

std::string Prefixed(const std::string& message) {
    return std::string(NetworkCheck::Tag) + " " + message;
}

} // namespace

// Shared with the poll loop, which may outlive the check it serves: it stops once `stopped` is set.
struct NetworkCheck::PollState {
    bool running = false;
    bool stopped = false;
    // Starts false, so a first poll that fails is no change and dispatches nothing; a first
    // success does.
    bool isConnected = false;
    float checkDelayTime = 5.0f;
    std::shared_ptr<NetworkConnectionChangedSignal> signal;
};

NetworkCheck::NetworkCheck() : _state(std::make_shared<PollState>()) {}

NetworkCheck::~NetworkCheck() {
    // The loop owns a reference to the state too, so it can still read this flag after the check
    // is gone, and ends when it next tests it.
    _state->stopped = true;
}

const std::string& NetworkCheck::NetworkCheckUrl() {
    return World().url;
}

bool NetworkCheck::HasReachabilityAddress() {
    // Matches at position 0 only, so this is a prefix test: the default address still counts as
    // the placeholder after Init has appended "?bundleId=" to it.
    return NetworkCheckUrl().rfind(kDefaultNetworkCheckUrl, 0) != 0;
}

bool NetworkCheck::DeviceReachable() {
    return engine::Application::internetReachability() != engine::NetworkReachability::NotReachable;
}

void NetworkCheck::set_NetworkCheckUrl(std::string url) {
    World().url = std::move(url);
}

int NetworkCheck::RequestTimeout() {
    return World().timeout;
}

void NetworkCheck::set_RequestTimeout(int seconds) {
    if (seconds <= 0) {
        engine::Debug::LogError(Prefixed("The check time-out " + std::to_string(seconds) +
                                         " is no positive number of seconds; using " +
                                         std::to_string(kDefaultRequestTimeout)));
        seconds = kDefaultRequestTimeout;
    }
    World().timeout = seconds;
}

void NetworkCheck::Init() {
    const std::string configured =
        generalParameterConfigModel ? generalParameterConfigModel->GetString("NetworkCheckUrl", "") : std::string();
    if (!configured.empty()) {
        if (BuildSettings::IsDevelopmentBuild()) {
            engine::Debug::Log(Prefixed("Overriding default network check url with url: " + configured));
        }
        set_NetworkCheckUrl(configured);
    } else if (NetworkCheckUrl().find("?bundleId=") == std::string::npos) {
        // The address outlives this instance, so a later check finds "?bundleId=" already on the
        // default address and does not append it again.
        const char separator = NetworkCheckUrl().find('?') == std::string::npos ? '?' : '&';
        set_NetworkCheckUrl(NetworkCheckUrl() + separator + "bundleId=" +
                            engine::WebRequest::EscapeURL(engine::Application::identifier()));
    }
    // Testing the text first tells an unset parameter from a set one; when unset, a time-out
    // chosen earlier stays instead of falling back to 30.
    if (generalParameterConfigModel && !generalParameterConfigModel->GetString("NetworkCheckTimeout", "").empty()) {
        set_RequestTimeout(generalParameterConfigModel->GetInt("NetworkCheckTimeout", kDefaultRequestTimeout));
    }
    Init(nullptr);
}

void NetworkCheck::Init(ICoroutineFactory* factory) {
    StartPolling(factory);
}

bool NetworkCheck::IsRunningNetworkCheck() const {
    return _state->running;
}

void NetworkCheck::StartPolling(ICoroutineFactory* factory) {
    if (_state->running) {
        return;
    }
    if (!factory) {
        GameApplication* kernel = GameApplication::Instance();
        factory = kernel ? &kernel->CoroutineFactory() : nullptr;
    }
    if (!factory) {
        engine::Debug::LogWarning(Prefixed("No routine factory to poll the network on"));
        return;
    }
    // Set before the routine starts, so that a listener calling HasInternetConnection during the
    // loop's first step cannot start a second loop.
    _state->running = true;
    _state->signal = networkConnectionChangedSignal;
    // The routine captures the state and not this, because it may resume after the check has been
    // destroyed.
    std::shared_ptr<PollState> state = _state;
    factory->StartCoroutine([state] { return PollLoop(state); });
}

engine::Routine NetworkCheck::PollLoop(std::shared_ptr<PollState> state) {
    while (!state->stopped) {
        if (!HasReachabilityAddress()) {
            const bool reachable = DeviceReachable();
            if (reachable != state->isConnected) {
                state->isConnected = reachable;
                if (state->signal) {
                    state->signal->Dispatch(reachable);
                }
            }
            co_yield engine::WaitForSeconds{state->checkDelayTime};
            continue;
        }
        // Refers to the shared setting, which may be replaced during a wait; it is read only
        // before the yield, and url is a separate copy.
        const std::string& base = NetworkCheckUrl();
        const char separator = base.find('?') == std::string::npos ? '?' : '&';
        // An address ending in "?a=1" becomes "?a=1&p=57"; one without a query gets "?p=57".
        const std::string url = base + separator + "p=" + std::to_string(engine::Random::Range(1, 100000000));
        std::shared_ptr<engine::WebRequest> request = engine::WebRequest::Get(url);
        request->set_timeout(RequestTimeout());
        engine::AsyncOperationPtr wait = request->SendWebRequest();
        co_yield std::move(wait);
        // The check may have been destroyed while the request ran; its last result is then dropped
        // without a dispatch.
        if (state->stopped) {
            break;
        }
        const bool success = request->isDone() && request->downloadedBytes() > 0;
        if (success != state->isConnected) {
            state->isConnected = success;
            if (state->signal) {
                state->signal->Dispatch(success);
            }
        }
        co_yield engine::WaitForSeconds{state->checkDelayTime};
    }
    state->running = false;
}

bool NetworkCheck::HasInternetConnection() {
    // Asking for the kernel first spares tools without one the warning StartPolling would log on
    // each call.
    if (!_state->running && GameApplication::Instance()) {
        StartPolling(nullptr);
    }
    // The fake changes this answer alone: the loop goes on polling and dispatching the real state,
    // and CheckInternetConnectionAsync ignores the flag.
    if (BuildSettings::IsDevelopmentBuild() && _fakeNoNetworkConnection) {
        return false;
    }
    if (!_state->running) {
        return DeviceReachable();
    }
    return _state->isConnected;
}

void NetworkCheck::CheckInternetConnectionAsync(std::function<void(bool)> callback, ICoroutineFactory* factory) {
    if (!factory) {
        GameApplication* kernel = GameApplication::Instance();
        factory = kernel ? &kernel->CoroutineFactory() : nullptr;
    }
    if (!factory) {
        engine::Debug::LogWarning(Prefixed("No routine factory for the internet check"));
        // Here the callback runs before this method returns, unlike an answer that waits for a
        // request.
        if (callback) {
            callback(false);
        }
        return;
    }
    // The address is copied now, so a later change does not redirect this check, and without this
    // in the capture it can finish after the NetworkCheck is gone.
    factory->StartCoroutine(
        [url = NetworkCheckUrl(), callback = std::move(callback)] { return CheckOnce(url, callback); });
}

void NetworkCheck::SetFakeNoConnection(bool fake) {
    engine::Debug::Log(Prefixed(std::string("SetFakeNoConnection : ") + (fake ? "True" : "False")));
    if (!BuildSettings::IsDevelopmentBuild()) {
        engine::Debug::LogError("Faking no connection is only allowed in development builds");
        return;
    }
    _fakeNoNetworkConnection = fake;
}

void NetworkCheck::ShowNoConnectionPopup(const std::string& title, const std::string& message) {
    if (!generalDialogService) {
        engine::Debug::LogWarning(Prefixed("no dialog service to show \"" + message + "\""));
        return;
    }
    GeneralDialogData data;
    data.title = title;
    data.message = message;
    data.hasCloseButton = false;
    data.buttons.push_back(std::make_shared<BasicDialogButtonData>("OK"));
    generalDialogService->Show(data, true, false, false);
}

void NetworkCheck::ShowNoConnectionPopup() {
    ShowNoConnectionPopup("", "No internet Connection");
}

// Platforms other than Android all get the Game Center text, not just Apple's.
void NetworkCheck::ShowNoSocialServicePopup() {
    if (engine::Application::platform() == engine::RuntimePlatform::Android) {
        ShowNoConnectionPopup("Not Connected to Google Play", "Login to Google Play through device settings");
    } else {
        ShowNoConnectionPopup("Not connected to Game Center", "Login to Game Center through device settings");
    }
}

} // namespace fw
