/*
 * Routes calls made by service and method name to scripted handlers, fixed answers or built-in
 * behaviour, and sends text messages back to receiver components. Call is the single entry for
 * requests: it journals, then tries the handler, the answer and Builtin in that order. Ad services
 * share one placement table per getter, from which ShowPlacement starts a show and CloseShow ends
 * it. Everything reported back goes through PostMessage, which records the text and either queues
 * Deliver on the main thread or, without an engine, runs it immediately.
 */
#include "runtime/sdk/PublisherSdk.h"

#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/Engine.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/json/JsonMapper.h"
#include "runtime/sdk/PublisherAnalyticsSdk.h"

#include <utility>

namespace sdk {

namespace {

// The receiver component of one ad service and the method names of its messages.
struct PlacementMessages {
    const char* receiver;
    const char* ready;
    const char* shown; // nullptr: the service reports no show
    const char* closed;
};

// The result points to a static table, so it stays valid for callers to keep. A null result means
// the getter is not an ad service; Builtin uses that as its test, and a new ad service needs an
// entry here to get placements at all.
const PlacementMessages* MessagesOf(const std::string& getter) {
    static const PlacementMessages rewarded{"RewardedAdsDelegate", "OnRewardedAdsReady", "OnRewardedAdsShown",
                                            "OnRewardedAdsClosed"};
    static const PlacementMessages interstitials{"InterstitialsDelegate", "OnInterstitialLoaded",
                                                 "OnInterstitialShown", "OnInterstitialClosed"};
    static const PlacementMessages crossPromotion{"CrossPromotionDelegate", "OnCrossPromotionReady",
                                                  "OnCrossPromotionShown", "OnCrossPromotionClosed"};
    static const PlacementMessages promotion{"PromotionDelegate", "OnPromotionLoaded", nullptr,
                                             "OnPromotionClosed"};
    if (getter == PublisherSdk::kRewardedAds) {
        return &rewarded;
    }
    if (getter == PublisherSdk::kInterstitials) {
        return &interstitials;
    }
    if (getter == PublisherSdk::kCrossPromotion) {
        return &crossPromotion;
    }
    if (getter == PublisherSdk::kPromotion) {
        return &promotion;
    }
    return nullptr;
}

// Text form used in the journal and for built-in arguments. Decimals go through std::to_string, so
// 0.5 becomes 0.500000, and an empty value becomes null.
std::string Text(const NativeValue& value) {
    if (const auto* s = std::get_if<std::string>(&value)) {
        return *s;
    }
    if (const auto* b = std::get_if<bool>(&value)) {
        return *b ? "true" : "false";
    }
    if (const auto* i = std::get_if<long long>(&value)) {
        return std::to_string(*i);
    }
    if (const auto* d = std::get_if<double>(&value)) {
        return std::to_string(*d);
    }
    return "null";
}

// Handlers, answers and the journal share this form, for example getRewardedAds.show.
std::string Key(const std::string& getter, const std::string& method) {
    return getter + "." + method;
}

// A missing argument reads as an empty text, so built-in methods need no length check before using
// it.
std::string Arg(const PublisherSdk::Arguments& arguments, std::size_t index) {
    return index < arguments.size() ? Text(arguments[index]) : std::string();
}

} // namespace

PublisherSdk& PublisherSdk::Current() {
    if (engine::Engine* e = engine::Engine::Current()) {
        return e->Service<PublisherSdk>();
    }
    static PublisherSdk fallback;
    return fallback;
}

bool PublisherSdk::HasService(const std::string& getter) const {
    return missing_.count(getter) == 0;
}

NativeValue PublisherSdk::Call(const std::string& getter, const std::string& method,
                               const Arguments& arguments) {
    std::string entry = Key(getter, method) + "(";
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        entry += (i == 0 ? "" : ",") + Text(arguments[i]);
    }
    // Journalled before the answer is sought, so a call whose handler throws is still on record. A
    // show of shop_coins reads getRewardedAds.show(shop_coins).
    calls_.push_back(entry + ")");
    const std::string key = Key(getter, method);
    if (auto it = handlers_.find(key); it != handlers_.end()) {
        // Calling through the map entry would destroy the running function if the handler cleared
        // or replaced itself; the copy outlives that.
        Handler handler = it->second; // the handler may rescript itself
        return handler(arguments);
    }
    if (auto it = answers_.find(key); it != answers_.end()) {
        return it->second;
    }
    return Builtin(getter, method, arguments);
}

// The typed readers do not convert: a scripted whole number 1 read here gives the fallback, not
// true. The same holds for a decimal read by CallInt or a flag read by CallString.
bool PublisherSdk::CallBool(const std::string& getter, const std::string& method, const Arguments& arguments,
                            bool fallback) {
    NativeValue value = Call(getter, method, arguments);
    const auto* b = std::get_if<bool>(&value);
    return b ? *b : fallback;
}

long long PublisherSdk::CallInt(const std::string& getter, const std::string& method,
                                const Arguments& arguments, long long fallback) {
    NativeValue value = Call(getter, method, arguments);
    const auto* i = std::get_if<long long>(&value);
    return i ? *i : fallback;
}

std::string PublisherSdk::CallString(const std::string& getter, const std::string& method,
                                     const Arguments& arguments, const std::string& fallback) {
    NativeValue value = Call(getter, method, arguments);
    const auto* s = std::get_if<std::string>(&value);
    return s ? *s : fallback;
}

NativeValue PublisherSdk::Builtin(const std::string& getter, const std::string& method,
                                  const Arguments& arguments) {
    if (getter == kCore) {
        if (method == "setup") {
            ++setupCount_;
            return true;
        }
        if (method == "isConnectedToTheInternet") {
            return connected_;
        }
        if (method == "isRemoteConfigExistAndEnabled") {
            return remoteConfigEnabled_;
        }
        if (method == "getSessionNumber") {
            // Widened to the variant's whole-number type, the only one CallInt accepts.
            return static_cast<long long>(sessionNumber_);
        }
        if (method == "onBackPressed") {
            return false;
        }
        return {};
    }
    if (MessagesOf(getter) != nullptr) {
        // Creates an empty entry on first use, so a service nobody scripted simply has no ready
        // placement.
        Placements& placements = placements_[getter];
        if (method == "isReady") {
            return !placements.ready.empty();
        }
        if (method == "show") {
            return ShowPlacement(getter, Arg(arguments, 0));
        }
        return {};
    }
    if (getter == kPrivacySettings) {
        if (method == "getConsent") {
            return static_cast<long long>(consent_);
        }
        if (method == "shouldShowAgeGate") {
            return ageGate_;
        }
        if (method == "isCcpaJurisdiction") {
            return ccpa_;
        }
        if (method == "setAge" && !arguments.empty()) {
            // Only a whole number changes the age; a decimal or text argument leaves the earlier
            // one in place.
            if (const auto* age = std::get_if<long long>(&arguments[0])) {
                age_ = static_cast<int>(*age);
            }
            return {};
        }
        return {};
    }
    if (getter == kAnalytics) {
        auto& analytics = PublisherAnalyticsSdk::Current();
        if (method == "getStringValue") {
            // Throws SdkError for a key scripted to fail, and the exception passes through Call to
            // the caller.
            return analytics.GetRemoteValue(Arg(arguments, 0));
        }
        if (method == "isRemoteFetchComplete") {
            return analytics.IsRemoteFetchComplete();
        }
        if (method == "getAdditionalParams") {
            return analytics.AdditionalParams();
        }
        if (method == "getGeoCode") {
            // Runs at once when the code is known, otherwise when SetGeoCode supplies it. It looks
            // up Current again at that time rather than holding on to this object. The analytics
            // side keeps one callback, so two requests made before the code is known lead to one
            // message.
            analytics.RequestGeoCode([](const std::string& geo) {
                Current().PostMessage("AnalyticsDelegate", "OnGotGeoCode",
                                      json::Dump(json::Tree{{"geo", geo}}));
            });
            return {};
        }
        return {};
    }
    if (getter == kCrossDevicePersistency) {
        if (method == "setObjectForKey" && arguments.size() >= 2) {
            // The value comes first and the key second: arguments v, k store v under k. Values are
            // kept as text, so a flag true reads back as the text true.
            crossDevice_[Arg(arguments, 1)] = Arg(arguments, 0);
            return {};
        }
        if (method == "objectForKey") {
            auto it = crossDevice_.find(Arg(arguments, 0));
            if (it == crossDevice_.end()) {
                // An absent key answers nothing rather than an empty text, so CallString can give
                // the caller's fallback and a stored empty text stays distinct.
                return {};
            }
            return it->second;
        }
    }
    return {};
}

NativeValue PublisherSdk::ShowPlacement(const std::string& getter, const std::string& location) {
    Placements& placements = placements_[getter];
    // One show at a time per service; another service's show does not block it. Showing does not
    // use up readiness, so the location can be shown again after the close.
    if (placements.ready.count(location) == 0 || placements.refused.count(location) != 0 ||
        !placements.showing.empty()) {
        return false;
    }
    // Marked before the message goes out: without an engine the receiver runs inside PostMessage,
    // and it must find the show in progress. CloseShow also needs the mark.
    placements.showing = location;
    const PlacementMessages* messages = MessagesOf(getter);
    if (messages->shown != nullptr) {
        PostMessage(messages->receiver, messages->shown);
    }
    if (autoClose_) {
        // The mark is cleared right here, so Showing is already empty when show answers true; the
        // closed message is posted after the shown one.
        CloseShow(getter, true);
    }
    return true;
}

void PublisherSdk::SetPlacementReady(const std::string& getter, const std::string& location, bool ready) {
    if (ready) {
        placements_[getter].ready.insert(location);
    } else {
        placements_[getter].ready.erase(location);
    }
}

void PublisherSdk::RefusePlacement(const std::string& getter, const std::string& location, bool refuse) {
    if (refuse) {
        placements_[getter].refused.insert(location);
    } else {
        placements_[getter].refused.erase(location);
    }
}

// Only sends the message. What isReady answers still comes from SetPlacementReady, so a script
// that wants both must call both. Getters without placements are ignored.
void PublisherSdk::ReportReady(const std::string& getter, bool ready) {
    if (const PlacementMessages* messages = MessagesOf(getter)) {
        json::Tree body = {{"loaded", ready}, {"error", ready ? "" : "no fill"}};
        PostMessage(messages->receiver, messages->ready, json::Dump(body));
    }
}

bool PublisherSdk::CloseShow(const std::string& getter, bool shouldReward, const std::string& revenueJson) {
    const PlacementMessages* messages = MessagesOf(getter);
    // The null test comes first, so a getter that is not an ad service adds no entry to the table.
    if (messages == nullptr || placements_[getter].showing.empty()) {
        return false;
    }
    // Cleared before posting, so a receiver that is called at once can start the next show from
    // its closed handler.
    placements_[getter].showing.clear();
    json::Tree body = json::Tree::object();
    if (getter == kRewardedAds) {
        body["shouldReward"] = shouldReward;
        if (!revenueJson.empty()) {
            auto revenue = json::ParseTree(revenueJson);
            // Revenue text that does not parse is left out, and the show still closes with its
            // reward flag.
            if (revenue.ok()) {
                body["ilrd"] = revenue.value();
            }
        }
    }
    PostMessage(messages->receiver, messages->closed, json::Dump(body));
    return true;
}

// Uses find rather than indexing, so asking about an unused service adds nothing.
std::string PublisherSdk::Showing(const std::string& getter) const {
    auto it = placements_.find(getter);
    return it == placements_.end() ? std::string() : it->second.showing;
}

// Leaves the stored consent alone: getConsent keeps answering what set_Consent gave.
void PublisherSdk::ReportConsentModeReady(int consentFormType) {
    PostMessage("PrivacySettingsDelegate", "OnRemoteConsentModeReady",
                json::Dump(json::Tree{{"consentFormType", consentFormType}}));
}

// Names the changed keys without their values and stores nothing; set the values first if a
// receiver is to read them back through objectForKey.
void PublisherSdk::ReportCrossDeviceChange(const std::vector<std::string>& keys, int reason) {
    PostMessage("CDPDelegate", "OnCDPStoreChange",
                json::Dump(json::Tree{{"keys", keys}, {"reason", reason}}));
}

// Affects HasService alone. Call does not consult this set, so callers have to ask HasService
// themselves.
void PublisherSdk::SetServiceAvailable(const std::string& getter, bool available) {
    if (available) {
        missing_.erase(getter);
    } else {
        missing_.insert(getter);
    }
}

// A handler on the same method still wins over this answer until ClearAnswer removes both.
void PublisherSdk::SetAnswer(const std::string& getter, const std::string& method, NativeValue answer) {
    answers_[Key(getter, method)] = std::move(answer);
}

void PublisherSdk::SetHandler(const std::string& getter, const std::string& method, Handler handler) {
    handlers_[Key(getter, method)] = std::move(handler);
}

void PublisherSdk::ClearAnswer(const std::string& getter, const std::string& method) {
    answers_.erase(Key(getter, method));
    handlers_.erase(Key(getter, method));
}

void PublisherSdk::PostMessage(const std::string& receiver, const std::string& method,
                               const std::string& message) {
    // Recorded when posted, so the list also holds messages still queued or later dropped.
    posted_.push_back(receiver + "." + method + ":" + message);
    engine::Engine* e = engine::Engine::Current();
    if (e == nullptr) {
        Deliver(receiver, method, message);
        return;
    }
    // The strings are captured by value because the caller's references may be gone when the task
    // runs.
    e->MainThread()->Post([receiver, method, message] { Current().Deliver(receiver, method, message); });
}

void PublisherSdk::Deliver(const std::string& receiver, const std::string& method,
                           const std::string& message) {
    engine::GameObject* target = engine::GameObject::Find(kMessageObjectName);
    bool delivered = false;
    if (target != nullptr) {
        // Each component with a matching name gets the message, not just the first; those that do
        // not implement the receiver interface are skipped.
        for (engine::Component* component : target->GetAllComponents()) {
            auto* listener = dynamic_cast<PublisherMessageReceiver*>(component);
            if (listener != nullptr && listener->ReceiverName() == receiver) {
                listener->OnPublisherMessage(method, message);
                delivered = true;
            }
        }
    }
    // Covers both a missing message object and one without a matching receiver.
    if (!delivered) {
        engine::Debug::LogWarning("PublisherSdk: no receiver " + receiver + " on " + kMessageObjectName +
                                  " for " + method + "; message dropped");
    }
}

} // namespace sdk
