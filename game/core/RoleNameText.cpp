/*
 * Builds a cleaned name in one pass over UTF-8 text: each position yields the byte length of an
 * accepted character, or 0 for a byte to drop. Clean does the walking, the trimming and the limit,
 * and the helpers decide what is accepted, one for ASCII and one for longer sequences. A malformed
 * byte is dropped and does not end the walk.
 */
#include "game/core/RoleNameText.h"

namespace game {

namespace {

bool RoleNameTextAllowedAscii(unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == ' ' ||
           c == '.' || c == '-' || c == '\'' || c == '_';
}

// The length of the well-formed UTF-8 sequence of a character from U+00C0 on (letters of other
// scripts) at i, or 0.
std::size_t RoleNameTextLetterSequence(std::string_view text, std::size_t i) {
    const auto lead = static_cast<unsigned char>(text[i]);
    std::size_t length = 0;
    if (lead >= 0xC3 && lead <= 0xDF) {
        length = 2; // from U+00C0; the symbols below are left out
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
    }
    // A sequence cut off by the end of the text counts as malformed, which also keeps the loop
    // below inside the text.
    if (length == 0 || i + length > text.size()) {
        return 0;
    }
    for (std::size_t k = 1; k < length; ++k) {
        if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) {
            return 0;
        }
    }
    return length;
}

} // namespace

std::string RoleNameText::Clean(std::string_view text) {
    std::string out;
    std::size_t characters = 0;
    bool pendingSpace = false;
    for (std::size_t i = 0; i < text.size() && characters < kMaxNameLength;) {
        const auto c = static_cast<unsigned char>(text[i]);
        std::size_t length = 0;
        if (c < 0x80) {
            length = RoleNameTextAllowedAscii(c) ? 1 : 0;
        } else {
            length = RoleNameTextLetterSequence(text, i);
        }
        if (length == 0) {
            // Only one byte is skipped; continuation bytes left behind, 0x80 to 0xBF, lie below
            // 0xC3 and drop out one by one.
            i += 1;
            continue;
        }
        if (c == ' ') {
            // A space is held back until another character follows, so none leads or ends the
            // name.
            pendingSpace = !out.empty();
            i += 1;
            continue;
        }
        if (pendingSpace) {
            // The space and the next character must both fit: after 19 characters the space would
            // be the 20th and end the name.
            if (characters + 1 >= kMaxNameLength) {
                break;
            }
            out.push_back(' ');
            ++characters;
            pendingSpace = false;
        }
        out.append(text.substr(i, length));
        ++characters;
        i += length;
    }
    return out;
}

} // namespace game
