/*
 * Holds the logging half of the do-nothing providers: each method writes one line to the engine's
 * log and returns, changing no state and calling nothing back. Arguments left out of the log line
 * are unnamed in the signature and dropped.
 */
#include "framework/services/platform/NullProviders.h"

#include "runtime/engine/core/Debug.h"

namespace fw {

void NullPopupHandle::Open(float) {
    engine::Debug::Log("NullPopupHandle.Open");
}

// Logs the same text as the overload without a callback, so the log does not show which one was
// called.
void NullPopupHandle::Open(ResultCallback, float) {
    engine::Debug::Log("NullPopupHandle.Open");
}

void NullAnalyticsProvider::LogEvent(const std::string& eventName, const AnalyticsParameters&, bool) {
    engine::Debug::Log("NullAnalyticsProvider - LogEvent : " + eventName);
}

// The targets passed here are dropped, and the stored ones are not consulted either; the line
// matches the other overload's.
void NullAnalyticsProvider::LogEvent(std::int64_t, const std::string& eventName, const AnalyticsParameters&,
                                     bool) {
    engine::Debug::Log("NullAnalyticsProvider - LogEvent : " + eventName);
}

void NullAnalyticsProvider::EndLogEvent(const std::string& eventName, const AnalyticsParameters&) {
    engine::Debug::Log("NullAnalyticsProvider - EndLogEvent : " + eventName);
}

// Only the product id reaches the log; price and currency do not.
void NullAnalyticsProvider::ReportPurchase(const std::string&, const std::string&,
                                           const std::string& productId) {
    engine::Debug::Log("NullAnalyticsProvider - ReportPurchase : " + productId);
}

void NullAnalyticsProvider::ReviveReport(const std::string& levelId, bool, bool, bool, bool, bool, int, int) {
    engine::Debug::Log("NullAnalyticsProvider - ReviveReport : " + levelId);
}

void NullAnalyticsProvider::LevelReport(const std::string& levelId, bool, bool, bool, int) {
    engine::Debug::Log("NullAnalyticsProvider - LevelReport : " + levelId);
}

// Series "s1" and episode "e2" are logged as "s1,e2".
void NullAnalyticsProvider::CinemaReport(const std::string& seriesId, const std::string& episodeId,
                                         const std::string&, int, const std::string&) {
    engine::Debug::Log("NullAnalyticsProvider - CinemaReport : " + seriesId + "," + episodeId);
}

// The data is written whole and unescaped, so commas inside it look like the separator.
void NullAnalyticsProvider::CustomReport(const std::string& endPoint, const std::string& data) {
    engine::Debug::Log("NullAnalyticsProvider - CustomReport : " + endPoint + "," + data);
}

void NullLpxCrashTools::AddBreadCrumb(const std::string& crumb) {
    engine::Debug::Log("NullLpxCrashTools.AddBreadCrumb: " + crumb);
}

// No crumbs are kept, so there is nothing to empty; lines already logged stay.
void NullLpxCrashTools::ClearAllBreadCrumbs() {
    engine::Debug::Log("NullLpxCrashTools.ClearAllBreadCrumbs");
}

} // namespace fw
