#pragma once
// CleaningLeafFollow: a leaf stuck to the horse that rides along on a named bone and, once asked,
// drops off: it stops following, falls under gravity and fades out over 0.8 s, then hides.
// Animations or scenes may place it; the washing flow does not. Owned by the engine, on the leaf.

#include "game/ui/ComFollowTool.h"
#include "runtime/base/FreshOnCopy.h"

#include <string>

namespace game {

// What a CleaningLeafFollow holds once it runs; a clone of its template starts without it.
struct CleaningLeafFollowRun {
    // The leaf has dropped (AddRigidbody ran).
    bool isAdd = false;
};

class CleaningLeafFollow : public ComFollowTool, public base::FreshOnCopyFields<CleaningLeafFollowRun> {
    HF_COMPONENT(CleaningLeafFollow, "game::CleaningLeafFollow")
public:
    static constexpr float kFadeSeconds = 0.8f;

    CleaningLeafFollow() = default;
    CleaningLeafFollow(const CleaningLeafFollow&) = default;

    // The bone followed, found anywhere under the parent given to SetFollowTrans.
    std::string followBoneName;

    // Follows the node named followBoneName under parent; none found leaves the target empty.
    void SetFollowTrans(engine::Transform* parent);
    // Once: the leaf lets go, falls and fades out.
    void AddRigidbody();
};

} // namespace game
