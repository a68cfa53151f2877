#pragma once
// NullRealtimeService: the realtime multiplayer service where no realtime backend exists. It joins
// no match and sends nothing, and counts itself the master of the match it is alone in. A kernel
// service component without state; owned by the engine object it is added to.
#include "framework/kernel/boot/Module.h"
#include "framework/net/IRealtimeMultiplayerService.h"

namespace fw {

class NullRealtimeService : public MonoService, public IRealtimeMultiplayerService {
    HF_COMPONENT(NullRealtimeService, "fw::NullRealtimeService")
public:
    NullRealtimeService() = default;
    NullRealtimeService(const NullRealtimeService& other) = default;

    using MonoService::GetInitializer;
    void Init() override {}
    void ShowMatchmakerWithMinMaxPlayers(std::int32_t, std::int32_t) override {}
    void StartQuickMatch(std::int32_t, std::int32_t) override {}
    std::string SendRawMessageToAllPeers(const std::vector<std::uint8_t>&, bool) override { return {}; }
    void DisconnectFromMatch() override {}
    bool IsMaster() override { return true; }
};

} // namespace fw
