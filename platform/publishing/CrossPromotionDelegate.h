#pragma once
// CrossPromotionDelegate: the receiver of the cross-promotion messages, handled as the interstitials' are.
// A component on "LMPluginsGameObject", added by LMKCore::Setup and owned by the engine with it.

#include "platform/publishing/LMKReceiver.h"

namespace platform {

class CrossPromotionDelegate : public LMKReceiver {
    HF_COMPONENT(CrossPromotionDelegate, "platform::CrossPromotionDelegate")
public:
    CrossPromotionDelegate() = default;
    CrossPromotionDelegate(const CrossPromotionDelegate& other) = default;
    std::string ReceiverName() const override { return "CrossPromotionDelegate"; }

protected:
    std::span<const Route> Routes() const override;
};

} // namespace platform
