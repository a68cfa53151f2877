/*
 * Gives test buttons access to injected advertising and store services. Each action first passes
 * through Allowed and then checks that its service is present, so a missing service makes the
 * button do nothing.
 */
#include "debug/tools/LgxDemo.h"

#include "framework/services/store/BuyItemResult.h"
#include "runtime/engine/core/Debug.h"
#include "studio/core/debug/CommonDebugData.h"

namespace debugtools {

// The operation name serves only the log line, which tells a tester why the button had no effect.
bool LgxDemo::Allowed(const char* operation) {
    if (studio::CommonDebugData::IsGlobalEnabled()) {
        return true;
    }
    engine::Debug::LogError(std::string("LgxDemo.") + operation +
                            ": the debug settings are off; nothing is done");
    return false;
}

void LgxDemo::ShowBanners() {
    if (Allowed("ShowBanners") && bannersAds) {
        bannersAds->Show();
    }
}

void LgxDemo::HideBanners() {
    if (Allowed("HideBanners") && bannersAds) {
        bannersAds->Hide();
    }
}

void LgxDemo::ShowInterstitial() {
    if (Allowed("ShowInterstitial") && requestInterstitialSignal) {
        requestInterstitialSignal->Dispatch(nullptr);
    }
}

void LgxDemo::PurchaseRemoveAds() {
    if (!Allowed("PurchaseRemoveAds") || !storeManager) {
        return;
    }
    // The purchase result arrives in a callback that only logs its code; nothing is granted here.
    storeManager->BuyItem(kNoAdsItem, fw::CurrencyType::AutoDetect)
        .Then([](const fw::BuyItemResult& result) {
            engine::Debug::Log("PurchaseRemoveAds - Result:" + fw::BuyItemResultCodeName(result.resultCode));
        })
        .Done();
}

} // namespace debugtools

HF_REGISTER_COMPONENT(debugtools::LgxDemo)
