#pragma once
// The platform bridges the start chain and the framework reach through injection: locations
// (ad and popup placements) with their popup handles, the publisher SDK core and its services, the
// attribution SDK, rewarded and banner ads, analytics and crash-report breadcrumbs. The bindings
// loader binds the configured implementations, or the Null providers of NullProviders.h. Instances
// are owned by the injection context that creates them.
#include "framework/services/platform/ApplicationLocation.h"
#include "framework/services/platform/LpxSignals.h"
#include "runtime/async/Promise.h"

#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace fw {

// A handle on one location: opens it and reports its result and its close.
class IPopupHandle {
public:
    using ResultCallback = std::function<void(const LocationResult&)>;
    virtual ~IPopupHandle() = default;
    virtual std::shared_ptr<inject::Signal<LocationResult>> Closed() = 0;
    virtual const ApplicationLocation* Location() const = 0;
    virtual void set_Location(const ApplicationLocation* location) = 0;
    virtual std::string Name() const = 0;
    // Opens the location, waiting up to timeout seconds for it to be ready (<= 0: no wait).
    virtual void Open(float timeout) = 0;
    virtual void Open(ResultCallback onResult, float timeout) = 0;
    virtual bool IsReady() const = 0;
};

class ILocationManager {
public:
    virtual ~ILocationManager() = default;
    virtual std::shared_ptr<LocationLoadedSignal> locationLoadedSignal() const = 0;
    virtual void set_locationLoadedSignal(std::shared_ptr<LocationLoadedSignal> signal) = 0;
    virtual std::shared_ptr<LocationClosedSignal> locationClosedSignal() const = 0;
    virtual void set_locationClosedSignal(std::shared_ptr<LocationClosedSignal> signal) = 0;
    virtual bool IsReady(const ApplicationLocation* location) const = 0;
    virtual bool IsViewVisible() const = 0;
    virtual std::shared_ptr<IPopupHandle> Get(const ApplicationLocation* location) = 0;
    virtual async::Promise<LocationResult> Show(const ApplicationLocation* location) = 0;
};

class ILpxCoreInitializer {
public:
    virtual ~ILpxCoreInitializer() = default;
    // Sets up the publisher SDK core; the promise is resolved when that is done.
    virtual async::Promise<> Init() = 0;
};

class ILpxCoreServices {
public:
    virtual ~ILpxCoreServices() = default;
    // True when the SDK consumed the back key (its own screen was showing).
    virtual bool OnBackPressed() = 0;
    // Kept for callers that ask; the SDK core is ready once set up.
    virtual bool IsReady() const { return true; }
};

class IAppsFlyer {
public:
    virtual ~IAppsFlyer() = default;
    virtual void ReportPurchase(const std::string& price, const std::string& currency) = 0;
};

class IRewardedAds {
public:
    virtual ~IRewardedAds() = default;
    // Resolved with whether the ad was watched to the end.
    virtual async::Promise<bool> ShowAd() = 0;
    virtual bool IsAdReady() const = 0;
    virtual bool IsAdPlaying() const = 0;
};

class IBannerAds {
public:
    virtual ~IBannerAds() = default;
    virtual std::shared_ptr<BannerAdsShownSignal> bannerAdsShownSignal() const = 0;
    virtual std::shared_ptr<BannerAdsHiddenSignal> bannerAdsHiddenSignal() const = 0;
    virtual std::shared_ptr<BannerAdsWillDisplaySignal> bannerAdsWillDisplaySignal() const = 0;
    virtual std::shared_ptr<BannerAdsClosedSignal> bannerAdsClosedSignal() const = 0;
    virtual bool IsShowing() const = 0;
    virtual async::Promise<> Show() = 0;
    virtual async::Promise<> Hide() = 0;
    virtual bool IsAlignedToTop() const = 0;
    virtual float GetAdHeight() const = 0;
    // The banner's height as a fraction of the screen height.
    virtual float GetAdHeightInPercentage() const = 0;
    virtual bool IsActive() const = 0;
};

using AnalyticsParameters = std::map<std::string, std::any>;

class IAnalyticsService {
public:
    virtual ~IAnalyticsService() = default;
    // The target bits the form of LogEvent without bits sends to.
    virtual std::int64_t Targets() const = 0;
    virtual void set_Targets(std::int64_t targets) = 0;
    virtual void LogEvent(const std::string& eventName, const AnalyticsParameters& parameters,
                          bool timed) = 0;
    virtual void LogEvent(std::int64_t targets, const std::string& eventName,
                          const AnalyticsParameters& parameters, bool timed) = 0;
    virtual void EndLogEvent(const std::string& eventName, const AnalyticsParameters& parameters) = 0;
    virtual void ReportPurchase(const std::string& price, const std::string& currency,
                                const std::string& productId) = 0;
    virtual void ReviveReport(const std::string& levelId, bool videoAvailable, bool lifeAvailable,
                              bool videoUsed, bool lifeUsed, bool boughtWithRealMoney, int reviveCounter,
                              int popupType) = 0;
    virtual void LevelReport(const std::string& levelId, bool won, bool firstTime, bool firstWin,
                             int score) = 0;
    virtual void CinemaReport(const std::string& seriesId, const std::string& episodeId,
                              const std::string& actionType, int duration,
                              const std::string& completedStatus) = 0;
    virtual void CustomReport(const std::string& endPoint, const std::string& data) = 0;
};

class ICrashTools {
public:
    virtual ~ICrashTools() = default;
    // Records one breadcrumb line for later crash reports.
    virtual void AddBreadCrumb(const std::string& crumb) = 0;
    virtual void ClearAllBreadCrumbs() = 0;
};

} // namespace fw
