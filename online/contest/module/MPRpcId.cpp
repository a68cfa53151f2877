/*
 * Turns a function id into the text of its enumerator's name through one switch; the cases copy
 * the enumerators' spelling letter for letter.
 */
#include "online/contest/module/MPRpcId.h"

namespace online {

std::string MPRpcIdName(MPRpcId rpcId) {
    switch (rpcId) {
    case MPRpcId::GetVotingWorkPair: return "GetVotingWorkPair";
    case MPRpcId::SubmitVotingResult: return "SubmitVotingResult";
    case MPRpcId::GetOpenContest: return "GetOpenContest";
    case MPRpcId::GetNextContestTime: return "GetNextContestTime";
    case MPRpcId::GetHasParticilated: return "GetHasParticilated";
    case MPRpcId::SubmitContest: return "SubmitContest";
    case MPRpcId::GetLastContest: return "GetLastContest";
    case MPRpcId::GetFinishedContest: return "GetFinishedContest";
    case MPRpcId::GetContestsRewards: return "GetContestsRewards";
    }
    // Reached by a number cast to MPRpcId that matches no case: 12 comes out as "12".
    return std::to_string(static_cast<int>(rpcId));
}

} // namespace online
