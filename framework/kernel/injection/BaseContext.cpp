#include "framework/kernel/injection/BaseContext.h"

#include "framework/kernel/injection/GameContextExtensions.h"
#include "framework/kernel/injection/ICrossContextInjectionBinderExtensions.h"
#include "framework/kernel/injection/KernelSignals.h"
#include "framework/services/analytics/AnalyticsService.h"
#include "framework/services/platform/LpxSignals.h"
#include "framework/services/rateus/RateUsService.h"
#include "framework/services/social/SocialService.h"

namespace fw {

void BaseContext::SendStartSignal() {
    if (auto signal = injectionBinder().TryGetInstance<StartSignal>()) {
        signal->Dispatch();
    }
}

void BaseContext::SendOnDestroySignal() {
    if (auto signal = injectionBinder().TryGetInstance<OnDestroySignal>()) {
        signal->Dispatch();
    }
}

namespace {

using Extensions = ICrossContextInjectionBinderExtensions;

template <class K> void BindOwn(GameContext& c) {
    c.injectionBinder().Bind<K>().ToSingleton();
}

// The game context's bindings, in the order they are made: first its life cycle, then its
// services. Rows of types that do not exist yet are added at their place when they land.
const GameContextBinding kGameBindings[] = {
    // Life cycle: this context's own start and destruction signals; views of the game context
    // get these, so dispatching them runs none of the main context's commands.
    {"LifeCycle", "StartSignal (this context only)", &BindOwn<StartSignal>},
    {"LifeCycle", "OnDestroySignal (this context only)", &BindOwn<OnDestroySignal>},
    // The listener of this moment, shared: the framework reads the launch time through it (from
    // the studio; nothing without it).
    {"LifeCycle", "ILaunchTimeListener = the LaunchTimeListener instance (shared)",
     [](GameContext& c) { GameContextExtensions::Run(GameContext::kLaunchTimeListenerSlot, c); }},
    // Services, seen by every context.
    {"Services", "ISocialService -> SocialService (re-bound, shared)",
     [](GameContext& c) {
         Extensions::ReBind<ISocialService>(c.injectionBinder())
             .To<SocialService>()
             .ToSingleton()
             .CrossContext();
     }},
    {"Services", "IAnalyticsService -> AnalyticsService (re-bound, shared)",
     [](GameContext& c) {
         Extensions::ReBind<fw::IAnalyticsService>(c.injectionBinder())
             .To<fw::AnalyticsService>()
             .ToSingleton()
             .CrossContext();
     }},
    {"Services", "IRateUsService -> RateUsService (shared)",
     [](GameContext& c) {
         c.injectionBinder().Bind<IRateUsService>().To<RateUsService>().ToSingleton().CrossContext();
     }},
    // The game's type, bound by the game layer (GameContextExtensions); nothing without it.
    {"Services", "UpdateRvStatusSignal (this context only, from the game)",
     [](GameContext& c) { GameContextExtensions::Run(GameContext::kUpdateRvStatusSignalSlot, c); }},
    // The studio's types (every listener is a view of the game context); nothing without the studio.
    {"Services",
     "TapGestureSignal, DragGestureSignal, PinchGestureSignal, SwipeGestureSignal, "
     "TwoFingerDragGestureSignal, TwistGestureSignal, EnableFingerGestureSignal, DownEventSignal, "
     "UpEventSignal (this context only, from the studio)",
     [](GameContext& c) { GameContextExtensions::Run(GameContext::kFingerGestureSignalsSlot, c); }},
    {"Services", "RequestGeneralLocalNotificationSignal (this context only)",
     &BindOwn<fw::RequestGeneralLocalNotificationSignal>},
    {"Services", "MirraGlobalRecordModel (this context only, from the studio)",
     [](GameContext& c) { GameContextExtensions::Run(GameContext::kGlobalRecordModelSlot, c); }},
    // The game's choice of session-start command: the studio's variant, which shows the placement
    // only once gameplay has started. The signal is the main context's shared one.
    {"Services", "LpxSessionStartSignal -> MirraSessionStartCommand (from the studio)",
     [](GameContext& c) { GameContextExtensions::Run(GameContext::kSessionStartCommandSlot, c); }},
};

} // namespace

GameContext::GameContext(engine::Object* root) : BaseContext(root) {
    StartStrange();
}

void GameContext::StartStrange() {
    for (const GameContextBinding& row : kGameBindings) {
        row.bind(*this);
    }
}

std::span<const GameContextBinding> GameContext::Bindings() {
    return kGameBindings;
}

} // namespace fw
