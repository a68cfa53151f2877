#pragma once
// What the localized views do with a looked-up value: an object with a text widget shows it as its
// text; an object with an image widget loads the picture resource whose path is the value and, when
// one exists, shows it (at its native size when asked). An empty value changes nothing, and a value
// that names no picture leaves the image as it was.

#include <string>
#include <vector>

namespace engine {
class GameObject;
}

namespace studio {

void SetLocalizedValue(engine::GameObject* target, const std::string& value, bool resetImageSize);

// The key used as a composite format with the localized texts of subKeys as its arguments; a key
// that is not a valid pattern (stray braces, too few sub-keys) is logged and shown as it is.
std::string FormatCombinedText(const std::string& pattern, const std::vector<std::string>& subKeys);

} // namespace studio
