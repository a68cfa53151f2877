#pragma once
// ComSetLevelPopup: the popup that tells a player whose early-version progress was put back to a
// level about the reset, and the reset itself (ResetUserProgress, run by the cover page and the
// cloud-save sync before the popup is due). Owned by the engine when shown; the reset is
// class-level and works on the game record of the context.

#include "game/ui/ComPopupBase.h"

namespace game {

class ComSetLevelPopup : public ComPopupBase {
    HF_COMPONENT(ComSetLevelPopup, "game::ComSetLevelPopup")
public:
    ComSetLevelPopup() = default;
    ComSetLevelPopup(const ComSetLevelPopup& other) : ComPopupBase(other) {}

    // Puts the player back to the level: no experience, no pending level-ups, the first-time flow
    // finished (step 13), no feeding plan, no new-item marks, the starting horse and rider powers of
    // the general table; saves the record. Nothing without a game record in the context.
    static void ResetUserProgress(int pLv);
};

} // namespace game
