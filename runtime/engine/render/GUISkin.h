#pragma once
// GUISkin: the set of styles the immediate-mode GUI draws its controls with, plus custom styles
// found by name. The default skin gives buttons, boxes, text fields and windows some padding.
// A plain value; GUI::skin() is the current engine's.

#include "runtime/engine/render/GUIStyle.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GUISkin {
public:
    GUISkin();

    std::string name = "Default";
    std::string font;
    GUIStyle box{"box"};
    GUIStyle label{"label"};
    GUIStyle button{"button"};
    GUIStyle toggle{"toggle"};
    GUIStyle textField{"textfield"};
    GUIStyle textArea{"textarea"};
    GUIStyle window{"window"};
    GUIStyle horizontalSlider{"horizontalslider"};
    GUIStyle horizontalSliderThumb{"horizontalsliderthumb"};
    GUIStyle verticalScrollbar{"verticalscrollbar"};
    GUIStyle scrollView{"scrollview"};
    std::vector<GUIStyle> customStyles;

    // A built-in or custom style by name (case-insensitive), or null.
    const GUIStyle* FindStyle(std::string_view styleName) const;
    // The same; a missing name is logged and gives the label style.
    const GUIStyle& GetStyle(std::string_view styleName) const;
};

} // namespace engine
