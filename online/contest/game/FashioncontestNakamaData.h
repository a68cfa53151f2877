#pragma once
// FashioncontestNakamaData: the player's own contest record kept in the preferences under
// "FashioncontestNakamaData": the achievement points and the likes data last read from the contest
// server. The fashion-contest module loads it once and owns it.

#include "runtime/json/JsonFields.h"
#include "runtime/json/JsonMapper.h"

#include <cstdint>

namespace online {

struct FashioncontestNakamaData {
    static constexpr const char* kPrefKey = "FashioncontestNakamaData";

    std::int64_t result_point = 0;
    // The likes data as the server gave it; null when none arrived yet.
    json::Tree awesomeData;

    HF_JSON_FIELDS(FashioncontestNakamaData, result_point, awesomeData)
};

} // namespace online
