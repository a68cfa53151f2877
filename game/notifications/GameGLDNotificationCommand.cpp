/*
 * Plans the farm game's own local notifications on top of those the base command adds.
 * AddExtraNotification runs one step per subject, and each step works out its moments from
 * countdown ends, calendar days or configured windows. A step whose manager is absent skips what
 * depends on it and leaves the other steps alone. Text keys go through
 * ScheduleLocalNotificationByTextKey, which makes both the localized body and the notification's
 * name from the key; special offers schedule directly because a title has to be put into their
 * body first. The steps share no state but the cached _globalData.
 */
#include "game/notifications/GameGLDNotificationCommand.h"

#include "game/competition/DressageCompetitionDataManager.h"
#include "game/competition/DressageCompetitionGLDData.h"
#include "game/core/GameAssetsControl.h"
#include "game/core/GameGlobalData.h"
#include "game/core/GameRecordStateModel.h"
#include "game/core/GameUpgradesGLD.h"
#include "game/core/GameDressStateModel.h"
#include "game/map/BuildingStateManager.h"
#include "game/map/LandDataManager.h"
#include "online/liveops/FestivalConfigData.h"
#include "online/liveops/FestivalControl.h"
#include "runtime/base/ElapsedTime.h"
#include "runtime/base/SaturatedTime.h"
#include "runtime/base/TextUtil.h"
#include "runtime/engine/core/Debug.h"
#include "studio/core/localization/GameLocalization.h"
#include "studio/core/modules/MirraRoot.h"

#include <optional>

namespace game {

namespace {

// Replaces each occurrence in place, from left to right. The search resumes behind the inserted
// value, so a value that itself contains the pattern is not replaced again and the loop ends. The
// pattern must not be empty, since an empty one matches at every position.
void GameGLDNotificationReplace(std::string& text, const std::string& pattern, const std::string& value) {
    for (std::size_t at = text.find(pattern); at != std::string::npos;
         at = text.find(pattern, at + value.size())) {
        text.replace(at, pattern.size(), value);
    }
}

// The name is the key without "txt_", so "txt_notification_water" becomes "notification_water".
// The text is removed wherever it stands in the key, not only at the front.
std::string GameGLDNotificationName(const std::string& textKey) {
    std::string name = textKey;
    GameGLDNotificationReplace(name, "txt_", "");
    return name;
}

} // namespace

void GameGLDNotificationCommand::AddExtraNotification() {
    platform::RequestGeneralLocalNotificationCommand::AddExtraNotification();
    CropsNotifications();
    // The two passes split the upgrading buildings into separate groups, so a first construction
    // and a later upgrade can each bring one reminder.
    BuildingNotifications(true);
    BuildingNotifications(false);
    ActivityNotification();
    QueNotification();
    SpecialOfferNotification();
    ChristmasNotification();
    SaleNotification();
    DressageNotification();
    StarterPackNotification();
}

// Localizes the key, then lets the global data replace its words in the result. The global data is
// looked up on first use and kept; while it is absent the lookup is tried again on the next call,
// and the localized text is returned with its words unreplaced.
std::string GameGLDNotificationCommand::Get(const std::string& key) {
    const std::string text = studio::GameLocalization::Get(key);
    if (!_globalData) {
        _globalData = studio::MirraRoot::TryGetInstance<game::GameGlobalData>();
    }
    return _globalData ? _globalData->getTextWithReplaceWords(text) : text;
}

// Body and name both come from the one key, so several moments scheduled under the same key share
// a name, as the daily Christmas reminders do.
void GameGLDNotificationCommand::ScheduleLocalNotificationByTextKey(const std::string& textKey,
                                                                    base::DateTime fireDate,
                                                                    base::TimeSpan repeatInterval) {
    ScheduleLocalNotification(Get(textKey), GameGLDNotificationName(textKey), fireDate, repeatInterval);
}

// Tells a building's first construction from a later upgrade: its fix state must be Construct, its
// level still 0 and its upgrade running. Without the upgrades table the answer is false, and
// BuildingNotifications then counts the building as an upgrade.
bool GameGLDNotificationCommand::BuildingIsConstruct(const game::BuildingStateStruct& state) {
    game::GameUpgradesGLD* upgrades = game::GameAssetsControl::gameUpgradesGLD();
    return upgrades != nullptr &&
           upgrades->GetBuildFixState(static_cast<int>(state.Type_)) == game::GameBuildFixState::Construct &&
           state.Level == 0 && state.IsInUpgrade();
}

// Gives one reminder for the whole field, at the moment the first plot ripens: plots ready at
// 14:00, 13:20 and 15:00 bring a single notification at 13:20. With nothing growing the optional
// stays empty and nothing is scheduled.
void GameGLDNotificationCommand::CropsNotifications() {
    auto land = studio::MirraRoot::TryGetInstance<game::LandDataManager>();
    if (!land) {
        return;
    }
    std::optional<base::DateTime> earliest;
    for (const game::LandStruct& plot : land->GrowingLand()) {
        if (!earliest || plot.ReadyTime < *earliest) {
            earliest = plot.ReadyTime;
        }
    }
    if (earliest) {
        ScheduleLocalNotificationByTextKey("txt_notification_crops_ready", *earliest);
    }
}

// Handles one of the two groups per call, chosen by the flag, and schedules only the earliest end
// within that group. Three upgrades ending at 9:00, 11:00 and 12:00 give one reminder at 9:00.
void GameGLDNotificationCommand::BuildingNotifications(bool construction) {
    auto buildings = studio::MirraRoot::TryGetInstance<game::BuildingStateManager>();
    if (!buildings) {
        return;
    }
    std::optional<base::DateTime> earliest;
    for (game::BuildingStateStruct* state : buildings->AllBuildingState()) {
        // The null test has to come first, because the later conditions read through the pointer.
        // Comparing with the flag lets the same loop serve both groups.
        if (state == nullptr || !state->IsInUpgrade() || BuildingIsConstruct(*state) != construction) {
            continue;
        }
        if (!earliest || state->UpgradeState.CountDownEndTime < *earliest) {
            earliest = state->UpgradeState.CountDownEndTime;
        }
    }
    if (earliest) {
        ScheduleLocalNotificationByTextKey(construction ? "txt_notification_construction_building_done"
                                                        : "txt_notification_upgrading_building_done",
                                           *earliest);
    }
}

// Unlike the upgrades, working buildings are not reduced to the earliest one: each riding center
// or horse ring at work gets its own reminder. The end is read from NormalState, the countdown of
// the work, and not from UpgradeState.
void GameGLDNotificationCommand::ActivityNotification() {
    auto buildings = studio::MirraRoot::TryGetInstance<game::BuildingStateManager>();
    if (!buildings) {
        return;
    }
    for (game::BuildingStateStruct* state : buildings->AllBuildingState()) {
        if (state == nullptr || !state->IsInWorking()) {
            continue;
        }
        if (state->Type_ == game::BuildingType::RidingCenter) {
            ScheduleLocalNotificationByTextKey("txt_notification_ridingcenter",
                                               state->NormalState.CountDownEndTime);
        } else if (state->Type_ == game::BuildingType::HorseRing) {
            ScheduleLocalNotificationByTextKey("txt_notification_horsering",
                                               state->NormalState.CountDownEndTime);
        }
    }
}

// Reminds once per production queue, at the end time of its last entry, so the player is called
// when the queue is through and not after each product. Only the three building types in the
// switch have a text; a queue of another type is passed over.
void GameGLDNotificationCommand::QueNotification() {
    auto buildings = studio::MirraRoot::TryGetInstance<game::BuildingStateManager>();
    if (!buildings) {
        return;
    }
    for (const auto& [type, queue] : buildings->QueControl.BuildQueDic) {
        const game::ProduceData* last = queue.LastData();
        // An empty queue may have no last entry, so the pointer is tested here before the switch
        // reads its end time.
        if (queue.State != game::ProduceState::Progress || last == nullptr) {
            continue;
        }
        switch (type) {
        case game::BuildingType::WaterPump:
            ScheduleLocalNotificationByTextKey("txt_notification_water", last->endTime);
            break;
        case game::BuildingType::Smith:
            ScheduleLocalNotificationByTextKey("txt_notification_smith", last->endTime);
            break;
        case game::BuildingType::FoodMill:
            ScheduleLocalNotificationByTextKey("txt_notification_foodmill", last->endTime);
            break;
        default:
            break;
        }
    }
}

// Walks the reminder times kept in the record, one per offer tag, and schedules those whose outfit
// still has something to buy. The record is required, while the dress model is optional.
void GameGLDNotificationCommand::SpecialOfferNotification() {
    auto record = studio::MirraRoot::TryGetInstance<game::GameRecordStateModel>();
    auto dress = studio::MirraRoot::TryGetInstance<game::GameDressStateModel>();
    if (!record) {
        return;
    }
    for (const auto& [tag, reminder] : record->suitPackTimesNotifications()) {
        const std::vector<game::ClothesDataPtr> outfit = game::GameAssetsControl::GetSpecialOfferOutfit(tag);
        game::ClothesDataPtr open;
        for (const game::ClothesDataPtr& item : outfit) {
            // The first item not yet purchased is enough to keep the offer open. Without the dress
            // model each item counts as not purchased, so the reminder is kept rather than lost.
            // An outfit that is empty or fully owned leaves no open item and is skipped.
            if (item && (!dress || !dress->IsItemPurchased(item->id))) {
                open = item;
                break;
            }
        }
        if (!open) {
            continue;
        }
        std::string title;
        const auto& packs = game::GameAssetsControl::outfitSpecialOfferPackDic();
        auto pack = packs.find(open->specialOfferTag);
        // The title stays empty when the pack is unknown or null; the placeholder is then simply
        // taken out of the body.
        if (pack != packs.end() && pack->second) {
            title = studio::GameLocalization::Get("txt_store_offer_title_" + pack->second->ddnaName);
        }
        std::string body = Get("txt_specialofferNotification");
        // The title goes in after Get has replaced the words of the body, so that replacement does
        // not touch the title.
        GameGLDNotificationReplace(body, "Bundle name", title);
        ScheduleLocalNotification(body, "specialofferNotification", reminder, base::TimeSpan::Zero);
    }
}

// Plans two independent things: one fixed opening reminder, which needs no festival data, and one
// reminder for each sign-in day still ahead and not yet signed.
void GameGLDNotificationCommand::ChristmasNotification() {
    const base::DateTime now = base::DateTime::Now();
    const base::DateTime christmas(2019, 12, 1, 15, 0, 0, base::DateTimeKind::Local);
    if (now < christmas) {
        ScheduleLocalNotificationByTextKey("txt_christmas_notification", christmas);
    }
    auto festivals = studio::MirraRoot::TryGetInstance<online::FestivalControl>();
    if (!festivals) {
        return;
    }
    online::EachFestivalData* main = festivals->GetFestivalMainData(online::FestivalName::Christmas);
    if (main == nullptr) {
        return;
    }
    const auto sign = festivals->SignSaveData.find("Christmas");
    for (const online::DailySignAwardData& award : main->AwardStruct.DailySignAwards) {
        // The time of day in SignTime is dropped and 10:00 put in its place, so a sign time of
        // 00:00 or 17:30 on the 5th both lead to 10:00 on the 5th.
        const base::DateTime moment = award.SignTime.Date().AddHours(10);
        bool signedAlready = false;
        // With no saved entry for the festival no day counts as signed. The iterator must be
        // checked against end() before its days are read.
        if (sign != festivals->SignSaveData.end()) {
            for (const std::string& day : sign->second.SignDay) {
                signedAlready = signedAlready || day == award.TimeKey;
            }
        }
        // At 9:00 on an unsigned day that day's reminder is still planned; from 10:00 on it is
        // left out, because the comparison is strict.
        if (moment > now && !signedAlready) {
            ScheduleLocalNotificationByTextKey("txt_christmas_dailynotification", moment);
        }
    }
}

void GameGLDNotificationCommand::SaleNotification() {
    auto festivals = studio::MirraRoot::TryGetInstance<online::FestivalControl>();
    if (!festivals) {
        return;
    }
    // One reading of the clock serves all festivals and periods, so they are judged against the
    // same moment.
    const base::DateTime now = base::DateTime::Now();
    for (online::FestivalName festival : online::FestivalConfigData::NeedNotificationList) {
        // A festival without main data or with its sale disabled gets no reminders for any of its
        // periods.
        if (festivals->GetFestivalMainData(festival) == nullptr || festivals->IsSaleDisable(festival)) {
            continue;
        }
        if (std::vector<online::EachFestivalData>* periods = festivals->GetFestivalData(festival)) {
            for (const online::EachFestivalData& period : *periods) {
                SendEventBaseNotification(period.TimeData, festival, now);
            }
        }
    }
}

// Plans up to three kinds of reminder for one period: its beginning, some hours after its end, and
// the extra times listed in its settings. Each is tested against now by itself, so a period
// already begun or ended can still have later reminders.
void GameGLDNotificationCommand::SendEventBaseNotification(const online::FestivalTimeData& period,
                                                           online::FestivalName festival,
                                                           base::DateTime now) {
    // StoreSale2 borrows the texts of StoreSale, giving keys such as
    // "txt_StoreSale_notification1"; other festivals use their own name in that place.
    const std::string word =
        festival == online::FestivalName::StoreSale2 ? "StoreSale" : online::FestivalNameText(festival);
    if (period.BeginTime > now) {
        ScheduleLocalNotificationByTextKey("txt_" + word + "_notification1", period.BeginTime);
    }
    // Hours of real time after the end, as the calendar counts its later hours. The hours come from the
    // festival settings: a moment that cannot be named leaves out this one reminder, not the others.
    if (online::FestivalConfigData::GetEndNotificationEnable(festival)) {
        const std::optional<base::TimeSpan> hours =
            base::SaturatedRealSpan(period.Notification_End_Hours, base::SecondsPerHour);
        // Either step can fail, in the hours or in the addition, and both lead to an empty
        // endMoment, so the one log branch below covers them. With an end at 20:00 and 2 hours the
        // moment is 22:00, still planned at 21:00 although the period is over.
        const std::optional<base::DateTime> endMoment =
            hours ? base::TryAfterElapsed(period.EndTime, *hours) : std::nullopt;
        if (!endMoment) {
            engine::Debug::LogError(
                "GameGLDNotificationCommand->SendEventBaseNotification: the end reminder of " + word + " (" +
                period.EndTime.ToString() + " + " + std::to_string(period.Notification_End_Hours) +
                " h) is past the calendar; left out");
        } else if (*endMoment > now) {
            ScheduleLocalNotificationByTextKey("txt_" + word + "_notification2", *endMoment);
        }
    }
    // These entries bring their complete text key with them, so the festival's word is not used.
    for (const auto& [date, textKey] : period.NotificationTimes()) {
        if (date > now) {
            ScheduleLocalNotificationByTextKey(textKey, date);
        }
    }
}

void GameGLDNotificationCommand::DressageNotification() {
    auto record = studio::MirraRoot::TryGetInstance<game::GameRecordStateModel>();
    // A player exactly at the unlock level already gets the reminders; one below it, or a missing
    // record, gets none.
    if (!record || record->level() < game::DressageCompetitionGLDData::Current().UnLockLevel) {
        return;
    }
    const std::optional<game::DressageCompetiitonSaveData> season =
        game::DressageCompetitionDataManager::CurSaveData();
    if (!season) {
        return;
    }
    for (const auto& [textKey, moment] : DressageReminders(season->StartTime(), season->EndTime(),
                                                           base::DateTime::Now())) {
        ScheduleLocalNotificationByTextKey(textKey, moment);
    }
}

// Works only from its arguments and reads no clock or manager, so the same three moments always
// give the same list.
std::vector<std::pair<std::string, base::DateTime>>
GameGLDNotificationCommand::DressageReminders(base::DateTime start, base::DateTime end, base::DateTime now) {
    std::vector<std::pair<std::string, base::DateTime>> reminders;
    // The save reads a missing or unreadable moment as the calendar's start.
    if (start == base::DateTime::MinValue || end == base::DateTime::MinValue) {
        engine::Debug::LogWarning("GameGLDNotificationCommand->DressageNotification: the season has no window; "
                                  "no dressage reminder");
        return reminders;
    }
    if (start > now) {
        reminders.emplace_back("txt_Dressage_notification1", start);
    }
    // Both spans count from the season's end, the first one backwards. For an end on the 10th at
    // 12:00 they give the 9th at 12:00 and the 10th at 22:00; on the 10th at 8:00 only the second
    // is still ahead.
    const std::pair<const char*, base::TimeSpan> afterEnd[] = {
        {"txt_Dressage_notification2", base::TimeSpan::FromDays(-1)},
        {"txt_Dressage_notification3", base::TimeSpan::FromHours(10)}};
    for (const auto& [textKey, span] : afterEnd) {
        const std::optional<base::DateTime> moment = base::TryAdd(end, span);
        if (!moment) {
            engine::Debug::LogError(std::string("GameGLDNotificationCommand->DressageNotification: the reminder ") +
                                    textKey + " (" + end.ToString() + " + " + span.ToString() +
                                    ") is past the calendar; left out");
        } else if (*moment > now) {
            reminders.emplace_back(textKey, *moment);
        }
    }
    return reminders;
}

// The saved step picks the plan: 6 or 7 gives daily evening reminders, 1 or 2 gives the reminders
// of the install day, and other values give nothing.
void GameGLDNotificationCommand::StarterPackNotification() {
    auto record = studio::MirraRoot::TryGetInstance<game::GameRecordStateModel>();
    if (!record) {
        return;
    }
    const base::DateTime now = base::DateTime::Now();
    const int step = record->GetInt("specialOfferStepKey");
    const base::DateTime offerEnd = record->specialOfferTime();
    // If it is Monday 19:00 and the offer ends Thursday 12:00, Monday's 18:00 is passed over,
    // Tuesday and Wednesday are scheduled, and Thursday's 18:00 ends the loop because it is not
    // before the offer's end.
    if (step == 6 || step == 7) {
        // Every 18:00 from today up to the offer's end; one already past today is skipped, not the end.
        // The calendar's last day has no next evening.
        for (std::optional<base::DateTime> moment = now.Date().AddHours(18); moment && *moment < offerEnd;
             moment = base::TryAdd(*moment, base::SaturatedSpan(1, base::SecondsPerDay))) {
            if (*moment > now) {
                ScheduleLocalNotificationByTextKey("txt_SpecialOffer_notification2", *moment);
            }
        }
        return;
    }
    if (step == 1 || step == 2) {
        // Date() cuts the install time to midnight, so both moments fall on the install day
        // itself. Installed at 9:00, the player can get both; at 12:00 only the evening one is
        // left.
        const base::DateTime installDay = record->installTime().Date();
        const base::DateTime morning = installDay.AddHours(10);
        const base::DateTime evening = installDay.AddHours(20);
        if (morning > now && morning < offerEnd) {
            ScheduleLocalNotificationByTextKey("txt_StarterPack_notification2", morning);
        }
        if (evening > now && evening < offerEnd) {
            ScheduleLocalNotificationByTextKey("txt_StarterPack_notification3", evening);
        }
        // The reminder at the offer's end depends on the install day's evening being ahead, not on
        // the evening lying before that end. An offer ending at 15:00 that day loses the evening
        // reminder but keeps this one.
        if (evening > now) {
            ScheduleLocalNotificationByTextKey("txt_SpecialOffer_notification1", offerEnd);
        }
    }
}

} // namespace game
