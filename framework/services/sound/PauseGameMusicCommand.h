#pragma once
// PauseGameMusicCommand: runs on PauseGameMusicSignal, which the publisher SDK's placements send
// while they show (mute true) and when they are done (mute false). The quiet it asks for is a
// temporary mute of both layers held under kCaller, so the player's own stored sound and music
// switches are the same after the placement as before it. Made afresh by the command binder for
// every dispatch.

#include "framework/kernel/injection/GameView.h"
#include "framework/services/sound/SoundManager.h"

#include <memory>

namespace fw {

class PauseGameMusicCommand : public GameCommand {
    HF_INJECTABLE(PauseGameMusicCommand, GameCommand);

public:
    static constexpr const char* kCaller = "PauseGameMusic";

    HF_INJECT(bool, mute);
    HF_INJECT(std::shared_ptr<SoundManager>, soundManager);

    void Execute() override;
};

} // namespace fw
