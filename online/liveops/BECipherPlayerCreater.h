#pragma once
// BECipherPlayerCreater: placed on a screen of the game, puts the tester's backend-mode gesture
// detector under itself when it starts (only once the backend delivered the access keys). The
// engine owns the component.

#include "runtime/engine/core/MonoBehaviour.h"

namespace online {

class BECipherPlayerCreater : public engine::MonoBehaviour {
    HF_COMPONENT(BECipherPlayerCreater, "online::BECipherPlayerCreater")
public:
    void Start() override;
};

} // namespace online
