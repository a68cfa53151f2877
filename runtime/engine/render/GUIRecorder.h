#pragma once
// GUIRecorder: the immediate-mode GUI's memory for one engine (Engine::Service<GUIRecorder>()).
// Nothing is drawn; each GUI / GUILayout call made from OnGUI is recorded with its screen rect
// (groups and windows applied), text and style, so tests and tools read back what a frame showed.
// A new list starts in every frame's Render phase, just before OnGUI.
//
// Clicks come from tests: PressButton(text) makes the first Button (or Toggle) labelled `text` in
// the next frame's OnGUI report a press; unused presses lapse with that frame. The recorder also holds the
// GUI state (skin, colours, enabled, changed) and the GUILayout cursor.

#include "runtime/engine/core/Ref.h"
#include "runtime/engine/math/Color.h"
#include "runtime/engine/math/Rect.h"
#include "runtime/engine/math/Vector2.h"
#include "runtime/engine/render/GUISkin.h"
#include "runtime/engine/render/Texture.h"

#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Engine;

struct GUICall {
    std::string control; // "Box", "Label", "Button", "Toggle", "TextField", "TextArea", "Window",
                         // "DrawTexture", "HorizontalSlider"
    Rect rect;           // screen space, origin top-left
    std::string text;
    std::string style; // the style's name
    Ref<Texture> texture;
    int windowId = -1;    // the window the control sits in, -1 outside windows
    bool pressed = false; // a button or toggle that reported a press
    float value = 0.0f;   // toggle state or slider value
};

class GUIRecorder {
public:
    GUIRecorder();
    ~GUIRecorder();
    GUIRecorder(const GUIRecorder&) = delete;
    GUIRecorder& operator=(const GUIRecorder&) = delete;

    // The current engine's recorder; throws std::logic_error without an engine.
    static GUIRecorder& Get();

    // Calls recorded in the current (or, between frames, the last) frame, in order.
    const std::vector<GUICall>& calls() const { return calls_; }
    // The first recorded call of that control and text, or null.
    const GUICall* Find(std::string_view control, std::string_view text) const;

    // Test hook: the first Button or Toggle labelled `text` in the next frame reports a press.
    void PressButton(std::string text);

    // --- Used by GUI and GUILayout ---
    void BeginFrame();
    GUICall& Record(GUICall call);
    // Consumes a pending press of a control labelled `text` (once per frame and label).
    bool TakePress(const std::string& text);
    Vector2 groupOffset() const { return offsets_.empty() ? Vector2(0.0f, 0.0f) : offsets_.back(); }
    void PushGroup(Vector2 origin) { offsets_.push_back(groupOffset() + origin); }
    void PopGroup();
    int currentWindow() const { return windows_.empty() ? -1 : windows_.back(); }
    void PushWindow(int id) { windows_.push_back(id); }
    void PopWindow() {
        if (!windows_.empty()) {
            windows_.pop_back();
        }
    }

    // GUILayout's cursor: groups stacked from the screen's top-left downwards.
    struct LayoutGroup {
        Vector2 origin;
        Vector2 cursor; // next control's position, relative to origin
        Vector2 extent; // room used so far
        bool horizontal = false;
    };
    std::vector<LayoutGroup>& layout() { return layout_; }

    GUISkin skin;
    Color color = Color::white();
    Color backgroundColor = Color::white();
    Color contentColor = Color::white();
    bool enabled = true;
    bool changed = false;
    int depth = 0;

private:
    Engine* engine_ = nullptr;
    int hook_ = 0;
    std::vector<GUICall> calls_;
    std::set<std::string> pendingPresses_;
    std::set<std::string> framePresses_;
    std::vector<Vector2> offsets_;
    std::vector<int> windows_;
    std::vector<LayoutGroup> layout_;
};

} // namespace engine
