#include "framework/services/store/BillingReadyCommand.h"

#include "framework/kernel/boot/BuildSettings.h"
#include "runtime/engine/app/Application.h"
#include "runtime/engine/core/Debug.h"

namespace fw {

void BillingReadyCommand::Execute() {
    const bool debug = BuildSettings::IsDevelopmentBuild();
    if (debug) {
        engine::Debug::Log("BillingReadyCommand.Execute");
    }
    if (engine::Application::platform() != engine::RuntimePlatform::Android) {
        return;
    }
    if (debug) {
        engine::Debug::Log(
            "BillingReadyCommand - Android platform detected, automatically restoring purchases.");
    }
    billingService->RestorePurchases();
}

} // namespace fw
