#pragma once
// The SDK bridges the framework reaches without naming the layer that provides them: each
// interface below is implemented once by the platform's bridges over the phone SDKs and registered
// through base::Provided (platform/LayerBridges.cpp); base::Provided<I>::Get() is null in a build
// without the platform.

#include "runtime/base/Provided.h"

#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace fw {
struct InAppPurchasableItem;
}

namespace fw {

// Where the analytics service sends its events: the publisher SDK's analytics.
class IAnalyticsEventSink {
public:
    using Parameters = std::map<std::string, std::any>;
    virtual ~IAnalyticsEventSink() = default;
    virtual void LogEvent(std::int64_t targets, const std::string& eventName, const Parameters& parameters,
                          bool timed) = 0;
    virtual void EndLogEvent(const std::string& eventName, const Parameters& parameters) = 0;
};
inline const base::Provided<IAnalyticsEventSink>::Listing kAnalyticsEventSinkSlot{"fw::IAnalyticsEventSink"};

// What the store's bridge says of a purchase and a product.
class IBillingBridge {
public:
    virtual ~IBillingBridge() = default;
    // The receipt is the store's signature of this product and transaction.
    virtual bool VerifyReceipt(const fw::InAppPurchasableItem& item) = 0;
    virtual bool IsConsumable(const std::string& productId) = 0;
    // Tells the store the purchase was granted; false when it holds no such unconsumed purchase.
    virtual bool ConsumePurchase(const std::string& productId, const std::string& transactionId) = 0;
};
inline const base::Provided<IBillingBridge>::Listing kBillingBridgeSlot{"fw::IBillingBridge"};

// The store's rating flow, behind the settings' rate button.
class IRateUsBridge {
public:
    virtual ~IRateUsBridge() = default;
    virtual void Button() = 0;
};
inline const base::Provided<IRateUsBridge>::Listing kRateUsBridgeSlot{"fw::IRateUsBridge"};

// The games service: sign-in, scores, achievement progress and the service's own screens.
class ISocialBridge {
public:
    virtual ~ISocialBridge() = default;
    // Force is true when the player asked for it; the callback gets whether the player is signed in.
    virtual void SignIn(bool force, std::function<void(bool)> callback) = 0;
    virtual void SignOut(std::function<void()> callback) = 0;
    virtual bool IsSignedIn() = 0;
    virtual void SetPlayerScore(std::int64_t score, const std::string& leaderboardId) = 0;
    virtual void ReportProgress(const std::string& achievementId, double progress) = 0;
    // No id: every leaderboard.
    virtual void ShowLeaderboard(const std::optional<std::string>& leaderboardId) = 0;
    virtual void ShowAchievements() = 0;
    virtual void ResetAllAchievements() = 0;
};
inline const base::Provided<ISocialBridge>::Listing kSocialBridgeSlot{"fw::ISocialBridge"};

} // namespace fw
