#include "online/contest/module/VotingWorkPairResponse.h"

#include "runtime/engine/core/Object.h"
#include "runtime/engine/render/Texture2D.h"

namespace online {

bool VotingWorkPairResponse::ContestEnded() const {
    return WorkPair && WorkPair->contest && !WorkPair->contest->IsActive();
}

void VotingWorkPairResponse::ClearImages() {
    if (!WorkPair) {
        return;
    }
    for (VotingWork& work : WorkPair->works) {
        if (engine::Texture2D* texture = work.texture.get()) {
            engine::Object::Destroy(texture);
        }
        work.texture = {};
    }
}

} // namespace online
