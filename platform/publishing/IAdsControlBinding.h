#pragma once
// IAdsControlBinding: where the ads-control module hands the SDK's popup configuration (JSON text):
// the Android binding over the publisher SDK's popup manager, or the default binding that only
// logs. Owned by AdsControlBinding.
#include <string>

namespace platform {

class IAdsControlBinding {
public:
    virtual ~IAdsControlBinding() = default;
    virtual void UpdatePopupConfiguration(const std::string& json) = 0;
};

} // namespace platform
