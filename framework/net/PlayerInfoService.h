#pragma once
// The player's identity as the framework server requests need it: the server's player id (the
// preference "playerId", "0" before the first login) and the name the player registers to events
// with. The name belongs to the social state, so it is read and written through SocialStateModel,
// the one writer of that record: a name set here and a later save of the model never undo each
// other. Bound as a cross-context singleton.

#include "framework/services/social/SocialStateModel.h"
#include "runtime/inject/Injectable.h"

#include <cstdint>
#include <memory>
#include <string>

namespace fw {

class PlayerInfoService {
    HF_INJECTABLE(PlayerInfoService);

public:
    static constexpr const char* kPlayerIdKey = "playerId";

    HF_INJECT(std::shared_ptr<SocialStateModel>, socialStateModel);

    // The stored player id; "0" when none is stored.
    std::string PlayerId() const;
    // The stored player id as a number; 0, with an error in the log, when the stored text is no
    // decimal integer.
    std::int64_t NumericalPlayerId() const;
    // The player name of the social state; empty when none is stored or no model was injected.
    std::string GetPlayerName() const;
    // Stores the name in the social state (marked for upload); false when it could not be saved,
    // for instance while the stored record is unreadable (which is then kept as it is).
    bool SetPlayerName(const std::string& name);
};

} // namespace fw
