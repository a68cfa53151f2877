/*
 * Measures text without a font: the UTF-8 string is split into code points and each adds a fixed
 * advance. CalcSize gives the unwrapped size, CalcHeight the height at a given width, and both
 * share the same advance and font size.
 */
#include "runtime/engine/render/GUIStyle.h"

#include <algorithm>
#include <vector>

namespace engine {

namespace {

// Code points of a UTF-8 text; a broken byte counts as one narrow character.
std::vector<char32_t> CodePoints(const std::string& text) {
    std::vector<char32_t> out;
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
        // A sequence cut off by the end of the text is read as a single byte, which keeps the loop
        // below within the string.
        if (extra > 0 && i + static_cast<std::size_t>(extra) >= text.size()) {
            extra = 0;
        }
        // The mask keeps the lead byte's payload bits, and each following byte adds six. E3 81 82
        // gives 3, then 0xC1, then 0x3042.
        char32_t cp = extra == 0 ? c : (c & (0x3F >> extra));
        for (int k = 1; k <= extra; ++k) {
            cp = (cp << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        }
        out.push_back(cp);
        i += static_cast<std::size_t>(extra) + 1;
    }
    return out;
}

float GUIStyleAdvance(char32_t cp, float size) {
    return cp >= 0x2E80 ? size : 0.5f * size;
}

} // namespace

Vector2 GUIStyle::CalcSize(const GUIContent& content) const {
    const float size = static_cast<float>(effectiveFontSize());
    float widest = 0.0f, line = 0.0f;
    int lines = 1;
    for (char32_t cp : CodePoints(content.text)) {
        if (cp == U'\n') {
            widest = std::max(widest, line);
            line = 0.0f;
            ++lines;
            continue;
        }
        line += GUIStyleAdvance(cp, size);
    }
    // The last line has no newline to close it, so it is compared here. At size 13, "ab\nabc"
    // measures 19.5 by 26 before padding.
    widest = std::max(widest, line);
    float w = widest, h = static_cast<float>(lines) * size;
    if (const Texture* image = content.image.get()) {
        w += static_cast<float>(image->width());
        h = std::max(h, static_cast<float>(image->height()));
    }
    w += static_cast<float>(padding.horizontal());
    h += static_cast<float>(padding.vertical());
    return {fixedWidth > 0.0f ? fixedWidth : w, fixedHeight > 0.0f ? fixedHeight : h};
}

float GUIStyle::CalcHeight(const GUIContent& content, float width) const {
    if (fixedHeight > 0.0f) {
        return fixedHeight;
    }
    const float size = static_cast<float>(effectiveFontSize());
    const float room = width - static_cast<float>(padding.horizontal());
    int lines = 1;
    float line = 0.0f, word = 0.0f;
    for (char32_t cp : CodePoints(content.text)) {
        if (cp == U'\n') {
            ++lines;
            line = word = 0.0f;
            continue;
        }
        const float a = GUIStyleAdvance(cp, size);
        if (cp == U' ') {
            word = 0.0f;
        } else {
            word += a;
        }
        line += a;
        // Spaces may hang past the edge. On overflow the current word moves down whole if it fits,
        // otherwise the break falls before this character. With size 10 and room 20, "ab cd"
        // reaches 25 at d, so "cd" starts line two at width 10.
        if (wordWrap && room > 0.0f && line > room && cp != U' ') {
            ++lines;
            line = word <= room ? word : a;
            word = line;
        }
    }
    return static_cast<float>(lines) * size + static_cast<float>(padding.vertical());
}

} // namespace engine
