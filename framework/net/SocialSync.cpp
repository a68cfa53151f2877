/*
 * Links social identities to the server's player record and keeps friends' scores fresh, with the
 * network work run as routines on a host component. A connect goes from ConnectToNetwork through a
 * coroutine that waits for the sync loop and sends the request, then to a response handler that
 * stores the social state and either switches player or saves the new identity. A score refresh
 * checks a per-level time stamp, sends its request, and lets a handler object store the records
 * before signals go out. Init must run first, because it supplies the routine host, without which
 * nothing is sent.
 */
#include "framework/net/SocialSync.h"

#include "framework/net/PlayerInfoService.h"
#include "framework/net/ServerAnswer.h"

#include "framework/core/logging/SecretMasker.h"
#include "framework/core/tasks/ICoroutineFactory.h"
#include "framework/data/DataElement.h"
#include "framework/data/LMPlayerPrefs.h"
#include "framework/kernel/boot/BuildSettings.h"
#include "framework/kernel/boot/GameApplication.h"
#include "framework/kernel/boot/LgxSettingsData.h"
#include "runtime/base/SaturatedTime.h"
#include "runtime/engine/core/Component.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/prefs/PlayerPrefs.h"
#include "runtime/engine/routines/YieldValue.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <optional>
#include <set>

namespace fw {

namespace {

// Ticks from 0001-01-01 to 1601-01-01, where Windows file times start.
constexpr std::int64_t kFileTimeEpochTicks = 504911232000000000;
// Limits the logged text itself; the truncation mark is added on top, so a cut text is slightly
// longer than this.
constexpr std::size_t kLogCut = 200;

void SocialLog(const std::string& message) {
    engine::Debug::Log(std::string(SocialSync::Tag) + ": " + message);
}

// A player's or a social network's id in a log line; none shows as empty.
std::string Masked(const std::string& id) {
    return id.empty() ? id : engine::SystemInfo::MaskSecret(id);
}

std::string Cut(const std::string& text) {
    return text.size() > kLogCut ? text.substr(0, kLogCut) + "... TRUNCATED" : text;
}

// The connect answer without its social state, which holds the player's e-mail and identities.
std::string MaskedConnectAnswer(const std::string& response) {
    nlohmann::json answer = ReadServerAnswer(response);
    // Text that is not a JSON object cannot be masked by key, so anything over 40 characters is
    // logged as its length only: a 1200-character page becomes "1200 characters". Shorter text is
    // logged as it stands.
    if (!answer.is_object()) {
        return Cut(response.size() > 40 ? std::to_string(response.size()) + " characters" : response);
    }
    if (answer.contains("socialState")) {
        answer["socialState"] = "<hidden>";
    }
    // Masking works on the parsed tree and comes before the cut. Cutting first could leave broken
    // JSON in which the keys to mask are no longer found.
    SecretMasker::MaskTree(answer);
    return Cut(answer.dump());
}

// Accepts text that is wholly one int. "12" and "-3" pass; "12a" fails because parsing stops
// before the end, "+5" because from_chars takes no plus sign, and a number beyond the int range
// because of the error code.
bool IsInteger(const std::string& text) {
    int value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, error] = std::from_chars(text.data(), end, value);
    return !text.empty() && error == std::errc() && ptr == end;
}

// Gives the configuration key that can override a network's user id, or null for a network that
// has none. Init uses the result unchecked, so a network added to _fakeIds needs a case here too.
const char* FakeIdKey(SocialNetwork network) {
    switch (network) {
    case SocialNetwork::Facebook:
        return "fakeSFacebookId";
    case SocialNetwork::GameCenter:
        return "fakeGameCenterId";
    case SocialNetwork::PlayServices:
        return "fakePlayServicesId";
    default:
        return nullptr;
    }
}

} // namespace

std::string SocialSync::NetworkName(SocialNetwork network) {
    switch (network) {
    case SocialNetwork::NoNetwork:
        return "NoNetwork";
    case SocialNetwork::Facebook:
        return "Facebook";
    case SocialNetwork::GameCenter:
        return "GameCenter";
    case SocialNetwork::PlayServices:
        return "PlayServices";
    }
    // Reached by a value outside the named enumerators, for instance one cast from a number; the
    // log then shows that number.
    return std::to_string(static_cast<int>(network));
}

void SocialSync::Init() {
    engine::Debug::Log("SocialSync.Init");
    if (auto* app = GameApplication::Instance()) {
        _routineHost = engine::Ref<engine::Component>(app);
    }
    // Called for its side effect: it creates and initialises the connection handler now if none
    // was injected, rather than at the first request.
    Handler();
    if (socialStateModel) {
        for (SocialNetwork network :
             {SocialNetwork::Facebook, SocialNetwork::GameCenter, SocialNetwork::PlayServices}) {
            _networkUserIds[network] = socialStateModel->GetNetworkUserId(network);
        }
    }
    // Without a "connection" section the fake ids keep their initial "0", which ConnectToNetwork
    // reads as no override. A missing key or an empty value below ends up as "0" as well.
    const DataElementPtr config = GameApplication::GetConfiguration("connection");
    if (!config || config->IsNull()) {
        return;
    }
    for (auto& [network, fake] : _fakeIds) {
        const char* key = FakeIdKey(network);
        fake = config->ContainsKey(key) ? DataElement::ToText((*config)[key]) : std::string("0");
        if (fake.empty()) {
            fake = "0";
        }
    }
}

void SocialSync::set_RoutineHost(engine::Component* host) {
    _routineHost = engine::Ref<engine::Component>(host);
}

// Takes a factory and not a running routine, so nothing of the request exists until the host runs
// it. Returns false when the request could not be handed over.
bool SocialSync::StartRoutine(engine::RoutineFactory factory) {
    // The host is held as a plain component, so this casts across to the runner interface. A null
    // host and a host without that interface both give null and end in the same error.
    auto* runner = dynamic_cast<ICoroutineFactory*>(_routineHost.get());
    if (!runner) {
        engine::Debug::LogError(std::string(Tag) + ": no routine runner; the request is not sent");
        return false;
    }
    runner->StartCoroutine(std::move(factory));
    return true;
}

// Requests go through this accessor and not through the field, so an injected handler is used as
// it is and a missing one is made once and then shared.
ConnectionHandler& SocialSync::Handler() {
    if (!connectionHandler) {
        connectionHandler = std::make_shared<ConnectionHandler>();
        connectionHandler->Init(gameDB);
    }
    return *connectionHandler;
}

// Longest time in seconds that a connect waits for the sync loop. A missing section or key gives 5
// silently; text that stof rejects, by being no number or out of range, gives 5 with an error.
float SocialSync::SyncLoopLength() const {
    const DataElementPtr config = GameApplication::GetConfiguration("connection");
    if (config && !config->IsNull() && config->ContainsKey("syncLoopLength")) {
        try {
            return std::stof(DataElement::ToText((*config)["syncLoopLength"]));
        } catch (const std::exception&) {
            engine::Debug::LogError(std::string(Tag) + ": unreadable syncLoopLength; waiting 5 s");
        }
    }
    return 5.0f;
}

void SocialSync::ConnectToNetwork(const SocialConnectData& data) {
    SocialConnectData attempt = data;
    auto fake = _fakeIds.find(data.network);
    // The fake ids are a tester's tool: a shipped configuration must not redirect identities.
    const bool overridden =
        fake != _fakeIds.end() && fake->second != "0" && BuildSettings::IsDevelopmentBuild();
    // In a development build with fakeSFacebookId set to "123", a Facebook connect for user "abc"
    // goes on as "123". With "0", or in any other build, it stays "abc".
    const std::string effective = overridden ? fake->second : data.userId;
    SocialLog("SocialSync.ConnectToNetwork: network=" + NetworkName(data.network) +
              " userId=" + Masked(data.userId) +
              (overridden ? " (after config override=" + Masked(effective) + ")"
                          : std::string(" (not overriden by config)")));
    attempt.userId = effective;
    // Recorded before the routine starts, so the list also holds attempts that could not be sent.
    // The stored copy carries the effective id, not the one passed in.
    _accounts.push_back(attempt);
    StartRoutine([this, attempt] { return ConnectToNetworkCoro(attempt); });
}

// The data is a by-value parameter, so it lives in the coroutine frame for as long as the routine
// does. The request below relies on that when it is given a pointer to it.
engine::Routine SocialSync::ConnectToNetworkCoro(SocialConnectData data) {
    // Remembered now because the response handler takes the id to save from this map once the
    // server has confirmed the link.
    _networkUserIds[data.network] = data.userId;
    const std::string linked = socialStateModel && data.network != SocialNetwork::NoNetwork
                                   ? socialStateModel->GetNetworkUserId(data.network)
                                   : "";
    // The identity is already linked, so no request is needed. Listeners still get the completion
    // signal, and the verification signal too if the user started the connect. For NoNetwork the
    // linked id is empty, so an empty user id also ends here.
    if (linked == data.userId) {
        SocialLog("ConnectToNetwork - connected to " + NetworkName(data.network));
        if (data.initiatedByUser && handleSocialServerVerificationSignal) {
            handleSocialServerVerificationSignal->Dispatch(data.network);
        }
        if (socialSyncCompletedSignal) {
            socialSyncCompletedSignal->Dispatch();
        }
        co_return;
    }
    SocialLog("ConnectToNetworkCoro - attempting to set user id of " + NetworkName(data.network) + " to " +
              Masked(data.userId));
    SocialLog("ConnectToNetworkCoro - waiting for ModelSync to connect");
    const float limit = SyncLoopLength();
    // Checks once a second and gives up at the limit, after which the request is sent whether or
    // not the loop has connected. A limit of 5 allows five waits, and 2.5 allows three (at 0, 1
    // and 2). Without a sync service there is no wait.
    for (float waited = 0.0f;
         modelSyncService && modelSyncService->syncState() != ModelSyncService::SyncLoopState::Connected &&
         waited < limit;
         waited += 1.0f) {
        co_yield engine::WaitForSeconds{1.0f};
    }
    SocialLog("ConnectToNetworkCoro - sending request");
    // Read again after the wait, since a sync in the meantime may have changed the stored id. An
    // empty one marks the first connect to this network, and the flag must be set before the
    // callback copies the data.
    const std::string previous = socialStateModel ? socialStateModel->GetNetworkUserId(data.network) : "";
    data.firstTimeConnect = previous.empty();
    SocialLog(std::string("firstTimeConnect= ") + (data.firstTimeConnect ? "True" : "False") +
              " previousUserId=[" + Masked(previous) + "]");
    if (socialSyncStartedSignal) {
        socialSyncStartedSignal->Dispatch();
    }
    auto request = Handler().SendRequest(
        RequestType::ConnectToSocialNetwork,
        [this, data](RequestResult result, const std::string& response) {
            HandleConnectToNetworkResponse(data, result, response);
        },
        std::string(), &data);
    co_yield std::move(request);
}

// Applies a connect answer in a fixed order: error check, player id, social state, then the choice
// between switching player and saving the identity. A failed result goes to the model sync service
// and changes nothing here.
void SocialSync::HandleConnectToNetworkResponse(const SocialConnectData& data, RequestResult result,
                                                const std::string& response) {
    SocialLog("HandleConnectToNetworkResponse (result=" + RequestResultName(result) +
        ")\nresponse=" + MaskedConnectAnswer(response));
    if (result != RequestResult::Ok) {
        if (modelSyncService) {
            modelSyncService->HandleErrorResponse(result, response);
        }
        return;
    }
    const nlohmann::json answer = ReadServerAnswer(response);
    if (!answer.is_object()) {
        engine::Debug::LogError(std::string(Tag) +
                                ": HandleConnectToNetworkResponse - the answer is no JSON object; "
                                "nothing changed");
        return;
    }
    std::string received = "0";
    if (auto id = answer.find("playerId"); id != answer.end()) {
        // The server's id may be a string or an integer: "42" and 42 both become "42". Any other
        // type, a missing field or an empty string becomes "0", which means no player was named.
        received = id->is_string() ? id->get<std::string>() : id->is_number_integer() ? id->dump() : "0";
    }
    if (received.empty()) {
        received = "0";
    }
    _receivedPlayerId = received;
    if (auto state = answer.find("socialState"); state != answer.end()) {
        SocialLog("Got social update");
        const std::string text = state->dump();
        // Only a non-empty object is written to the database, and the signal follows the write so
        // that its listeners find the new state already there.
        if (text != "{}" && state->is_object() && gameDB) {
            gameDB->SyncState("socialState", text);
            if (syncStatesSignal) {
                syncStatesSignal->Dispatch(std::vector<std::string>{"socialState"});
            }
        }
    }
    const std::string local = PlayerInfoService().PlayerId();
    // The server names another player as owner of this identity. The method returns after the
    // switch, so the network id is not saved and the completion signal is not sent on this path.
    if (received != "0" && received != local) {
        SocialLog("HandleConnectToNetworkResponse - got new user id from server: " + Masked(received) +
                  ", switching to it from " + Masked(local));
        DoSwitchUser(received);
        return;
    }
    if (received != "0") {
        SocialLog("HandleConnectToNetworkResponse - got same user id, first time connected to this network => "
            "saving new "
            "network user id in state.");
        if (socialStateModel) {
            // Saves the id that the coroutine put in the map, which in a development build may be
            // the configured fake one. From then on, a connect with the same id takes the
            // coroutine's early exit.
            socialStateModel->SetNetworkUserId(data.network, _networkUserIds[data.network]);
        }
    } else {
        SocialLog("HandleConnectToNetworkResponse - got \"0\", no action required");
    }
    if (socialSyncCompletedSignal) {
        socialSyncCompletedSignal->Dispatch();
    }
}

std::string SocialSync::PlayerId() const {
    return PlayerInfoService().PlayerId();
}

void SocialSync::SwitchUser(const std::string& playerId) {
    // The build check belongs here and not in DoSwitchUser, because the connect answer calls
    // DoSwitchUser directly and must work in every build.
    if (!BuildSettings::IsDevelopmentBuild()) {
        engine::Debug::LogError(std::string(Tag) +
                                ": switching to a typed player id is only allowed in development "
                                "builds");
        return;
    }
    DoSwitchUser(playerId);
}

void SocialSync::DoSwitchUser(const std::string& playerId) {
    SocialLog(playerId == "0" ? std::string("SwitchUser - staring new game")
                              : "SwitchUser - switching to playerId " + Masked(playerId));
    if (gameDB) {
        // The new id and the cleared update mark are stored before the flow restarts, so the
        // restarted sync cannot pick up the previous player's values from the database.
        gameDB->SaveSyncInfo("playerId", playerId);
        gameDB->SaveSyncInfo("lastStateUpdate", "");
    }
    if (modelSyncService) {
        modelSyncService->SwitchUserAndRestartFlow(playerId);
    }
}

// The answer is ignored here: the callback is empty, and no signal is sent from this class.
void SocialSync::RefreshRelationships() {
    StartRoutine([this] {
        return Handler().SendRequest(RequestType::RefreshRelationships,
                                     [](RequestResult, const std::string&) {});
    });
}

base::DateTime SocialSync::LastScoresRequestTime(const std::string& levelConfigId) {
    const std::string text = engine::PlayerPrefs::GetString(kScoreTimePrefix + levelConfigId, "0");
    std::int64_t fileTime = 0;
    auto [ptr, error] = std::from_chars(text.data(), text.data() + text.size(), fileTime);
    // The whole text must be one number from 0 up to the largest that still fits a DateTime once
    // the epoch offset is added, so the sum below cannot overflow. Anything else counts as 0, the
    // start of 1601, which makes the level look long overdue.
    if (error != std::errc() || ptr != text.data() + text.size() || fileTime < 0 ||
        fileTime > base::DateTime::MaxTicks - kFileTimeEpochTicks) {
        engine::Debug::LogWarning(std::string(Tag) + ": unreadable scores request time for level " +
                                  levelConfigId);
        fileTime = 0;
    }
    return base::DateTime(kFileTimeEpochTicks + fileTime, base::DateTimeKind::Utc);
}

// Sends a score request when the level has no stored scores, when the interval since the last
// answer has passed, or when the cool-down is switched off; otherwise it returns without a
// request.
void SocialSync::RefreshRelationsScores(const std::string& levelConfigId) {
    if (!IsInteger(levelConfigId)) {
        engine::Debug::LogError("SocialSync.RefreshRelationsScores - cannot get score for a non-numeric "
                                "level config id. levelConfigId=" +
                                levelConfigId);
    }
    const base::DateTime last = LastScoresRequestTime(levelConfigId);
    bool due = false;
    if (!relationshipScoreStateModel || !relationshipScoreStateModel->GetScores(levelConfigId)) {
        SocialLog("SocialSync.RefreshRelationsScores - No scores found for level");
        due = true;
    }
    const float hours = generalParameterConfigModel
                            ? generalParameterConfigModel->GetFloat(kScoreIntervalParameter, 1.0f)
                            : 1.0f;
    // The interval is a downloaded parameter: compared saturated, so a bad one never throws here.
    std::optional<base::TimeSpan> interval = base::SaturatedRealSpan(hours, base::SecondsPerHour);
    // An empty result means the parameter was not a number. One hour then applies, the same value
    // as when the parameter or its model is missing.
    if (!interval) {
        engine::Debug::LogError(std::string(Tag) + ": " + kScoreIntervalParameter +
                                " is not a number; the default of 1 hour is used");
        interval = base::TimeSpan::FromHours(1);
    }
    // With a last request at 10:00 and an interval of 1, a call at 10:59 is not due by time and
    // one at 11:01 is. The saturated sum stops at the largest date, so a huge interval means never
    // due by time.
    if (base::DateTime::UtcNow().Ticks() > base::AddSaturated(last, *interval).Ticks()) {
        SocialLog("SocialSync.RefreshRelationsScores - Relations score request interval time passed");
        due = true;
    }
    const LgxSettingsData* settings = LgxSettingsData::Instance();
    // Switching the cool-down off overrides the due flag entirely. Missing settings leave it on,
    // so the flag decides.
    if (settings && !settings->SocialScoreRefreshCoolDownEnabled()) {
        SocialLog("SocialSync.RefreshRelationsScores - Cooldown is disabled");
    } else if (!due) {
        SocialLog("SocialSync.RefreshRelationsScores - Skipping scores refresh...");
        return;
    }
    SocialLog("SocialSync.RefreshRelationsScores - Attempting to refresh friends scores");
    // Shared ownership lets the callback keep its own handler until the answer arrives. A later
    // refresh replaces the member but does not disturb a request still under way, and each answer
    // is filed under its own level.
    auto handler = std::make_shared<RelationshipsScoresResponseHandler>(levelConfigId);
    _scoresHandler = handler;
    StartRoutine([this, handler] {
        return Handler().SendRequest(
            RequestType::GetRelationshipsScores,
            [this, handler](RequestResult result, const std::string& response) {
                const std::vector<std::string> stored =
                    handler->HandleGetRelationshipsScoresResponse(result, response, gameDB.get());
                // Nothing stored means nothing changed, so neither signal is sent. Otherwise the
                // table signal goes out before the one carrying the ids.
                if (stored.empty()) {
                    return;
                }
                if (syncSharedStateSignal) {
                    syncSharedStateSignal->Dispatch(
                        std::vector<std::string>{RelationshipScoreStateData::TABLE_NAME});
                }
                if (relationshipsScoresUpdateSignal) {
                    // The set drops repeats: an answer with two records of id "7" lists "7" twice
                    // in the vector but once in the signal.
                    relationshipsScoresUpdateSignal->Dispatch(
                        std::set<std::string>(stored.begin(), stored.end()));
                }
            },
            handler->levelConfigId());
    });
}

// Stamps the time, then checks the answer and saves it record by record. A bad record is skipped
// without losing the others, and the returned ids are those the database accepted.
std::vector<std::string> RelationshipsScoresResponseHandler::HandleGetRelationshipsScoresResponse(
    RequestResult result, const std::string& response, IGameDB* gameDB) {
    // Ticks counted from 1601, the exact reverse of the sum in LastScoresRequestTime; the two must
    // change together or stored times shift.
    const std::int64_t now = base::DateTime::UtcNow().Ticks() - kFileTimeEpochTicks;
    // Written before the result is looked at, so a failed answer also starts the cool-down. It
    // holds back a retry only if the level already has scores, since a level without any is due
    // regardless of time.
    engine::PlayerPrefs::SetString(SocialSync::kScoreTimePrefix + _levelConfigId, std::to_string(now));
    engine::PlayerPrefs::Save();
    if (result != RequestResult::Ok) {
        SocialLog("error getting relationships scores");
        return {};
    }
    SocialLog("HandleGetRelationshipsScoresResponse (result=" + RequestResultName(result) +
              ")\nresponse=" + Cut(SecretMasker::MaskJsonText(response)));
    const nlohmann::json answer = ReadServerAnswer(response);
    if (!answer.is_array()) {
        engine::Debug::LogWarning("relationships scores response bad format A");
        return {};
    }
    std::vector<std::string> stored;
    for (const nlohmann::json& element : answer) {
        auto id = element.is_object() ? element.find("id") : element.end();
        // The object test comes first so that the iterator is not read for an element that has no
        // keys. An id that is neither string nor integer, such as null or 1.5, counts as missing.
        if (!element.is_object() || id == element.end() || !(id->is_string() || id->is_number_integer())) {
            engine::Debug::LogWarning("relationships scores response: a record without id is skipped");
            continue;
        }
        // An integer id is turned into its digits, so 42 and "42" name the same row.
        const std::string key = id->is_string() ? id->get<std::string>() : id->dump();
        const std::string text = element.dump();
        SocialLog(std::string("Saving sharedItem: table=") + RelationshipScoreStateData::TABLE_NAME +
                  " id=" + key + " data=" + Cut(SecretMasker::MaskJsonText(text)));
        // The key is reported only when the save succeeds. Without a database the records are
        // logged, but the list stays empty and the caller sends no signals.
        if (gameDB && gameDB->SaveSharedState(RelationshipScoreStateData::TABLE_NAME, key, text)) {
            stored.push_back(key);
        }
    }
    return stored;
}

} // namespace fw
