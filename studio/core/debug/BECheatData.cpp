/*
 * Joins both keys into one line of text, each passed through MaskSecret first.
 */
#include "studio/core/debug/BECheatData.h"

#include "runtime/engine/app/SystemInfo.h"

namespace studio {

std::string BECheatData::ToString() const {
    return "liveKey: " + engine::SystemInfo::MaskSecret(liveKey) +
           ", stagingKey: " + engine::SystemInfo::MaskSecret(stagingKey);
}

} // namespace studio
