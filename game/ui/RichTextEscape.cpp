/*
 * Works byte by byte, which suits UTF-8 because '<' never occurs inside a longer character.
 */
#include "game/ui/RichTextEscape.h"

namespace game {

std::string RichTextEscape::Escape(std::string_view text) {
    static constexpr std::string_view kZeroWidthSpace = "\xE2\x80\x8B";
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        out.push_back(c);
        if (c == '<') {
            out.append(kZeroWidthSpace);
        }
    }
    return out;
}

} // namespace game
