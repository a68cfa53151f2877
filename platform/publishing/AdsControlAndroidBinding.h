#pragma once
// AdsControlAndroidBinding: hands the popup configuration to the publisher SDK's popup manager
// (the service of "getPopUpMgr"), which paces the SDK's own ad popups. Owned by AdsControlBinding.
#include "platform/publishing/IAdsControlBinding.h"

namespace platform {

class AdsControlAndroidBinding : public IAdsControlBinding {
public:
    void UpdatePopupConfiguration(const std::string& json) override;
};

} // namespace platform
