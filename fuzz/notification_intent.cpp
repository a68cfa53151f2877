// Feeds arbitrary bytes to the reader of a tapped notification's intent data (the parameter form it
// was scheduled with). Whatever it reads must survive being written back to that form and read
// again with the same fire rule and extras.

#include "platform/notifications/NotificationAndroidPlatform.h"
#include "platform/notifications/NotificationFactory.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    sdk::MobileNotificationsSdk::Intent intent;
    intent.id = 7;
    intent.channel = "General";
    intent.intentData.assign(reinterpret_cast<const char*>(data), size);
    const platform::Notification read = platform::NotificationAndroidPlatform::FromPlatformNotification(intent);
    if (read.Id != 7) {
        std::abort();
    }
    const auto request = platform::NotificationAndroidPlatform::ToPlatformNotification(read, base::DateTime::Now());
    intent.intentData = request.intentData;
    const platform::Notification again = platform::NotificationAndroidPlatform::FromPlatformNotification(intent);
    if ((read.FireInfo == nullptr) != (again.FireInfo == nullptr) || read.ExtraInfo != again.ExtraInfo ||
        (read.FireInfo && read.FireInfo->FireType() != again.FireInfo->FireType())) {
        std::abort();
    }
    return 0;
}
