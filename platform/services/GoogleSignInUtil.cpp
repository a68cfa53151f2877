/*
 * Masks ids for the log through the engine's own secret masking.
 */
#include "platform/services/GoogleSignInUtil.h"

#include "runtime/engine/app/SystemInfo.h"

namespace platform {

std::string GoogleSignInUtil::MaskId(const std::string& id) {
    return engine::SystemInfo::MaskSecret(id);
}

} // namespace platform
