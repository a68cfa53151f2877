#pragma once
// PromoReceiver: the component on the push adapter's object that turns promotional push payloads
// into the game's promotion offers. Owned by the engine with the adapter's object.

#include "runtime/engine/core/MonoBehaviour.h"

namespace platform {

class PromoReceiver : public engine::MonoBehaviour {
    HF_COMPONENT(PromoReceiver, "platform::PromoReceiver")
public:
    static constexpr const char* TypeName = "PromoReceiver";
    PromoReceiver() = default;
    PromoReceiver(const PromoReceiver& other) : engine::MonoBehaviour(other) {}
};

} // namespace platform
