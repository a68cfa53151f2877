#pragma once
// MirraAudioMuteCommand: the studio's answer to the framework's PauseGameMusicSignal (the start
// module binds it): mutes every layer for the caller "LMK" while the publisher SDK asks for quiet
// and lifts that mute afterwards, leaving every other caller's mute and the player's own switches
// as they were. Made afresh by the command binder for every dispatch.

#include "framework/kernel/injection/GameView.h"

namespace studio {

class MirraAudioMuteCommand : public fw::GameCommand {
    HF_INJECTABLE(MirraAudioMuteCommand, fw::GameCommand);

public:
    HF_INJECT(bool, mute);

    void Execute() override;
};

} // namespace studio
