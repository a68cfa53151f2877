#pragma once
// AnalyticsEvents: the framework's own generic analytics events ("iap_shop_impression",
// "iap_shop", "ad_show", the purchase events). Each goes through the analytics service with target
// bits 0 and the default parameter "game_time" (whole minutes of real time since start-up, at most
// 300). Made by whoever reports such events, with the analytics service injected; main thread only.

#include "framework/services/platform/PlatformServices.h"
#include "runtime/inject/Injectable.h"

#include <map>
#include <memory>
#include <string>

namespace platform {

enum class GeneralAnalyticsEvents { iap_shop_impression = 0, iap_shop = 1, ad_show = 2 };

class AnalyticsEvents {
    HF_INJECTABLE(AnalyticsEvents);

public:
    static constexpr const char* PARAM_GAME_TIME = "game_time";
    static constexpr int MAX_GAME_PLAY_MINUTES = 300;

    HF_INJECT(std::shared_ptr<fw::IAnalyticsService>, analyticsService);

    // The event's name; "" for a value without one.
    static std::string ToName(GeneralAnalyticsEvents event);
    static int GamePlayMinutes();

    void ReportGenericEvent(GeneralAnalyticsEvents event);
    void ReportGenericEvent(const std::string& name);
    // An extra "game_time" does not replace the default one: the event goes out with the default
    // and a warning names the extra value.
    void ReportGenericEvent(const std::string& name, const std::map<std::string, std::string>& extraParams);
    void ReportIAPPurchase(const std::string& productId);
    void ReportIAPPurchaseCompleted(const std::string& productId);

    const fw::AnalyticsParameters& eventParams() const { return _eventParams; }

private:
    void SetDefaultEventParams();
    void Send(const std::string& name);

    fw::AnalyticsParameters _eventParams;
};

} // namespace platform
