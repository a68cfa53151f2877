/*
 * Translates the game's event parameters to the keys of the app-analytics target and sends events
 * there. The Migrate methods copy values from one map to another through MigrateParam, which can
 * fall back on a default; RecordEvent logs a masked copy and passes the parameters to
 * LMKAnalytics. Player values come from the provided IGameValues, with zero or empty answers when
 * there is none. ExtractUserProperties picks values for SetUserProperties, and both do nothing
 * until a method is installed. That method, the device id and the transaction and mission records
 * share one state per engine world.
 */
#include "platform/EventMigrationUtil.h"

#include "framework/core/logging/SecretMasker.h"
#include "platform/IGameValues.h"
#include "platform/LMKAnalytics.h"
#include "platform/analytics/EventParamValue.h"
#include "platform/analytics/MissionEventRecord.h"
#include "platform/analytics/TransactionRecords.h"
#include "runtime/base/Provided.h"
#include "runtime/engine/app/SystemInfo.h"
#include "runtime/json/JsonMapper.h"
#include "studio/core/singleton/SingletonWorld.h"

#include <nlohmann/json.hpp>

namespace platform {

namespace {

using EventMigrationUtilLevel = studio::LogUtil::LogLevel;

// The class-wide state, per engine world.
struct MigrationState {
    // No value means not asked yet; an empty text is an answer already taken.
    std::optional<std::string> nakamaClientUserId;
    TransactionRecords transactions;
    // The method as last set. The field after it is the copy in use, which is refreshed from this
    // one when the fetched flag is false.
    EventMigrationUtil::SetUserPropertiesMethod installedMethod;
    EventMigrationUtil::SetUserPropertiesMethod setUserPropertiesMethod;
    bool setUserPropertiesMethodFetched = false;
    // Missions started while there is no game record to keep them in.
    MissionEventRecord looseMissions;
};

MigrationState& State() {
    return studio::detail::World<MigrationState>();
}

// Null while nothing provides the game's values, so each reader in this file tests it first.
IGameValues* GameValues() {
    return base::Provided<IGameValues>::Get();
}

// Copies the installed method at the first read after a change and answers from the copy
// afterwards. An empty method is remembered in the same way. The result refers to the shared
// state, not to a copy for the caller.
const EventMigrationUtil::SetUserPropertiesMethod& UserPropertiesMethod() {
    MigrationState& state = State();
    if (!state.setUserPropertiesMethodFetched) {
        state.setUserPropertiesMethodFetched = true;
        state.setUserPropertiesMethod = state.installedMethod;
    }
    return state.setUserPropertiesMethod;
}

std::string ExceptionText(const std::exception& e) {
    return e.what();
}

// Runs a supplied function so that an exception from it costs no more than one parameter, not the
// whole event. A throw and a function without an answer both give an empty any; the failed flag
// tells them apart.
template <class Fn> std::any Guarded(const char* funcName, Fn&& fn, bool& failed) {
    failed = false;
    try {
        return fn();
    } catch (const std::exception& e) {
        failed = true;
        EventMigrationUtil::Log(EventMigrationUtilLevel::Warning, "EventMigrationUtil->MigrateParam",
                                std::string("call ") + funcName + " exception: " + ExceptionText(e));
    } catch (...) {
        failed = true;
        EventMigrationUtil::Log(EventMigrationUtilLevel::Warning, "EventMigrationUtil->MigrateParam",
                                std::string("call ") + funcName + " exception: unknown");
    }
    return {};
}

// Ids of the player, the device and store transactions are secrets for the log.
nlohmann::ordered_json MaskedForLog(nlohmann::ordered_json out) {
    // The tree came in by value, so masking does not touch the caller's data.
    fw::SecretMasker::MaskTree(out);
    return out;
}

std::optional<std::string> StringOf(const std::any& value) {
    if (const std::string* text = EventParamValue::AsString(value)) {
        return *text;
    }
    return std::nullopt;
}

} // namespace

// The player values that can become user properties. PARAM_KEY_USER_ID is left out, although
// MigrateBaseParams fills that key too.
const std::set<std::string>& EventMigrationUtil::BaseParamKeys() {
    static const std::set<std::string> keys{PARAM_KEY_USER_LEVEL,     PARAM_KEY_SC_BALANCE,
                                            PARAM_KEY_HC_BALANCE,     PARAM_KEY_MEDALS_BALANCE,
                                            PARAM_KEY_NAKAMA_USER_ID, PARAM_KEY_CLOUD_USER_ID};
    return keys;
}

// Asks for the device id once per engine world and keeps the answer, even an empty one. The
// reference points into the shared state.
const std::string& EventMigrationUtil::NakamaClientUserId() {
    MigrationState& state = State();
    if (!state.nakamaClientUserId) {
        IGameValues* values = GameValues();
        state.nakamaClientUserId = values ? values->AnonymousDeviceId() : std::string();
    }
    return *state.nakamaClientUserId;
}

void EventMigrationUtil::RecordEvent(const std::string& eventName, const Params* parameters) {
    // Only the log text is built inside the try: if that throws, a warning is logged and the event
    // is still sent. The masking applies to the log alone; the event carries the real values.
    try {
        Log(EventMigrationUtilLevel::Verbose, "EventMigrationUtil->RecordEvent",
            "event: " + eventName + ", params: " +
                (parameters ? json::Dump(MaskedForLog(EventParamValue::ToJson(*parameters))) : ""));
    } catch (const std::exception& e) {
        Log(EventMigrationUtilLevel::Warning, "EventMigrationUtil->RecordEvent",
            "event: " + eventName + ", exception: " + e.what());
    }
    // Null parameters are sent as an empty map.
    LMKAnalytics::LogEvent(TARGET_APP_ANALYTICS, eventName,
                           parameters ? *parameters : LMKAnalytics::Parameters{}, false, false);
}

void EventMigrationUtil::set_SetUserPropertiesMethod(SetUserPropertiesMethod method) {
    MigrationState& state = State();
    state.installedMethod = std::move(method);
    // Makes the next read take the new method. The copy in use is not touched here, so a method
    // that installs another one while it runs is not destroyed by this call.
    state.setUserPropertiesMethodFetched = false;
}

void EventMigrationUtil::SetUserProperties(const Properties& properties) {
    const SetUserPropertiesMethod& method = UserPropertiesMethod();
    if (!method) {
        Log(EventMigrationUtilLevel::Warning, "EventMigrationUtil->SetUserProperties",
            std::string("skip because '") + METHOD_NAME_SET_USER_PROPERTIES + "' method NOT exists");
        return;
    }
    Log(EventMigrationUtilLevel::Verbose, "EventMigrationUtil->SetUserProperties",
        "properties: " + json::Dump(MaskedForLog(nlohmann::ordered_json(properties))));
    method(properties);
}

std::optional<EventMigrationUtil::Properties>
EventMigrationUtil::ExtractUserProperties(Params* parameters, const std::set<std::string>& keys,
                                          const std::set<std::string>& keepKeys) {
    // Tested before anything is taken out: without a method to receive them, the values stay in
    // the event's parameters.
    if (!UserPropertiesMethod()) {
        Log(EventMigrationUtilLevel::Warning, "EventMigrationUtil->ExtractUserProperties",
            std::string("skip because '") + METHOD_NAME_SET_USER_PROPERTIES + "' method NOT exists");
        return std::nullopt;
    }
    if (!parameters || parameters->empty() || keys.empty()) {
        return std::nullopt;
    }
    Properties properties;
    // Walks the keys and not the map, so erasing an entry below does not disturb the loop. With
    // parameters a and b, keys {a} and no keepKeys, the text of a becomes a property and only b
    // stays in the event.
    for (const std::string& key : keys) {
        const auto it = parameters->find(key);
        if (it == parameters->end()) {
            continue;
        }
        std::string text = EventParamValue::Text(it->second);
        // A value without text gives no property, but is still removed below unless keepKeys names
        // it.
        if (!text.empty()) {
            properties[key] = std::move(text);
        }
        if (!keepKeys.count(key)) {
            parameters->erase(it);
        }
    }
    if (properties.empty()) {
        return std::nullopt;
    }
    return properties;
}

// Copies one value to a new key and returns what was stored, or an empty any when nothing was. A
// source entry always wins over defaultFunc: if its value turns out to be empty, the default is
// not tried. Where nothing is stored, an entry already under toKey stays as it was.
std::any EventMigrationUtil::MigrateParam(const Params& from, Params& to, const std::string& fromKey,
                                          const std::string& toKey, const DefaultFunc& defaultFunc,
                                          const AdjustFunc& adjustFunc) {
    static const char* kKey = "EventMigrationUtil->MigrateParam";
    if (const auto it = from.find(fromKey); it != from.end()) {
        // A copy, so shortening or adjusting the value leaves the source map unchanged.
        std::any value = it->second;
        PruneParamValue(value);
        if (adjustFunc) {
            bool failed = false;
            std::any adjusted = Guarded(
                "adjustFunc", [&] { return adjustFunc(value); }, failed);
            // If adjustFunc throws, the original value is kept; if it returns an empty any, the
            // parameter is dropped below.
            if (!failed) {
                value = std::move(adjusted);
            }
        }
        if (!value.has_value()) {
            Log(EventMigrationUtilLevel::Warning, kKey,
                "invalid value for to key: " + toKey + " from " +
                    (adjustFunc ? "adjustFunc" : "key " + fromKey));
            return {};
        }
        to[toKey] = value;
        return value;
    }
    if (defaultFunc) {
        bool failed = false;
        std::any value = Guarded("defaultFunc", defaultFunc, failed);
        // Guarded has logged the exception already, so no second warning is written.
        if (failed) {
            return {};
        }
        PruneParamValue(value);
        if (!value.has_value()) {
            Log(EventMigrationUtilLevel::Warning, kKey, "invalid value for to key: " + toKey + " from func defaultFunc");
            return {};
        }
        to[toKey] = value;
        return value;
    }
    return {};
}

namespace {

// An absent text becomes an empty any, which MigrateParam treats as "no value" and leaves out.
std::any OptionalText(const std::optional<std::string>& text) {
    return text ? std::any(*text) : std::any();
}

} // namespace

void EventMigrationUtil::MigrateBaseParams(const Params& from, Params& to) {
    // The user id is looked up once for both keys.
    std::optional<std::optional<std::string>> userId;
    const DefaultFunc nakamaUserId = [&userId] {
        // The outer optional says whether the id was looked up, the inner one whether there is an
        // id. A lookup that found none is therefore not repeated for the second key. The lambda
        // holds a reference to the local userId and must not outlive this call.
        if (!userId) {
            userId = NakamaUserId();
        }
        return OptionalText(*userId);
    };
    // The defaults are functions so that the player's values are read only when the source lacks
    // the key. With "userLevel" 12 in the source, 12 is stored and UserLevel is not called.
    MigrateParam(from, to, "userLevel", PARAM_KEY_USER_LEVEL, [] { return std::any(UserLevel()); });
    MigrateParam(from, to, "softCurrencyBalance", PARAM_KEY_SC_BALANCE,
                 [] { return std::any(SoftCurrencyBalance()); });
    MigrateParam(from, to, "hardCurrencyBalance", PARAM_KEY_HC_BALANCE,
                 [] { return std::any(HardCurrencyBalance()); });
    MigrateParam(from, to, "medalsBalance", PARAM_KEY_MEDALS_BALANCE,
                 [] { return std::any(MedalsBalance()); });
    MigrateParam(from, to, "nakamaUserID", PARAM_KEY_NAKAMA_USER_ID, nakamaUserId);
    MigrateParam(from, to, "cloudUserId", PARAM_KEY_CLOUD_USER_ID, nakamaUserId);
    MigrateParam(from, to, "clientUserId", PARAM_KEY_USER_ID, [] { return std::any(NakamaClientUserId()); });
}

// No defaults here or in the groups that follow: a key missing in the source is simply missing in
// the target.
void EventMigrationUtil::MigrateTimerParams(const Params& from, Params& to) {
    MigrateParam(from, to, "starterPackTimer", PARAM_KEY_STARTER_PACK_TIMER);
    MigrateParam(from, to, "saleOptionTimer", PARAM_KEY_SALE_OPTION_TIMER);
}

void EventMigrationUtil::MigrateShopParams(const Params& from, Params& to) {
    MigrateParam(from, to, "shopID", PARAM_KEY_SHOP_ID);
    MigrateParam(from, to, "shopName", PARAM_KEY_SHOP_NAME);
    MigrateParam(from, to, "shopSource", PARAM_KEY_SHOP_SOURCE);
}

void EventMigrationUtil::MigrateButtonParams(const Params& from, Params& to) {
    MigrateParam(from, to, "buttonID", PARAM_KEY_BUTTON_ID);
}

void EventMigrationUtil::MigrateCompetitionLeagueParams(const Params& from, Params& to) {
    MigrateParam(from, to, "eventWeek", PARAM_KEY_EVENT_WEEK);
    MigrateParam(from, to, "leagueID", PARAM_KEY_LEAGUE_ID);
}

void EventMigrationUtil::MigrateCompetitionLevelParams(const Params& from, Params& to) {
    MigrateParam(from, to, "competitionLevel", PARAM_KEY_COMPETITION_LEVEL);
}

void EventMigrationUtil::MigrateCompetitionResultParams(const Params& from, Params& to) {
    MigrateParam(from, to, "competitionResult", PARAM_KEY_COMPETITION_RESULT);
}

void EventMigrationUtil::MigrateTutorialParams(const Params& from, Params& to) {
    MigrateParam(from, to, "tutorialName", PARAM_KEY_TUTORIAL_NAME);
    MigrateParam(from, to, "stepType", PARAM_KEY_STEP_TYPE);
    MigrateParam(from, to, "tutorialStepID", PARAM_KEY_TUTORIAL_STEP_ID);
    MigrateParam(from, to, "tutorialStepName", PARAM_KEY_TUTORIAL_STEP_NAME);
}

// Returns the id for the mission records as well as copying it. There is no answer when the key is
// missing or its value is not a string; in the second case the value may still have been copied.
std::optional<std::string> EventMigrationUtil::MigrateMissionIdParams(const Params& from, Params& to) {
    return StringOf(MigrateParam(from, to, "missionID", PARAM_KEY_MISSION_ID));
}

void EventMigrationUtil::MigrateMissionContentParams(const Params& from, Params& to) {
    MigrateParam(from, to, "missionName", PARAM_KEY_MISSION_NAME);
    MigrateParam(from, to, "missionType", PARAM_KEY_MISSION_TYPE);
    MigrateParam(from, to, "missionDifficulty", PARAM_KEY_MISSION_DIFFICULTY);
}

// Works like the mission id: the result is only set for a value that AsString accepts.
std::optional<std::string> EventMigrationUtil::MigrateMissionTaskIdParams(const Params& from, Params& to) {
    return StringOf(MigrateParam(from, to, "taskID", PARAM_KEY_TASK_ID));
}

// An empty value is ignored even with overwrite, so this cannot be used to clear a parameter.
void EventMigrationUtil::AddParam(Params& params, const std::string& key, std::any value, bool overwrite) {
    if (!value.has_value()) {
        return;
    }
    PruneParamValue(value);
    if (overwrite) {
        params[key] = std::move(value);
    } else {
        // emplace does nothing when the key exists, which keeps the earlier value.
        params.emplace(key, std::move(value));
    }
}

// Null when the key is missing. The pointer leads into the map and is valid only while that entry
// exists.
const std::any* EventMigrationUtil::GetParam(const Params& params, const std::string& key) {
    const auto it = params.find(key);
    return it == params.end() ? nullptr : &it->second;
}

// With {a: 1} in the target and {a: 2, b: 3} in the source, the result is {a: 1, b: 3} without
// overwrite and {a: 2, b: 3} with it.
void EventMigrationUtil::MergeParams(const Params& from, Params& to, bool overwrite) {
    for (const auto& [key, value] : from) {
        AddParam(to, key, value, overwrite);
    }
}

// Shortens only a value held as std::string; other types, a const char* included, pass unchanged.
// The limit counts chars, and a text of exactly the maximum length is kept whole.
void EventMigrationUtil::PruneParamValue(std::any& value) {
    if (std::string* text = std::any_cast<std::string>(&value);
        text && text->size() > PARAM_VALUE_MAX_STRING_LENGTH) {
        text->resize(PARAM_VALUE_MAX_STRING_LENGTH);
    }
}

// Zero also stands for "no game values provided", here and in the balances below, so a caller
// cannot tell the two apart.
int EventMigrationUtil::UserLevel() {
    IGameValues* values = GameValues();
    return values ? values->UserLevel() : 0;
}

int EventMigrationUtil::HardCurrencyBalance() {
    IGameValues* values = GameValues();
    return values ? values->HardCurrencyBalance() : 0;
}

int EventMigrationUtil::SoftCurrencyBalance() {
    IGameValues* values = GameValues();
    return values ? values->SoftCurrencyBalance() : 0;
}

int EventMigrationUtil::EnergyBalance() {
    IGameValues* values = GameValues();
    return values ? values->EnergyBalance() : 0;
}

int EventMigrationUtil::MedalsBalance() {
    IGameValues* values = GameValues();
    return values ? values->MedalsBalance() : 0;
}

std::optional<std::string> EventMigrationUtil::LocationSource() {
    IGameValues* values = GameValues();
    return values ? values->LocationSource() : std::nullopt;
}

// No value both without a provider and when the provider has no id; MigrateBaseParams then leaves
// the two user id keys out.
std::optional<std::string> EventMigrationUtil::NakamaUserId() {
    IGameValues* values = GameValues();
    return values ? values->ServerUserId() : std::nullopt;
}

void EventMigrationUtil::AddRealTransactionRecord(const std::string& productId,
                                                  const std::string& transactionId) {
    Transactions().AddRealTransactionRecord(productId, transactionId);
}

std::optional<std::string> EventMigrationUtil::GetRealTransactionId(const std::string& productId) {
    return Transactions().GetRealTransactionId(productId);
}

// The records live in the state of the current engine world, so another world starts with its own.
TransactionRecords& EventMigrationUtil::Transactions() {
    return State().transactions;
}

namespace {

// Runs the change on the stored record and saves it when the change says so.
// A completed mission is saved even when the answer is false (its list was missing or held only
// empty ids), so that it is not reported completed again.
template <class Change> bool ChangeMissions(Change&& change, const bool& completed) {
    IGameValues* values = GameValues();
    json::Tree* stored = values ? values->MissionEventRecord() : nullptr;
    // Covers both a missing provider and a provider without a record. The loose record is changed
    // in place, so there is nothing to write back.
    if (stored == nullptr) {
        return change(State().looseMissions);
    }
    // The change works on a parsed copy; without SetMissionEventRecord below it would be lost.
    MissionEventRecord missions = MissionEventRecord::FromTree(*stored);
    const bool changed = change(missions);
    // completed refers to the caller's flag, which the change itself sets. Taken by value, it
    // would show the state from before the change.
    if (changed || completed) {
        values->SetMissionEventRecord(missions.ToTree());
    }
    return changed;
}

} // namespace

// The missionStarted flag takes the place of the completed flag in ChangeMissions: a mission that
// has just started is saved even when the answer is false.
bool EventMigrationUtil::MarkMissionTaskStarted(const std::string& missionId, const std::string& taskId,
                                                bool& missionStarted, bool& taskStarted) {
    return ChangeMissions(
        [&](MissionEventRecord& missions) {
            return missions.MarkMissionTaskStarted(missionId, taskId, missionStarted, taskStarted);
        },
        missionStarted);
}

// All three results come from one pass over the record: the return value, the flag for the caller
// and the decision to save.
bool EventMigrationUtil::MaskMissionTaskCompleted(const std::string& missionId, const std::string& taskId,
                                                  bool& missionCompleted) {
    return ChangeMissions(
        [&](MissionEventRecord& missions) {
            return missions.MaskMissionTaskCompleted(missionId, taskId, missionCompleted);
        },
        missionCompleted);
}

void EventMigrationUtil::Log(studio::LogUtil::LogLevel level, const std::string& key,
                             const std::string& message) {
    // One tag for the whole class; the helper functions above log through this method as well.
    studio::LogUtil::Log(LOG_TAG, level, key, message);
}

} // namespace platform
