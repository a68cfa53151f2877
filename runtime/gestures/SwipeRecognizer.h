#pragma once
// SwipeRecognizer: one finger moving far and fast and then lifting is a swipe; OnSwipe is raised
// when it lifts, with the dominant direction. See PressRecognizer.

#include "runtime/base/Event.h"
#include "runtime/gestures/PressRecognizer.h"

namespace gestures {

enum class SwipeDirection : std::int32_t { Right = 1, Left = 2, Up = 4, Down = 8 };

struct SwipeGesture {
    GesturePhase Phase = GesturePhase::Ended;
    engine::Vector2 StartPosition;
    engine::Vector2 Position;
    engine::Vector2 Move;
    SwipeDirection Direction = SwipeDirection::Right;
    // Pixels per second over the whole swipe.
    float Velocity = 0.0f;
    float ElapsedTime = 0.0f;
    int FingerCount = 1;
};

class SwipeRecognizer : public PressRecognizer {
    HF_COMPONENT(SwipeRecognizer, "gestures::SwipeRecognizer")
public:
    SwipeRecognizer() = default;
    SwipeRecognizer(const SwipeRecognizer& other)
        : PressRecognizer(other), minDistance(other.minDistance), maxDuration(other.maxDuration) {}

    float minDistance = 50.0f;
    float maxDuration = 0.5f;

    base::Event<const SwipeGesture&> OnSwipe;

    void Update() override;
};

} // namespace gestures
