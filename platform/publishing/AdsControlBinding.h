#pragma once
// AdsControlBinding: the ads-control module's one binding, which picks its implementation on first
// use (the Android binding on Android, the default binding elsewhere) and forwards to it. One
// instance per engine world; main thread only.
#include "platform/publishing/IAdsControlBinding.h"
#include "studio/core/singleton/GeneralSingleton.h"

#include <memory>

namespace platform {

class AdsControlBinding : public studio::GeneralDefaultSingleton<AdsControlBinding> {
public:
    void UpdatePopupConfiguration(const std::string& json);

private:
    std::unique_ptr<IAdsControlBinding> _impl;
};

} // namespace platform
