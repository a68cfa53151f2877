/*
 * Cuts a configured text into trimmed pieces and maps each piece to an enum value. ParseEnumString
 * calls SplitConfigList, then the ParseConfigValue overload chosen by the type of its null pointer
 * argument, which tries the piece as a name first and as a number second.
 */
#include "online/save/game/BaaSConfigUtil.h"
#include "runtime/base/TextUtil.h"

#include <charconv>

namespace online {

namespace {

std::optional<int> ParseNumber(const std::string& piece) {
    int value = 0;
    const char* end = piece.data() + piece.size();
    auto [ptr, ec] = std::from_chars(piece.data(), end, value);
    // The whole piece must be a number: "12" gives 12, "12a" stops before the end, and an empty or
    // overflowing piece sets ec.
    if (ec != std::errc() || ptr != end) {
        return std::nullopt;
    }
    return value;
}

} // namespace

std::vector<std::string> SplitConfigList(const std::string& content, const std::string& separator) {
    std::vector<std::string> pieces;
    auto keep = [&pieces](const std::string& raw) {
        if (!raw.empty()) {
            std::string piece = base::Trimmed(raw);
            if (!piece.empty()) {
                pieces.push_back(std::move(piece));
            }
        }
    };
    // An empty separator would be found at every start without moving it on, so the loop below
    // would never end.
    if (separator.empty()) {
        keep(content);
        return pieces;
    }
    std::size_t start = 0;
    while (true) {
        const std::size_t at = content.find(separator, start);
        if (at == std::string::npos) {
            keep(content.substr(start));
            break;
        }
        // With "," the text "a, ,b," yields "a" and "b"; the blank piece and the empty tail are
        // dropped.
        keep(content.substr(start, at - start));
        start = at + separator.size();
    }
    return pieces;
}

std::optional<BaaSSaveFeature> ParseConfigValue(const std::string& piece, const BaaSSaveFeature*) {
    if (auto named = BaaSSaveFeatureFromName(piece)) {
        return named;
    }
    if (auto number = ParseNumber(piece)) {
        // KickOut is the upper bound: a feature numbered above it would be refused as a number.
        if (*number >= 0 && *number <= static_cast<int>(BaaSSaveFeature::KickOut)) {
            return static_cast<BaaSSaveFeature>(*number);
        }
    }
    return std::nullopt;
}

std::optional<SignMode> ParseConfigValue(const std::string& piece, const SignMode*) {
    // Bounds both the name search and the number check, so a mode numbered above Google would not
    // be read at all.
    constexpr int kLast = static_cast<int>(SignMode::Google);
    for (int i = 0; i <= kLast; ++i) {
        if (SignModeName(static_cast<SignMode>(i)) == piece) {
            return static_cast<SignMode>(i);
        }
    }
    if (auto number = ParseNumber(piece)) {
        if (*number >= 0 && *number <= kLast) {
            return static_cast<SignMode>(*number);
        }
    }
    return std::nullopt;
}

} // namespace online
