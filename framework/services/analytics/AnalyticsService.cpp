/*
 * Logs each analytics call and passes it on to whichever receiver is present. Events go to the
 * provided event sink, reports to the injected lgxAnalytics; when the receiver is absent, the call
 * ends after its log line. LogEvent also remembers the latest event, which the other methods leave
 * untouched.
 */
#include "framework/services/analytics/AnalyticsService.h"

#include "framework/services/platform/PlatformBridges.h"
#include "runtime/engine/core/Debug.h"

namespace fw {

// Goes through the other overload with the stored _targets, so both forms record and log an event
// the same way.
void AnalyticsService::LogEvent(const std::string& eventName, const AnalyticsParameters& parameters,
                                bool timed) {
    LogEvent(_targets, eventName, parameters, timed);
}

void AnalyticsService::LogEvent(std::int64_t targets, const std::string& eventName,
                                const AnalyticsParameters& parameters, bool timed) {
    // Recorded before the sink is looked up, so the last event is known even when no sink takes
    // it.
    _lastEvent = eventName;
    _lastTargets = targets;
    _lastParameters = parameters;
    engine::Debug::Log("AnalyticsService.LogEvent: " + eventName + " targets " + std::to_string(targets) +
                       (timed ? " (timed)" : ""));
    // Looked up at each call and not kept, so a sink that is provided later receives the events
    // from then on.
    if (auto* sink = base::Provided<fw::IAnalyticsEventSink>::Get()) {
        sink->LogEvent(targets, eventName, parameters, timed);
    }
}

void AnalyticsService::EndLogEvent(const std::string& eventName, const AnalyticsParameters& parameters) {
    engine::Debug::Log("AnalyticsService.EndLogEvent: " + eventName);
    if (auto* sink = base::Provided<fw::IAnalyticsEventSink>::Get()) {
        sink->EndLogEvent(eventName, parameters);
    }
}

// Forwards nothing: the arguments are ignored and the call only logs an error.
void AnalyticsService::ReportPurchase(const std::string&, const std::string&, const std::string&) {
    engine::Debug::LogError("AnalyticsService::ReportPurchase: Unsupported feature used!");
}

// The log line names just the level; the other values go only to lgxAnalytics and are lost without
// it.
void AnalyticsService::ReviveReport(const std::string& levelId, bool videoAvailable, bool lifeAvailable,
                                    bool videoUsed, bool lifeUsed, bool boughtWithRealMoney, int reviveCounter,
                                    int popupType) {
    engine::Debug::Log("AnalyticsService.ReviveReport: " + levelId);
    if (lgxAnalytics) {
        lgxAnalytics->ReviveReport(levelId, videoAvailable, lifeAvailable, videoUsed, lifeUsed,
                                   boughtWithRealMoney, reviveCounter, popupType);
    }
}

void AnalyticsService::LevelReport(const std::string& levelId, bool won, bool firstTime, bool firstWin, int score) {
    engine::Debug::Log("AnalyticsService.LevelReport: " + levelId);
    if (lgxAnalytics) {
        lgxAnalytics->LevelReport(levelId, won, firstTime, firstWin, score);
    }
}

void AnalyticsService::CinemaReport(const std::string& seriesId, const std::string& episodeId,
                                    const std::string& actionType, int duration, const std::string& completedStatus) {
    // Only the two ids are logged, joined by a comma: series "s1" and episode "e2" give "s1,e2".
    engine::Debug::Log("AnalyticsService.CinemaReport: " + seriesId + "," + episodeId);
    if (lgxAnalytics) {
        lgxAnalytics->CinemaReport(seriesId, episodeId, actionType, duration, completedStatus);
    }
}

// The data is passed on unchanged and is left out of the log, which shows only the end point.
void AnalyticsService::CustomReport(const std::string& endPoint, const std::string& data) {
    engine::Debug::Log("AnalyticsService.CustomReport: " + endPoint);
    if (lgxAnalytics) {
        lgxAnalytics->CustomReport(endPoint, data);
    }
}

} // namespace fw
