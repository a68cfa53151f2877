#pragma once
// The do-nothing platform providers, one family: each has a parameterless constructor, answers at
// once and never reaches an SDK. The bindings loader binds them for every platform interface that
// the bindings table leaves unbound; they are then single instances owned by the injection context.
// What each answers is chosen so that a game without an SDK goes on: the core initialiser resolves
// at once, rewarded ads claim readiness but every show ends unwatched, locations and banners never
// report a result.
#include "framework/services/platform/PlatformServices.h"
#include "runtime/inject/Injectable.h"

namespace fw {

// A handle that never opens anything: its result callback and its close are never called.
class NullPopupHandle : public IPopupHandle {
public:
    // A new signal on every read, so its listeners are never called.
    std::shared_ptr<inject::Signal<LocationResult>> Closed() override {
        return std::make_shared<inject::Signal<LocationResult>>();
    }
    const ApplicationLocation* Location() const override { return _location; }
    void set_Location(const ApplicationLocation* location) override { _location = location; }
    std::string Name() const override { return "Null Popup"; }
    void Open(float timeout) override;
    void Open(ResultCallback onResult, float timeout) override;
    bool IsReady() const override { return false; }

private:
    const ApplicationLocation* _location = nullptr;
};

class NullLocations : public ILocationManager {
    HF_INJECTABLE(NullLocations);

public:
    HF_INJECT(std::shared_ptr<LocationLoadedSignal>, _locationLoadedSignal);
    HF_INJECT(std::shared_ptr<LocationClosedSignal>, _locationClosedSignal);

    std::shared_ptr<LocationLoadedSignal> locationLoadedSignal() const override {
        return _locationLoadedSignal;
    }
    void set_locationLoadedSignal(std::shared_ptr<LocationLoadedSignal> signal) override {
        _locationLoadedSignal = std::move(signal);
    }
    std::shared_ptr<LocationClosedSignal> locationClosedSignal() const override {
        return _locationClosedSignal;
    }
    void set_locationClosedSignal(std::shared_ptr<LocationClosedSignal> signal) override {
        _locationClosedSignal = std::move(signal);
    }
    bool IsReady(const ApplicationLocation*) const override { return false; }
    bool IsViewVisible() const override { return false; }
    // A new handle with no location.
    std::shared_ptr<IPopupHandle> Get(const ApplicationLocation*) override {
        return std::make_shared<NullPopupHandle>();
    }
    // The one result promise made with this object; never resolved.
    async::Promise<LocationResult> Show(const ApplicationLocation*) override { return _showPromise; }

private:
    async::Promise<LocationResult> _showPromise;
};

class NullLpxCoreInitializer : public ILpxCoreInitializer {
public:
    // Its own promise, resolved.
    async::Promise<> Init() override {
        _promise.Resolve();
        return _promise;
    }
    bool Done() const { return true; }

private:
    async::Promise<> _promise;
};

class NullLpxCoreServices : public ILpxCoreServices {
public:
    bool OnBackPressed() override { return false; }
};

class NullLpxAppsFlyer : public IAppsFlyer {
public:
    void ReportPurchase(const std::string&, const std::string&) override {}
};

class NullRewardedAds : public IRewardedAds {
public:
    // Its single result promise, resolved with false (not watched).
    async::Promise<bool> ShowAd() override {
        _result.Resolve(false);
        return _result;
    }
    bool IsAdReady() const override { return true; }
    bool IsAdPlaying() const override { return false; }

private:
    async::Promise<bool> _result;
};

class NullBannerAds : public IBannerAds {
    HF_INJECTABLE(NullBannerAds);

public:
    HF_INJECT(std::shared_ptr<BannerAdsShownSignal>, _bannerAdsShownSignal);
    HF_INJECT(std::shared_ptr<BannerAdsHiddenSignal>, _bannerAdsHiddenSignal);
    HF_INJECT(std::shared_ptr<BannerAdsWillDisplaySignal>, _bannerAdsWillDisplaySignal);
    HF_INJECT(std::shared_ptr<BannerAdsClosedSignal>, _bannerAdsClosedSignal);

    std::shared_ptr<BannerAdsShownSignal> bannerAdsShownSignal() const override {
        return _bannerAdsShownSignal;
    }
    std::shared_ptr<BannerAdsHiddenSignal> bannerAdsHiddenSignal() const override {
        return _bannerAdsHiddenSignal;
    }
    std::shared_ptr<BannerAdsWillDisplaySignal> bannerAdsWillDisplaySignal() const override {
        return _bannerAdsWillDisplaySignal;
    }
    std::shared_ptr<BannerAdsClosedSignal> bannerAdsClosedSignal() const override {
        return _bannerAdsClosedSignal;
    }
    bool IsShowing() const override { return true; }
    // A new promise, never resolved.
    async::Promise<> Show() override { return {}; }
    async::Promise<> Hide() override { return {}; }
    bool IsAlignedToTop() const override { return false; }
    float GetAdHeight() const override { return 0; }
    float GetAdHeightInPercentage() const override { return 0; }
    bool IsActive() const override { return false; }
};

// Keeps its targets and only logs what it is asked to send.
class NullAnalyticsProvider : public IAnalyticsService {
public:
    std::int64_t Targets() const override { return _targets; }
    void set_Targets(std::int64_t targets) override { _targets = targets; }
    void LogEvent(const std::string& eventName, const AnalyticsParameters& parameters, bool timed) override;
    void LogEvent(std::int64_t targets, const std::string& eventName, const AnalyticsParameters& parameters,
                  bool timed) override;
    void EndLogEvent(const std::string& eventName, const AnalyticsParameters& parameters) override;
    void ReportPurchase(const std::string& price, const std::string& currency,
                        const std::string& productId) override;
    void ReviveReport(const std::string& levelId, bool videoAvailable, bool lifeAvailable, bool videoUsed,
                      bool lifeUsed, bool boughtWithRealMoney, int reviveCounter, int popupType) override;
    void LevelReport(const std::string& levelId, bool won, bool firstTime, bool firstWin, int score) override;
    void CinemaReport(const std::string& seriesId, const std::string& episodeId,
                      const std::string& actionType, int duration,
                      const std::string& completedStatus) override;
    void CustomReport(const std::string& endPoint, const std::string& data) override;

private:
    std::int64_t _targets = 0;
};

// Writes its breadcrumbs to the engine's log only.
class NullLpxCrashTools : public ICrashTools {
public:
    void AddBreadCrumb(const std::string& crumb) override;
    void ClearAllBreadCrumbs() override;
};

} // namespace fw
