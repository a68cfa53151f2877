#include "game/core/GameGLDDefine.h"

#include "runtime/base/FormatException.h"
#include "runtime/base/Number.h"

namespace game {

int GameGLDDefine::TextToInt(const std::string& text) {
    int value = 0;
    return base::TryParseInt(text, value) ? value : 0;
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
