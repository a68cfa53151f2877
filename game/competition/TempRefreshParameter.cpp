/*
 * Turns rows of the design table into the numbers of the simulated league, falling back value by
 * value instead of failing. Read looks up each named row, then repairs times that are out of
 * range, and handles the contenders row last. Shipped runs Read over the packaged table with the
 * built-in defaults as fallback, and its result can in turn serve as the fallback for another
 * table. Replaced values are logged as errors.
 */
#include "game/competition/TempRefreshParameter.h"

#include "game/core/GameGLDDefine.h"
#include <stdexcept>
#include "runtime/base/Number.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/resources/Resources.h"
#include "runtime/engine/resources/TextAsset.h"

#include <cmath>
#include <sstream>

namespace game {

namespace {

// The first row with the name decides: if it has no second cell the result is null, even when a
// later row repeats the name. The pointer leads into rows and is valid only while they live
// unchanged.
const std::string* FindValue(const GLDRows& rows, const std::string& name) {
    for (const GLDRow& row : rows) {
        if (!row.empty() && row[0] == name) {
            return row.size() > 1 ? &row[1] : nullptr;
        }
    }
    return nullptr;
}

bool ReadFloat(const std::string& text, float& out) {
    try {
        const float value = ComParse::FloatParse(text);
        // Infinity and NaN are refused as well; a NaN would also slip past the <= 0 test in Read.
        // On failure out stays untouched.
        if (!std::isfinite(value)) {
            return false;
        }
        out = value;
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

void LogFallback(const std::string& name, const std::string& shown) {
    engine::Debug::LogError("TempRefreshParameter: the row \"" + name +
                            "\" of DressageRankData is missing or not a number; the shipped value " + shown +
                            " is used");
}

void ReadInt(const GLDRows& rows, const std::string& name, int& member, int fallback) {
    const std::string* text = FindValue(rows, name);
    int value = 0;
    if (text != nullptr && base::TryParseInt(*text, value)) {
        member = value;
        return;
    }
    member = fallback;
    LogFallback(name, std::to_string(fallback));
}

void ReadFloatRow(const GLDRows& rows, const std::string& name, float& member, float fallback) {
    const std::string* text = FindValue(rows, name);
    float value = 0.0f;
    if (text != nullptr && ReadFloat(*text, value)) {
        member = value;
        return;
    }
    member = fallback;
    // A stream shows 0.5 as "0.5", where std::to_string would give "0.500000".
    std::ostringstream shown;
    shown << fallback;
    LogFallback(name, shown.str());
}

} // namespace

// Works on a local list and moves it out at the end, so a malformed piece leaves pairs as it was.
// "1.5,0.2;;2,0.1" gives two pairs, "1.5;2,0.1" gives false, and empty text is valid and gives an
// empty list.
bool TempRefreshParameter::ParseContenders(const std::string& text, std::vector<std::pair<float, float>>& pairs) {
    std::vector<std::pair<float, float>> parsed;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find(';', start);
        if (end == std::string::npos) {
            end = text.size();
        }
        const std::string piece = text.substr(start, end - start);
        // Stepping past the separator also ends the loop: on the last piece end is the text's
        // size, so start becomes size + 1.
        start = end + 1;
        if (piece.find_first_not_of(" \t\r\n") == std::string::npos) {
            continue;
        }
        const std::size_t comma = piece.find(',');
        float boost = 0.0f;
        float rate = 0.0f;
        if (comma == std::string::npos || !ReadFloat(piece.substr(0, comma), boost) ||
            !ReadFloat(piece.substr(comma + 1), rate)) {
            return false;
        }
        parsed.emplace_back(boost, rate);
    }
    pairs = std::move(parsed);
    return true;
}

TempRefreshParameter TempRefreshParameter::Read(const GLDRows& rows, const TempRefreshParameter& fallback) {
    TempRefreshParameter p;
    ReadInt(rows, "NeedMedalMin", p.target, fallback.target);
    ReadInt(rows, "StartMedal", p.startValue, fallback.startValue);
    ReadFloatRow(rows, "TotalTime", p.TotalCompTime, fallback.TotalCompTime);
    ReadInt(rows, "SecSecsToRefresh", p.SecsToRefresh, fallback.SecsToRefresh);
    ReadFloatRow(rows, "InitialDiscountRate", p.InitialDiscountRate, fallback.InitialDiscountRate);
    ReadFloatRow(rows, "ActuralDiscountRateFactor", p.ActuralDiscountRateFactor, fallback.ActuralDiscountRateFactor);
    ReadFloatRow(rows, "MeanStartTime", p.MeanStartTime, fallback.MeanStartTime);
    ReadFloatRow(rows, "StartTimeStandardDev", p.StartTimeStandardDev, fallback.StartTimeStandardDev);
    ReadFloatRow(rows, "OppsPerStandardDev", p.OppsPerStandardDev, fallback.OppsPerStandardDev);
    ReadFloatRow(rows, "FallAsleepDefault", p.SleepRate, fallback.SleepRate);
    // The league cannot run with a season or a tick of no length.
    if (p.TotalCompTime <= 0.0f) {
        LogFallback("TotalTime", std::to_string(fallback.TotalCompTime));
        p.TotalCompTime = fallback.TotalCompTime;
    }
    // Zero or less takes the fallback, while 1 to 59 is raised to 60 by the next check, which runs
    // afterwards so that a fallback under the minimum is raised too.
    if (p.SecsToRefresh <= 0) {
        LogFallback("SecSecsToRefresh", std::to_string(fallback.SecsToRefresh));
        p.SecsToRefresh = fallback.SecsToRefresh;
    }
    if (p.SecsToRefresh < kMinSecsToRefresh) {
        engine::Debug::LogError("TempRefreshParameter: the row \"SecSecsToRefresh\" of DressageRankData is " +
                                std::to_string(p.SecsToRefresh) + " seconds, under the least interval; " +
                                std::to_string(kMinSecsToRefresh) + " is used");
        p.SecsToRefresh = kMinSecsToRefresh;
    }
    // The first contenders row settles the matter, good or malformed; falling out of the loop
    // means that the table has none.
    for (const GLDRow& row : rows) {
        if (!row.empty() && row[0] == "Contenders boost") {
            if (!ParseContenders(row.size() > 1 ? row[1] : std::string(), p.ContenderBoostsAndRates)) {
                engine::Debug::LogError("TempRefreshParameter: the row \"Contenders boost\" of DressageRankData is "
                                        "malformed; the shipped contenders are used");
                p.ContenderBoostsAndRates = fallback.ContenderBoostsAndRates;
            }
            return p;
        }
    }
    engine::Debug::LogError("TempRefreshParameter: DressageRankData has no row \"Contenders boost\"; the shipped "
                            "contenders are used");
    p.ContenderBoostsAndRates = fallback.ContenderBoostsAndRates;
    return p;
}

TempRefreshParameter TempRefreshParameter::Shipped() {
    auto* asset = engine::Resources::Load<engine::TextAsset>(
        GameGLDDefine::GetGLDResourcePath(GameGLDDefine::GLD_NAME_DressageRank));
    if (asset == nullptr) {
        engine::Debug::LogError("TempRefreshParameter: no shipped DressageRankData; the built-in values are used");
        return {};
    }
    // The default-constructed fallback supplies the member initialisers, whose contender list is
    // empty.
    return Read(CsvParser2::Parse(asset->text()), TempRefreshParameter{});
}

} // namespace game
