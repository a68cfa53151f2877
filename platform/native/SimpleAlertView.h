#pragma once
// SimpleAlertView: the in-game alert popup "native/SimpleAlertView": a title, a message and one or
// two buttons. A press counts only while the popup is shown: the popup hides, then the click action
// hears the pressed button's text and the popup closes. The back key presses the only button of a
// one-button alert, else the other button. Owned by the engine; it lives from Show until its
// close.

#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/core/Ref.h"
#include "studio/core/scenes/BackButtonListenHelper.h"

#include <functional>
#include <string>

namespace engine {
class Button;
class Text;
} // namespace engine
namespace studio {
class MirraTweenShowOrHide;
}

namespace platform {

class SimpleAlertView : public engine::MonoBehaviour, public studio::IBackButtonOwner {
    HF_COMPONENT(SimpleAlertView, "platform::SimpleAlertView")

public:
    static constexpr const char* TemplatePath = "native/SimpleAlertView";
    using ClickAction = std::function<void(const std::string& buttonText)>;

    SimpleAlertView() = default;
    SimpleAlertView(const SimpleAlertView& other)
        : engine::MonoBehaviour(other), _entity(other._entity), _titleText(other._titleText),
          _messageText(other._messageText), _buttonText(other._buttonText),
          _otherButtonText(other._otherButtonText), _button(other._button), _otherButton(other._otherButton) {
    }

    // Opens the popup over the scene (not masked, no sound) and fills it; nothing when it cannot
    // open.
    static void Show(const std::string& title, const std::string& message, const std::string& button,
                     const std::string& otherButton, ClickAction buttonAction);
    // Sets the texts; an empty other text hides the other button.
    void Fill(const std::string& title, const std::string& message, const std::string& button,
              const std::string& otherButton, ClickAction buttonAction);

    void OnButtonClick();
    void OnOtherButtonClick();
    void ClickButton(const std::string& buttonText);

    bool IsShowed() override;
    bool IsBackButtonHeld() override { return true; }
    void TriggerCloseButton() override;

    void Awake() override;
    void Start() override;

    engine::Ref<studio::MirraTweenShowOrHide> _entity;
    engine::Ref<engine::Text> _titleText;
    engine::Ref<engine::Text> _messageText;
    engine::Ref<engine::Text> _buttonText;
    engine::Ref<engine::Text> _otherButtonText;
    engine::Ref<engine::Button> _button;
    engine::Ref<engine::Button> _otherButton;

private:
    void Close();

    ClickAction _onButtonClickEvent;
    std::string _clickedButtonText;
    bool _clicked = false;
};

} // namespace platform
