#pragma once
// FingerUpDetector: raises OnFingerUp for every finger that lifts (or the system takes away), in
// the frame it lifts, with how long it was down. See GestureRecognizer.

#include "runtime/base/Event.h"
#include "runtime/gestures/GestureRecognizer.h"

#include <map>

namespace gestures {

struct FingerUpEvent {
    int FingerIndex = 0;
    engine::Vector2 Position;
    // Seconds since the finger landed (0 when its landing was not seen).
    float TimeHeldDown = 0.0f;
};

class FingerUpDetector : public GestureRecognizer {
    HF_COMPONENT(FingerUpDetector, "gestures::FingerUpDetector")
public:
    FingerUpDetector() = default;
    FingerUpDetector(const FingerUpDetector& other) : GestureRecognizer(other) {}

    base::Event<const FingerUpEvent&> OnFingerUp;

    void Update() override;

private:
    std::map<int, float> m_DownTimes;
};

} // namespace gestures
