#pragma once
// DeepLinkResolverSdk: the stand-in of the studio's deep-link plug-in and the attribution service
// behind it. The game registers its delegate and names the engine object that hears resolutions;
// a test or the program's demo then resolves a link by handing that listener one JSON text. The
// plug-in can be made unavailable, when its calls throw as the real bridge's do. Calls are
// recorded in order. One instance per engine world; main thread only.

#include <functional>
#include <string>
#include <vector>

namespace sdk {

class DeepLinkResolverSdk {
public:
    using Listener = std::function<void(const std::string& deepLinkJson)>;

    static DeepLinkResolverSdk& Current();

    // --- Plug-in calls (throw std::runtime_error while unavailable) ---
    void registerDelegate();
    void registerListener(const std::string& objectName, Listener listener);

    // --- Script ---
    void SetAvailable(bool available) { available_ = available; }
    // Hands the text to the registered listener; false when none is registered.
    bool Resolve(const std::string& deepLinkJson);

    // The coupon code the attribution service puts into the program's demo links: the setting's
    // value when it is a plain code (letters, digits, '-' and '_', at most 64), otherwise
    // "SPRINGGIFT". A test plants a code no log shows by chance.
    static constexpr const char* DemoCouponSetting = "HF_DEMO_COUPON";
    static std::string DemoCoupon();

    // --- Record ---
    const std::vector<std::string>& Calls() const { return calls_; }

private:
    bool available_ = true;
    std::vector<std::string> calls_;
    Listener listener_;
};

} // namespace sdk
