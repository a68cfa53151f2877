#include "framework/kernel/injection/BaseContext.h"

#include "framework/kernel/injection/KernelSignals.h"
#include "framework/services/NullServices.h"
#include "platform/AnalyticsService.h"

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

GameContext::GameContext(engine::Object* root) : BaseContext(root) {
    StartStrange();
}

void GameContext::StartStrange() {
    auto& b = injectionBinder();
    // Life cycle: this context's own start and destruction signals.
    b.Bind<StartSignal>().ToSingleton();
    b.Bind<OnDestroySignal>().ToSingleton();
    // Services seen by every context. The social service and analytics get their game-side
    // implementations once those exist; until then the configured or null ones stay bound.
    if (b.GetBinding<platform::IAnalyticsService>() == nullptr) {
        b.ReBind<platform::IAnalyticsService>().To<platform::AnalyticsService>().ToSingleton().CrossContext();
    }
}

} // namespace fw
