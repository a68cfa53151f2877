/*
 * Flattens a push payload into key-to-text pairs and hands them in one call to the
 * extra-information manager; an empty payload, or one that is no object, is refused with false.
 */
#include "platform/messaging/DDNAPushReceiver.h"

#include "platform/ExtraInfoManager.h"
#include "studio/core/logging/LogUtil.h"

namespace platform {

bool DDNAPushReceiver::ReceivePush(const json::Tree& payload) {
    if (!payload.is_object() || payload.empty()) {
        studio::LogUtil::Log("[MW Game]", studio::LogUtil::LogLevel::Warning, "DDNAPushReceiver->ReceivePush",
                             "empty payload");
        return false;
    }
    ExtraInfo info;
    for (auto it = payload.begin(); it != payload.end(); ++it) {
        // Null members are skipped; numbers and objects go on as JSON text, so 5 becomes "5".
        if (!it->is_null()) {
            info.emplace(it.key(), DDNAPushUtil::TextOf(*it));
        }
    }
    if (ExtraInfoManager* manager = ExtraInfoManager::Instance()) {
        manager->ReceiveInfo(info, SOURCE);
    }
    return true;
}

} // namespace platform
