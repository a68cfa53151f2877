#pragma once
// PrivacySettingsDelegate: the receiver of the privacy messages: the remote consent mode ready (with its form
// type), the privacy screen closed, the consent process done, a consent update and a forget-me request; each
// raises the LMKPrivacySettings event. A component on "LMPluginsGameObject", added by LMKCore::Setup and
// owned by the engine with it.

#include "platform/publishing/LMKReceiver.h"

namespace platform {

class PrivacySettingsDelegate : public LMKReceiver {
    HF_COMPONENT(PrivacySettingsDelegate, "platform::PrivacySettingsDelegate")
public:
    PrivacySettingsDelegate() = default;
    PrivacySettingsDelegate(const PrivacySettingsDelegate& other) = default;
    std::string ReceiverName() const override { return "PrivacySettingsDelegate"; }

protected:
    std::span<const Route> Routes() const override;
};

} // namespace platform
