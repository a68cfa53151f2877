/*
 * Contributes the gesture signal bindings to the game context. The registrar is a namespace-scope
 * constant, so it is constructed during static initialisation and no function here has to be
 * called for it.
 */
#include "studio/ui/MirraFingerGestureSignals.h"

#include "framework/kernel/injection/BaseContext.h"
#include "framework/kernel/injection/GameContextExtensions.h"

namespace studio {

namespace {

// The game context binds the nine signals at its slot, in this order.
const fw::GameContextExtensions::Registrar kFingerGestureSignals{
    fw::GameContext::kFingerGestureSignalsSlot, [](fw::GameContext& c) {
        // Singletons are needed because the dispatching controller and the listeners must receive
        // the same signal object; with separate instances a dispatch would reach nobody.
        auto& binder = c.injectionBinder();
        binder.Bind<TapGestureSignal>().ToSingleton();
        binder.Bind<DragGestureSignal>().ToSingleton();
        binder.Bind<PinchGestureSignal>().ToSingleton();
        binder.Bind<SwipeGestureSignal>().ToSingleton();
        binder.Bind<TwoFingerDragGestureSignal>().ToSingleton();
        binder.Bind<TwistGestureSignal>().ToSingleton();
        binder.Bind<EnableFingerGestureSignal>().ToSingleton();
        binder.Bind<DownEventSignal>().ToSingleton();
        binder.Bind<UpEventSignal>().ToSingleton();
    }};

} // namespace

} // namespace studio
