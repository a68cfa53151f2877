#pragma once
// The game's contest record for the contest tests, without the fashion-contest module: the vote
// energy lives in its save data, and saving does nothing.

#include "online/contest/game/FashionContestSaveData.h"
#include "online/contest/game/GameMPSupportAdapter.h"
#include "online/contest/game/VotingRecordData.h"

namespace contestgametest {

class ContestGameSupport : public online::GameMPSupportAdapter {
public:
    online::FashionContestSaveData* SaveData() override { return &save; }
    void Save() override {}
    online::FashionContestSaveData save = [] {
        online::FashionContestSaveData data;
        data.votingData = online::VotingRecordData{};
        return data;
    }();
};

} // namespace contestgametest
