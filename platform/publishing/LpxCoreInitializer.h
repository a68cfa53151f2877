#pragma once
// LpxCoreInitializer: sets the publisher SDK up as a step of the start chain. Init subscribes to
// the first scene's load and to the SDK's new sessions (each dispatches LpxSessionStartSignal),
// starts the bridge (LMKCore::Setup) unless the process is a desktop player build, and resolves its
// one promise before returning, so the chain goes on in the same frame. A second Init returns the
// same resolved promise and starts nothing. A single instance made by the injection context.

#include "framework/kernel/injection/KernelSignals.h"
#include "framework/services/platform/PlatformServices.h"
#include "runtime/base/Event.h"
#include "runtime/inject/Injectable.h"

#include <memory>

namespace platform {

class LpxCoreInitializer : public fw::ILpxCoreInitializer {
    HF_INJECTABLE(LpxCoreInitializer);

public:
    HF_INJECT(std::shared_ptr<fw::LpxSessionStartSignal>, lpxSessionStartSignal);
    HF_INJECT(std::shared_ptr<fw::LpxRestartAppSignal>, lpxRestartAppSignal);
    HF_INJECT(std::shared_ptr<fw::FirstSceneLoadedSignal>, firstSceneLoadedSignal);

    async::Promise<> Init() override;
    bool FirstSceneLoaded() const { return *_firstSceneLoaded; }
    // A macOS or Windows player: the SDK is not started there.
    static bool IsDesktopBuild();

private:
    async::Promise<> _initialised;
    bool _started = false;
    // Shared with the scene listener, which may outlive this object.
    std::shared_ptr<bool> _firstSceneLoaded = std::make_shared<bool>(false);
    base::Subscription _newSession;
};

} // namespace platform
