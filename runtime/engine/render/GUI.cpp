/*
 * Turns each control call into a GUICall in the current GUIRecorder and hands back the control's
 * resulting value at once. Overloads without a style pick one from the current skin and forward to
 * the styled version, which records through Put. Nothing is kept here between calls: skin,
 * colours, flags, groups and pending presses all live in the recorder, so callers must store
 * returned values themselves and pass them in again next time.
 */
#include "runtime/engine/render/GUI.h"

#include "runtime/engine/render/GUIRecorder.h"

#include <algorithm>

namespace engine {

namespace {

// Fills in what all controls share and returns the recorded call, so that a caller can add its own
// fields (pressed, value, windowId) to the entry itself. Callers use the reference straight away,
// before anything else is recorded.
GUICall& Put(const char* control, Rect rect, const GUIContent& content, const GUIStyle& style) {
    GUICall call;
    call.control = control;
    call.rect = rect;
    call.text = content.text;
    call.style = style.name();
    call.texture = content.image;
    return GUIRecorder::Get().Record(std::move(call));
}

} // namespace

void GUI::Label(Rect position, const GUIContent& content) {
    Label(position, content, skin().label);
}
void GUI::Label(Rect position, const GUIContent& content, const GUIStyle& style) {
    Put("Label", position, content, style);
}
void GUI::Box(Rect position, const GUIContent& content) {
    Box(position, content, skin().box);
}
void GUI::Box(Rect position, const GUIContent& content, const GUIStyle& style) {
    Put("Box", position, content, style);
}
bool GUI::Button(Rect position, const GUIContent& content) {
    return Button(position, content, skin().button);
}
bool GUI::Button(Rect position, const GUIContent& content, const GUIStyle& style) {
    // The press is looked up by the label text, not by rect or id, so buttons showing the same
    // text ask for the same press.
    const bool pressed = GUIRecorder::Get().TakePress(content.text);
    Put("Button", position, content, style).pressed = pressed;
    return pressed;
}
bool GUI::Toggle(Rect position, bool value, const GUIContent& content) {
    return Toggle(position, value, content, skin().toggle);
}
// Flips a local copy, so the caller has to keep the result. A pressed toggle passed in as true
// returns false and is recorded with value 0, the state after the press.
bool GUI::Toggle(Rect position, bool value, const GUIContent& content, const GUIStyle& style) {
    GUIRecorder& r = GUIRecorder::Get();
    const bool pressed = r.TakePress(content.text);
    if (pressed) {
        value = !value;
        // Raised here but not lowered when there is no press, so a change made by an earlier
        // control stays visible.
        r.changed = true;
    }
    GUICall& call = Put("Toggle", position, content, style);
    call.pressed = pressed;
    call.value = value ? 1.0f : 0.0f;
    return value;
}
std::string GUI::TextField(Rect position, const std::string& text, int maxLength) {
    // The length counts chars of the std::string, which are bytes. "hello" with maxLength 3 is
    // recorded and returned as "hel"; 0 gives an empty text.
    std::string shown = maxLength >= 0 && text.size() > static_cast<std::size_t>(maxLength)
                            ? text.substr(0, static_cast<std::size_t>(maxLength))
                            : text;
    Put("TextField", position, GUIContent(shown), skin().textField);
    return shown;
}
std::string GUI::TextField(Rect position, const std::string& text, const GUIStyle& style) {
    Put("TextField", position, GUIContent(text), style);
    return text;
}
std::string GUI::TextArea(Rect position, const std::string& text) {
    Put("TextArea", position, GUIContent(text), skin().textArea);
    return text;
}
// Recorded under the name "TextField", so look for it there in the record. There is one mask
// character per byte: "abc" with '*' shows as "***".
std::string GUI::PasswordField(Rect position, const std::string& password, char maskChar) {
    // Only the mask is recorded: a password never reaches the record.
    Put("TextField", position, GUIContent(std::string(password.size(), maskChar)), skin().textField);
    return password;
}
float GUI::HorizontalSlider(Rect position, float value, float leftValue, float rightValue) {
    // The ends may come in either order, for a slider that runs backwards, while std::clamp
    // requires lo <= hi. A value of 12 on a slider from 10 to 0 comes back as 10.
    const float lo = std::min(leftValue, rightValue), hi = std::max(leftValue, rightValue);
    value = std::clamp(value, lo, hi);
    Put("HorizontalSlider", position, GUIContent(), skin().horizontalSlider).value = value;
    return value;
}
// The scale mode and alpha flag have no effect on the record, which gets just the rect and the
// texture, with no skin style.
void GUI::DrawTexture(Rect position, Texture* image, ScaleMode, bool) {
    GUIContent content;
    content.image = image;
    Put("DrawTexture", position, content, GUIStyle::none());
}
Rect GUI::Window(int id, Rect clientRect, const WindowFunction& func, const GUIContent& title) {
    return Window(id, clientRect, func, title, skin().window);
}
Rect GUI::Window(int id, Rect clientRect, const WindowFunction& func, const GUIContent& title,
                 const GUIStyle& style) {
    GUIRecorder& r = GUIRecorder::Get();
    // Recorded before the group is pushed, so the window's own rect is not taken relative to
    // itself.
    Put("Window", clientRect, title, style).windowId = id;
    if (func) {
        r.PushGroup(clientRect.position());
        r.PushWindow(id);
        // A fresh layout group keeps GUILayout calls inside func from moving the cursor of the
        // surrounding layout. The pops below mirror the pushes, and pop_back removes whatever is
        // on top, so func must end each group it begins.
        r.layout().push_back(GUIRecorder::LayoutGroup{});
        func(id);
        r.layout().pop_back();
        r.PopWindow();
        r.PopGroup();
    }
    return clientRect;
}
// Only the corner of the rect is used; its size does not limit the controls inside. Each call
// needs a matching EndGroup, or later controls stay shifted.
void GUI::BeginGroup(Rect position) {
    GUIRecorder::Get().PushGroup(position.position());
}
void GUI::EndGroup() {
    GUIRecorder::Get().PopGroup();
}

const GUISkin& GUI::skin() {
    return GUIRecorder::Get().skin;
}
// Affects the controls that follow; calls already recorded keep the style name they were given.
void GUI::set_skin(const GUISkin& skin) {
    GUIRecorder::Get().skin = skin;
}
Color GUI::color() {
    return GUIRecorder::Get().color;
}
void GUI::set_color(Color c) {
    GUIRecorder::Get().color = c;
}
Color GUI::backgroundColor() {
    return GUIRecorder::Get().backgroundColor;
}
void GUI::set_backgroundColor(Color c) {
    GUIRecorder::Get().backgroundColor = c;
}
Color GUI::contentColor() {
    return GUIRecorder::Get().contentColor;
}
void GUI::set_contentColor(Color c) {
    GUIRecorder::Get().contentColor = c;
}
bool GUI::enabled() {
    return GUIRecorder::Get().enabled;
}
void GUI::set_enabled(bool value) {
    GUIRecorder::Get().enabled = value;
}
bool GUI::changed() {
    return GUIRecorder::Get().changed;
}
// To learn whether one particular control changed, set this to false before it and read changed()
// after it, since Toggle only ever raises the flag.
void GUI::set_changed(bool value) {
    GUIRecorder::Get().changed = value;
}
int GUI::depth() {
    return GUIRecorder::Get().depth;
}
void GUI::set_depth(int value) {
    GUIRecorder::Get().depth = value;
}

} // namespace engine
