#pragma once
// MirraSessionStartCommand: the studio's variant of the framework's session-start command. It
// shows the session-start placement only once gameplay has started in this process (the cover
// page sets MirraGlobalData's gameplay flag together with its own session-start event); before
// that it does nothing. Which of the two commands runs on the session-start signal is the game's
// binding configuration. Owned by its command run.

#include "framework/services/ads/ShowSessionStartCommand.h"

namespace studio {

class MirraSessionStartCommand : public fw::ShowSessionStartCommand {
    HF_INJECTABLE(MirraSessionStartCommand, fw::ShowSessionStartCommand);

public:
    void Execute() override;
};

} // namespace studio
