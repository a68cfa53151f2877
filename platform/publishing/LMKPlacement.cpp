/*
 * Answers readiness and show requests for the placement facades through the implementation that
 * PlacementImpl picks. The spec names the SDK service and receiver, while the caller's state
 * caches the pick; native requests go to the SDK, simulated shows are answered with posted
 * messages, and None answers false.
 */
#include "platform/publishing/LMKPlacement.h"

#include "runtime/json/JsonMapper.h"
#include "runtime/sdk/PublisherSdk.h"

namespace platform::lmk {

ImplKind PlacementImpl(const PlacementSpec& spec, PlacementState& state) {
    // The pick is made once per state, so later changes to the included flag have no effect on it.
    if (!state.impl) {
        if (spec.included != nullptr && !spec.included()) {
            state.impl = ImplKind::None; // the empty implementation answers like none
        } else {
            state.impl = Choose(spec.facade, spec.getter, ImplKind::Simulated);
        }
    }
    return *state.impl;
}

bool PlacementIsReady(const PlacementSpec& spec, PlacementState& state) {
    switch (PlacementImpl(spec, state)) {
    case ImplKind::Native:
        return sdk::PublisherSdk::Current().CallBool(spec.getter, "isReady");
    case ImplKind::Simulated:
        // Ready without asking the SDK, since a simulated show is not refused.
        return true;
    case ImplKind::None:
        break;
    }
    return false;
}

bool PlacementShow(const PlacementSpec& spec, PlacementState& state, const std::string& location) {
    auto& native = sdk::PublisherSdk::Current();
    switch (PlacementImpl(spec, state)) {
    case ImplKind::Native:
        return native.CallBool(spec.getter, "show", {location});
    case ImplKind::Simulated:
        // The editor's placeholder closes at once, rewarded.
        if (spec.shownMessage != nullptr) {
            native.PostMessage(spec.receiver, spec.shownMessage);
        }
        native.PostMessage(spec.receiver, spec.closedMessage, R"({"shouldReward":true})");
        return true;
    case ImplKind::None:
        break;
    }
    return false;
}

} // namespace platform::lmk
