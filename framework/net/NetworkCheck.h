#pragma once
// Whether the device can reach the internet, as the framework services ask it without waiting, and
// the two dialogs that tell the player a connection or the games service is missing. Once started
// it polls the reachability address every 5 s for the life of the process (a fresh "p" parameter
// per poll so no cache answers) and announces every change of the answer with
// NetworkConnectionChangedSignal; a poll counts as a success when at least one byte came back. A
// poll or check has a time limit (the general parameter "NetworkCheckTimeout", seconds, 30 unless
// set); one that runs out counts as no connection.
// The same address serves the framework connection's own internet check. The debug panel's
// network switch fakes a missing connection in development builds. Bound as a cross-context
// singleton; the address is one per engine world.

#include "framework/core/debug/DebugHooks.h"
#include "framework/core/tasks/ICoroutineFactory.h"
#include "framework/data/GeneralParameterConfigModel.h"
#include "framework/services/KernelServices.h"
#include "runtime/inject/Injectable.h"
#include "runtime/inject/OptionalInject.h"
#include "runtime/inject/Signal.h"

#include <functional>
#include <memory>
#include <string>

namespace fw {

class NetworkConnectionChangedSignal : public inject::Signal<bool> {};

class NetworkCheck : public IDebugNetworkSwitch {
    HF_INJECTABLE(NetworkCheck);

public:
    static constexpr const char* Tag = "NetworkCheck";
    static constexpr const char* kDefaultNetworkCheckUrl = "https://connectivity.framework-server.invalid/ping";
    static constexpr int kDefaultRequestTimeout = 30;

    HF_INJECT(std::shared_ptr<NetworkConnectionChangedSignal>, networkConnectionChangedSignal);
    HF_INJECT(std::shared_ptr<IGeneralDialogService>, generalDialogService);
    // Null where the context binds no configuration models; then the default address is used.
    HF_INJECT_OPTIONAL(std::shared_ptr<GeneralParameterConfigModel>, generalParameterConfigModel);

    NetworkCheck();
    ~NetworkCheck() override;

    // Picks the address (the general parameter "NetworkCheckUrl", else the default with the
    // application's "?bundleId=") and starts the poll loop on the kernel's routine factory.
    void Init();
    HF_POST_CONSTRUCT(Init);
    // Starts the poll loop on that factory (once; later calls do nothing).
    void Init(ICoroutineFactory* factory);

    // The last polled state; false until the first poll succeeded and while a fake loss is on.
    // Starts the poll loop when none runs yet. Never waits. Without a poll loop (no kernel to run
    // it, as in tools) the device's reachability answers.
    bool HasInternetConnection();
    // One request now (without the random part), run on the factory (null: the kernel's); the
    // callback gets whether it ended without an error. Changes neither the polled state nor the
    // signal.
    void CheckInternetConnectionAsync(std::function<void(bool)> callback, ICoroutineFactory* factory = nullptr);
    // A dialog without close button: no title, "No internet Connection", one "OK" button.
    void ShowNoConnectionPopup();
    void ShowNoConnectionPopup(const std::string& title, const std::string& message);
    // The same dialog naming the platform's games service.
    void ShowNoSocialServicePopup();
    // Development builds only; elsewhere logs an error and keeps the flag.
    void SetFakeNoConnection(bool fake) override;
    bool FakeNoConnection() const override { return _fakeNoNetworkConnection; }
    bool IsFakingNoConnection() const { return _fakeNoNetworkConnection; }
    bool IsRunningNetworkCheck() const;

    // The address in use, one per engine world (the default until a check sets another).
    static const std::string& NetworkCheckUrl();
    // False while the address is still the built-in placeholder, which no deployment serves: the
    // polls and checks then take the device's reachability instead of asking a host that cannot
    // answer.
    static bool HasReachabilityAddress();
    static bool DeviceReachable();
    static void set_NetworkCheckUrl(std::string url);
    // Seconds a poll or check may take, one value per engine world.
    static int RequestTimeout();
    static void set_RequestTimeout(int seconds);

private:
    struct PollState;
    static engine::Routine PollLoop(std::shared_ptr<PollState> state);
    void StartPolling(ICoroutineFactory* factory);

    std::shared_ptr<PollState> _state;
    bool _fakeNoNetworkConnection = false;
};

} // namespace fw
