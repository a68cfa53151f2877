#pragma once
// SignInOptionPanel: the sign-mode chooser of the start page: a panel of one button per sign mode
// that scales in, reports the pressed mode (onSignIn) while it is up and scales out again. Between
// its show and the end of its hiding it takes the back key (which hides it once it is up). An
// injected view owned by the engine.

#include "framework/kernel/injection/GameView.h"
#include "framework/services/KernelServices.h"
#include "online/client/SignMode.h"
#include "runtime/base/Event.h"
#include "runtime/engine/core/Ref.h"
#include "runtime/inject/OptionalInject.h"
#include "runtime/tween/Ease.h"

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <vector>

namespace engine {
class GameObject;
}

namespace online {

class SignInOptionPanel : public fw::GameView, public fw::IBackButtonListener {
    HF_COMPONENT(SignInOptionPanel, "online::SignInOptionPanel")
    HF_INJECTABLE(SignInOptionPanel, fw::GameView);

public:
    static constexpr float TWEEN_TIME = 0.32f;

    struct OptionButton {
        SignMode signMode = SignMode::None;
        engine::Ref<engine::GameObject> buttonGo;
    };

    SignInOptionPanel() = default;
    SignInOptionPanel(const SignInOptionPanel& other)
        : fw::GameView(other), bgMask(other.bgMask), scaleParent(other.scaleParent), optionButtons(other.optionButtons) {}
    ~SignInOptionPanel() override;

    base::Event<SignMode> onSignIn;
    base::Event<> onClosed;
    HF_INJECT_OPTIONAL(std::shared_ptr<fw::IBackButtonService>, BackButtonService);
    engine::Ref<engine::GameObject> bgMask;
    engine::Ref<engine::GameObject> scaleParent;
    std::vector<OptionButton> optionButtons;

    void ShowOptions(const std::optional<std::set<SignMode>>& signModes);
    void HideOptions();
    void Close() { HideOptions(); }
    void OnOptionClick(engine::GameObject* buttonGo);
    bool IsShowed() const { return _isShowed; }

    bool HandleBackButtonPress() override;
    void SubscribeToBackButtonEvent() override;
    void UnSubscribeFromBackButtonEvent() override;

protected:
    void AddListeners() override;
    void RemoveListeners() override;

private:
    void Show();
    void Hide(std::function<void()> endAction);
    void TweenScale(float from, float to, tween::Ease ease, std::function<void()> endAction);
    std::shared_ptr<fw::IBackButtonService> Service();

    bool _handleBackButton = false;
    bool _isShowed = false;
    bool _listening = false;
};

} // namespace online
