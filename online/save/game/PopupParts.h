#pragma once
// Parts of the cloud-save popup templates: the busy indicator (a fill that runs round while a
// message shows), the reward panel that carries the gems bar during the link-reward effect, and a
// sign button that shows only for a linkable sign mode. Owned by the engine with their objects.

#include "online/client/SignMode.h"
#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/core/Ref.h"
#include "runtime/tween/TweenHandle.h"

#include <string>

namespace engine {
class Image;
class Text;
} // namespace engine
namespace game {
class ComPopupBase;
class ComUiBarBase;
} // namespace game

namespace online {

class PopupProcessIndicator : public engine::MonoBehaviour {
    HF_COMPONENT(PopupProcessIndicator, "online::PopupProcessIndicator")
public:
    PopupProcessIndicator() = default;
    PopupProcessIndicator(const PopupProcessIndicator& other)
        : engine::MonoBehaviour(other), messageText(other.messageText), indicatorImage(other.indicatorImage),
          indicatorTime(other.indicatorTime) {}

    engine::Ref<engine::Text> messageText;
    engine::Ref<engine::Image> indicatorImage;
    // Seconds of one fill round.
    float indicatorTime = 2.0f;

    void Show(const std::string& message);
    // Closes the popup at once, without its exit.
    void Hide();
    void Pause();
    void Resume();
    bool IsShowed() const { return _isShowed; }
    const std::string& Message() const { return _message; }

protected:
    void OnDestroy() override;

private:
    void StopAnimation();
    void StartAnimation();
    engine::Ref<game::ComPopupBase> _popup;
    std::string _message;
    bool _isShowed = false;
    tween::TweenHandle _fill;
};

class OneTimeRewardPanel : public engine::MonoBehaviour {
    HF_COMPONENT(OneTimeRewardPanel, "online::OneTimeRewardPanel")
public:
    OneTimeRewardPanel() = default;
    OneTimeRewardPanel(const OneTimeRewardPanel&) = default;
    // The panel's own gem bar (not the registered one).
    engine::Ref<game::ComUiBarBase> diamondControl;
    game::ComUiBarBase* DiamondControl() const;
};

class PopupSignButton : public engine::MonoBehaviour {
    HF_COMPONENT(PopupSignButton, "online::PopupSignButton")
public:
    PopupSignButton() = default;
    PopupSignButton(const PopupSignButton&) = default;
    SignMode signMode = SignMode::Facebook;

protected:
    void Start() override;
};

} // namespace online
