/*
 * Sets up an engine's modules in one call and keeps their shared state as an engine service. The
 * phase hooks step that state each frame: the delay clocks at the start of the frame, the tweens
 * in the animation phase. DelayClocks finds the same state through the current engine.
 */
#include "runtime/engine/bootstrap/RuntimeServices.h"

#include "runtime/async/MainThreadContext.h"
#include "runtime/async/SteppedDelayClock.h"
#include "runtime/engine/anim/AnimatorSystem.h"
#include "runtime/engine/app/ApplicationServices.h"
#include "runtime/engine/bundles/BundleSystem.h"
#include "runtime/engine/core/Engine.h"
#include "runtime/engine/physics/PhysicsSystem.h"
#include "runtime/engine/time/Time.h"
#include "runtime/engine/web/WebServices.h"
#include "runtime/tween/TweenManager.h"

namespace engine {

namespace {

// Per-engine state of the modules bound here; destroyed with the engine's services.
struct RuntimeState {
    tween::TweenManager tweens;
    async::SteppedDelayClock scaledClock;
    async::SteppedDelayClock realClock;
    std::shared_ptr<MainThreadQueue> context; // the engine's queue, in force while it is on top
    // Takes the queue off the main-thread context again; context is null if binding never got as
    // far as setting it.
    ~RuntimeState() {
        if (context) {
            async::MainThreadContext::Remove(context);
        }
    }
};

} // namespace

void BindRuntimeServices(Engine& engine) {
    // The state doubles as the mark of a bound engine. A second call must not add the hooks again,
    // or tweens would be updated twice per frame.
    if (engine.FindService<RuntimeState>() != nullptr) {
        return;
    }
    BindApplicationServices(engine);
    BindWebServices(engine);
    BindPhysics(engine);
    BindAnimation(engine);
    BindBundles(engine);
    RuntimeState& state = engine.Service<RuntimeState>();
    state.context = engine.MainThread();
    async::MainThreadContext::Push(state.context);
    state.tweens.MakeCurrent();
    engine.AddPhaseHook(Engine::Phase::FrameStart, [&state] {
        state.scaledClock.AdvanceTo(Time::time());
        state.realClock.AdvanceTo(Time::realtimeSinceStartup());
    });
    engine.AddPhaseHook(Engine::Phase::Animation,
                        [&state] { state.tweens.Update(Time::deltaTime(), Time::unscaledDeltaTime()); });
}

// Uses FindService, so asking for a clock does not create the state on an unbound engine.
async::SteppedDelayClock* DelayClocks::Scaled() {
    Engine* e = Engine::Current();
    RuntimeState* s = e ? e->FindService<RuntimeState>() : nullptr;
    return s ? &s->scaledClock : nullptr;
}

async::SteppedDelayClock* DelayClocks::Realtime() {
    Engine* e = Engine::Current();
    RuntimeState* s = e ? e->FindService<RuntimeState>() : nullptr;
    return s ? &s->realClock : nullptr;
}

} // namespace engine
