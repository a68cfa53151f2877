/*
 * Turns touches into anchors and follows them through a fixed sequence of the four corners,
 * clockwise from the upper left. Update passes a new touch or left mouse press to TouchPosition,
 * which asks GetTouchPoint for its anchor and compares that with the next one expected. The
 * touches of the current attempt sit in a ring, _matchQueue, described by a start index and a
 * matched count, so a wrong touch can still begin a new attempt. Until Start has found the
 * parent's rectangle, positions are measured against the whole screen.
 */
#include "debug/tools/BECipherPlayer.h"

#include "runtime/engine/app/Screen.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Templates.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/ui/Canvas.h"
#include "runtime/engine/ui/RectTransform.h"
#include "runtime/engine/ui/RectTransformUtility.h"
#include "runtime/engine/input/Input.h"
#include "runtime/engine/time/Time.h"

#include <cmath>

namespace debugtools {

const std::vector<MirraVCSAnchor>& BECipherPlayer::DetectSequence() {
    static const std::vector<MirraVCSAnchor> sequence = {MirraVCSAnchor::UpperLeft, MirraVCSAnchor::UpperRight,
                                                         MirraVCSAnchor::LowerRight, MirraVCSAnchor::LowerLeft};
    return sequence;
}

// The x values use the bits 1 to 4 and the y values 16 to 64, so each pair gives its own number:
// Right (4) with Lower (64) is 68, LowerRight. With only one axis in a zone the result, such as 1
// for Left alone, is neither None nor a named anchor, and matches nothing in the sequence.
MirraVCSAnchor BECipherPlayer::GetAnchor(MirraVCSAlignX x, MirraVCSAlignY y) {
    return static_cast<MirraVCSAnchor>(static_cast<int>(x) | static_cast<int>(y));
}

void BECipherPlayer::Start() {
    ResetMatchQueue();
    engine::Transform* parent = transform()->parent();
    m_ParentRectTransform = engine::Ref<engine::RectTransform>(
        parent != nullptr ? parent->gameObject()->GetComponent<engine::RectTransform>() : nullptr);
    m_ParentCanvas = engine::Ref<engine::Canvas>(parent != nullptr ? engine::Canvas::Of(parent->gameObject()) : nullptr);
}

// Makes the ring as long as the sequence, which the modulo steps in TouchPosition rely on.
void BECipherPlayer::ResetMatchQueue() {
    _detectTotalCount = static_cast<int>(DetectSequence().size());
    _matchQueue.assign(static_cast<std::size_t>(_detectTotalCount), MirraVCSAnchor::None);
    RestartMatch();
}

void BECipherPlayer::RestartMatch() {
    _matchQueueStartIndex = 0;
    _matchedCount = 0;
}

void BECipherPlayer::Update() {
    // While a touch is present the mouse is not read, so one tap counts once even where touches
    // also appear as mouse presses.
    if (engine::Input::touchCount() > 0) {
        const engine::Touch touch = engine::Input::GetTouch(0);
        if (touch.phase == engine::TouchPhase::Began) {
            TouchPosition(touch.position.x, touch.position.y);
        }
    } else if (engine::Input::GetMouseButtonDown(0)) {
        const auto mouse = engine::Input::mousePosition();
        TouchPosition(mouse.x, mouse.y);
    }
}

MirraVCSAnchor BECipherPlayer::GetTouchPoint(float px, float py) const {
    float x = 0;
    float y = 0;
    if (const engine::RectTransform* rect = m_ParentRectTransform.get()) {
        // 0 at the rectangle's left or bottom edge, 1 at its right or top edge, whatever its pivot.
        const engine::Canvas* canvas = m_ParentCanvas.get();
        const engine::Ray ray = canvas != nullptr ? canvas->ScreenPointToRay({px, py})
                                                  : engine::RectTransformUtility::OverlayRay({px, py});
        engine::Vector2 local;
        const engine::Rect r = rect->rect();
        if (r.width <= 0 || r.height <= 0 || !engine::RectTransformUtility::RayToLocalPointInRectangle(rect, ray, local)) {
            return MirraVCSAnchor::None;
        }
        // With r.x = -100 and a width of 200, a local x of -80 gives 0.1.
        x = (local.x - r.x) / r.width;
        y = (local.y - r.y) / r.height;
    } else {
        const float width = static_cast<float>(engine::Screen::width());
        const float height = static_cast<float>(engine::Screen::height());
        if (width <= 0 || height <= 0) {
            return MirraVCSAnchor::None;
        }
        x = px / width;
        y = py / height;
    }
    const float bx = _detectBoundsX;
    const float by = _detectBoundsY;
    MirraVCSAlignX alignX = MirraVCSAlignX::None;
    // With the default 0.15, Left reaches up to 0.15, Right starts at 0.85 and Center spans 0.425
    // to 0.575; the gaps between them stay None. Positions below 0 or above 1 still count as the
    // edge zones.
    if (x <= bx) {
        alignX = MirraVCSAlignX::Left;
    } else if (x >= 1 - bx) {
        alignX = MirraVCSAlignX::Right;
    } else if (std::fabs(x - 0.5f) <= bx / 2) {
        alignX = MirraVCSAlignX::Center;
    }
    MirraVCSAlignY alignY = MirraVCSAlignY::None;
    if (y >= 1 - by) {
        alignY = MirraVCSAlignY::Upper;
    } else if (y <= by) {
        alignY = MirraVCSAlignY::Lower;
    } else if (std::fabs(y - 0.5f) < by / 2) {
        alignY = MirraVCSAlignY::Middle;
    }
    return GetAnchor(alignX, alignY);
}

void BECipherPlayer::TouchPosition(float x, float y) {
    if (_detectTotalCount == 0) {
        ResetMatchQueue();
    }
    const auto& sequence = DetectSequence();
    const int n = _detectTotalCount;
    const float now = engine::Time::time();
    // The timeout is checked only when the next touch comes: after a match at 10.0 and a touch at
    // 12.5, the old attempt is dropped and this touch is judged as a first one.
    if (_matchedCount > 0 && now - _lastMatchTime > _detectTimeout) {
        RestartMatch();
    }
    const MirraVCSAnchor anchor = GetTouchPoint(x, y);
    if (anchor == MirraVCSAnchor::None) {
        RestartMatch();
        return;
    }
    const int slot = (_matchQueueStartIndex + _matchedCount) % n;
    _matchQueue[static_cast<std::size_t>(slot)] = anchor;
    if (anchor == sequence[static_cast<std::size_t>(_matchedCount)]) {
        ++_matchedCount;
        _lastMatchTime = now;
        if (_matchedCount >= n) {
            // Reset before the callback runs, so a touch fed in from the callback starts a new
            // sequence.
            RestartMatch();
            if (OnMatchAction) {
                OnMatchAction();
            }
        }
        return;
    }
    // Drop the fewest old touches after which the rest, the new one included, begin the sequence.
    const int newStart = (_matchQueueStartIndex + 1) % n;
    const int remaining = _matchedCount; // touches from the new start to the new one, inclusive
    // After UpperLeft, UpperRight, UpperLeft from slot 0 the count is 2. Dropping one touch leaves
    // UpperRight first, which fails; dropping two leaves the last UpperLeft, so the start becomes
    // 2 and the count 1. With a count of 0 the loop does not run.
    for (int drop = 0; drop < remaining; ++drop) {
        const int candidate = (newStart + drop) % n;
        const int length = remaining - drop;
        bool all = true;
        for (int i = 0; i < length && all; ++i) {
            all = _matchQueue[static_cast<std::size_t>((candidate + i) % n)] == sequence[static_cast<std::size_t>(i)];
        }
        if (all) {
            _matchQueueStartIndex = candidate;
            _matchedCount = length;
            return;
        }
    }
    RestartMatch();
}

} // namespace debugtools

HF_REGISTER_COMPONENT(debugtools::BECipherPlayer)

HF_TEMPLATE(debugtools::BECipherPlayer::kTemplate, [] {
    auto* root = engine::GameObject::Create("BECipherPlayer");
    root->AddComponent<debugtools::BECipherPlayer>();
    return root;
})
