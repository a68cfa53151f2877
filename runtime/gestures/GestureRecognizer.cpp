#include "runtime/gestures/GestureRecognizer.h"

#include "runtime/engine/input/Input.h"
#include "runtime/engine/time/Time.h"

namespace gestures {

std::vector<engine::Touch> GestureRecognizer::Touches() {
    return engine::Input::touches();
}

bool GestureRecognizer::IsLifting(const engine::Touch& touch) {
    return touch.phase == engine::TouchPhase::Ended || touch.phase == engine::TouchPhase::Canceled;
}

int GestureRecognizer::DownCount(const std::vector<engine::Touch>& touches) {
    int n = 0;
    for (const engine::Touch& t : touches) {
        n += IsLifting(t) ? 0 : 1;
    }
    return n;
}

const engine::Touch* GestureRecognizer::Find(const std::vector<engine::Touch>& touches, int fingerId) {
    for (const engine::Touch& t : touches) {
        if (t.fingerId == fingerId) {
            return &t;
        }
    }
    return nullptr;
}

GestureRecognizer::Track GestureRecognizer::TrackFingers(const std::vector<engine::Touch>& touches,
                                                         std::vector<engine::Vector2>& positions) {
    const int required = RequiredFingerCount();
    const int down = DownCount(touches);
    if (m_TrackedIds.empty()) {
        if (!CountFits(down, required)) {
            return Track::Idle;
        }
        for (const engine::Touch& t : touches) {
            if (!IsLifting(t) && static_cast<int>(m_TrackedIds.size()) < required) {
                m_TrackedIds.push_back(t.fingerId);
                m_TrackedPositions.push_back(t.position);
            }
        }
        positions = m_TrackedPositions;
        return Track::Began;
    }
    bool lost = exclusive && down != required;
    for (std::size_t i = 0; i < m_TrackedIds.size(); ++i) {
        const engine::Touch* t = Find(touches, m_TrackedIds[i]);
        if (t == nullptr) {
            lost = true;
            continue;
        }
        m_TrackedPositions[i] = t->position;
        lost = lost || IsLifting(*t);
    }
    positions = m_TrackedPositions;
    if (lost) {
        m_TrackedIds.clear();
        m_TrackedPositions.clear();
        return Track::Lost;
    }
    return Track::Held;
}

engine::Vector2 GestureRecognizer::Centre(const std::vector<engine::Vector2>& positions) {
    engine::Vector2 sum(0.0f, 0.0f);
    for (engine::Vector2 p : positions) {
        sum = sum + p;
    }
    return positions.empty() ? sum : sum / static_cast<float>(positions.size());
}

float GestureRecognizer::Now() {
    return engine::Time::unscaledTime();
}

} // namespace gestures
