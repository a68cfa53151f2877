/*
 * Turns level numbers and asset names into bundle names, and design-data text into numbers. The
 * two readers treat bad text differently: TextToInt quietly gives 0, while FloatParse throws.
 */
#include "game/core/GameGLDDefine.h"

#include "runtime/base/FormatException.h"
#include "runtime/base/Number.h"

namespace game {

// A result of 0 doesn't tell a real 0 from unreadable text; a caller that must know uses
// base::TryParseInt itself.
int GameGLDDefine::TextToInt(const std::string& text) {
    int value = 0;
    return base::TryParseInt(text, value) ? value : 0;
}

namespace {

// Changes A to Z only, independent of the locale; the bytes of other characters pass through as
// they are.
std::string Lower(std::string text) {
    for (char& c : text) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return text;
}

} // namespace

std::string GameGLDDefine::GetOdrLvBundleName(int level) {
    return "level_" + std::to_string(level) + "_pack";
}
std::string GameGLDDefine::GetOdrModelBundleName(const std::string& name) {
    return Lower(name + "_mod");
}
std::string GameGLDDefine::GetOdrMaterialBundleName(const std::string& name) {
    return Lower(name + "_mat");
}
std::string GameGLDDefine::GetOdrIconBundleName(const std::string& name) {
    return Lower(name + "_ico");
}
// Level 3 gives "duiconpack_lv_3", since the whole name is lowered.
std::string GameGLDDefine::GetOdrDuIconPack(int level) {
    return Lower("DuIconPack_Lv_" + std::to_string(level));
}

float ComParse::FloatParse(const std::string& text) {
    // Thousands separators belong to the integer part only ("1,250.5").
    std::string cleaned;
    cleaned.reserve(text.size());
    bool inFraction = false;
    for (char c : text) {
        if (c == '.' || c == 'e' || c == 'E') {
            inFraction = true;
        }
        // "1,250.5" becomes "1250.5". The grouping isn't checked, so "12,5" reads as 125. A comma
        // after the point or the exponent stays in the text for the parser to judge.
        if (c == ',' && !inFraction) {
            continue;
        }
        cleaned.push_back(c);
    }
    float value = 0.0f;
    if (!base::TryParseFloat(cleaned, value)) {
        throw base::FormatException("ComParse.FloatParse: \"" + text + "\" is not a number");
    }
    return value;
}

} // namespace game
