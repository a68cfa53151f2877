#pragma once
// EventSystemService: runs the publisher framework's live events, the rows of "event_config". It
// answers which event is upcoming (not ended, ordered by start), which one is available (the
// earliest-starting event not ended, once started; an overlapping second one waits), which one the
// player takes part in (an unconcluded state for the available event) and which have ended. It
// registers the player on the framework server and stores the reply as the player's event state,
// reads the event's top leaderboard and the player's rank with neighbours, keeps the best score
// locally and formats the time left. A plain object bound as a cross-context singleton; all of its
// work runs on the main thread, and a request's promise settles in the frame its answer arrives.

#include "framework/core/tasks/ICoroutineFactory.h"
#include "framework/data/IGameDB.h"
#include "framework/data/SyncSharedStateSignal.h"
#include "framework/net/ConnectionHandler.h"
#include "framework/net/ModelSyncService.h"
#include "framework/net/NetworkCheck.h"
#include "framework/net/PlayerInfoService.h"
#include "framework/net/RemoteImageService.h"
#include "framework/services/IServerTime.h"
#include "framework/services/events/EventConfigModel.h"
#include "framework/services/events/EventStateModel.h"
#include "framework/services/events/EventConfigData.h"
#include "framework/services/events/EventStateData.h"
#include "framework/services/social/LeaderboardPlayerData.h"
#include "runtime/async/Promise.h"
#include "runtime/base/DateTime.h"
#include "runtime/base/TimeSpan.h"
#include "runtime/inject/Injectable.h"
#include "runtime/inject/Signal.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace fw {

// The result of both leaderboard requests: the player's rank (-1 when unknown) and the rows.
struct EventLeaderboardData {
    std::int32_t rank = -1;
    std::optional<std::vector<LeaderboardPlayerData>> leaderboardData;
};

// What an event screen should show.
enum class EventDispatch { noInternet = 0, showCurrent = 1, showAvailable = 2, noEvents = 3, requestFailed = 4 };

enum class EventScoresRequestType { TopScores = 0, Me = 1 };
struct EventScores {};

// Dispatched with the id of an event that has just ended.
class EventEndedSignal : public inject::Signal<std::string> {};

class EventSystemService {
    HF_INJECTABLE(EventSystemService);

public:
    static constexpr const char* TableName = "event_state";

    HF_INJECT(std::shared_ptr<IServerTime>, serverTime);
    HF_INJECT(std::shared_ptr<EventConfigModel>, eventConfigModel);
    HF_INJECT(std::shared_ptr<EventStateModel>, eventStateModel);
    HF_INJECT(std::shared_ptr<ConnectionHandler>, connectionHandler);
    HF_INJECT(std::shared_ptr<NetworkCheck>, networkCheck);
    HF_INJECT(std::shared_ptr<ModelSyncService>, modelSyncService);
    HF_INJECT(std::shared_ptr<IGameDB>, gameDB);
    HF_INJECT(std::shared_ptr<SyncSharedStateSignal>, syncSharedStateSignal);
    HF_INJECT(std::shared_ptr<PlayerInfoService>, playerInfoService);
    HF_INJECT(std::shared_ptr<RemoteImageService>, remoteImageService);
    HF_INJECT(std::shared_ptr<EventEndedSignal>, eventEndedSignal);
    // The kernel's routine factory; it runs the request routines.
    HF_INJECT(std::shared_ptr<ICoroutineFactory>, routineFactory);

    EventSystemService();
    EventSystemService(const EventSystemService&) = delete;
    EventSystemService& operator=(const EventSystemService&) = delete;

    // Builds the upcoming events and warms the banner cache.
    void Init();
    HF_POST_CONSTRUCT(Init);

    base::DateTime Now() const;
    static std::string Tag();

    void PopulateNextEvents();
    // The available event (0 or 1 entries); an ended first event is dropped first (logged and
    // signalled once) and the upcoming events rebuilt.
    std::vector<EventConfigData> GetAvailableEvents();
    bool HaveAvailableEvents() { return !GetAvailableEvents().empty(); }
    // The player's state for the available event (0 or 1 entries). The same list object on every
    // call; it changes with each call.
    std::vector<EventStateData>& GetCurrentEvents();
    bool HaveCurrentEvents() { return !GetCurrentEvents().empty(); }
    EventDispatch CheckEventState();

    // Registers the player to the event on the server; resolves with the stored state, rejects
    // with the reply text (after the model sync's error handling) or a reason.
    async::Promise<EventStateData> RegisterToEvent(const std::string& eventID);
    // No event to register to: rejected at once.
    async::Promise<EventStateData> RegisterToEvent();
    // The top of the player's bucket; the rank is the player's row's, -1 without one. A failed
    // request rejects with the reply text, after the model sync's error handling.
    async::Promise<EventLeaderboardData> GetTopLeaderboard(const std::string& eventID);
    async::Promise<EventLeaderboardData> GetRankAndNeighbours(const std::string& eventID);

    // Raises the stored score; a lower or equal score, or an event without a state, changes nothing.
    void UpdateEventScore(const std::string& eventID, std::int32_t score);
    // One of the event's levels at random; empty for an unknown event or one without levels.
    std::string GetRandomLevelForEvent(const std::string& eventID);
    // End minus now (negative after the end, and for an unknown event).
    base::TimeSpan TimeUntilEventEnds(const std::string& eventId) const;
    // Empty after the end; the daily format with the whole days when more than 24 hours are left,
    // else the intra-day format with hours, minutes and seconds.
    std::string TimeUntilEventEndsFormatted(const std::string& eventId, const std::string& dailyTimeFormat,
                                            const std::string& intraDayTimeFormat) const;
    std::vector<EventStateData> GetEndedEvents() const;
    void LoadAvailableEventBannersToCache();

    const std::vector<EventConfigData>& NextEvents() const { return _nextEvents; }

    // The readers of the server's replies; none for a reply that is not what the request answers.
    // A registration reply must be an event state of the event asked for.
    static std::optional<EventStateData> ReadRegistrationReply(const std::string& reply, const std::string& eventID);
    // "topLeaderboard" rows; the rank is that of the row of the player's id, -1 without one.
    static std::optional<EventLeaderboardData> ReadTopLeaderboardReply(const std::string& reply,
                                                                        const std::string& playerId);
    // "neighborsLeaderboard" rows and the 32-bit "rank".
    static std::optional<EventLeaderboardData> ReadRankAndNeighboursReply(const std::string& reply);

private:
    using Callback = ConnectionHandler::Callback;
    void Send(ConnectionHandler::RequestType type, const std::string& eventID, Callback callback);
    // Sends one of the two leaderboard requests; the reply goes to the handler while the service lives.
    using LeaderboardHandler = void (EventSystemService::*)(const async::Promise<EventLeaderboardData>&,
                                                            ConnectionHandler::RequestResult,
                                                            const std::string&);
    async::Promise<EventLeaderboardData> RequestLeaderboard(ConnectionHandler::RequestType type,
                                                            const std::string& eventID, LeaderboardHandler handler);
    void HandleRegisterToEventResponse(const std::string& eventID, const async::Promise<EventStateData>& promise,
                                       ConnectionHandler::RequestResult result, const std::string& response);
    void HandleGetTopLeaderboardResponse(const async::Promise<EventLeaderboardData>& promise,
                                         ConnectionHandler::RequestResult result, const std::string& response);
    void HandleGetRankAndNeighboursResponse(const async::Promise<EventLeaderboardData>& promise,
                                            ConnectionHandler::RequestResult result, const std::string& response);
    void Log(const std::string& text) const;
    void LogError(const std::string& text) const;

    std::vector<EventStateData> _currentEvents;
    std::vector<EventConfigData> _nextEvents;
    // Request callbacks hold it weakly, so an answer arriving after the service is gone does nothing.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace fw
