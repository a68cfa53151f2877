#pragma once
// The realtime multiplayer backend as the kernel's service resolver offers it: matchmaking, a quick
// match, raw messages to every peer of the match and leaving it. NullRealtimeService answers for it
// where no realtime backend exists. IRealtimeMatchManager is the match finder's side; nothing in
// this system implements it.
#include "framework/kernel/boot/IService.h"

#include <cstdint>
#include <string>
#include <vector>

namespace fw {

class IRealtimeMultiplayerService : public virtual IService {
public:
    virtual void Init() = 0;
    virtual void ShowMatchmakerWithMinMaxPlayers(std::int32_t minPlayers, std::int32_t maxPlayers) = 0;
    virtual void StartQuickMatch(std::int32_t minPlayers, std::int32_t maxPlayers) = 0;
    // The backend's answer text.
    virtual std::string SendRawMessageToAllPeers(const std::vector<std::uint8_t>& bytes, bool reliably) = 0;
    virtual void DisconnectFromMatch() = 0;
    virtual bool IsMaster() = 0;
};

class IRealtimeMatchManager {
public:
    virtual ~IRealtimeMatchManager() = default;
    virtual void FindMultiplayerMatch() = 0;
    virtual void FindQuickMatch() = 0;
};

} // namespace fw
