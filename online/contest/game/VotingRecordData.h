#pragma once
// VotingRecordData: the blue-energy wallet of the fashion contest, saved inside the contest's save
// record. Voting fills EnergyLikeCount; every kLikesPerEnergy likes make one blue energy point.
// A plain value owned by the record that holds it.

#include "runtime/json/JsonFields.h"

namespace online {

struct VotingRecordData {
    static constexpr int kLikesPerEnergy = 10;

    int EnergyCount = 5;
    int EnergyLikeCount = 0;

    HF_JSON_FIELDS(VotingRecordData, EnergyCount, EnergyLikeCount)
};

} // namespace online
