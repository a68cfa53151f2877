#pragma once
// GUILayout: the immediate-mode GUI that places controls itself. Controls stack downwards in
// vertical groups (the screen, areas, scroll views, BeginVertical) and rightwards in horizontal
// ones, each taking its style's CalcSize unless Width / Height options fix it; a closed group takes
// the room of its contents in its parent. Flexible space takes no room (there is no screen to
// fill). Calls are recorded like GUI's. Static functions; main thread only.

#include "runtime/engine/math/Rect.h"
#include "runtime/engine/math/Vector2.h"
#include "runtime/engine/render/GUI.h"
#include "runtime/engine/render/GUIStyle.h"

#include <initializer_list>
#include <string>

namespace engine {

struct GUILayoutOption {
    enum class Type {
        FixedWidth,
        FixedHeight,
        MinWidth,
        MaxWidth,
        MinHeight,
        MaxHeight,
        ExpandWidth,
        ExpandHeight
    };
    Type type;
    float value;
};

class GUILayout {
public:
    using Options = std::initializer_list<GUILayoutOption>;

    static GUILayoutOption Width(float w) { return {GUILayoutOption::Type::FixedWidth, w}; }
    static GUILayoutOption Height(float h) { return {GUILayoutOption::Type::FixedHeight, h}; }
    static GUILayoutOption MinWidth(float w) { return {GUILayoutOption::Type::MinWidth, w}; }
    static GUILayoutOption MaxWidth(float w) { return {GUILayoutOption::Type::MaxWidth, w}; }
    static GUILayoutOption MinHeight(float h) { return {GUILayoutOption::Type::MinHeight, h}; }
    static GUILayoutOption MaxHeight(float h) { return {GUILayoutOption::Type::MaxHeight, h}; }
    static GUILayoutOption ExpandWidth(bool e) {
        return {GUILayoutOption::Type::ExpandWidth, e ? 1.0f : 0.0f};
    }
    static GUILayoutOption ExpandHeight(bool e) {
        return {GUILayoutOption::Type::ExpandHeight, e ? 1.0f : 0.0f};
    }

    static void Label(const GUIContent& content, Options options = {});
    static void Label(const GUIContent& content, const GUIStyle& style, Options options = {});
    static void Box(const GUIContent& content, Options options = {});
    static void Box(const GUIContent& content, const GUIStyle& style, Options options = {});
    static bool Button(const GUIContent& content, Options options = {});
    static bool Button(const GUIContent& content, const GUIStyle& style, Options options = {});
    static bool Toggle(bool value, const GUIContent& content, Options options = {});
    static std::string TextField(const std::string& text, Options options = {});
    static std::string TextArea(const std::string& text, Options options = {});
    static void Space(float pixels);
    static void FlexibleSpace() {}

    static void BeginHorizontal(Options options = {});
    static void EndHorizontal();
    static void BeginVertical(Options options = {});
    static void EndVertical();
    // A vertical group at a fixed rect; it takes no room in its parent.
    static void BeginArea(Rect screenRect);
    static void EndArea();
    // A vertical group; the scroll position comes back unchanged.
    static Vector2 BeginScrollView(Vector2 scrollPosition, Options options = {});
    static void EndScrollView();
    static Rect Window(int id, Rect screenRect, const GUI::WindowFunction& func, const GUIContent& title) {
        return GUI::Window(id, screenRect, func, title);
    }

    // The rect the next control of that size would get, advancing the cursor.
    static Rect GetRect(Vector2 size, Options options = {});
};

} // namespace engine
