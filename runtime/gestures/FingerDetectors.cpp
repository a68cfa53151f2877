#include "runtime/gestures/FingerDownDetector.h"
#include "runtime/gestures/FingerUpDetector.h"

HF_REGISTER_COMPONENT(gestures::FingerDownDetector)
HF_REGISTER_COMPONENT(gestures::FingerUpDetector)

namespace gestures {

void FingerDownDetector::Update() {
    for (const engine::Touch& t : Touches()) {
        if (t.phase == engine::TouchPhase::Began) {
            OnFingerDown.Invoke(FingerDownEvent{t.fingerId, t.position});
        }
    }
}

void FingerUpDetector::Update() {
    for (const engine::Touch& t : Touches()) {
        if (t.phase == engine::TouchPhase::Began) {
            m_DownTimes[t.fingerId] = Now();
        } else if (IsLifting(t)) {
            const auto it = m_DownTimes.find(t.fingerId);
            const float held = it != m_DownTimes.end() ? Now() - it->second : 0.0f;
            if (it != m_DownTimes.end()) {
                m_DownTimes.erase(it);
            }
            OnFingerUp.Invoke(FingerUpEvent{t.fingerId, t.position, held});
        }
    }
}

} // namespace gestures
