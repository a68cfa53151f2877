#pragma once
// EventMigrationUtil: the shared half of the analytics event migration. The game writes camel-case
// events for the SDK's event-analytics target; the migrators (platform/analytics) turn each into
// snake-case events for the app-analytics target. Here: the key mapping per parameter group, the
// player values that stand in for missing keys, the user-property extraction, the started-mission
// record (kept in the game record), the store's transaction ids (TransactionRecords) and the one call that
// sends an event. Static; its state lives per engine world; main thread only.
//
// A parameter value that is an empty std::any is "null": it is never written into a migrated event.

#include "platform/analytics/TransactionRecords.h"
#include "studio/core/logging/LogUtil.h"

#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace platform {

class EventMigrationUtil {
public:
    using Params = std::map<std::string, std::any>;
    using Properties = std::map<std::string, std::string>;
    using DefaultFunc = std::function<std::any()>;
    using AdjustFunc = std::function<std::any(const std::any&)>;
    // The SDK bridge's user-property operation.
    using SetUserPropertiesMethod = std::function<void(const Properties&)>;

    static constexpr const char* LOG_TAG = "[MW Firebase/Event]";
    static constexpr const char* METHOD_NAME_SET_USER_PROPERTIES = "SetUserProperties";
    static constexpr std::size_t PARAM_VALUE_MAX_STRING_LENGTH = 92;
    // The SDK's app-analytics target bit.
    static constexpr std::int64_t TARGET_APP_ANALYTICS = 4;

    static constexpr const char* PARAM_KEY_USER_LEVEL = "user_level";
    static constexpr const char* PARAM_KEY_SC_BALANCE = "sc_balance";
    static constexpr const char* PARAM_KEY_HC_BALANCE = "hc_balance";
    static constexpr const char* PARAM_KEY_MEDALS_BALANCE = "medals_balance";
    static constexpr const char* PARAM_KEY_NAKAMA_USER_ID = "nakama_user_id";
    static constexpr const char* PARAM_KEY_CLOUD_USER_ID = "cloud_user_id";
    static constexpr const char* PARAM_KEY_USER_ID = "user_id";
    static constexpr const char* PARAM_KEY_STARTER_PACK_TIMER = "starter_pack_timer";
    static constexpr const char* PARAM_KEY_SALE_OPTION_TIMER = "sale_option_timer";
    static constexpr const char* PARAM_KEY_SHOP_ID = "shop_id";
    static constexpr const char* PARAM_KEY_SHOP_NAME = "shop_name";
    static constexpr const char* PARAM_KEY_SHOP_SOURCE = "shop_source";
    static constexpr const char* PARAM_KEY_BUTTON_ID = "button_id";
    static constexpr const char* PARAM_KEY_EVENT_WEEK = "event_week";
    static constexpr const char* PARAM_KEY_LEAGUE_ID = "league_id";
    static constexpr const char* PARAM_KEY_COMPETITION_LEVEL = "competition_level";
    static constexpr const char* PARAM_KEY_COMPETITION_RESULT = "competition_result";
    static constexpr const char* PARAM_KEY_TUTORIAL_NAME = "tutorial_name";
    static constexpr const char* PARAM_KEY_STEP_TYPE = "step_type";
    static constexpr const char* PARAM_KEY_TUTORIAL_STEP_ID = "tutorial_step_id";
    static constexpr const char* PARAM_KEY_TUTORIAL_STEP_NAME = "tutorial_step_name";
    static constexpr const char* PARAM_KEY_MISSION_ID = "mission_id";
    static constexpr const char* PARAM_KEY_MISSION_NAME = "mission_name";
    static constexpr const char* PARAM_KEY_MISSION_TYPE = "mission_type";
    static constexpr const char* PARAM_KEY_MISSION_DIFFICULTY = "mission_difficulty";
    static constexpr const char* PARAM_KEY_TASK_ID = "task_id";

    // The keys that become user properties.
    static const std::set<std::string>& BaseParamKeys();
    // The game-server client's anonymous device id, taken once.
    static const std::string& NakamaClientUserId();

    // Logs, then sends the event to the app-analytics target (neither timed nor internal).
    static void RecordEvent(const std::string& eventName, const Params* parameters);
    static void SetUserProperties(const Properties& properties);
    // Moves the property keys present in the event (with a non-empty text) into the answer,
    // removing them from the event unless kept. None when there is nothing, or when the SDK bridge
    // has no user-property operation (then the keys stay in the event).
    static std::optional<Properties> ExtractUserProperties(Params* parameters,
                                                           const std::set<std::string>& keys,
                                                           const std::set<std::string>& keepKeys);
    // The SDK bridge installs its user-property operation; looked up once, at the first use.
    static void set_SetUserPropertiesMethod(SetUserPropertiesMethod method);

    // Copies one parameter (pruned, adjusted) or its default under the target key; the value
    // written, or null. The source is never changed.
    static std::any MigrateParam(const Params& from, Params& to, const std::string& fromKey,
                                 const std::string& toKey, const DefaultFunc& defaultFunc = {},
                                 const AdjustFunc& adjustFunc = {});
    static void MigrateBaseParams(const Params& from, Params& to);
    static void MigrateTimerParams(const Params& from, Params& to);
    static void MigrateShopParams(const Params& from, Params& to);
    static void MigrateButtonParams(const Params& from, Params& to);
    static void MigrateCompetitionLeagueParams(const Params& from, Params& to);
    static void MigrateCompetitionLevelParams(const Params& from, Params& to);
    static void MigrateCompetitionResultParams(const Params& from, Params& to);
    static void MigrateTutorialParams(const Params& from, Params& to);
    // The migrated id when it is a text; none otherwise.
    static std::optional<std::string> MigrateMissionIdParams(const Params& from, Params& to);
    static void MigrateMissionContentParams(const Params& from, Params& to);
    static std::optional<std::string> MigrateMissionTaskIdParams(const Params& from, Params& to);

    // A null value is skipped; without overwrite an existing key is kept.
    static void AddParam(Params& params, const std::string& key, std::any value, bool overwrite);
    // The value held in the map, or null when absent.
    static const std::any* GetParam(const Params& params, const std::string& key);
    static void MergeParams(const Params& from, Params& to, bool overwrite);
    // A text longer than 92 characters keeps its first 92.
    static void PruneParamValue(std::any& value);

    static int UserLevel();
    static int HardCurrencyBalance();
    static int SoftCurrencyBalance();
    static int EnergyBalance();
    static int MedalsBalance();
    // The current scene's name; none without the global game data.
    static std::optional<std::string> LocationSource();
    // The game-server client's preferred user id; none when there is none.
    static std::optional<std::string> NakamaUserId();

    static void AddRealTransactionRecord(const std::string& productId, const std::string& transactionId);
    // The product's store transaction id, else the last one recorded (none before any).
    static std::optional<std::string> GetRealTransactionId(const std::string& productId);
    // The store's transaction ids recorded in this engine world (memory only).
    static TransactionRecords& Transactions();

    // Whether the record changed (and was saved).
    static bool MarkMissionTaskStarted(const std::string& missionId, const std::string& taskId,
                                       bool& missionStarted, bool& taskStarted);
    static bool MaskMissionTaskCompleted(const std::string& missionId, const std::string& taskId,
                                         bool& missionCompleted);

    static void Log(studio::LogUtil::LogLevel level, const std::string& key, const std::string& message);
};

} // namespace platform
