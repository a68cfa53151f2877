/*
 * Forwards analytics events to LMKAnalytics and keeps the last one for inspection. The LogEvent
 * without targets fills in the instance's own mask and calls the other, so both leave the same
 * trace. The remaining reports write a log line and send nothing.
 */
#include "platform/AnalyticsService.h"

#include "platform/LMKAnalytics.h"
#include "runtime/engine/core/Debug.h"

namespace platform {

void AnalyticsService::LogEvent(const std::string& eventName, const AnalyticsParameters& parameters,
                                bool timed) {
    LogEvent(_targets, eventName, parameters, timed);
}

// An explicit mask applies to this event only; _targets stays as it is.
void AnalyticsService::LogEvent(std::int64_t targets, const std::string& eventName,
                                const AnalyticsParameters& parameters, bool timed) {
    // Stored before the event is forwarded, so the last event is known whatever becomes of it
    // further on.
    _lastEvent = eventName;
    _lastTargets = targets;
    _lastParameters = parameters;
    engine::Debug::Log("AnalyticsService.LogEvent: " + eventName + " targets " + std::to_string(targets) +
                       (timed ? " (timed)" : ""));
    LMKAnalytics::LogEvent(targets, eventName, parameters, timed, false);
}

void AnalyticsService::EndLogEvent(const std::string& eventName, const AnalyticsParameters&) {
    engine::Debug::Log("AnalyticsService.EndLogEvent: " + eventName);
}

// Logged as an error, since a purchase reported here reaches no target.
void AnalyticsService::ReportPurchase(const std::string&, const std::string&, const std::string&) {
    engine::Debug::LogError("AnalyticsService::ReportPurchase: Unsupported feature used!");
}

// Only the level id is used; the unnamed arguments are accepted for the signature and ignored.
void AnalyticsService::ReviveReport(const std::string& levelId, bool, bool, bool, bool, bool, int, int) {
    engine::Debug::Log("AnalyticsService.ReviveReport: " + levelId);
}

void AnalyticsService::LevelReport(const std::string& levelId, bool, bool, bool, int) {
    engine::Debug::Log("AnalyticsService.LevelReport: " + levelId);
}

void AnalyticsService::CinemaReport(const std::string& seriesId, const std::string& episodeId,
                                    const std::string&, int, const std::string&) {
    engine::Debug::Log("AnalyticsService.CinemaReport: " + seriesId + "," + episodeId);
}

void AnalyticsService::CustomReport(const std::string& endPoint, const std::string&) {
    engine::Debug::Log("AnalyticsService.CustomReport: " + endPoint);
}

} // namespace platform
