#pragma once
// SceneFadeOutIn: a scene transition that covers the screen with a colour, fading in over the out
// stage and away over the in stage. With fadeOut (fadeIn) cleared the colour covers the screen
// fully for the whole out (in) stage. Drawn in the immediate-mode GUI as a tinted one-pixel texture
// over the screen. Owned by the engine, like every transition copy.
#include "framework/kernel/scenes/SceneTransition.h"
#include "runtime/engine/math/Color.h"
#include "runtime/engine/math/Rect.h"

namespace engine {
class Texture2D;
}

namespace fw {

class SceneFadeOutIn : public SceneTransition {
    HF_COMPONENT(SceneFadeOutIn, "fw::SceneFadeOutIn")
public:
    SceneFadeOutIn() = default;
    SceneFadeOutIn(const SceneFadeOutIn& other)
        : SceneTransition(other), fadeColor(other.fadeColor), fadeIn(other.fadeIn), fadeOut(other.fadeOut) {}

    // The alpha the fade draws with now.
    float FadeAlpha() const;
    void Start() override;
    void OnGUI() override;

    engine::Color fadeColor{0.0f, 0.0f, 0.0f, 1.0f};
    bool fadeIn = true;
    bool fadeOut = true;

protected:
    void OnDestroy() override;
    std::string DefaultTransitionName() const override { return "SceneFadeOutIn"; }

private:
    engine::Ref<engine::Texture2D> _texture;
    engine::Rect _rect;
};

} // namespace fw
