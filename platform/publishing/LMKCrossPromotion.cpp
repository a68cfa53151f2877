/*
 * Shows the cross-promotion placement through the shared lmk placement functions and keeps the
 * caller's continue callback until the close message arrives. CrossPromotionDelegate raises
 * ReadyEvent and calls NotifyClosed.
 */
#include "platform/publishing/LMKCrossPromotion.h"

#include "platform/LMKCore.h"
#include "platform/publishing/LMKPlacement.h"
#include "runtime/sdk/PublisherSdk.h"

#include <utility>

namespace platform {

namespace {

struct CrossPromotionState : lmk::PlacementState {
    std::function<void()> onContinue;
};

const lmk::PlacementSpec kCrossPromotionSpec{"LMKCrossPromotion",      sdk::PublisherSdk::kCrossPromotion,
                                             "CrossPromotionDelegate", "OnCrossPromotionShown",
                                             "OnCrossPromotionClosed", nullptr};

CrossPromotionState& CrossPromotion() {
    return lmk::State<CrossPromotionState>();
}

} // namespace

bool LMKCrossPromotion::IsReady() {
    return lmk::PlacementIsReady(kCrossPromotionSpec, CrossPromotion());
}

bool LMKCrossPromotion::Show(const std::string& location, std::function<void()> onContinue) {
    CrossPromotionState& state = CrossPromotion();
    // Stored before the placement is shown, so that a close arriving during the show call already
    // finds it.
    state.onContinue = std::move(onContinue);
    if (lmk::PlacementImpl(kCrossPromotionSpec, state) == lmk::ImplKind::None) {
        return false;
    }
    if (lmk::PlacementShow(kCrossPromotionSpec, state, location)) {
        return true;
    }
    // When the placement does not show, no close will follow, so the callback runs at once.
    if (auto next = std::exchange(state.onContinue, nullptr)) {
        next();
    }
    return false;
}

base::Event<bool>& LMKCrossPromotion::ReadyEvent() {
    return CrossPromotion().ready;
}

void LMKCrossPromotion::NotifyClosed() {
    // The slot is emptied before the call, so the callback may call Show again and store a new
    // one, and a repeated close does nothing.
    if (auto next = std::exchange(CrossPromotion().onContinue, nullptr)) {
        next();
    }
}

} // namespace platform
