#pragma once
// PromotionDelegate: the receiver of the promotion-stand messages: readiness and closed (the kept continue
// callback runs). A component on "LMPluginsGameObject", added by LMKCore::Setup and owned by the engine with
// it.

#include "platform/publishing/LMKReceiver.h"

namespace platform {

class PromotionDelegate : public LMKReceiver {
    HF_COMPONENT(PromotionDelegate, "platform::PromotionDelegate")
public:
    PromotionDelegate() = default;
    PromotionDelegate(const PromotionDelegate& other) = default;
    std::string ReceiverName() const override { return "PromotionDelegate"; }

protected:
    std::span<const Route> Routes() const override;
};

} // namespace platform
