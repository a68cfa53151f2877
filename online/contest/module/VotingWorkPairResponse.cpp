/*
 * Gives log text for a voting pair and its response, hands out the pair's works as separate
 * objects, and releases the photos a response owns. VotingUnit fills the response and logs it
 * through these ToString methods.
 */
#include "online/contest/module/VotingWorkPairResponse.h"

#include "runtime/base/Format.h"
#include "runtime/engine/core/Object.h"

namespace online {

std::string VotingWork::ToString() const {
    return base::Format("{0}: {1}, {2}: {3}, {4}: {5}", "work_id", work_id, "user_id", user_id, "likes",
                        std::to_string(likes));
}

std::vector<std::shared_ptr<IVotingWork>> VotingWorkPair::Works() const {
    std::vector<std::shared_ptr<IVotingWork>> works;
    works.reserve(workPairs.size());
    for (const VotingWork& work : workPairs) {
        // Each work is copied, so the returned objects outlive the pair and changing them leaves
        // workPairs as it was.
        works.push_back(std::make_shared<VotingWork>(work));
    }
    return works;
}

std::string VotingWorkPair::ToString() const {
    std::string works;
    for (const VotingWork& work : workPairs) {
        works += (works.empty() ? "" : "\n") + work.ToString();
    }
    return base::Format("{0}: {1}, {2}:\n{3}", "contest", contest ? contest->id : std::string("null"), "workPairs",
                        works);
}

// The returned strings are literals, so the caller never frees them. The switch has no default
// label, which lets a compiler point out an enumerator added later.
const char* VotingWorkPairRequestResultName(VotingWorkPairRequestResult result) {
    switch (result) {
    case VotingWorkPairRequestResult::Success: return "Success";
    case VotingWorkPairRequestResult::NoEnoughWork: return "NoEnoughWork";
    case VotingWorkPairRequestResult::RequestDataFailed: return "RequestDataFailed";
    case VotingWorkPairRequestResult::DownloadImageFailed: return "DownloadImageFailed";
    case VotingWorkPairRequestResult::TimeOut: return "TimeOut";
    }
    // Reached only by a number cast to the enum that matches no enumerator.
    return "Unknown";
}

// False without a pair or contest too, so a TimeOut response from VotingUnit, which carries no
// pair, also answers false.
bool VotingWorkPairResponse::ContestEnded() const {
    const FashionContestItemData* contest = WorkPair ? WorkPair->Contest() : nullptr;
    return contest != nullptr && !contest->IsActive();
}

void VotingWorkPairResponse::ClearImages() {
    for (auto& [id, texture] : WorkImages) {
        if (engine::Texture2D* image = texture.get()) {
            engine::Object::Destroy(image);
        }
    }
    // Emptying the map drops the references to destroyed textures and makes a second call do
    // nothing.
    WorkImages.clear();
}

std::string VotingWorkPairResponse::ToString() const {
    std::string images;
    // Only the work ids are listed, joined by "; ", as the textures have no useful text.
    for (const auto& [id, texture] : WorkImages) {
        images += (images.empty() ? "" : "; ") + id;
    }
    return base::Format("{0}: {1}, {2}: {3}, {4}: {5}", "Result", VotingWorkPairRequestResultName(Result), "WorkPair",
                        WorkPair ? WorkPair->ToString() : std::string("null"), "WorkImages", images);
}

} // namespace online
