#pragma once
// MPRpcId: the server functions the contest module calls. The game's adapter turns each value into
// the server's function id (IBaaSMPAdapter::GetRpcName).

#include <string>

namespace online {

enum class MPRpcId : int {
    GetVotingWorkPair = 0,
    SubmitVotingResult = 1,
    GetOpenContest = 2,
    GetNextContestTime = 3,
    GetHasParticilated = 4,
    SubmitContest = 5,
    GetLastContest = 6,
    GetFinishedContest = 7,
    GetContestsRewards = 8,
};

std::string MPRpcIdName(MPRpcId rpcId);

} // namespace online
