#pragma once
// GameConnectivityTipPopup: tells the player the store cannot reach the network. Made from the
// template "GameConnectivityTipPopup" without a parent; its OK button closes it, closing destroys
// it and OnCloseAction runs when it goes. Owned by the engine.

#include "runtime/base/FreshOnCopy.h"
#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/core/Ref.h"

#include <functional>

namespace engine {
class Button;
}

namespace game {

// What a GameConnectivityTipPopup holds once it runs; a clone of its template starts without it.
struct GameConnectivityTipPopupRun {
    std::function<void()> OnCloseAction;
};

class GameConnectivityTipPopup : public engine::MonoBehaviour,
                                 public base::FreshOnCopyFields<GameConnectivityTipPopupRun> {
    HF_COMPONENT(GameConnectivityTipPopup, "game::GameConnectivityTipPopup")
public:
    static constexpr const char* kTemplatePath = "GameConnectivityTipPopup";

    GameConnectivityTipPopup() = default;
    GameConnectivityTipPopup(const GameConnectivityTipPopup&) = default;

    // None (logged) when the template cannot be made.
    static GameConnectivityTipPopup* Create();

    engine::Ref<engine::Button> m_ButtonOK;

    void Close();
    void Start() override;
    void OnDestroy() override;
};

} // namespace game
