#pragma once
// FarmPanel: the start page's farm panel: an overlay canvas with two buttons that scripted taps
// press. The feed button plays a tween on itself and sets the horse's animator walking, whose state events are
// logged; the gift button grants the player's daily gift. Before the taps the panel logs the goods
// inventory and starts the A/B tests; after them it buys in the framework store. Shows the UI,
// input, tweens, the animator and the farm's economy working on the headless engine.

#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/base/Event.h"
#include "runtime/engine/core/Ref.h"

namespace engine {
class Animator;
class RectTransform;
} // namespace engine

namespace app {

class FarmPanel : public engine::MonoBehaviour {
    HF_COMPONENT(FarmPanel, "app::FarmPanel")
public:
    FarmPanel() = default;
    // A copy builds its own buttons when it wakes.
    FarmPanel(const FarmPanel& other) : engine::MonoBehaviour(other) {}

    void Awake() override;
    void Update() override;

    int clicks() const { return clicks_; }
    // The panel's script has played to its end (the store purchase asked for).
    bool done() const { return done_; }

private:
    void OnClicked();
    engine::Ref<engine::RectTransform> button_;
    base::Subscription abRun_;
    engine::Ref<engine::Animator> horse_;
    int clicks_ = 0;
    int frames_ = 0;
    bool done_ = false;
};

} // namespace app
