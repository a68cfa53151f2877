#pragma once
// MirraLanguage: the languages the game can show, stored in the preferences by name exactly as
// spelled here ("Russia", "Italien"). MirraOptionalLanguage is an optional language field.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace studio {

enum class MirraLanguage : std::int32_t {
    English = 0,
    ChineseSimplified = 1,
    Japanese = 2,
    Korean = 3,
    ChineseTraditional = 4,
    Russia = 5,
    French = 6,
    Italien = 7,
    German = 8,
    Spanish = 9,
    Portuguese = 10,
};

// The enumeration's name; the number for a value outside it.
std::string ToString(MirraLanguage language);
// The value of a name; none for a text that names no value.
std::optional<MirraLanguage> ParseMirraLanguage(std::string_view name);

// Like the studio's optional values: a value and whether it is in use.
class MirraOptionalLanguage {
public:
    MirraOptionalLanguage() = default;
    explicit MirraOptionalLanguage(MirraLanguage language) : inUse(true), value(language) {}

    bool InUse() const { return inUse; }
    // The language while in use, else English.
    MirraLanguage Value() const { return inUse ? value : MirraLanguage::English; }
    bool operator==(const MirraOptionalLanguage& other) const {
        return inUse == other.inUse && (!inUse || value == other.value);
    }

    bool inUse = false;
    MirraLanguage value = MirraLanguage::English;
};

} // namespace studio
