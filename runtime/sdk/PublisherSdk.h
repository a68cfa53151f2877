#pragma once
// PublisherSdk: the stand-in of the publisher's native SDK as the device implementations of the
// bridge reach it. The bridge asks the SDK's service manager for a service object by getter name
// ("getRewardedAds", "getAnalytics", ...) and calls the service's methods by name; the SDK answers
// through text messages (JSON objects) that it posts to the receiver components on the persistent
// object "LMPluginsGameObject". There is no native side in this build, so tests and the program
// script the answers: per-method answers or handlers, readiness and refusals per placement, shows
// that close with `shouldReward` and revenue, consent and age, remote strings, the geo code,
// additional parameters, sessions and cross-device values (the analytics service is the analytics
// stand-in, PublisherAnalyticsSdk). Every call is journalled as
// "<getter>.<method>(<args joined by ,>)". One instance per engine world; main thread only, apart
// from PostMessage, which may be called from any thread (delivery is always on the main thread).
//
//     auto& native = sdk::PublisherSdk::Current();
//     native.SetPlacementReady(sdk::PublisherSdk::kRewardedAds, "shop_coins", true);
//     // the game shows the placement; the SDK posts OnRewardedAdsShown at once
//     native.CloseShow(sdk::PublisherSdk::kRewardedAds, true, R"({"revenue":0.01,"currency":"USD"})");
//     native.AnnounceSession();   // CoreDelegate.OnNewLMKSession on the next frame

#include "runtime/base/Event.h"

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <variant>
#include <vector>

namespace sdk {

// What a native method answers: nothing, a flag, a whole number, a decimal or a text.
using NativeValue = std::variant<std::monostate, bool, long long, double, std::string>;

// A receiver component on the message object. The SDK delivers a message to the receivers whose
// ReceiverName matches; a receiver parses the text itself (it is outside input).
class PublisherMessageReceiver {
public:
    virtual ~PublisherMessageReceiver() = default;
    virtual std::string ReceiverName() const = 0;
    virtual void OnPublisherMessage(const std::string& method, const std::string& message) = 0;
};

class PublisherSdk {
public:
    using Arguments = std::vector<NativeValue>;
    using Handler = std::function<NativeValue(const Arguments& arguments)>;

    // The object the SDK posts its messages to.
    static constexpr const char* kMessageObjectName = "LMPluginsGameObject";
    // Service getters of the SDK's service manager.
    static constexpr const char* kAnalytics = "getAnalytics";
    static constexpr const char* kAppsFlyer = "getAppsFlyer";
    static constexpr const char* kOnDemandResources = "getOnDemandResources";
    static constexpr const char* kCrossDevicePersistency = "getCrossDevicePersistency";
    static constexpr const char* kCrossPromotion = "getCrossPromotion";
    static constexpr const char* kPopUpMgr = "getPopUpMgr";
    static constexpr const char* kInterstitials = "getInterstitials";
    static constexpr const char* kPrivacySettings = "getPrivacySettings";
    static constexpr const char* kPromotion = "getPromotion";
    static constexpr const char* kRewardedAds = "getRewardedAds";
    static constexpr const char* kSocial = "getSocial";
    static constexpr const char* kBilling = "getBilling";
    static constexpr const char* kCrashTool = "getCrashTool";
    // The core's own object (set-up, back key, connectivity, session number).
    static constexpr const char* kCore = "core";

    // The SDK of the current engine's world, or one process-wide fallback without an engine.
    static PublisherSdk& Current();

    // --- What the device implementations call ---
    // Whether the service manager hands out the service object (every getter does until scripted).
    bool HasService(const std::string& getter) const;
    // Calls the method on the service: the scripted handler, else the scripted answer, else the
    // SDK's own behaviour (placements, consent, remote strings, cross-device values, the core),
    // else nothing (std::monostate). Journalled.
    NativeValue Call(const std::string& getter, const std::string& method, const Arguments& arguments = {});
    // Typed readings of Call's answer; a missing or differently typed answer gives the fallback.
    bool CallBool(const std::string& getter, const std::string& method, const Arguments& arguments = {},
                  bool fallback = false);
    long long CallInt(const std::string& getter, const std::string& method, const Arguments& arguments = {},
                      long long fallback = 0);
    std::string CallString(const std::string& getter, const std::string& method,
                           const Arguments& arguments = {}, const std::string& fallback = {});
    // Whether the core's set-up was called (and how often).
    int SetupCount() const { return setupCount_; }

    // Posts one message to the receiver on the message object; delivered on the main thread at the
    // start of the next frame (at once without an engine). A message whose receiver is not on the
    // object is logged and dropped.
    void PostMessage(const std::string& receiver, const std::string& method,
                     const std::string& message = "{}");
    // Messages posted so far, as "<receiver>.<method>:<message>".
    const std::vector<std::string>& PostedMessages() const { return posted_; }

    // --- Script ---
    void SetServiceAvailable(const std::string& getter, bool available);
    void SetAnswer(const std::string& getter, const std::string& method, NativeValue answer);
    void SetHandler(const std::string& getter, const std::string& method, Handler handler);
    void ClearAnswer(const std::string& getter, const std::string& method);

    // Placements of the ad services (rewarded ads, interstitials, cross-promotion, promotion):
    // "isReady" answers whether any placement of the service is ready; "show" with a location
    // answers true for a ready placement that is not refused and posts the service's shown message.
    void SetPlacementReady(const std::string& getter, const std::string& location, bool ready);
    // The SDK refuses to show the location even when ready ("show" answers false).
    void RefusePlacement(const std::string& getter, const std::string& location, bool refuse);
    // Posts the service's ready (loaded) message with the flag.
    void ReportReady(const std::string& getter, bool ready);
    // Ends the show in progress: posts the service's closed message (rewarded ads: with
    // `shouldReward` and, when given, the revenue record's fields). False when nothing is showing.
    bool CloseShow(const std::string& getter, bool shouldReward = true, const std::string& revenueJson = {});
    // The location being shown by the service; "" when none.
    std::string Showing(const std::string& getter) const;
    // A desktop-like SDK: shown placements close on their own at the next frame, rewarded.
    void set_AutoClose(bool autoClose) { autoClose_ = autoClose; }

    // The core: a new SDK session (CoreDelegate.OnNewLMKSession) and the core's answers.
    void AnnounceSession() { PostMessage("CoreDelegate", "OnNewLMKSession"); }
    void set_Connected(bool connected) { connected_ = connected; }
    void set_SessionNumber(int number) { sessionNumber_ = number; }
    void set_RemoteConfigEnabled(bool enabled) { remoteConfigEnabled_ = enabled; }

    // Privacy: the consent type (ConsentType's number, 4 unknown), age gate and jurisdiction.
    void set_Consent(int consentType) { consent_ = consentType; }
    void set_ShouldShowAgeGate(bool show) { ageGate_ = show; }
    void set_CcpaJurisdiction(bool ccpa) { ccpa_ = ccpa; }
    // The age the game last passed with "setAge"; -1 until then.
    int Age() const { return age_; }
    // Posts PrivacySettingsDelegate.OnRemoteConsentModeReady with the form type.
    void ReportConsentModeReady(int consentFormType);

    // The analytics service object is the analytics stand-in (PublisherAnalyticsSdk.h): its remote
    // strings ("getStringValue"), fetch state ("isRemoteFetchComplete"), additional parameters
    // ("getAdditionalParams") and geo code ("getGeoCode", answered with AnalyticsDelegate.OnGotGeoCode).

    // Cross-device values ("setObjectForKey" / "objectForKey"); Change posts OnCDPStoreChange.
    void SetCrossDeviceValue(const std::string& key, const std::string& value) { crossDevice_[key] = value; }
    void ReportCrossDeviceChange(const std::vector<std::string>& keys, int reason);

    const std::vector<std::string>& Calls() const { return calls_; }
    void ClearCalls() { calls_.clear(); }

private:
    struct Placements {
        std::set<std::string> ready;
        std::set<std::string> refused;
        std::string showing;
    };
    NativeValue Builtin(const std::string& getter, const std::string& method, const Arguments& arguments);
    NativeValue ShowPlacement(const std::string& getter, const std::string& location);
    void Deliver(const std::string& receiver, const std::string& method, const std::string& message);

    std::set<std::string> missing_;
    std::map<std::string, Handler> handlers_;
    std::map<std::string, NativeValue> answers_;
    std::map<std::string, Placements> placements_;
    std::map<std::string, std::string> crossDevice_;
    bool autoClose_ = false;
    bool connected_ = true;
    bool remoteConfigEnabled_ = true;
    int sessionNumber_ = 1;
    int setupCount_ = 0;
    int consent_ = 4;
    bool ageGate_ = false;
    bool ccpa_ = false;
    int age_ = -1;
    std::vector<std::string> calls_;
    std::vector<std::string> posted_;
};

} // namespace sdk
