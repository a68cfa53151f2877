#pragma once
// The platform bridges the start chain and the framework reach through injection: locations
// (interstitial placements), the publisher SDK core and its services, the attribution SDK, rewarded
// and banner ads, analytics and crash-report breadcrumbs. The bindings loader binds the configured
// implementations, or the Null providers of NullProviders.h. Owned by the injection context.
#include "runtime/async/Promise.h"

#include <any>
#include <cstdint>
#include <map>
#include <string>

namespace platform {

class ILocationManager {
public:
    virtual ~ILocationManager() = default;
    virtual bool IsLocationReady(const std::string& location) const = 0;
    virtual void ShowLocation(const std::string& location) = 0;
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
    virtual bool IsReady() const = 0;
    // The back key was pressed: true when the SDK consumed it (it was showing a screen of its own).
    virtual bool OnBackPressed() { return false; }
};

class IAppsFlyer {
public:
    virtual ~IAppsFlyer() = default;
    virtual void TrackEvent(const std::string& name, const std::map<std::string, std::string>& values) = 0;
};

class IRewardedAds {
public:
    virtual ~IRewardedAds() = default;
    virtual bool IsRewardedAdReady() const = 0;
    virtual void ShowRewardedAd(const std::string& placement) = 0;
};

class IBannerAds {
public:
    virtual ~IBannerAds() = default;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
};

class IAnalyticsService {
public:
    virtual ~IAnalyticsService() = default;
    virtual void LogEvent(std::int64_t targets, const std::string& eventName,
                          const std::map<std::string, std::any>& parameters, bool timed) = 0;
};

class ICrashTools {
public:
    virtual ~ICrashTools() = default;
    virtual void AddBreadCrumb(const std::string& crumb) = 0;
    virtual void ClearAllBreadCrumbs() = 0;
};

} // namespace platform
