/*
 * Builds each event in the shared _eventParams map and hands it to the analytics service. Every
 * report method first calls SetDefaultEventParams, which empties the map, then adds its own values
 * and calls Send; without that first step, values of the previous event would go out again. The
 * map keeps the last event's parameters afterwards.
 */
#include "platform/analytics/AnalyticsEvents.h"

#include "runtime/engine/core/Debug.h"
#include "runtime/engine/time/Time.h"

#include <algorithm>
#include <cmath>

namespace platform {

std::string AnalyticsEvents::ToName(GeneralAnalyticsEvents event) {
    switch (event) {
    case GeneralAnalyticsEvents::iap_shop_impression:
        return "iap_shop_impression";
    case GeneralAnalyticsEvents::iap_shop:
        return "iap_shop";
    case GeneralAnalyticsEvents::ad_show:
        return "ad_show";
    }
    // Reached for a number cast to the enum that matches no enumerator.
    return "";
}

int AnalyticsEvents::GamePlayMinutes() {
    const double minutes = std::floor(engine::Time::realtimeSinceStartupAsDouble() / 60.0);
    // 125 seconds give 2, and 18060 seconds give 301, cut to 300. Clamping before the cast keeps
    // the double within int range.
    return static_cast<int>(std::clamp(minutes, 0.0, static_cast<double>(MAX_GAME_PLAY_MINUTES)));
}

void AnalyticsEvents::SetDefaultEventParams() {
    _eventParams.clear();
    _eventParams[PARAM_GAME_TIME] = GamePlayMinutes();
}

void AnalyticsEvents::Send(const std::string& name) {
    if (!analyticsService) {
        engine::Debug::LogWarning("AnalyticsEvents: no analytics service; " + name + " is not sent");
        return;
    }
    analyticsService->LogEvent(0, name, _eventParams, false);
}

void AnalyticsEvents::ReportGenericEvent(GeneralAnalyticsEvents event) {
    ReportGenericEvent(ToName(event));
}

void AnalyticsEvents::ReportGenericEvent(const std::string& name) {
    SetDefaultEventParams();
    Send(name);
}

void AnalyticsEvents::ReportGenericEvent(const std::string& name,
                                         const std::map<std::string, std::string>& extraParams) {
    SetDefaultEventParams();
    for (const auto& [key, value] : extraParams) {
        // emplace keeps an existing entry, and extraParams has unique keys, so only "game_time"
        // can collide.
        if (!_eventParams.emplace(key, value).second) {
            engine::Debug::LogWarning("AnalyticsEvents.ReportGenericEvent: " + name + " keeps its own " +
                                      key + "; the extra value " + value + " is left out");
        }
    }
    Send(name);
    // Lists the extras as passed in, including one left out above, and does so even when Send had
    // no service.
    for (const auto& [key, value] : extraParams) {
        engine::Debug::Log("<color=green>" + key + " :: " + value + "</color>");
    }
}

void AnalyticsEvents::ReportIAPPurchase(const std::string& productId) {
    SetDefaultEventParams();
    _eventParams["item"] = productId;
    Send("iap_purchase");
}

void AnalyticsEvents::ReportIAPPurchaseCompleted(const std::string& productId) {
    SetDefaultEventParams();
    _eventParams["item"] = productId;
    Send("iap_purchase_completed");
}

} // namespace platform
