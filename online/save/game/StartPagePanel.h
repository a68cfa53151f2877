#pragma once
// StartPagePanel: the start page's screen: a play button that settles a pending cloud save and
// enters the cover page, and a connect button (shown while some sign mode still needs connecting)
// that opens the sign-mode chooser; a chosen mode is linked to the game-server account before
// play. One play or connect request runs at a time. At its start the panel runs the cloud-save
// start-up without creating an account. Owned by the engine with the screen.

#include "online/client/SignMode.h"
#include "runtime/base/Event.h"
#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/core/Ref.h"

#include <optional>
#include <set>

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
        : engine::MonoBehaviour(other), connectButtonGo(other.connectButtonGo), optionPanel(other.optionPanel) {}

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
};

} // namespace online
