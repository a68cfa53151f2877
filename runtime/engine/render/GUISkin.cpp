/*
 * Sets up the default skin and looks styles up by name, ignoring case. FindStyle searches the
 * built-in styles before customStyles and gives null on a miss; GetStyle builds on it and falls
 * back to label, so its callers need no null check.
 */
#include "runtime/engine/render/GUISkin.h"

#include "runtime/engine/core/Debug.h"

#include <algorithm>
#include <cctype>

namespace engine {

namespace {
bool SameName(std::string_view a, std::string_view b) {
    // The sizes are compared first because this form of std::equal reads b for the full length of
    // a.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               // tolower is undefined for negative values other than EOF, hence the unsigned char
               // casts.
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}
} // namespace

GUISkin::GUISkin() {
    for (GUIStyle* s : {&box, &button, &textField, &textArea, &toggle}) {
        s->padding = {6, 6, 3, 3};
        s->margin = {4, 4, 4, 4};
    }
    window.padding = {8, 8, 20, 8};
    label.padding = {2, 2, 1, 2};
    label.normal.textColor = Color::white();
    button.alignment = TextAnchor::MiddleCenter;
    box.alignment = TextAnchor::UpperCenter;
    window.alignment = TextAnchor::UpperCenter;
    textArea.wordWrap = true;
}

const GUIStyle* GUISkin::FindStyle(std::string_view styleName) const {
    for (const GUIStyle* s : {&box, &label, &button, &toggle, &textField, &textArea, &window,
                              &horizontalSlider, &horizontalSliderThumb, &verticalScrollbar, &scrollView}) {
        if (SameName(s->name(), styleName)) {
            return s;
        }
    }
    // A custom style that shares a built-in name is not reached here. The pointer returned goes
    // stale when customStyles reallocates.
    for (const GUIStyle& s : customStyles) {
        if (SameName(s.name(), styleName)) {
            return &s;
        }
    }
    return nullptr;
}

const GUIStyle& GUISkin::GetStyle(std::string_view styleName) const {
    if (const GUIStyle* s = FindStyle(styleName)) {
        return *s;
    }
    Debug::LogWarning("GUISkin '" + name + "' has no style named '" + std::string(styleName) +
                      "'; add it to customStyles");
    return label;
}

} // namespace engine
