/*
 * Places controls automatically by keeping a stack of groups in the GUIRecorder, each with an
 * origin, a cursor for the next control and the extent used so far. A control is measured by its
 * style, given a rect by GetRect, which moves the cursor on, and then passed to GUI with that
 * rect. Begin calls push a group and End calls pop it, most of them charging its extent to the
 * parent. The pairs must therefore nest properly, and each control must ask for its rect exactly
 * once.
 */
#include "runtime/engine/render/GUILayout.h"

#include "runtime/engine/core/Debug.h"
#include "runtime/engine/render/GUIRecorder.h"

#include <algorithm>

namespace engine {

namespace {

using Group = GUIRecorder::LayoutGroup;

// Options apply in the order given, so a later one wins a conflict. A width of 50 with MinWidth 80
// then MaxWidth 60 ends at 60; the other way round it ends at 80.
Vector2 ApplyOptions(Vector2 size, GUILayout::Options options) {
    for (const GUILayoutOption& o : options) {
        switch (o.type) {
        case GUILayoutOption::Type::FixedWidth:
            size.x = o.value;
            break;
        case GUILayoutOption::Type::FixedHeight:
            size.y = o.value;
            break;
        case GUILayoutOption::Type::MinWidth:
            size.x = std::max(size.x, o.value);
            break;
        case GUILayoutOption::Type::MaxWidth:
            size.x = std::min(size.x, o.value);
            break;
        case GUILayoutOption::Type::MinHeight:
            size.y = std::max(size.y, o.value);
            break;
        case GUILayoutOption::Type::MaxHeight:
            size.y = std::min(size.y, o.value);
            break;
        // Option types without a case above leave the size as it is.
        default:
            break;
        }
    }
    return size;
}

// Sizes add up along the group's direction, and the largest one counts across it. In a horizontal
// group, 30x20 followed by 50x10 gives a cursor x of 80 and an extent of 80x20.
void Advance(Group& g, Vector2 size) {
    if (g.horizontal) {
        g.cursor.x += size.x;
        g.extent.x = g.cursor.x;
        g.extent.y = std::max(g.extent.y, size.y);
    } else {
        g.cursor.y += size.y;
        g.extent.y = g.cursor.y;
        g.extent.x = std::max(g.extent.x, size.x);
    }
}

Group& Current() {
    auto& stack = GUIRecorder::Get().layout();
    // Creates a root group on first need, so controls work without any Begin call.
    if (stack.empty()) {
        stack.push_back(Group{});
    }
    return stack.back();
}

void PushChild(bool horizontal) {
    Group& parent = Current();
    Group child;
    // The child starts where the parent's next control would go: origin (10, 10) with cursor (0,
    // 40) gives (10, 50). The parent does not move on until PopChild knows the child's size. Its
    // values are read before the push, which may invalidate the reference.
    child.origin = parent.origin + parent.cursor;
    child.horizontal = horizontal;
    GUIRecorder::Get().layout().push_back(child);
}

// Closes the innermost group; with takesRoom its size advances the parent.
void PopChild(const char* what, bool takesRoom) {
    auto& stack = GUIRecorder::Get().layout();
    // The bottom group is never popped, so a surplus End call logs an error and leaves the layout
    // as it was.
    if (stack.size() <= 1) {
        Debug::LogError(std::string("GUILayout.") + what +
                        ": there is no group to end; pair it with its Begin call");
        return;
    }
    // Copied before the pop destroys the group it belongs to.
    const Vector2 size = stack.back().extent;
    stack.pop_back();
    if (takesRoom) {
        Advance(stack.back(), size);
    }
}

// Measures the content and reserves its room. It moves the cursor, so calling it twice for one
// control would leave a gap.
Rect Place(const GUIContent& content, const GUIStyle& style, GUILayout::Options options) {
    return GUILayout::GetRect(style.CalcSize(content), options);
}

} // namespace

Rect GUILayout::GetRect(Vector2 size, Options options) {
    size = ApplyOptions(size, options);
    Group& g = Current();
    // The rect has to be taken before Advance moves the cursor. With origin (10, 10), cursor (0,
    // 40) and size 100x20 in a vertical group, it is (10, 50, 100, 20) and the next control starts
    // at y 70.
    const Rect rect(g.origin.x + g.cursor.x, g.origin.y + g.cursor.y, size.x, size.y);
    Advance(g, size);
    return rect;
}

void GUILayout::Label(const GUIContent& content, Options options) {
    Label(content, GUI::skin().label, options);
}
void GUILayout::Label(const GUIContent& content, const GUIStyle& style, Options options) {
    GUI::Label(Place(content, style, options), content, style);
}
void GUILayout::Box(const GUIContent& content, Options options) {
    Box(content, GUI::skin().box, options);
}
void GUILayout::Box(const GUIContent& content, const GUIStyle& style, Options options) {
    GUI::Box(Place(content, style, options), content, style);
}
bool GUILayout::Button(const GUIContent& content, Options options) {
    return Button(content, GUI::skin().button, options);
}
bool GUILayout::Button(const GUIContent& content, const GUIStyle& style, Options options) {
    return GUI::Button(Place(content, style, options), content, style);
}
bool GUILayout::Toggle(bool value, const GUIContent& content, Options options) {
    // The same style is used for measuring and for recording, so that the rect fits what is shown
    // in it.
    const GUIStyle& style = GUI::skin().toggle;
    return GUI::Toggle(Place(content, style, options), value, content, style);
}
std::string GUILayout::TextField(const std::string& text, Options options) {
    const GUIStyle& style = GUI::skin().textField;
    return GUI::TextField(Place(GUIContent(text), style, options), text, style);
}
std::string GUILayout::TextArea(const std::string& text, Options options) {
    // GUI::TextArea takes no style and uses the skin's textArea itself, so measuring must use that
    // one too.
    return GUI::TextArea(Place(GUIContent(text), GUI::skin().textArea, options), text);
}
void GUILayout::Space(float pixels) {
    Group& g = Current();
    // The gap runs along the group's direction and is zero across it, so it does not widen a
    // column or heighten a row.
    Advance(g, g.horizontal ? Vector2(pixels, 0.0f) : Vector2(0.0f, pixels));
}

// The options are ignored; a group's size follows from its contents.
void GUILayout::BeginHorizontal(Options) {
    PushChild(true);
}
void GUILayout::EndHorizontal() {
    PopChild("EndHorizontal", true);
}
void GUILayout::BeginVertical(Options) {
    PushChild(false);
}
void GUILayout::EndVertical() {
    PopChild("EndVertical", true);
}
void GUILayout::BeginArea(Rect screenRect) {
    Group area;
    // Starts at the given corner whatever the parent's cursor is. The rect's size is not used, so
    // contents may run past it.
    area.origin = screenRect.position();
    GUIRecorder::Get().layout().push_back(area);
}
void GUILayout::EndArea() {
    // An area is placed by its own rect, so it takes no room from the parent.
    PopChild("EndArea", false);
}
// Behaves as a plain vertical group: the scroll position is returned unchanged and does not shift
// the contents, and the options are ignored.
Vector2 GUILayout::BeginScrollView(Vector2 scrollPosition, Options) {
    PushChild(false);
    return scrollPosition;
}
void GUILayout::EndScrollView() {
    // The parent advances by the full size of the contents, as there is no smaller visible part.
    PopChild("EndScrollView", true);
}

} // namespace engine
