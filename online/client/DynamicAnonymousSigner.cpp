#include "online/client/DynamicAnonymousSigner.h"

#include "online/client/BaaSManager.h"
#include "runtime/base/DateTime.h"
#include "runtime/base/Format.h"

namespace online {

std::string DynamicAnonymousSigner::DeviceId() const {
    // The 24-hour clock: with "hh" two sign-ins twelve hours apart would share one identity.
    return base::Format("{0}[{1}]", BaaSManager::Instance()->AnonymousDeviceId(),
                        base::DateTime::Now().ToString("yyyy-MM-dd-HH-mm-ss"));
}

} // namespace online
