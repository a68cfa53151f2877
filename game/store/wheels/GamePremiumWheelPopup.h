#pragma once
// GamePremiumWheelPopup: the premium spin wheel popup (templates "PremiumWheelPopup" and its festival
// variants, shipped in an on-demand level pack). Whoever opens it outside the store starts its entry
// animation with PlayAnimator. Owned by the engine; it lives on the game's popup stack.

#include "game/ui/ComPopupBase.h"

namespace game {

class GamePremiumWheelPopup : public ComPopupBase {
    HF_COMPONENT(GamePremiumWheelPopup, "game::GamePremiumWheelPopup")
public:
    GamePremiumWheelPopup() = default;
    GamePremiumWheelPopup(const GamePremiumWheelPopup& other) : ComPopupBase(other) {}

    // Starts the entry animation.
    void PlayAnimator() { m_EntryPlayed = true; }
    bool entryPlayed() const { return m_EntryPlayed; }

    // The popup was opened from the store's gold-wheel button (that opening costs no premium spin).
    // Per engine world.
    static bool isZGroupOpen();
    static void set_isZGroupOpen(bool open);

private:
    bool m_EntryPlayed = false;
};

} // namespace game
