/*
 * Formats a float with fixed decimals through base::FormatSingle, falling back to fmt when that
 * returns no text.
 */
#include "runtime/engine/math/MathFormat.h"

#include "runtime/base/Number.h"

#include <fmt/format.h>

namespace engine::detail {

std::string FormatFixed(float value, int decimals) {
    base::Result<std::string> text = base::FormatSingle(value, "F" + std::to_string(decimals));
    if (text.ok()) {
        return text.value();
    }
    return fmt::format("{:.{}f}", value, decimals);
}

} // namespace engine::detail
