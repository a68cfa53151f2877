#pragma once
// GUI: the immediate-mode GUI with explicit rects (screen space, origin top-left). Call it from
// OnGUI: each control is recorded in the current engine's GUIRecorder, and Buttons and Toggles
// report the presses tests gave it (GUIRecorder::PressButton). Text fields give back their text
// unchanged (there is no keyboard). Static functions; main thread only.

#include "runtime/engine/math/Color.h"
#include "runtime/engine/math/Rect.h"
#include "runtime/engine/render/GUISkin.h"
#include "runtime/engine/render/GUIStyle.h"

#include <functional>
#include <string>

namespace engine {

class Texture;

enum class ScaleMode { StretchToFill = 0, ScaleAndCrop = 1, ScaleToFit = 2 };

class GUI {
public:
    using WindowFunction = std::function<void(int id)>;

    static void Label(Rect position, const GUIContent& content);
    static void Label(Rect position, const GUIContent& content, const GUIStyle& style);
    static void Box(Rect position, const GUIContent& content);
    static void Box(Rect position, const GUIContent& content, const GUIStyle& style);
    // True in the frame a press reached it.
    static bool Button(Rect position, const GUIContent& content);
    static bool Button(Rect position, const GUIContent& content, const GUIStyle& style);
    // The value, flipped in the frame a press reached it.
    static bool Toggle(Rect position, bool value, const GUIContent& content);
    static bool Toggle(Rect position, bool value, const GUIContent& content, const GUIStyle& style);
    // maxLength below 0 keeps any length; a longer text is cut to it.
    static std::string TextField(Rect position, const std::string& text, int maxLength = -1);
    static std::string TextField(Rect position, const std::string& text, const GUIStyle& style);
    static std::string TextArea(Rect position, const std::string& text);
    static std::string PasswordField(Rect position, const std::string& password, char maskChar);
    static float HorizontalSlider(Rect position, float value, float leftValue, float rightValue);
    static void DrawTexture(Rect position, Texture* image, ScaleMode scaleMode = ScaleMode::StretchToFill,
                            bool alphaBlend = true);
    // Records the window, runs func(id) with coordinates relative to the window, and returns the
    // rect (windows are not dragged here).
    static Rect Window(int id, Rect clientRect, const WindowFunction& func, const GUIContent& title);
    static Rect Window(int id, Rect clientRect, const WindowFunction& func, const GUIContent& title,
                       const GUIStyle& style);
    static void DragWindow() {}
    static void DragWindow(Rect) {}
    // Controls between these are placed relative to the group's top-left corner.
    static void BeginGroup(Rect position);
    static void EndGroup();

    static const GUISkin& skin();
    static void set_skin(const GUISkin& skin);
    static Color color();
    static void set_color(Color c);
    static Color backgroundColor();
    static void set_backgroundColor(Color c);
    static Color contentColor();
    static void set_contentColor(Color c);
    // Disabled controls are recorded but take no presses.
    static bool enabled();
    static void set_enabled(bool value);
    // True once a control changed its value this frame (a pressed toggle).
    static bool changed();
    static void set_changed(bool value);
    static int depth();
    static void set_depth(int value);
};

} // namespace engine
