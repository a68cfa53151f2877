#pragma once
// LMKPromotion: the promotion-stand facade of the publisher SDK bridge. ShowStand keeps the
// continue callback of the latest request; PromotionDelegate runs it when the SDK reports the close
// (a refused show runs it at once). Static; state per engine world. Without an implementation
// IsReady is false and ShowStand returns false without calling back.

#include "runtime/base/Event.h"

#include <functional>
#include <string>

namespace platform {

class LMKPromotion {
public:
    static bool IsReady();
    static bool ShowStand(const std::string& location, std::function<void()> onContinue);
    static base::Event<bool>& ReadyEvent();

    // The receiver's side: the SDK closed the stand.
    static void NotifyClosed();
};

} // namespace platform
