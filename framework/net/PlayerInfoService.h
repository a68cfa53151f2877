#pragma once
// The player's identity as the framework server requests need it: the server's player id (the
// preference "playerId", "0" before the first login) and the name the player registers to events
// with. The name lives in the social state record ("socialState", member "playerName"); this
// service reads and writes that member so the request builders and the event views need no more
// of the social state. Bound as a cross-context singleton.

#include "framework/data/IGameDB.h"
#include "runtime/inject/Injectable.h"

#include <memory>
#include <string>

namespace fw {

class PlayerInfoService {
    HF_INJECTABLE(PlayerInfoService);

public:
    static constexpr const char* kPlayerIdKey = "playerId";

    HF_INJECT(std::shared_ptr<IGameDB>, gameDB);

    // The stored player id; "0" when none is stored.
    std::string PlayerId() const;
    // The player name of the social state; empty when none is stored or the record is unreadable.
    std::string GetPlayerName() const;
    // Stores the name in the social state record (keeping its other members) and marks it for
    // upload; false when the record could not be written. An unreadable record is not replaced.
    bool SetPlayerName(const std::string& name);
};

} // namespace fw
