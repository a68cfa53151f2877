#pragma once
// FingerDownDetector: raises OnFingerDown for every finger that lands, in the frame it lands. See
// GestureRecognizer.

#include "runtime/base/Event.h"
#include "runtime/gestures/GestureRecognizer.h"

namespace gestures {

struct FingerDownEvent {
    int FingerIndex = 0;
    engine::Vector2 Position;
};

class FingerDownDetector : public GestureRecognizer {
    HF_COMPONENT(FingerDownDetector, "gestures::FingerDownDetector")
public:
    FingerDownDetector() = default;
    FingerDownDetector(const FingerDownDetector& other) : GestureRecognizer(other) {}

    base::Event<const FingerDownEvent&> OnFingerDown;

    void Update() override;
};

} // namespace gestures
