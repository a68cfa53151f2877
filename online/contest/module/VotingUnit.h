#pragma once
// VotingUnit: fetches a pair of other players' works with their records and photos, and submits a
// vote (the like record, then the vote function). Keeps no state.

#include "online/contest/module/IVotingWorkData.h"
#include "online/contest/module/IVotingWorkPair.h"
#include "online/contest/module/VotingSubmitVoteResult.h"
#include "online/contest/module/VotingWorkPairResponse.h"
#include "runtime/async/Task.h"
#include "runtime/engine/core/Ref.h"
#include "runtime/engine/render/Texture2D.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace online {

class VotingUnit {
public:
    static constexpr int WORK_COUNT_IN_PAIR = 2;

    using WorkDatas = std::vector<std::shared_ptr<IVotingWorkData>>;
    using WorkImages = std::map<std::string, engine::Ref<engine::Texture2D>>;

    async::Task<std::shared_ptr<VotingWorkPairResponse>> RequestWorkPairDataAsync();
    async::Task<VotingSubmitVoteResult> SubmitVoteResultDataAsync(std::shared_ptr<IVotingWorkPair> workPair,
                                                                 std::string likedWorkId);

    // The pair (null on failure) and why.
    async::Task<std::pair<std::shared_ptr<IVotingWorkPair>, VotingWorkPairRequestResult>> RequestWorkPairAsync();
    // None unless at least two records could be read.
    async::Task<std::optional<WorkDatas>> RequestWorkDatasAsync(std::shared_ptr<IVotingWorkPair> workPair);
    // None unless every record's photo arrived.
    async::Task<std::optional<WorkImages>> LoadWorkImagesAsync(std::optional<WorkDatas> workDatas);
    async::Task<bool> SubmitVotingLikedWorkData(std::shared_ptr<IVotingWorkPair> workPair, std::string likedWorkId);
    async::Task<bool> SubmitVotingResultAsync(std::shared_ptr<IVotingWorkPair> workPair, std::string likedWorkId);
};

} // namespace online
