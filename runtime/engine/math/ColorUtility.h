#pragma once
// ColorUtility: colours to and from HTML notation, as design tables and config texts write them.
// Parsing is strict: a bad text is answered with false and never throws. A static class.

#include "runtime/engine/math/Color.h"

#include <string>
#include <string_view>

namespace engine {

class ColorUtility {
public:
    // Accepts "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" (hex digits of either case; alpha defaults to
    // opaque) and the named colours red, cyan, blue, darkblue, lightblue, purple, yellow, lime,
    // fuchsia, white, silver, grey, black, orange, brown, maroon, green, olive, navy, teal, aqua and
    // magenta (any case). On failure returns false and leaves `color` unchanged.
    static bool TryParseHtmlString(std::string_view htmlString, Color& color);
    // "RRGGBB" / "RRGGBBAA", upper-case hex without '#', from the colour's bytes.
    static std::string ToHtmlStringRGB(Color color);
    static std::string ToHtmlStringRGBA(Color color);
};

} // namespace engine
