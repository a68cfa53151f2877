#pragma once
// GameConnectivityTipPopup: tells the player the store cannot reach the network. Made from the
// template "GameConnectivityTipPopup" without a parent; its OK button closes it, closing destroys
// it and OnCloseAction runs when it goes. Owned by the engine.

#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/core/Ref.h"

#include <functional>

namespace engine {
class Button;
}

namespace game {

class GameConnectivityTipPopup : public engine::MonoBehaviour {
    HF_COMPONENT(GameConnectivityTipPopup, "game::GameConnectivityTipPopup")
public:
    static constexpr const char* kTemplatePath = "GameConnectivityTipPopup";

    GameConnectivityTipPopup() = default;
    GameConnectivityTipPopup(const GameConnectivityTipPopup& other)
        : engine::MonoBehaviour(other), m_ButtonOK(other.m_ButtonOK) {}

    // None (logged) when the template cannot be made.
    static GameConnectivityTipPopup* Create();

    engine::Ref<engine::Button> m_ButtonOK;
    std::function<void()> OnCloseAction;

    void Close();
    void Start() override;
    void OnDestroy() override;
};

} // namespace game
