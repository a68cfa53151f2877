/*
 * Looks for the coupon key in the extra information and passes it to the provided receiver,
 * logging it only in masked form.
 */
#include "platform/messaging/CouponInfoHandler.h"

#include "runtime/base/Provided.h"
#include "runtime/engine/app/SystemInfo.h"
#include "studio/core/logging/LogUtil.h"

namespace platform {

bool CouponInfoHandler::HandleInfo(const ExtraInfo& info, const std::string& source) {
    // Only the presence of the key is tested; an empty value is passed on too.
    auto it = info.find(KEY_COUPON);
    if (it == info.end()) {
        return false;
    }
    const std::string& key = it->second;
    // Coupon codes are secrets of a kind: the log shows only their ends.
    const std::string shown = engine::SystemInfo::MaskSecret(key);
    studio::LogUtil::Log("[MW Game]", studio::LogUtil::LogLevel::Info, "CouponInfoHandler->HandleInfo",
                         " receive coupon key: " + shown);
    if (ICouponReceiver* receiver = base::Provided<ICouponReceiver>::Get()) {
        receiver->ShowCoupon(key, source);
    } else {
        studio::LogUtil::Log("[MW Game]", studio::LogUtil::LogLevel::Warning, "CouponInfoHandler->HandleInfo",
                             " no coupon receiver: coupon " + shown + " dropped");
    }
    // True even without a receiver: it says that the key was found, not that the coupon was shown.
    return true;
}

} // namespace platform
