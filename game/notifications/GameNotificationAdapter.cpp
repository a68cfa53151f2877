/*
 * Fills notification templates with live game values and passes notification events on to the
 * platform's recording and extra-info code. OverrideDynamicInfo first puts the girl's and horse's
 * names into the texts, then lets the fire key choose where the fire time comes from: energy
 * refill, truck countdown or fashion contest. The energy and truck providers answer
 * DateTime::MinValue when there is no moment to fire at. Scheduled and received events are
 * recorded only when they are not simulated, while the extra info of a received one is handed on
 * in both cases.
 */
#include "game/notifications/GameNotificationAdapter.h"

#include "game/core/ComEnergyUpdateTool.h"
#include "game/core/GameRecordStateModel.h"
#include "game/map/BuildingStateManager.h"
#include "online/contest/game/MPContestNotificationData.h"
#include "platform/ExtraInfoManager.h"
#include "platform/notifications/GameNotificationUtil.h"
#include "platform/notifications/NotificationUtil.h"
#include "runtime/base/SaturatedTime.h"
#include "studio/core/modules/MirraRoot.h"

#include <cmath>
#include <optional>

namespace game {

namespace {

using Level = studio::LogUtil::LogLevel;

void GameNotificationAdapterLog(Level level, const std::string& operation, const std::string& message) {
    platform::NotificationUtil::Log(level, "GameNotificationAdapter->" + operation, message);
}

void GameNotificationAdapterReplace(std::string& text, const std::string& pattern, const std::string& value) {
    if (text.empty()) {
        return;
    }
    // Searching on from behind the inserted value keeps a name that contains the pattern from
    // being expanded again without end.
    for (std::size_t at = text.find(pattern); at != std::string::npos;
         at = text.find(pattern, at + value.size())) {
        text.replace(at, pattern.size(), value);
    }
}

} // namespace

// Looks the model up on first need and keeps it; a failed lookup is repeated on the next call. The
// returned pointer belongs to the member, so callers must test it for null and must not delete it.
game::GameRecordStateModel* GameNotificationAdapter::RecordStateModel() {
    if (!_recordStateModel) {
        _recordStateModel = studio::MirraRoot::TryGetInstance<game::GameRecordStateModel>();
    }
    return _recordStateModel.get();
}

void GameNotificationAdapter::OverrideDynamicInfo(platform::NotificationDynamicInfo& dynamicInfo,
                                                  const std::string& fireKey) {
    // The names go in before the contest text is handled, so a pattern that happens to stand in a
    // contest's name is not replaced by them. A fire key matching none of the branches keeps the
    // fire time it came with.
    OverrideGeneralContent(dynamicInfo);
    if (fireKey == FIRE_ID_ENERGY_READY) {
        dynamicInfo.FireTime = ProvideEnergyFireTime();
    } else if (fireKey == FIRE_ID_TRUCK_BACK) {
        dynamicInfo.FireTime = ProvideTruckFireTime();
    } else if (fireKey == FIRE_ID_FASHION_CONTEST_END) {
        SetFashionContestInfo(dynamicInfo);
    }
}

// Without a record the patterns stay in the texts as they are. With a record but no girl or horse
// the name is empty, and the pattern is removed.
void GameNotificationAdapter::OverrideGeneralContent(platform::NotificationDynamicInfo& dynamicInfo) {
    game::GameRecordStateModel* record = RecordStateModel();
    if (record == nullptr) {
        return;
    }
    const std::string girl = record->girl0() ? record->girl0()->name : std::string();
    const std::string horse = record->horse0() ? record->horse0()->name : std::string();
    // The loop runs over pointers, so title and text are changed in place and not as copies.
    for (std::string* text : {&dynamicInfo.Title, &dynamicInfo.Text}) {
        GameNotificationAdapterReplace(*text, PATTERN_GIRL_NAME, girl);
        GameNotificationAdapterReplace(*text, PATTERN_HORSE_NAME, horse);
    }
}

// Answers the local time at which energy will be full, or MinValue when the record is missing,
// energy is already full or the moment cannot be named.
base::DateTime GameNotificationAdapter::ProvideEnergyFireTime() {
    game::GameRecordStateModel* record = RecordStateModel();
    if (record == nullptr) {
        return base::DateTime::MinValue;
    }
    const int energy = record->energy();
    const int maximum = record->energyMax;
    const float progress = record->curEnergyProgress();
    GameNotificationAdapterLog(Level::Verbose, "ProvideEnergyFireTime",
                               "energy " + std::to_string(energy) + "/" + std::to_string(maximum) +
                                   ", curr progress: " + std::to_string(progress));
    // Energy above the maximum also counts as full here; it would otherwise give a negative number
    // of missing units below.
    if (maximum - energy < 1) {
        GameNotificationAdapterLog(Level::Warning, "ProvideEnergyFireTime",
                                   "energy is full, do NOT need to fire notification");
        return base::DateTime::MinValue;
    }
    // Time for all missing units, less the progress already made on the current one. With a refill
    // duration of 300, energy 7 of 10 and progress 120 this is 300 * 3 - 120 = 780 seconds, or 13
    // minutes. Rounding up keeps a fraction of a second from firing the reminder before the refill
    // is done.
    const double seconds = std::ceil(
        static_cast<double>(game::ComEnergyUpdateTool::refillDuration()) * (maximum - energy) - progress);
    // Seconds of real time: counted on the instant, so a daylight-saving change before the refill
    // ends does not move the notification by an hour.
    const base::DateTime now = base::DateTime::Now();
    // The refill's length comes from a design table: a moment past the calendar (or not a number)
    // schedules no reminder.
    const std::optional<base::TimeSpan> span = base::SaturatedRealSpan(seconds, 1);
    // An empty span and a failed addition both end as an empty moment, so one branch below handles
    // them.
    const std::optional<base::DateTime> at =
        span ? base::TryAdd(base::DateTime::UtcNow(), *span) : std::nullopt;
    if (!at) {
        GameNotificationAdapterLog(Level::Warning, "ProvideEnergyFireTime",
                                   "the refill's end (" + std::to_string(seconds) +
                                       " s from now) cannot be named; no notification");
        return base::DateTime::MinValue;
    }
    // The sum was made in UTC and is turned into local time only now, after the addition.
    const base::DateTime fireTime = at->ToLocalTime();
    GameNotificationAdapterLog(Level::Info, "ProvideEnergyFireTime",
                               "now: " + now.ToString() + ", fire time: " + fireTime.ToString());
    return fireTime;
}

// The first truck found decides the result, and buildings behind it are not looked at. No truck at
// all gives MinValue, the same answer as an idle one.
base::DateTime GameNotificationAdapter::ProvideTruckFireTime() {
    auto buildings = studio::MirraRoot::TryGetInstance<game::BuildingStateManager>();
    if (!buildings) {
        return base::DateTime::MinValue;
    }
    for (game::BuildingStateStruct* state : buildings->AllBuildingState()) {
        if (state == nullptr || state->Type_ != game::BuildingType::Truck) {
            continue;
        }
        if (!state->IsInWorking()) {
            GameNotificationAdapterLog(Level::Warning, "ProvideTruckFireTime",
                                       "truck not in working, do NOT need to fire notification");
            return base::DateTime::MinValue;
        }
        const base::DateTime fireTime = state->NormalState.CountDownEndTime;
        GameNotificationAdapterLog(Level::Info, "ProvideTruckFireTime",
                                   "now: " + base::DateTime::Now().ToString() +
                                       ", fire time: " + fireTime.ToString());
        return fireTime;
    }
    return base::DateTime::MinValue;
}

// Sets the fire time to the contest's end and puts its name into the text; the title is not
// searched for that pattern. With no contest the info is left exactly as it came.
void GameNotificationAdapter::SetFashionContestInfo(platform::NotificationDynamicInfo& dynamicInfo) {
    const std::optional<online::FashionContestItemData> contest =
        online::MPContestNotificationData::GetContest();
    GameNotificationAdapterLog(Level::Info, "SetFashionContestInfo",
                               contest ? "near contest: id: " + contest->id + ", name: " + contest->name +
                                             ", end time: " + contest->EndTime().ToString()
                                       : std::string("near contest: none"));
    if (!contest) {
        return;
    }
    dynamicInfo.FireTime = contest->EndTime();
    GameNotificationAdapterReplace(dynamicInfo.Text, PATTERN_CONTEST_NAME, contest->name);
}

void GameNotificationAdapter::OnNotificationScheduled(const platform::Notification& notification, bool simulated) {
    if (!simulated) {
        platform::GameNotificationUtil::RecordNotificationScheduledEvent(notification);
    }
}

// A simulated notification is kept out of the recorded events but still delivers its extra info,
// so what follows from that info runs as for a real one.
void GameNotificationAdapter::OnNotificationReceived(const platform::Notification& notification, bool simulated) {
    if (!simulated) {
        platform::GameNotificationUtil::RecordNotificationReceivedEvent(notification);
    }
    ReceiveExtraInfo(notification.ExtraInfo);
}

// Notifications of other origin are only logged; their JSON is neither parsed nor passed on.
void GameNotificationAdapter::OnOtherNotificationReceived(const std::string& notificationJson,
                                                          bool simulated) {
    (void)simulated;
    GameNotificationAdapterLog(Level::Info, "OnOtherNotificationReceived", "json: " + notificationJson);
}

// Turns the JSON object into a flat map of strings and hands it to the ExtraInfoManager. Anything
// that is not an object, or is empty, ends here without a call to the manager.
void GameNotificationAdapter::ReceiveExtraInfo(const studio::ParamDictionary& extraInfo) {
    if (!extraInfo.is_object() || extraInfo.empty()) {
        return;
    }
    platform::ExtraInfo infos;
    std::string joined;
    for (auto it = extraInfo.begin(); it != extraInfo.end(); ++it) {
        // Declared inside the loop, so each key starts with an empty string and cannot inherit the
        // value of the key before it.
        std::string value;
        studio::JsonUtil::GetParamString(&extraInfo, it.key(), value);
        infos[it.key()] = value;
        // Serves the log line only; two entries read as "a: 1, b: 2".
        joined += (joined.empty() ? "" : ", ") + it.key() + ": " + value;
    }
    GameNotificationAdapterLog(Level::Info, "ReceiveExtraInfo", "infos: " + joined);
    platform::ExtraInfoManager::Instance()->ReceiveInfo(infos, "localNotification");
}

} // namespace game
