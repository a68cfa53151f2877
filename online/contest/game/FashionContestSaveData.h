#pragma once
// FashionContestSaveData: the fashion contest's flags and its blue-energy wallet, kept as the
// member "FashionContestSaveData" of the game save. The fashion-contest module reads it from the game
// save, owns the copy the screens change, and writes it back when it saves.

#include "online/contest/game/VotingRecordData.h"
#include "runtime/json/JsonFields.h"

#include <optional>

namespace online {

struct FashionContestSaveData {
    // Legacy A/B flags; the game never writes them.
    bool ABTestRequested = false;
    bool ABTestEnable = false;
    // The intro popup was shown once; once at level 6 or higher; the map button's "new" tip was tapped.
    bool hasRecommend = false;
    bool hasRecommendActive = false;
    bool hasRecommendNew = false;
    std::optional<online::VotingRecordData> votingData;

    HF_JSON_FIELDS(FashionContestSaveData, ABTestRequested, ABTestEnable, hasRecommend, hasRecommendActive,
                   hasRecommendNew, votingData)

    // Gives a record without a wallet one holding the starting blue energy; a wallet stays as it is.
    void Init(int blueEnergyDefault) {
        if (!votingData) {
            votingData = online::VotingRecordData{};
            votingData->EnergyCount = blueEnergyDefault;
        }
    }
};

} // namespace online
