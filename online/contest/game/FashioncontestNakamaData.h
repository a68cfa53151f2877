#pragma once
// FashioncontestNakamaData: the player's own contest record kept in the preferences under
// "FashioncontestNakamaData": the achievement points and the likes data last read from the contest
// server. The fashion-contest module loads it once and owns it.

#include "online/contest/game/MPPlayerProfileData.h"
#include "runtime/json/JsonFields.h"

#include <cstdint>
#include <optional>

namespace online {

struct FashioncontestNakamaData {
    static constexpr const char* kPrefKey = "FashioncontestNakamaData";

    std::int64_t result_point = 0;
    // The contest count and total likes as last read; none until one arrived.
    std::optional<GameProfileAwesomeData> awesomeData;

    HF_JSON_FIELDS(FashioncontestNakamaData, result_point, awesomeData)

    // The stored record; a new one when none is stored or the stored text is unreadable (logged).
    static FashioncontestNakamaData Load();
    // Stores the record's JSON; nothing for no record.
    static void Save(const FashioncontestNakamaData* record);
    void Save() const { Save(this); }
    // Likes per contest in whole numbers; 0 without awesome data or contests.
    int GetAwesome() const { return awesomeData ? awesomeData->GetAwesome() : 0; }
};

} // namespace online
