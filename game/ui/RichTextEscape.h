#pragma once
// RichTextEscape: makes text the player typed (rider and horse names) safe to show in a rich-text
// label: every '<' is followed by a zero-width space, so no part of the name is read as a tag
// (colour, size, quad) while it still reads the same. Stateless.

#include <string>
#include <string_view>

namespace game {

class RichTextEscape {
public:
    static std::string Escape(std::string_view text);
};

} // namespace game
