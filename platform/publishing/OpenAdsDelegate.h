#pragma once
// OpenAdsDelegate: the receiver of the app-open ad messages: the loading screen to show and close, the ad
// shown (music pauses for the open-ads caller, the loading screen closes) and closed (music resumes, the
// finished event carries the result). A component on "LMPluginsGameObject", added by LMKCore::Setup and owned
// by the engine with it.

#include "platform/publishing/LMKReceiver.h"

namespace platform {

class OpenAdsDelegate : public LMKReceiver {
    HF_COMPONENT(OpenAdsDelegate, "platform::OpenAdsDelegate")
public:
    OpenAdsDelegate() = default;
    OpenAdsDelegate(const OpenAdsDelegate& other) = default;
    std::string ReceiverName() const override { return "OpenAdsDelegate"; }

protected:
    std::span<const Route> Routes() const override;
};

} // namespace platform
