#pragma once
// DialogTextControl: the story dialog's line player. Its class-wide automatic-advance flag makes
// the player move on to the next line by itself (automated play and the scenes that run their
// dialogs unattended set it). The flag is kept for the running engine's world.

namespace game {

class DialogTextControl {
public:
    static bool enableAutoWork();
    static void set_enableAutoWork(bool enable);
};

} // namespace game
