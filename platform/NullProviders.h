#pragma once
// The do-nothing platform providers: each has a parameterless constructor and implements its
// interface without effect. The bindings loader binds them for every platform interface that the
// bindings table leaves unbound.
#include "platform/PlatformServices.h"

namespace platform {

class NullLocations : public ILocationManager {
public:
    bool IsLocationReady(const std::string&) const override { return false; }
    void ShowLocation(const std::string&) override {}
};

class NullLpxCoreInitializer : public ILpxCoreInitializer {
public:
    // Its own promise, already resolved.
    async::Promise<> Init() override {
        _promise.Resolve();
        return _promise;
    }

private:
    async::Promise<> _promise;
};

class NullLpxCoreServices : public ILpxCoreServices {
public:
    bool IsReady() const override { return true; }
};

class NullLpxAppsFlyer : public IAppsFlyer {
public:
    void TrackEvent(const std::string&, const std::map<std::string, std::string>&) override {}
};

class NullRewardedAds : public IRewardedAds {
public:
    bool IsRewardedAdReady() const override { return false; }
    void ShowRewardedAd(const std::string&) override {}
};

class NullBannerAds : public IBannerAds {
public:
    void ShowBanner() override {}
    void HideBanner() override {}
};

class NullAnalyticsProvider : public IAnalyticsService {
public:
    void LogEvent(std::int64_t, const std::string&, const std::map<std::string, std::any>&, bool) override {}
};

// Writes its breadcrumbs to the engine's log only.
class NullLpxCrashTools : public ICrashTools {
public:
    void AddBreadCrumb(const std::string& crumb) override;
    void ClearAllBreadCrumbs() override;
};

} // namespace platform
