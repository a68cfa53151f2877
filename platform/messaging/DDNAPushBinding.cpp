/*
 * Reports whether notifications are enabled, asking the plug-in only on Android.
 */
#include "platform/messaging/DDNAPushBinding.h"

#include "platform/messaging/DDNAPushUtil.h"
#include "runtime/engine/app/Application.h"
#include "runtime/sdk/PushStatusSdk.h"

#include <exception>
#include <typeinfo>

namespace platform {

bool DDNAPushBinding::IsNotificationEnabled() {
    if (engine::Application::platform() != engine::RuntimePlatform::Android) {
        return true;
    }
    // A standard exception from the plug-in is logged with its type and counted as not enabled, so
    // a caller that only wants to log the state is not interrupted.
    try {
        return sdk::PushStatusSdk::Current().isNotificationEnabled();
    } catch (const std::exception& e) {
        DDNAPushUtil::LogWarning(std::string("DDNAPushBinding->IsNotificationEnabled: exception: [") +
                                 typeid(e).name() + "]" + e.what() + "\n");
        return false;
    }
}

} // namespace platform
