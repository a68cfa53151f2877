/*
 * Runs the SDK start once, with its listeners attached first. Neither callback holds a pointer to
 * this object: one shares the scene flag, the other has a weak reference to the signal.
 */
#include "platform/publishing/LpxCoreInitializer.h"

#include "platform/LMKCore.h"
#include "runtime/engine/app/Application.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/inject/TypeRegistry.h"

HF_REGISTER_BINDING_TYPE(fw::ILpxCoreInitializer, platform::LpxCoreInitializer, "ILpxCoreInitializer",
                         "LpxCoreInitializer");

namespace platform {

bool LpxCoreInitializer::IsDesktopBuild() {
    const auto platform = engine::Application::platform();
    return platform == engine::RuntimePlatform::OSXPlayer ||
           platform == engine::RuntimePlatform::WindowsPlayer;
}

async::Promise<> LpxCoreInitializer::Init() {
    if (_started) {
        return _initialised;
    }
    // Set before any work, so an Init call made from inside this one takes the early return and
    // starts nothing twice.
    _started = true;
    if (firstSceneLoadedSignal) {
        firstSceneLoadedSignal->AddOnce([loaded = _firstSceneLoaded](std::string) { *loaded = true; });
    }
    std::weak_ptr<fw::LpxSessionStartSignal> sessionStart = lpxSessionStartSignal;
    // Subscribed ahead of Setup so that a session announced during Setup is heard too. The weak
    // pointer keeps the callback from prolonging the signal's life.
    _newSession = LMKCore::OnNewLMKSessionEvent().SubscribeScoped([sessionStart] {
        engine::Debug::Log("LpxCoreInitialzer : LPX is Ready - attempting to display session start");
        if (auto signal = sessionStart.lock()) {
            signal->Dispatch();
        }
    });
    if (!IsDesktopBuild()) {
        engine::Debug::Log("--------- Initializing LPX Core");
        LMKCore::Setup();
    }
    _initialised.Resolve();
    return _initialised;
}

} // namespace platform
