// Feeds arbitrary bytes to the readers of the framework server's event replies (registration,
// top leaderboard, rank and neighbours) and to the model sync's error handling, which parses the
// error member of a failed answer. A registration reply is only accepted for the event asked for,
// and whatever is accepted must write back to a reply that reads the same.

#include "framework/net/ModelSyncService.h"
#include "framework/services/events/EventSystemService.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/json/JsonMapper.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

void Check(bool condition) {
    if (!condition) {
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = [] {
        engine::Debug::set_logEnabled(false);
        return true;
    }();
    (void)quiet;
    const std::string text(reinterpret_cast<const char*>(data), size);

    for (const char* eventId : {"e1", "event 2/b"}) {
        if (auto state = fw::EventSystemService::ReadRegistrationReply(text, eventId)) {
            Check(state->id == eventId);
            auto again = fw::EventSystemService::ReadRegistrationReply(json::ToJson(*state), eventId);
            Check(again && json::ToJson(*again) == json::ToJson(*state));
        }
    }
    if (auto top = fw::EventSystemService::ReadTopLeaderboardReply(text, "42")) {
        Check(top->leaderboardData.has_value());
        bool found = false;
        for (const auto& row : *top->leaderboardData) {
            found = found || row.playerId == 42;
        }
        Check(found || top->rank == -1);
    }
    if (auto near = fw::EventSystemService::ReadRankAndNeighboursReply(text)) {
        Check(near->leaderboardData.has_value());
    }

    fw::ModelSyncService sync;
    sync.connectionDisconnectedSignal = std::make_shared<fw::ConnectionDisconnectedSignal>();
    int sent = 0;
    sync.connectionDisconnectedSignal->AddListener([&](fw::FlowDisconnectReason) { ++sent; });
    sync.HandleErrorResponse(fw::RequestResult::OkWithErrorInside, text);
    Check(sent == 1);
    return 0;
}
