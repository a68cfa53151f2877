/*
 * Collects one frame's GUI calls in screen space and starts a new list when the Render phase hook
 * runs BeginFrame. Record stamps each call with the open group's offset and window, while presses
 * queued by PressButton reach TakePress only after the next BeginFrame.
 */
#include "runtime/engine/render/GUIRecorder.h"

#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/Engine.h"

#include <stdexcept>

namespace engine {

GUIRecorder::GUIRecorder() : engine_(Engine::Current()) {
    if (engine_ != nullptr) {
        hook_ = engine_->AddPhaseHook(Engine::Phase::Render, [this] { BeginFrame(); });
    }
    // Opens a frame at once, so the root layout group exists before the first Render phase.
    BeginFrame();
}

GUIRecorder::~GUIRecorder() {
    if (engine_ != nullptr) {
        engine_->RemovePhaseHook(hook_);
    }
}

GUIRecorder& GUIRecorder::Get() {
    Engine* engine = Engine::Current();
    if (engine == nullptr) {
        throw std::logic_error("GUI: the immediate-mode GUI needs an Engine; call it from OnGUI");
    }
    return engine->Service<GUIRecorder>();
}

const GUICall* GUIRecorder::Find(std::string_view control, std::string_view text) const {
    for (const GUICall& c : calls_) {
        if (c.control == control && c.text == text) {
            return &c;
        }
    }
    return nullptr;
}

void GUIRecorder::PressButton(std::string text) {
    pendingPresses_.insert(std::move(text));
}

void GUIRecorder::BeginFrame() {
    calls_.clear();
    framePresses_ = std::move(pendingPresses_);
    // A moved-from set has unspecified contents, so it is emptied explicitly.
    pendingPresses_.clear();
    if (!offsets_.empty() || !windows_.empty() || layout_.size() > 1) {
        Debug::LogWarning("GUI: a group, window or layout group was left open last frame; close every "
                          "Begin... with its End...");
    }
    offsets_.clear();
    windows_.clear();
    layout_.assign(1, LayoutGroup{});
    changed = false;
}

// The returned reference points into calls_ and lasts only until the next Record or BeginFrame.
GUICall& GUIRecorder::Record(GUICall call) {
    const Vector2 o = groupOffset();
    call.rect.x += o.x;
    call.rect.y += o.y;
    call.windowId = currentWindow();
    calls_.push_back(std::move(call));
    return calls_.back();
}

// A disabled control leaves the press in place, so a later enabled one with the same label can
// still take it this frame.
bool GUIRecorder::TakePress(const std::string& text) {
    if (!enabled) {
        return false;
    }
    return framePresses_.erase(text) != 0;
}

void GUIRecorder::PopGroup() {
    if (offsets_.empty()) {
        Debug::LogError("GUI.EndGroup: there is no group to end; pair it with BeginGroup");
        return;
    }
    offsets_.pop_back();
}

} // namespace engine
