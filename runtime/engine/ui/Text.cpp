/*
 * Measures text without any font data, using fixed advances per character. Shape decodes the UTF-8
 * string, drops recognised tags and yields a flat list of glyphs, each with the size in force at
 * that point. MeasureWidth and MeasureHeight both walk that list, so they agree on tags and sizes,
 * and the preferred sizes call them with the label's own settings. Only the height takes wrapping
 * into account.
 */
#include "runtime/engine/ui/Text.h"

#include "runtime/engine/ui/RectTransform.h"

#include <algorithm>
#include <cstdint>
#include <string_view>

HF_REGISTER_COMPONENT(engine::Text)

namespace engine {

namespace {

// One measured glyph: its advance and the size it was set at; a '\n' or a space is marked.
struct Glyph {
    // A newline keeps an advance of zero but still carries its size, which gives a blank line its
    // height.
    float advance = 0.0f;
    float size = 0.0f;
    bool newline = false;
    bool space = false;
};

// Decodes one UTF-8 code point at `i` (advancing it); a broken byte counts as one character.
std::uint32_t NextCodePoint(std::string_view s, std::size_t& i) {
    const auto b0 = static_cast<unsigned char>(s[i]);
    // The lead byte tells how many continuation bytes follow. The caller must pass an index inside
    // the string.
    int extra = b0 >= 0xF0 ? 3 : b0 >= 0xE0 ? 2 : b0 >= 0xC0 ? 1 : 0;
    // ASCII returns here, and so does a sequence cut off by the end of the string, which consumes
    // one byte and never reads past the end.
    if (b0 < 0x80 || i + static_cast<std::size_t>(extra) >= s.size()) {
        ++i;
        return b0;
    }
    // The mask keeps the payload bits of the lead byte, and each later byte adds six. For E4 B8 AD
    // the value goes 0x4, 0x138, 0x4E2D.
    std::uint32_t cp = b0 & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) {
        cp = (cp << 6) | (static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]) & 0x3F);
    }
    i += static_cast<std::size_t>(extra) + 1;
    return cp;
}

// Length of a rich-text tag starting at `i` ("<b>", "</color>", "<size=30>"), 0 when none; sets
// `sizeChange` to the new size for <size=n> (-1 for </size>, 0 otherwise).
std::size_t TagAt(std::string_view s, std::size_t i, int& sizeChange) {
    // Cleared first, so each rejection below leaves no size change behind.
    sizeChange = 0;
    if (s[i] != '<') {
        return 0;
    }
    const auto close = s.find('>', i);
    if (close == std::string_view::npos) {
        return 0;
    }
    std::string_view body = s.substr(i + 1, close - i - 1);
    const bool closing = !body.empty() && body[0] == '/';
    if (closing) {
        body.remove_prefix(1);
    }
    const auto eq = body.find('=');
    const std::string_view name = body.substr(0, eq);
    static constexpr std::string_view kTags[] = {"b", "i", "color", "size", "material", "quad"};
    // The match is exact and case-sensitive. Anything else in angle brackets, such as "<u>" or
    // "<B>", is measured as ordinary text.
    if (std::find(std::begin(kTags), std::end(kTags), name) == std::end(kTags)) {
        return 0;
    }
    // Opening tags other than b and i need a value, so a bare "<color>" counts as text.
    if (!closing && name != "b" && name != "i" && eq == std::string_view::npos) {
        return 0;
    }
    if (closing && eq != std::string_view::npos) {
        return 0;
    }
    if (name == "size") {
        if (closing) {
            sizeChange = -1;
        } else {
            int n = 0;
            for (char c : body.substr(eq + 1)) {
                // Only plain digits are accepted; "<size=1.5>" is measured as text.
                if (c < '0' || c > '9') {
                    return 0;
                }
                n = n * 10 + (c - '0');
            }
            sizeChange = n;
        }
    }
    return close - i + 1;
}

std::vector<Glyph> Shape(const std::string& text, int fontSize, bool richText) {
    std::vector<Glyph> glyphs;
    // A stack of sizes with the label's own at the bottom. At font size 14, "a<size=30>b</size>c"
    // yields 14, 30, 14. The bottom entry is never popped, so a stray "</size>" is harmless and
    // back() stays valid.
    std::vector<float> sizes{static_cast<float>(fontSize)};
    const std::string_view s = text;
    std::size_t i = 0;
    while (i < s.size()) {
        if (richText) {
            int sizeChange = 0;
            if (const std::size_t tag = TagAt(s, i, sizeChange)) {
                if (sizeChange > 0) {
                    sizes.push_back(static_cast<float>(sizeChange));
                } else if (sizeChange < 0 && sizes.size() > 1) {
                    sizes.pop_back();
                }
                i += tag;
                continue;
            }
        }
        const std::uint32_t cp = NextCodePoint(s, i);
        Glyph g;
        g.size = sizes.back();
        if (cp == '\n') {
            g.newline = true;
        } else if (cp == '\r') {
            // Dropped entirely, so "\r\n" counts as a single line break.
            continue;
        } else {
            // At size 14 a Latin letter advances 7 and a CJK character 14.
            g.advance = (cp >= 0x2E80 ? 1.0f : 0.5f) * g.size;
            g.space = cp == ' ';
        }
        glyphs.push_back(g);
    }
    return glyphs;
}

} // namespace

Text::Text() {
    set_color(Color{50.0f / 255.0f, 50.0f / 255.0f, 50.0f / 255.0f, 1.0f});
}

float Text::MeasureWidth(const std::string& text, int fontSize, bool richText) {
    float widest = 0.0f;
    float line = 0.0f;
    for (const Glyph& g : Shape(text, fontSize, richText)) {
        if (g.newline) {
            widest = std::max(widest, line);
            line = 0.0f;
        } else {
            line += g.advance;
        }
    }
    // The last line has no newline to close it, so it is compared here.
    return std::max(widest, line);
}

float Text::MeasureHeight(const std::string& text, int fontSize, float lineSpacing, bool richText,
                          float wrapWidth) {
    // Wraps greedily in one pass, adding each line's height as it closes. With size 10, spacing 1
    // and a wrap width of 20, "ab cd" reaches 20 after "c"; "d" would make it 25, so "c" moves
    // down with it and the total is 20 for two lines.
    const std::vector<Glyph> glyphs = Shape(text, fontSize, richText);
    float total = 0.0f;
    float lineWidth = 0.0f;
    float lineSize = 0.0f;
    std::size_t lineStart = 0;
    std::size_t lastSpace = std::string::npos; // index of the last space on the current line
    auto endLine = [&](float sizeFallback) {
        // A line without glyphs has no size of its own and takes the fallback: that of its
        // newline, or the font size for the last line.
        total += (lineSize > 0.0f ? lineSize : sizeFallback) * lineSpacing;
        lineWidth = 0.0f;
        lineSize = 0.0f;
        lastSpace = std::string::npos;
    };
    for (std::size_t k = 0; k < glyphs.size(); ++k) {
        const Glyph& g = glyphs[k];
        if (g.newline) {
            endLine(g.size);
            lineStart = k + 1;
            continue;
        }
        // A space never causes a break, so trailing spaces may hang past the edge. Requiring k >
        // lineStart leaves at least one character on each line, even when the width is narrower
        // than that character.
        if (wrapWidth > 0.0f && lineWidth + g.advance > wrapWidth && k > lineStart && !g.space) {
            // Break after the last space when the line has one, else before this character.
            std::size_t restart = k;
            if (lastSpace != std::string::npos && lastSpace > lineStart) {
                restart = lastSpace + 1;
            }
            float carriedWidth = 0.0f;
            float carriedSize = 0.0f;
            float keptSize = 0.0f;
            // lineSize so far covers the whole line, including the word about to move. Both parts
            // are measured again so that a large carried word raises only the line it lands on.
            for (std::size_t j = lineStart; j < restart; ++j) {
                keptSize = std::max(keptSize, glyphs[j].size);
            }
            for (std::size_t j = restart; j < k; ++j) {
                carriedWidth += glyphs[j].advance;
                carriedSize = std::max(carriedSize, glyphs[j].size);
            }
            lineSize = keptSize;
            endLine(g.size);
            lineStart = restart;
            // endLine has just reset these, so the carried part must be restored after it. No
            // space needs restoring, because the carried part begins after the last one.
            lineWidth = carriedWidth;
            lineSize = carriedSize;
        }
        if (g.space) {
            lastSpace = k;
        }
        lineWidth += g.advance;
        lineSize = std::max(lineSize, g.size);
    }
    // Closes the line still open, which is why an empty text has one line and "a\n" has two.
    endLine(static_cast<float>(fontSize));
    return total;
}

float Text::preferredWidth() const {
    return MeasureWidth(text_, fontSize_, supportRichText_);
}

float Text::preferredHeight() const {
    // Zero turns wrapping off in MeasureHeight, and it stays so for Overflow or when there is no
    // rect.
    float wrap = 0.0f;
    if (horizontalOverflow_ == HorizontalWrapMode::Wrap) {
        if (const RectTransform* rt = rectTransform()) {
            wrap = rt->rect().width;
        }
    }
    return MeasureHeight(text_, fontSize_, lineSpacing_, supportRichText_, wrap);
}

} // namespace engine
