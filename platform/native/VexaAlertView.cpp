/*
 * Places, draws and answers an alert. Init stores the texts, the button titles and the click
 * action and marks the layout as stale; the next OnGUI call measures the screen through
 * ComputeLayout, keeps the rects and styles, and later calls draw from them. A press takes the
 * click action out of the view, destroys the object and runs the action last, so one Init leads to
 * at most one answer.
 */
#include "platform/native/VexaAlertView.h"

#include "runtime/engine/app/Screen.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/render/GUI.h"

#include <algorithm>

namespace platform {

// The view is 4:3 and centred, sized from the height on a wide or square screen and from the width
// on a tall one. On 1920x1080 it is 720x540 at (600, 270); two buttons get (720 - 28.8 - 86.4) / 2
// = 302.4 each.
VexaAlertView::Layout VexaAlertView::ComputeLayout(float screenWidth, float screenHeight,
                                                   std::size_t buttonCount) {
    const float n = static_cast<float>(std::max<std::size_t>(buttonCount, 1));
    Layout layout;
    float width = 0.0f;
    float height = 0.0f;
    if (screenWidth >= screenHeight) {
        height = screenHeight * 0.5f;
        width = height * 4.0f / 3.0f;
    } else {
        width = screenWidth * 0.8f;
        height = width * 3.0f * 0.25f;
    }
    layout.view = {(screenWidth - width) / 2.0f, (screenHeight - height) / 2.0f, width, height};
    const float messageWidth = width * 0.9f;
    const float messageHeight = height * 0.6f;
    layout.message = {(screenWidth - messageWidth) / 2.0f, (screenHeight - messageHeight) / 2.0f,
                      messageWidth, messageHeight};
    const float margin = width * 0.06f;
    const float spacing = width * 0.04f;
    const float buttonWidth = (width - spacing * (n - 1.0f) - 2.0f * margin) / n;
    const float buttonHeight = height * 0.16f;
    const float top = layout.view.yMax() - buttonHeight - width * 0.02f;
    float left = layout.view.x + margin;
    for (std::size_t i = 0; i < static_cast<std::size_t>(n); ++i) {
        layout.buttons.push_back({left, top, buttonWidth, buttonHeight});
        left += buttonWidth + spacing;
    }
    // Half the button height, but at least 16: a 320x480 screen gives buttons 30.72 high, so 15 is
    // raised to 16.
    layout.fontSize = std::max(16, static_cast<int>(buttonHeight * 0.5f));
    return layout;
}

void VexaAlertView::Init(std::string title, std::string message, std::vector<std::string> buttons,
                         std::function<void(int)> clickAction) {
    _title = std::move(title);
    _message = std::move(message);
    _buttons = std::move(buttons);
    // Without a button nothing could be pressed to close the alert; ComputeLayout also counts at
    // least one.
    if (_buttons.empty()) {
        _buttons.emplace_back();
    }
    _clickAction = std::move(clickAction);
    _isInitialized = false;
}

void VexaAlertView::OnGUI() {
    if (!_isInitialized) {
        const Layout layout = ComputeLayout(static_cast<float>(engine::Screen::width()),
                                            static_cast<float>(engine::Screen::height()), _buttons.size());
        _viewRect = layout.view;
        _messageRect = layout.message;
        _buttonRects = layout.buttons;
        _titleStyle = engine::GUI::skin().box;
        _messageStyle = engine::GUI::skin().label;
        _buttonStyle = engine::GUI::skin().button;
        _titleStyle.fontSize = _messageStyle.fontSize = _buttonStyle.fontSize = layout.fontSize;
        _isInitialized = true;
    }
    engine::GUI::Box(_viewRect, _title, _titleStyle);
    engine::GUI::Box(_messageRect, _message, _messageStyle);
    for (std::size_t i = 0; i < _buttons.size() && i < _buttonRects.size(); ++i) {
        if (engine::GUI::Button(_buttonRects[i], _buttons[i], _buttonStyle)) {
            // The action moves to a local, so it no longer depends on this view and a further
            // press finds nothing to run.
            std::function<void(int)> action = std::exchange(_clickAction, nullptr);
            if (engine::GameObject* go = gameObject()) {
                engine::Object::Destroy(go);
            }
            if (action) {
                action(static_cast<int>(i));
            }
            return;
        }
    }
}

} // namespace platform

HF_REGISTER_COMPONENT(platform::VexaAlertView)
