/*
 * Turns a queue of input events into per-frame touch, mouse, key and text state. Queue only stores
 * an event; AdvanceFrame, hooked to the engine's Input phase, first ends the previous frame's
 * edges and drops lifted touches, then hands events from the front of the queue to Apply until one
 * has to wait. Apply gives each event a channel and admits one event per channel and frame, which
 * spreads a queued tap or drag over several frames. Held buttons and keys persist between frames,
 * while down, up, scroll and text start empty in each.
 */
#include "runtime/engine/input/InputState.h"

#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/Engine.h"

#include <algorithm>

namespace engine {

namespace {
// Channels: one per finger, one for the mouse, one per key, one for typed text.
constexpr int kFingerChannel = 0;
constexpr int kMouseChannel = 1;
constexpr int kKeyChannel = 2;
constexpr int kTextChannel = 3;
} // namespace

InputState::InputState() : engine_(Engine::Current()) {
    // The hook captures this, so the destructor has to remove it, and the engine must still be
    // alive at that point.
    if (engine_ != nullptr) {
        hookId_ = engine_->AddPhaseHook(Engine::Phase::Input, [this] { AdvanceFrame(); });
    }
}

InputState::~InputState() {
    if (engine_ != nullptr && hookId_ != 0) {
        engine_->RemovePhaseHook(hookId_);
    }
}

InputState* InputState::Current() {
    Engine* engine = Engine::Current();
    return engine != nullptr ? &engine->Service<InputState>() : nullptr;
}

void InputState::Queue(InputEvent event) {
    pending_.push_back(std::move(event));
}

// The pointer leads into touches_, so it is valid only until that vector changes. Touches in their
// last frame are still listed but no longer match.
Touch* InputState::FindTouch(int fingerId) {
    for (auto& t : touches_) {
        if (t.fingerId == fingerId && t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled) {
            return &t;
        }
    }
    return nullptr;
}

void InputState::AdvanceFrame() {
    // Without an engine every call counts as a new frame.
    const int frame = engine_ != nullptr ? engine_->time().frameCount() : appliedFrame_ + 1;
    if (frame == appliedFrame_) {
        return;
    }
    appliedFrame_ = frame;
    const float dt = engine_ != nullptr ? static_cast<float>(engine_->time().unscaledDeltaTime()) : 0.0f;

    // Last frame's edges end; lifted fingers leave.
    mouseDown_.fill(false);
    mouseUp_.fill(false);
    keysDown_.clear();
    keysUp_.clear();
    scrollDelta_ = Vector2::zero();
    inputString_.clear();
    std::erase_if(touches_, [](const Touch& t) {
        return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    });
    // A finger without an event this frame reads as Stationary, and its deltaTime grows until an
    // event resets it: with 0.02 s frames, a press followed by two idle frames gives 0.06.
    for (auto& t : touches_) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = Vector2::zero();
        t.deltaTime += dt;
    }

    std::set<std::pair<int, int>> used;
    while (!pending_.empty()) {
        // A refused event stays at the front and holds back those behind it, even on free
        // channels. For finger 0 down, finger 0 up, key down, frame 1 applies the first and frame
        // 2 the other two.
        if (!Apply(pending_.front(), used, dt)) {
            break;
        }
        pending_.pop_front();
    }

    // Runs after the events so that the phase is final. The front touch is the oldest one listed,
    // whatever its finger id.
    if (simulateMouseWithTouches && !touches_.empty()) {
        const Touch& first = touches_.front();
        mousePosition_ = first.position;
        if (first.phase == TouchPhase::Began) {
            mouseDown_[0] = true;
            mouseHeld_[0] = true;
        } else if (first.phase == TouchPhase::Ended || first.phase == TouchPhase::Canceled) {
            mouseUp_[0] = true;
            mouseHeld_[0] = false;
        }
    }
}

bool InputState::Apply(const InputEvent& e, std::set<std::pair<int, int>>& used, float dt) {
    std::pair<int, int> channel;
    switch (e.kind) {
    case EventKind::FingerDown:
    case EventKind::FingerMove:
    case EventKind::FingerUp:
    case EventKind::FingerCancel:
        channel = {kFingerChannel, e.id};
        break;
    case EventKind::KeyDown:
    case EventKind::KeyUp:
        channel = {kKeyChannel, e.id};
        break;
    case EventKind::Text:
        channel = {kTextChannel, 0};
        break;
    // Moves, buttons and scrolling share one channel, so a scroll and a press queued together take
    // two frames.
    default:
        channel = {kMouseChannel, 0};
        break;
    }
    if (!used.insert(channel).second) {
        return false;
    }

    switch (e.kind) {
    case EventKind::FingerDown: {
        if (FindTouch(e.id) != nullptr) {
            Debug::LogWarning("Input: finger " + std::to_string(e.id) + " is already down; press ignored");
            break;
        }
        // A finger that lifted this frame does not count, so another may land in the same frame.
        const bool othersDown = std::any_of(touches_.begin(), touches_.end(), [](const Touch& t) {
            return t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled;
        });
        if (!multiTouchEnabled && othersDown) {
            break;
        }
        Touch t;
        t.fingerId = e.id;
        t.position = e.position;
        t.rawPosition = e.position;
        t.phase = TouchPhase::Began;
        t.deltaTime = dt;
        touches_.push_back(t);
        break;
    }
    case EventKind::FingerMove:
        if (Touch* t = FindTouch(e.id)) {
            t->deltaPosition = e.position - t->position;
            t->position = e.position;
            t->phase = t->deltaPosition.sqrMagnitude() > 0.0f ? TouchPhase::Moved : TouchPhase::Stationary;
            t->deltaTime = dt;
        }
        break;
    case EventKind::FingerUp:
    case EventKind::FingerCancel:
        if (Touch* t = FindTouch(e.id)) {
            t->phase = e.kind == EventKind::FingerUp ? TouchPhase::Ended : TouchPhase::Canceled;
            t->deltaTime = dt;
        }
        break;
    case EventKind::MouseDown:
        mouseUsed_ = true;
        mousePosition_ = e.position;
        // A press of a button already held makes no second down edge, though the position is still
        // taken.
        if (InRange(e.id) && !mouseHeld_[e.id]) {
            mouseHeld_[e.id] = true;
            mouseDown_[e.id] = true;
        }
        break;
    case EventKind::MouseMove:
        mouseUsed_ = true;
        mousePosition_ = e.position;
        break;
    case EventKind::MouseUp:
        mouseUsed_ = true;
        if (InRange(e.id) && mouseHeld_[e.id]) {
            mouseHeld_[e.id] = false;
            mouseUp_[e.id] = true;
        }
        break;
    case EventKind::MouseScroll:
        scrollDelta_ += e.position;
        break;
    case EventKind::KeyDown:
        if (keysHeld_.insert(static_cast<KeyCode>(e.id)).second) {
            keysDown_.insert(static_cast<KeyCode>(e.id));
        }
        break;
    case EventKind::KeyUp:
        if (keysHeld_.erase(static_cast<KeyCode>(e.id)) != 0) {
            keysUp_.insert(static_cast<KeyCode>(e.id));
        }
        break;
    case EventKind::Text:
        inputString_ += e.text;
        break;
    }
    // Ignored events also return true; false would keep them at the front and stall the queue.
    return true;
}

// The mouse position, mouseUsed_ and appliedFrame_ are kept, so a reset in mid-frame does not make
// AdvanceFrame run again in that frame.
void InputState::Reset() {
    pending_.clear();
    touches_.clear();
    mouseHeld_.fill(false);
    mouseDown_.fill(false);
    mouseUp_.fill(false);
    keysHeld_.clear();
    keysDown_.clear();
    keysUp_.clear();
    scrollDelta_ = Vector2::zero();
    inputString_.clear();
}

bool InputState::anyKey() const {
    return !keysHeld_.empty() || std::any_of(mouseHeld_.begin(), mouseHeld_.end(), [](bool b) { return b; });
}

bool InputState::anyKeyDown() const {
    return !keysDown_.empty() || std::any_of(mouseDown_.begin(), mouseDown_.end(), [](bool b) { return b; });
}

} // namespace engine
