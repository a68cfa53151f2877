/*
 * Turns text cells such as "5-10", "20+" or "35%" into numbers. ParseToMinInt and ParseToMaxInt
 * read the two ends of a range, while the variants ending in 2 take a single number or one with a
 * plus. Integer text goes through ReadInt, which throws a FormatException naming the parser, and
 * TryParseLevelBand turns that exception into a logged empty result.
 */
#include "game/core/GameAssetsControl.h"
#include "game/core/GameGLDDefine.h"
#include "game/core/LevelBandCell.h"

#include "runtime/base/FormatException.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/base/Number.h"

#include <algorithm>
#include <limits>

namespace game {

namespace {

int ReadInt(const std::string& text, const char* who) {
    int value = 0;
    if (!base::TryParseInt(text, value)) {
        throw base::FormatException(std::string("GameAssetsControl.") + who + ": \"" + text +
                                    "\" is not an integer");
    }
    return value;
}

std::string Without(std::string text, char c) {
    text.erase(std::remove(text.begin(), text.end(), c), text.end());
    return text;
}

} // namespace

float GameAssetsControl::ParseToFloat(const std::string& text) {
    return ComParse::FloatParse(Without(text, '%'));
}

// "5-10" gives 10, "20+" has no upper end and gives the largest int, and a plain "7" gives 7,
// which ParseToMinInt refuses.
int GameAssetsControl::ParseToMaxInt(const std::string& text) {
    if (text.find('+') != std::string::npos) {
        return std::numeric_limits<int>::max();
    }
    const auto dash = text.rfind('-');
    return ReadInt(dash == std::string::npos ? text : text.substr(dash + 1), "ParseToMaxInt");
}

int GameAssetsControl::ParseToMinInt(const std::string& text) {
    if (text.find('+') != std::string::npos) {
        return ReadInt(Without(text, '+'), "ParseToMinInt");
    }
    // The last dash splits the range, as in ParseToMaxInt, so both ends are cut at the same place.
    const auto dash = text.rfind('-');
    if (dash == std::string::npos) {
        throw base::FormatException("GameAssetsControl.ParseToMinInt: \"" + text + "\" is not a range");
    }
    return ReadInt(text.substr(0, dash), "ParseToMinInt");
}

int GameAssetsControl::ParseToMaxInt2(const std::string& text) {
    if (text.find('+') != std::string::npos) {
        return std::numeric_limits<int>::max();
    }
    return ReadInt(text, "ParseToMaxInt2");
}

int GameAssetsControl::ParseToMinInt2(const std::string& text) {
    if (text.find('+') != std::string::npos) {
        return ReadInt(Without(text, '+'), "ParseToMinInt2");
    }
    return ReadInt(text, "ParseToMinInt2");
}

std::optional<int> TryParseLevelBand(const std::string& text, const std::string& reader) {
    try {
        // Only FormatException is caught here; any other exception still reaches the caller.
        return GameAssetsControl::ParseToMinInt2(text);
    } catch (const base::FormatException& e) {
        engine::Debug::LogError(reader + ": " + e.what() + "; the row is left out");
        return std::nullopt;
    }
}

} // namespace game
