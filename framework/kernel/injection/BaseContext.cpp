#include "framework/kernel/injection/BaseContext.h"

#include "framework/kernel/injection/ICrossContextInjectionBinderExtensions.h"
#include "framework/kernel/injection/KernelSignals.h"
#include "framework/services/rateus/RateUsService.h"
#include "framework/services/social/SocialService.h"
#include "platform/AnalyticsService.h"
#include "platform/LpxSignals.h"
#include "studio/core/data/MirraGlobalRecordModel.h"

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
         Extensions::ReBind<platform::IAnalyticsService>(c.injectionBinder())
             .To<platform::AnalyticsService>()
             .ToSingleton()
             .CrossContext();
     }},
    {"Services", "IRateUsService -> RateUsService (shared)",
     [](GameContext& c) {
         c.injectionBinder().Bind<IRateUsService>().To<RateUsService>().ToSingleton().CrossContext();
     }},
    {"Services", "RequestGeneralLocalNotificationSignal (this context only)",
     &BindOwn<platform::RequestGeneralLocalNotificationSignal>},
    {"Services", "MirraGlobalRecordModel (this context only)", &BindOwn<studio::MirraGlobalRecordModel>},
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
