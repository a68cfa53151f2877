#pragma once
// StartPagePanel: the start page's screen: a play button that settles a pending cloud save and
// enters the cover page, and a connect button (shown while some sign mode still needs connecting)
// that opens the sign-mode chooser; a chosen mode is linked to the game-server account before
// play. One play or connect request runs at a time. At its start the panel runs the cloud-save
// start-up without creating an account. At its start the panel also listens to its buttons' taps
// (play, connect and the chooser's options). The screen's template is "StartPage/StartPageScreen".
// Owned by the engine with the screen.

#include "online/client/SignMode.h"
#include "runtime/base/Event.h"
#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/core/Ref.h"

#include <optional>
#include <set>
#include <vector>

namespace engine {
class GameObject;
}

namespace online {

class SignInOptionPanel;

class StartPagePanel : public engine::MonoBehaviour {
    HF_COMPONENT(StartPagePanel, "online::StartPagePanel")
public:
    StartPagePanel() = default;
    StartPagePanel(const StartPagePanel& other)
        : engine::MonoBehaviour(other), playButtonGo(other.playButtonGo), connectButtonGo(other.connectButtonGo),
          optionPanel(other.optionPanel) {}

    static constexpr const char* kScreenTemplatePath = "StartPage/StartPageScreen";

    engine::Ref<engine::GameObject> playButtonGo;
    engine::Ref<engine::GameObject> connectButtonGo;
    engine::Ref<SignInOptionPanel> optionPanel;

    void OnPlay();
    void OnShowOptions();
    void OnConnect(SignMode signMode);
    void HideOptionPanel();
    void RefreshConnectButton();
    void ShowConnectButton(bool show);

    bool IsProcessing() const { return _isProcessing; }
    const std::optional<std::set<SignMode>>& NeededSignModes() const { return _neededSignModes; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    bool _isDestroyed = false;
    bool _isProcessing = false;
    std::optional<std::set<SignMode>> _neededSignModes;
    base::Subscription _signIn;
    std::vector<base::Subscription> _taps;
    void ListenToButtons();
};

} // namespace online
