#pragma once
// GameGLDNotificationCommand: the game's plan of local notifications for the time the player is
// away, run each time the game goes to the background or quits: one notification for each thing of
// the farm, the offers, the festivals and the dressage season that will finish or start meanwhile.
// Every moment is judged by the device's clock, the one the notifications fire by. Made afresh for
// every dispatch.

#include "platform/notifications/RequestGeneralLocalNotificationCommand.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace game {
class GameGlobalData;
struct BuildingStateStruct;
} // namespace game
namespace online {
struct FestivalTimeData;
enum class FestivalName;
} // namespace online

namespace game {

class GameGLDNotificationCommand : public platform::RequestGeneralLocalNotificationCommand {
    HF_INJECTABLE(GameGLDNotificationCommand, platform::RequestGeneralLocalNotificationCommand);

public:
    static bool BuildingIsConstruct(const game::BuildingStateStruct& state);
    // The dressage season's reminders still ahead of `now` (text key, moment): its start, a day
    // before its end and ten hours after it. A season without a window (a start or end the save does
    // not hold) has none; a moment past the calendar is left out, logged.
    static std::vector<std::pair<std::string, base::DateTime>> DressageReminders(base::DateTime start,
                                                                                 base::DateTime end,
                                                                                 base::DateTime now);

protected:
    void AddExtraNotification() override;

private:
    void ScheduleLocalNotificationByTextKey(const std::string& textKey, base::DateTime fireDate,
                                            base::TimeSpan repeatInterval = base::TimeSpan::Zero);
    std::string Get(const std::string& key);
    void CropsNotifications();
    void BuildingNotifications(bool construction);
    void ActivityNotification();
    void QueNotification();
    void SpecialOfferNotification();
    void ChristmasNotification();
    void SaleNotification();
    void SendEventBaseNotification(const online::FestivalTimeData& period, online::FestivalName festival,
                                   base::DateTime now);
    void DressageNotification();
    void StarterPackNotification();

    std::shared_ptr<game::GameGlobalData> _globalData;
};

} // namespace game
