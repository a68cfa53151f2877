#pragma once
// AnalyticsService: sends analytics events through the publisher SDK's analytics (the
// IAnalyticsEventSink the platform registers; without one they are only logged) to a mask of
// analytics targets (by default the event-analytics target) and ends timed ones there;
// each event is also written to the engine log, and the last one is kept for tools. The level, revive, cinema
// and custom reports go to the framework server through the ILgxAnalyticsProvider the context binds
// (or one handed over with set_LgxAnalyticsProvider); without one they are only logged. One shared
// instance, owned by the main context.
#include "framework/services/platform/PlatformServices.h"
#include "framework/services/publishing/ILgxAnalyticsProvider.h"
#include "runtime/inject/OptionalInject.h"

#include <memory>

namespace fw {

// The publisher SDK's analytics target bits.
struct AnalyticsTargets {
    static constexpr std::int64_t ANALYTICS_TARGET_FLURRY = 0;
    // The publisher's own analytics.
    static constexpr std::int64_t ANALYTICS_TARGET_LM_ANALYTICS = 1;
    // The event-analytics service behind the campaign engine.
    static constexpr std::int64_t ANALYTICS_TARGET_DELTA_DNA = 2;
    // The app-analytics service of the messaging platform.
    static constexpr std::int64_t ANALYTICS_TARGET_FIREBASE = 4;
    static constexpr std::int64_t ANALYTICS_LPX_INTERNAL_TARGETS = 1;
};

class AnalyticsService : public IAnalyticsService {
    HF_INJECTABLE(AnalyticsService);

public:
    std::int64_t Targets() const override { return _targets; }
    void set_Targets(std::int64_t targets) override { _targets = targets; }
    void LogEvent(const std::string& eventName, const AnalyticsParameters& parameters, bool timed) override;
    void LogEvent(std::int64_t targets, const std::string& eventName, const AnalyticsParameters& parameters,
                  bool timed) override;
    void EndLogEvent(const std::string& eventName, const AnalyticsParameters& parameters) override;
    // Not supported by this service: logs an error.
    void ReportPurchase(const std::string& price, const std::string& currency,
                        const std::string& productId) override;
    void ReviveReport(const std::string& levelId, bool videoAvailable, bool lifeAvailable, bool videoUsed,
                      bool lifeUsed, bool boughtWithRealMoney, int reviveCounter, int popupType) override;
    void LevelReport(const std::string& levelId, bool won, bool firstTime, bool firstWin, int score) override;
    void CinemaReport(const std::string& seriesId, const std::string& episodeId,
                      const std::string& actionType, int duration,
                      const std::string& completedStatus) override;
    void CustomReport(const std::string& endPoint, const std::string& data) override;

    void set_LgxAnalyticsProvider(std::shared_ptr<ILgxAnalyticsProvider> provider) {
        lgxAnalytics = std::move(provider);
    }
    const std::shared_ptr<ILgxAnalyticsProvider>& lgxAnalyticsProvider() const { return lgxAnalytics; }

    // The last event sent, its targets and parameters (for tools and tests).
    const std::string& LastEvent() const { return _lastEvent; }
    std::int64_t LastTargets() const { return _lastTargets; }
    const AnalyticsParameters& LastParameters() const { return _lastParameters; }

private:
    std::int64_t _targets = AnalyticsTargets::ANALYTICS_TARGET_DELTA_DNA;
    std::string _lastEvent;
    std::int64_t _lastTargets = 0;
    AnalyticsParameters _lastParameters;
    HF_INJECT_OPTIONAL(std::shared_ptr<ILgxAnalyticsProvider>, lgxAnalytics);
};

} // namespace fw
