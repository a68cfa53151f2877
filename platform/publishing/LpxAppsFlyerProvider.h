#pragma once
// LpxAppsFlyerProvider: attribution over the publisher SDK: a purchase is reported as the event
// "af_purchase" with its price and currency texts. A single instance made by the injection context.

#include "framework/services/platform/PlatformServices.h"
#include "runtime/inject/Injectable.h"

namespace platform {

class LpxAppsFlyerProvider : public fw::IAppsFlyer {
    HF_INJECTABLE(LpxAppsFlyerProvider);

public:
    void Init() {}
    void ReportPurchase(const std::string& price, const std::string& currency) override;
};

} // namespace platform
