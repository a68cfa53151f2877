#pragma once
// ETNotificationKey: the entry ids of the event-triggered notifications that the game sends.

namespace platform {

struct ETNotificationKey {
    static constexpr const char* EnergyFull = "EnergyFull";
    static constexpr const char* TruckBack = "TruckBack";
    static constexpr const char* TruckBack_Cancel = "TruckBack_Cancel";
    static constexpr const char* DailyMissionReady = "DailyMissionReady";
    static constexpr const char* DailyMissionReady_Cancel = "DailyMissionReady_Cancel";
    static constexpr const char* FashionContestReward_Ready = "FashionContestReward_Ready";
    static constexpr const char* FacebookLogin = "FacebookLogin";
    static constexpr const char* FacebookLogin_Cancel = "FacebookLogin_Cancel";
};

} // namespace platform
