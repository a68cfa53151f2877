/*
 * Picks the live event from the config rows, matches it with the player's stored state and talks
 * to the server about it. Requests go through Send; their callbacks check _alive before a handler
 * turns the reply into a resolved or rejected promise. A registration reply goes into the database
 * and comes back through the sync signal and EventStateModel, so the caller receives the stored
 * record. PopulateNextEvents has to run before the availability queries, which Init sees to. Those
 * queries also move _nextEvents and _currentEvents forward, so asking can change state.
 */
#include "framework/services/events/EventSystemService.h"

#include "framework/core/extensions/StringExtensions.h"
#include "framework/core/logging/CoreLogger.h"
#include "framework/core/tasks/ICoroutineFactory.h"
#include "framework/data/IGameDB.h"
#include "framework/data/SyncSharedStateSignal.h"
#include "framework/net/ModelSyncService.h"
#include "framework/net/NetworkCheck.h"
#include "framework/net/PlayerInfoService.h"
#include "framework/net/RemoteImageService.h"
#include "framework/services/IServerTime.h"
#include "framework/services/events/EventConfigModel.h"
#include "framework/services/events/EventStateModel.h"
#include "runtime/base/Format.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/Random.h"
#include "runtime/json/JsonMapper.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdint>
#include <cmath>

namespace fw {

namespace {

using Result = ConnectionHandler::RequestResult;

// A server reply read with the depth-limited reader; null when it cannot be read.
json::Tree ReadReply(const std::string& reply) {
    auto tree = json::ParseTree(reply);
    if (!tree.ok()) {
        // The null tree is not an object, so the readers' is_object test is enough to turn
        // unreadable text into an empty answer.
        return json::Tree();
    }
    return std::move(tree).value();
}

// The rows of a leaderboard member; none when the member is missing or holds no rows.
std::optional<std::vector<LeaderboardPlayerData>> ReadRows(const json::Tree& reply, const char* member) {
    // The contains test has to come before the lookup, because a const tree must not be indexed
    // with a missing key. An empty array passes here; only a missing member or another kind of
    // value is refused.
    if (!reply.contains(member) || !reply[member].is_array()) {
        return std::nullopt;
    }
    auto rows = json::FromTree<std::vector<LeaderboardPlayerData>>(reply[member]);
    if (!rows.ok()) {
        return std::nullopt;
    }
    return std::move(rows).value();
}

} // namespace

EventSystemService::EventSystemService() = default;

std::string EventSystemService::Tag() {
    return StringLoggingExtensions::Colored("EventSystemService", Colors::blue);
}

void EventSystemService::Log(const std::string& text) const {
    engine::Debug::Log(Tag() + " " + text);
}

void EventSystemService::LogError(const std::string& text) const {
    engine::Debug::LogError(Tag() + " " + text);
}

void EventSystemService::Init() {
    // Has to come first: the banner loading asks GetAvailableEvents, which looks only at the list
    // built here.
    PopulateNextEvents();
    LoadAvailableEventBannersToCache();
}

base::DateTime EventSystemService::Now() const {
    // The time comparisons in this class all go through here, so they share one clock; without the
    // injected server time that clock is UTC.
    return serverTime ? serverTime->GetLocalTime() : base::DateTime::UtcNow();
}

void EventSystemService::PopulateNextEvents() {
    // Built aside and moved in at the end; without a config model the result is an empty list, not
    // the old one.
    std::vector<EventConfigData> next;
    if (eventConfigModel) {
        const base::DateTime now = Now();
        for (EventConfigData& row : eventConfigModel->GetAllConfigs()) {
            // Strict, so an event that ends exactly now is already left out.
            if (row.endTime > now) {
                next.push_back(std::move(row));
            }
        }
    }
    // The availability queries look only at the front, so the earliest start has to be there.
    // Stable sorting keeps config order for equal starts: A at 10:00, B at 09:00 and C at 10:00
    // become B, A, C.
    std::stable_sort(next.begin(), next.end(),
                     [](const EventConfigData& a, const EventConfigData& b) { return a.startTime < b.startTime; });
    _nextEvents = std::move(next);
}

// Considers only the front of the list. Example: A runs from 9 to 12 and B from 10 to 14. At 11
// the answer is A alone, although B has started; at 13 A is found ended, the list is rebuilt as B,
// and B is returned.
std::vector<EventConfigData> EventSystemService::GetAvailableEvents() {
    if (_nextEvents.empty()) {
        return {};
    }
    if (_nextEvents.front().endTime < Now()) {
        const std::string id = _nextEvents.front().id;
        Log("Event ended : " + id);
        if (eventEndedSignal) {
            // Listeners run before the rebuild, so NextEvents still begins with the ended event
            // while they are called.
            eventEndedSignal->Dispatch(id);
        }
        PopulateNextEvents();
    }
    // Tested again because the rebuild may have removed the last event, and front() on an empty
    // vector is undefined.
    if (_nextEvents.empty()) {
        return {};
    }
    if (_nextEvents.front().startTime < Now()) {
        return {_nextEvents.front()};
    }
    return {};
}

std::vector<EventStateData>& EventSystemService::GetCurrentEvents() {
    // Asked first, since this call may drop an ended event; the state is then matched against
    // whichever event is available afterwards.
    const std::vector<EventConfigData> available = GetAvailableEvents();
    if (available.empty() || !eventStateModel) {
        _currentEvents.clear();
        return _currentEvents;
    }
    const auto& open = eventStateModel->GetUnConcludedEvents();
    auto it = std::find_if(open.begin(), open.end(),
                           [&](const EventStateData& state) { return state.id == available.front().id; });
    // Reached both when the player has no record for the event and when that record is concluded,
    // since either way it is missing from the open list.
    if (it == open.end()) {
        _currentEvents.clear();
    } else if (_currentEvents.empty()) {
        _currentEvents.push_back(*it);
    } else {
        // Overwrites the single entry instead of appending, so the list never grows past one and a
        // reference to the entry survives this refresh.
        _currentEvents[0] = *it;
    }
    return _currentEvents;
}

EventDispatch EventSystemService::CheckEventState() {
    if (!networkCheck || !networkCheck->HasInternetConnection()) {
        return EventDispatch::noInternet;
    }
    // Has to be asked before the available check: a current event is by definition also an
    // available one, so the reverse order would never answer showCurrent.
    if (HaveCurrentEvents()) {
        return EventDispatch::showCurrent;
    }
    if (HaveAvailableEvents()) {
        return EventDispatch::showAvailable;
    }
    return EventDispatch::noEvents;
}

void EventSystemService::Send(ConnectionHandler::RequestType type, const std::string& eventID, Callback callback) {
    if (!routineFactory || !connectionHandler) {
        // Runs the callback inside this call, so the promise may already be rejected when the
        // requesting method returns it.
        callback(Result::CantReachServer, "no connection handler");
        return;
    }
    // The routine captures this copy and not the service, so the handler stays alive for the
    // request even if the service goes away meanwhile.
    std::shared_ptr<ConnectionHandler> handler = connectionHandler;
    routineFactory->StartCoroutine([handler, type, eventID, callback]() {
        return handler->SendRequest(type, callback, eventID, nullptr, "");
    });
}

async::Promise<EventStateData> EventSystemService::RegisterToEvent(const std::string& eventID) {
    async::Promise<EventStateData> promise;
    std::weak_ptr<bool> alive = _alive;
    Send(ConnectionHandler::RequestType::EventSystemRegistration, eventID,
         [this, alive, eventID, promise](Result result, const std::string& response) {
             // Has to precede any use of this, which may dangle once _alive has expired. The
             // promise is still rejected, so whoever waits on it gets an answer.
             if (alive.expired()) {
                 promise.Reject("The event service is gone");
                 return;
             }
             HandleRegisterToEventResponse(eventID, promise, result, response);
         });
    return promise;
}

async::Promise<EventStateData> EventSystemService::RegisterToEvent() {
    LogError("RegisterToEvent called without an event id");
    return async::Promise<EventStateData>::Rejected("RegisterToEvent needs an event id");
}

void EventSystemService::HandleRegisterToEventResponse(const std::string& eventID,
                                                       const async::Promise<EventStateData>& promise, Result result,
                                                       const std::string& response) {
    Log("HandleRegisterToEventResponse (result=" + ConnectionHandler::RequestResultName(result) +
        ")\nresponse=" + response);
    if (result != Result::Ok) {
        // Runs before the rejection, so the model sync has dealt with the error by the time the
        // promise's listeners hear of it.
        if (modelSyncService) {
            modelSyncService->HandleErrorResponse(result, response);
        }
        promise.Reject(response);
        return;
    }
    // Checked before anything is written, so a reply for another event or one that does not parse
    // leaves the stored state untouched.
    const std::optional<EventStateData> replied = ReadRegistrationReply(response, eventID);
    if (!replied) {
        LogError("HandleRegisterToEventResponse : the reply is not an event state of " + eventID + "; nothing stored");
        promise.Reject("Could not load event");
        return;
    }
    const std::string id = replied->id;
    engine::Debug::Log("Saving sharedItem: table=event_state id=" + id +
                       " data=" + StringExtensions::SSubstring(response, 200));
    // Writes the reply text itself, not the parsed state, which serves only as the check and as
    // the source of the id. Any member the server adds or drops therefore reaches the table as
    // sent.
    if (!gameDB || !gameDB->SaveSharedState(TableName, id, response)) {
        LogError("HandleRegisterToEventResponse : Could not load new registered event");
        promise.Reject("Could not load event");
        return;
    }
    if (syncSharedStateSignal) {
        // The row was written straight to the database, past the model. The lookup that follows
        // can find a newly registered event only if the listeners have reloaded the table by the
        // time Dispatch returns.
        syncSharedStateSignal->Dispatch(std::vector<std::string>{TableName});
    }
    const auto stored = eventStateModel ? eventStateModel->GetEvent(id) : std::nullopt;
    if (!stored) {
        LogError("HandleRegisterToEventResponse : Could not load new registered event");
        promise.Reject("Could not load event");
        return;
    }
    promise.Resolve(*stored);
}

async::Promise<EventLeaderboardData> EventSystemService::RequestLeaderboard(ConnectionHandler::RequestType type,
                                                                          const std::string& eventID,
                                                                          LeaderboardHandler handler) {
    async::Promise<EventLeaderboardData> promise;
    std::weak_ptr<bool> alive = _alive;
    // Both leaderboard requests share this callback and differ only in request type and member
    // handler; the handler is called through this, so the _alive test has to come first.
    Send(type, eventID, [this, alive, promise, handler](Result result, const std::string& response) {
        if (alive.expired()) {
            promise.Reject("The event service is gone");
            return;
        }
        (this->*handler)(promise, result, response);
    });
    return promise;
}

async::Promise<EventLeaderboardData> EventSystemService::GetTopLeaderboard(const std::string& eventID) {
    return RequestLeaderboard(ConnectionHandler::RequestType::GetTopLeaderboardRequest, eventID,
                              &EventSystemService::HandleGetTopLeaderboardResponse);
}

void EventSystemService::HandleGetTopLeaderboardResponse(const async::Promise<EventLeaderboardData>& promise,
                                                         Result result, const std::string& response) {
    Log("HandleGetTopLeaderboardResponse (result=" + ConnectionHandler::RequestResultName(result) +
        ")\nresponse=" + response);
    if (result != Result::Ok) {
        if (modelSyncService) {
            modelSyncService->HandleErrorResponse(result, response);
        }
        promise.Reject(response);
        return;
    }
    // Without the player service the id is "0", so the rank stays -1 unless a row carries player
    // id 0.
    auto data = ReadTopLeaderboardReply(response, playerInfoService ? playerInfoService->PlayerId() : std::string("0"));
    if (!data) {
        LogError("HandleGetTopLeaderboardResponse : the reply holds no readable \"topLeaderboard\"");
        promise.Reject("Could not read the leaderboard");
        return;
    }
    promise.Resolve(std::move(*data));
}

async::Promise<EventLeaderboardData> EventSystemService::GetRankAndNeighbours(const std::string& eventID) {
    return RequestLeaderboard(ConnectionHandler::RequestType::GetRankAndNeighboursRequest, eventID,
                              &EventSystemService::HandleGetRankAndNeighboursResponse);
}

void EventSystemService::HandleGetRankAndNeighboursResponse(const async::Promise<EventLeaderboardData>& promise,
                                                            Result result, const std::string& response) {
    Log("HandleGetRankAndNeighboursResponse (result=" + ConnectionHandler::RequestResultName(result) +
        ")\nresponse=" + response);
    if (result != Result::Ok) {
        if (modelSyncService) {
            modelSyncService->HandleErrorResponse(result, response);
        }
        promise.Reject(response);
        return;
    }
    auto data = ReadRankAndNeighboursReply(response);
    if (!data) {
        LogError("HandleGetRankAndNeighboursResponse : the reply holds no readable \"neighborsLeaderboard\" and "
                 "\"rank\"");
        promise.Reject("Could not read the leaderboard");
        return;
    }
    promise.Resolve(std::move(*data));
}

std::optional<EventStateData> EventSystemService::ReadRegistrationReply(const std::string& reply,
                                                                        const std::string& eventID) {
    const json::Tree tree = ReadReply(reply);
    // The order of the tests matters: object, then presence, then string type, and only then the
    // comparison, since each step relies on the one before. Matching the id keeps a reply for
    // another event from being stored under this one.
    if (!tree.is_object() || !tree.contains("id") || !tree["id"].is_string() ||
        tree["id"].get<std::string>() != eventID) {
        return std::nullopt;
    }
    auto state = json::FromJson<EventStateData>(reply);
    if (!state.ok()) {
        return std::nullopt;
    }
    return std::move(state).value();
}

std::optional<EventLeaderboardData> EventSystemService::ReadTopLeaderboardReply(const std::string& reply,
                                                                                 const std::string& playerId) {
    const json::Tree tree = ReadReply(reply);
    EventLeaderboardData data;
    data.leaderboardData = tree.is_object() ? ReadRows(tree, "topLeaderboard") : std::nullopt;
    if (!data.leaderboardData) {
        return std::nullopt;
    }
    for (const LeaderboardPlayerData& row : *data.leaderboardData) {
        // Compared as text because the caller's id is a string: id "42" matches a row with
        // playerId 42, while "042" does not. The first match wins, and the rank is the one the row
        // carries, not its position in the list.
        if (std::to_string(row.playerId) == playerId) {
            data.rank = row.rank;
            break;
        }
    }
    return data;
}

std::optional<EventLeaderboardData> EventSystemService::ReadRankAndNeighboursReply(const std::string& reply) {
    const json::Tree tree = ReadReply(reply);
    EventLeaderboardData data;
    data.leaderboardData = tree.is_object() ? ReadRows(tree, "neighborsLeaderboard") : std::nullopt;
    // The rows test has to stay first: it is also what stops a reply that is no object before the
    // lookups of "rank". A rank written as a fraction or as text is refused.
    if (!data.leaderboardData || !tree.contains("rank") || !tree["rank"].is_number_integer()) {
        return std::nullopt;
    }
    const auto& rank = tree["rank"];
    // The parser keeps non-negative integers as unsigned and negative ones as signed, so each kind
    // is compared in its own type. 3000000000 exceeds 2147483647 and is refused, and -1 passes.
    // Read as signed, 18446744073709551615 would turn into -1 and slip through.
    const bool fits = rank.is_number_unsigned() ? rank.get<std::uint64_t>() <= static_cast<std::uint64_t>(INT32_MAX)
                                                : rank.get<std::int64_t>() >= INT32_MIN &&
                                                      rank.get<std::int64_t>() <= INT32_MAX;
    if (!fits) {
        return std::nullopt;
    }
    data.rank = static_cast<std::int32_t>(rank.get<std::int64_t>());
    return data;
}

void EventSystemService::UpdateEventScore(const std::string& eventID, std::int32_t score) {
    if (!eventStateModel) {
        return;
    }
    auto state = eventStateModel->GetEvent(eventID);
    // With 50 stored, 40 and 50 stop here without a write, and 60 goes on to be saved.
    if (!state || state->score >= score) {
        return;
    }
    // This is a copy of the record, so the new score reaches the model only through SaveEvent.
    state->score = score;
    eventStateModel->SaveEvent(*state);
    Log(base::Format("Updated Event:{0} score:{1}", eventID, score));
}

std::string EventSystemService::GetRandomLevelForEvent(const std::string& eventID) {
    const std::vector<std::string> levels = eventConfigModel ? eventConfigModel->GetLevels(eventID)
                                                             : std::vector<std::string>{};
    if (levels.empty()) {
        return {};
    }
    // Needs Range to leave out its upper bound: three levels must give an index from 0 to 2. The
    // empty case has to be handled before this, as there is no valid index for it.
    return levels[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(levels.size())))];
}

base::TimeSpan EventSystemService::TimeUntilEventEnds(const std::string& eventId) const {
    // An unknown event's end is DateTime::MinValue, which puts the difference far below zero.
    const base::DateTime end = eventConfigModel ? eventConfigModel->GetEventEndDate(eventId) : base::DateTime::MinValue;
    return end - Now();
}

std::string EventSystemService::TimeUntilEventEndsFormatted(const std::string& eventId,
                                                            const std::string& dailyTimeFormat,
                                                            const std::string& intraDayTimeFormat) const {
    if (!eventConfigModel || !eventConfigModel->EventExists(eventId)) {
        return {};
    }
    const base::TimeSpan span = TimeUntilEventEnds(eventId);
    // Only a negative span counts as over; with exactly zero left the text is still formatted.
    if (span < base::TimeSpan()) {
        return {};
    }
    auto text = static_cast<long long>(std::trunc(span.TotalHours())) > 24
                    ? base::TryFormat(dailyTimeFormat,
                                      std::to_string(static_cast<long long>(std::trunc(span.TotalDays()))))
                    : base::TryFormat(intraDayTimeFormat, span.Hours(), span.Minutes(), span.Seconds());
    // The format texts come from the caller, so a malformed one costs a warning and an empty
    // result instead of a failure.
    if (!text.ok()) {
        engine::Debug::LogWarning(Tag() + " TimeUntilEventEndsFormatted: the format text is malformed");
        return {};
    }
    return std::move(text).value();
}

std::vector<EventStateData> EventSystemService::GetEndedEvents() const {
    std::vector<EventStateData> ended;
    if (!eventStateModel || !eventConfigModel) {
        return ended;
    }
    // Taken once, so all the states are judged against the same moment.
    const base::DateTime now = Now();
    for (const EventStateData& state : eventStateModel->GetUnConcludedEvents()) {
        // EventExists is needed because an id missing from the config has DateTime::MinValue as
        // its end and would otherwise always count as ended. An ended event keeps being listed
        // until it is concluded, since the loop reads the unconcluded records.
        if (eventConfigModel->EventExists(state.id) && eventConfigModel->GetEventEndDate(state.id) < now) {
            ended.push_back(state);
        }
    }
    return ended;
}

void EventSystemService::LoadAvailableEventBannersToCache() {
    Log("Loading available event banners to cache...");
    if (!remoteImageService || !eventConfigModel) {
        return;
    }
    // Covers just the event that is available now; banners of events that have not started are not
    // fetched by this call.
    for (const EventConfigData& event : GetAvailableEvents()) {
        for (const AssetData& asset : eventConfigModel->GetAssets(event.id)) {
            if (asset.assetType == AssetType::ServerImage) {
                remoteImageService->LoadRemoteImage(asset);
            }
        }
    }
}

} // namespace fw
