#pragma once
// VexaAlertView: the native alert off the device, drawn with the immediate-mode GUI over the whole
// screen: a title box, the message and one button per title. Pressing a button calls the click
// action with its index and destroys the alert's object. Made by VexaNativeBinding on an object of
// its own; owned by the engine.

#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/math/Rect.h"
#include "runtime/engine/render/GUIStyle.h"

#include <functional>
#include <string>
#include <vector>

namespace platform {

class VexaAlertView : public engine::MonoBehaviour {
    HF_COMPONENT(VexaAlertView, "platform::VexaAlertView")

public:
    // Where everything stands on a screen of the size, for n buttons (at least one).
    struct Layout {
        engine::Rect view;
        engine::Rect message;
        std::vector<engine::Rect> buttons;
        int fontSize = 16;
    };
    static Layout ComputeLayout(float screenWidth, float screenHeight, std::size_t buttonCount);

    VexaAlertView() = default;
    VexaAlertView(const VexaAlertView& other) : engine::MonoBehaviour(other) {}

    // Sets what the alert shows; an empty list still gets one (empty) button.
    void Init(std::string title, std::string message, std::vector<std::string> buttons,
              std::function<void(int)> clickAction);

    void OnGUI() override;

private:
    std::string _title;
    std::string _message;
    std::vector<std::string> _buttons;
    std::function<void(int)> _clickAction;
    bool _isInitialized = false;
    engine::Rect _viewRect;
    engine::Rect _messageRect;
    std::vector<engine::Rect> _buttonRects;
    engine::GUIStyle _titleStyle;
    engine::GUIStyle _messageStyle;
    engine::GUIStyle _buttonStyle;
};

} // namespace platform
