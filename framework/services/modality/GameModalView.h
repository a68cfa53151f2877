#pragma once
// GameModalView: an animated panel of the main context over an AppModalView. When the view has
// opened it plays "openPanel"; Close plays "closePanel", and the end of that animation (its event
// "OnCloseAnimationComplete") closes the view. Owned by the engine.
#include "framework/kernel/injection/GameView.h"
#include "runtime/base/Event.h"
#include "runtime/base/FreshOnCopy.h"
#include "runtime/engine/core/Ref.h"

namespace engine {
class Animator;
}

namespace fw {

class AppModalView;

// What a GameModalView holds once it runs; a clone of its template starts without it.
struct GameModalViewHeld {
    engine::Ref<AppModalView> _appModalView;
    engine::Ref<engine::Animator> _animator;
    base::EventToken _openToken = 0;
    base::EventToken _closeToken = 0;
};

class GameModalView : public MainView,
                      private base::FreshOnCopyFields<GameModalViewHeld> {
    HF_COMPONENT(GameModalView, "fw::GameModalView")
    HF_INJECTABLE(GameModalView, MainView);

public:
    static constexpr const char* CLOSE_TRIGGER = "closePanel";
    static constexpr const char* OPEN_TRIGGER = "openPanel";

    GameModalView() = default;
    GameModalView(const GameModalView&) = default;

    void Awake() override;
    void OnDestroy() override;

    // Starts the close animation.
    void Close();
    // The close animation's end: closes the view.
    void OnCloseAnimationComplete();

private:
    void OnOpenComplete();
    void OnCloseComplete() {}

};

} // namespace fw
