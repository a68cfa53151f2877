#pragma once
// VotingSubmitVoteResult: how a vote ended.

namespace online {

enum class VotingSubmitVoteResult : int { Success = 0, SubmitLikedDataFailed = 1, SubmitResultFailed = 2 };

} // namespace online
