/*
 * Writes a log line for each call and does nothing else with it.
 */
#include "platform/messaging/CloudMessagingDefaultBinding.h"

#include "runtime/engine/app/Application.h"

namespace platform {

using Level = studio::LogUtil::LogLevel;

void CloudMessagingDefaultBinding::Initialize() {
    CloudMessagingUtil::Log(Level::Info, "CloudMessagingDefaultBinding->Initialize",
                            std::string("on ") +
                                engine::RuntimePlatformName(engine::Application::platform()));
}

// The flag is not stored, so it makes no difference whether this is called before or after
// Initialize.
void CloudMessagingDefaultBinding::EnableDebugLog(bool enable) {
    CloudMessagingUtil::Log(Level::Info, "CloudMessagingDefaultBinding->EnableDebugLog",
                            std::string("enable: ") + (enable ? "True" : "False"));
}

} // namespace platform
