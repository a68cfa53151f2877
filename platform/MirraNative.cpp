/*
 * Writes every message at error level, whatever its content.
 */
#include "platform/MirraNative.h"

#include "runtime/engine/core/Debug.h"

namespace platform {

void MirraNative::Log(std::string_view message) {
    engine::Debug::LogError(message);
}

} // namespace platform
