/*
 * Hands a purchase to the SDK as one event; both texts go out as given, with no parsing or check,
 * so an empty price is sent too.
 */
#include "platform/publishing/LpxAppsFlyerProvider.h"

#include "platform/LMKAppsFlyer.h"
#include "runtime/inject/TypeRegistry.h"

HF_REGISTER_BINDING_TYPE(fw::IAppsFlyer, platform::LpxAppsFlyerProvider, "IAppsFlyer",
                         "LpxAppsFlyerProvider");

namespace platform {

void LpxAppsFlyerProvider::ReportPurchase(const std::string& price, const std::string& currency) {
    LMKAppsFlyer::LogEvent("af_purchase", {{"price", price}, {"currency", currency}});
}

} // namespace platform
