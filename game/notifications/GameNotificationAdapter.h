#pragma once
// GameNotificationAdapter: the game's side of the local-notification module. It fills the player's
// girl and horse names into every notification, computes the fire time of the notifications that
// depend on the game's state (energy refilled, truck back, fashion contest ending), reports
// scheduled and received notifications to analytics and hands a received notification's extras to
// the extra-info receiver. Owned by the notification manager; main thread.

#include "platform/notifications/INotificationAdapter.h"

#include <string>

namespace game {
class GameRecordStateModel;
}

namespace game {

class GameNotificationAdapter : public platform::INotificationAdapter {
public:
    static constexpr const char* TypeNameText = "GameNotificationAdapter";
    static constexpr const char* PATTERN_GIRL_NAME = "[Girl name]";
    static constexpr const char* PATTERN_HORSE_NAME = "[Horse name]";
    static constexpr const char* PATTERN_CONTEST_NAME = "[FashionContest name]";
    static constexpr const char* FIRE_ID_ENERGY_READY = "EnergyReady";
    static constexpr const char* FIRE_ID_TRUCK_BACK = "TruckBack";
    static constexpr const char* FIRE_ID_FASHION_CONTEST_END = "FashionContestEnd";

    std::string TypeName() const override { return TypeNameText; }
    void OverrideDynamicInfo(platform::NotificationDynamicInfo& dynamicInfo, const std::string& fireKey) override;
    void OnNotificationScheduled(const platform::Notification& notification, bool simulated) override;
    void OnNotificationReceived(const platform::Notification& notification, bool simulated) override;
    void OnOtherNotificationReceived(const std::string& notificationJson, bool simulated) override;

private:
    void OverrideGeneralContent(platform::NotificationDynamicInfo& dynamicInfo);
    base::DateTime ProvideEnergyFireTime();
    base::DateTime ProvideTruckFireTime();
    void SetFashionContestInfo(platform::NotificationDynamicInfo& dynamicInfo);
    void ReceiveExtraInfo(const studio::ParamDictionary& extraInfo);
    game::GameRecordStateModel* RecordStateModel();

    std::shared_ptr<game::GameRecordStateModel> _recordStateModel;
};

} // namespace game
