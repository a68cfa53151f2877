#pragma once
// SocialDelegate: the receiver of the games-service messages (sign-in succeeded or failed, signed out). The
// games-service stand-in answers this build's sign-in requests itself, so the messages are only logged. A
// component on "LMPluginsGameObject", added by LMKCore::Setup and owned by the engine with it.

#include "platform/publishing/LMKReceiver.h"

namespace platform {

class SocialDelegate : public LMKReceiver {
    HF_COMPONENT(SocialDelegate, "platform::SocialDelegate")
public:
    SocialDelegate() = default;
    SocialDelegate(const SocialDelegate& other) = default;
    std::string ReceiverName() const override { return "SocialDelegate"; }

protected:
    std::span<const Route> Routes() const override;
};

} // namespace platform
