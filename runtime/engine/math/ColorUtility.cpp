/*
 * Parses HTML colour notation and writes colours back as hex, going through Color32 bytes both
 * ways. Text without a leading '#' is looked up in the name table; the rest is decoded digit by
 * digit and then assembled into channels according to its length. The caller's colour is assigned
 * only once the whole text has been accepted.
 */
#include "runtime/engine/math/ColorUtility.h"

#include "runtime/engine/math/Color32.h"

#include <fmt/format.h>

#include <array>
#include <cstdint>
#include <optional>

namespace engine {

namespace {

// Packs red in the highest byte and alpha in the lowest, the order FromRgba unpacks.
struct NamedColor {
    std::string_view name;
    uint32_t rgba;
};

constexpr std::array<NamedColor, 22> kNamedColors = {{
    {"red", 0xff0000ff},       {"cyan", 0x00ffffff},    {"blue", 0x0000ffff},   {"darkblue", 0x0000a0ff},
    {"lightblue", 0xadd8e6ff}, {"purple", 0x800080ff},  {"yellow", 0xffff00ff}, {"lime", 0x00ff00ff},
    {"fuchsia", 0xff00ffff},   {"white", 0xffffffff},   {"silver", 0xc0c0c0ff}, {"grey", 0x808080ff},
    {"black", 0x000000ff},     {"orange", 0xffa500ff},  {"brown", 0xa52a2aff},  {"maroon", 0x800000ff},
    {"green", 0x008000ff},     {"olive", 0x808000ff},   {"navy", 0x000080ff},   {"teal", 0x008080ff},
    {"aqua", 0x00ffffff},      {"magenta", 0xff00ffff},
}};

std::optional<uint8_t> HexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return static_cast<uint8_t>(c - '0');
    }
    if (c >= 'a' && c <= 'f') {
        return static_cast<uint8_t>(c - 'a' + 10);
    }
    if (c >= 'A' && c <= 'F') {
        return static_cast<uint8_t>(c - 'A' + 10);
    }
    return std::nullopt;
}

// Folds ASCII letters only, so name matching doesn't depend on the locale.
char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (size_t i = 0; i < a.size(); ++i) {
        if (Lower(a[i]) != Lower(b[i])) {
            return false;
        }
    }
    return true;
}

// Each cast keeps the low eight bits: 0xffa500ff >> 16 is 0xffa5, which becomes green 0xa5.
Color FromRgba(uint32_t rgba) {
    return Color32(static_cast<uint8_t>(rgba >> 24), static_cast<uint8_t>(rgba >> 16),
                   static_cast<uint8_t>(rgba >> 8), static_cast<uint8_t>(rgba));
}

} // namespace

bool ColorUtility::TryParseHtmlString(std::string_view text, Color& color) {
    if (text.empty()) {
        return false;
    }
    if (text[0] != '#') {
        for (const NamedColor& named : kNamedColors) {
            if (EqualsIgnoreCase(named.name, text)) {
                color = FromRgba(named.rgba);
                return true;
            }
        }
        return false;
    }
    std::string_view hex = text.substr(1);
    std::array<uint8_t, 8> digits{};
    // Must come before the loop, which writes one entry of digits per character.
    if (hex.size() > digits.size()) {
        return false;
    }
    for (size_t i = 0; i < hex.size(); ++i) {
        std::optional<uint8_t> d = HexDigit(hex[i]);
        if (!d) {
            return false;
        }
        digits[i] = *d;
    }
    // Alpha starts at 255, so the forms with three or six digits come out opaque.
    std::array<uint8_t, 4> bytes{0, 0, 0, 255};
    size_t channels = 0;
    switch (hex.size()) {
    case 3:
    case 4: // one digit per channel, doubled: #f80 == #ff8800
        channels = hex.size();
        for (size_t i = 0; i < channels && i < bytes.size(); ++i) {
            // Multiplying by 17 repeats the hex digit: 8 * 17 is 136, or 0x88, and 15 * 17 is 255.
            bytes[i] = static_cast<uint8_t>(digits[i] * 17);
        }
        break;
    case 6:
    case 8:
        channels = hex.size() / 2;
        for (size_t i = 0; i < channels && i < bytes.size(); ++i) {
            bytes[i] = static_cast<uint8_t>(digits[2 * i] * 16 + digits[2 * i + 1]);
        }
        break;
    // A lone '#' and lengths 1, 2, 5 and 7 end here, even when all digits are valid.
    default:
        return false;
    }
    color = Color32(bytes[0], bytes[1], bytes[2], bytes[3]);
    return true;
}

// Alpha is dropped, and the conversion to bytes clamps, so an HDR channel of 2.0 is written as FF.
std::string ColorUtility::ToHtmlStringRGB(Color color) {
    Color32 c(color);
    return fmt::format("{:02X}{:02X}{:02X}", c.r, c.g, c.b);
}

std::string ColorUtility::ToHtmlStringRGBA(Color color) {
    Color32 c(color);
    return fmt::format("{:02X}{:02X}{:02X}{:02X}", c.r, c.g, c.b, c.a);
}

} // namespace engine
