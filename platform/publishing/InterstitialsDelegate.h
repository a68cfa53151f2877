#pragma once
// InterstitialsDelegate: the receiver of the interstitial messages: readiness, shown (music pauses for the
// interstitial caller) and closed (music resumes, the kept continue callback runs). A component on
// "LMPluginsGameObject", added by LMKCore::Setup and owned by the engine with it.

#include "platform/publishing/LMKReceiver.h"

namespace platform {

class InterstitialsDelegate : public LMKReceiver {
    HF_COMPONENT(InterstitialsDelegate, "platform::InterstitialsDelegate")
public:
    InterstitialsDelegate() = default;
    InterstitialsDelegate(const InterstitialsDelegate& other) = default;
    std::string ReceiverName() const override { return "InterstitialsDelegate"; }

protected:
    std::span<const Route> Routes() const override;
};

} // namespace platform
