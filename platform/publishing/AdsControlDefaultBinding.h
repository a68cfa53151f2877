#pragma once
// AdsControlDefaultBinding: off Android there is no popup manager; the configuration is only
// logged. Owned by AdsControlBinding.
#include "platform/publishing/IAdsControlBinding.h"

namespace platform {

class AdsControlDefaultBinding : public IAdsControlBinding {
public:
    void UpdatePopupConfiguration(const std::string& json) override;
};

} // namespace platform
