#pragma once
// SceneCrossfade: a scene transition that keeps the old scene's last picture on screen while the
// next scene loads and fades it out over the in stage. From the start of the out stage the main
// camera renders into the transition's screen-sized texture, which the immediate-mode GUI draws
// over the screen. Owned by the engine, like every transition copy.
#include "framework/kernel/scenes/SceneTransition.h"
#include "runtime/base/FreshOnCopy.h"

namespace engine {
class RenderTexture;
}

namespace fw {

// What a SceneCrossfade holds once it runs; a clone of its template starts without it.
struct SceneCrossfadeHeld {
    engine::Ref<engine::RenderTexture> _targetTexture;
};

class SceneCrossfade : public SceneTransition,
                       private base::FreshOnCopyFields<SceneCrossfadeHeld> {
    HF_COMPONENT(SceneCrossfade, "fw::SceneCrossfade")
public:
    SceneCrossfade() = default;
    SceneCrossfade(const SceneCrossfade&) = default;

    // The alpha the old picture is drawn with now; negative when nothing is drawn.
    float CrossfadeAlpha() const;
    engine::RenderTexture* TargetTexture() const { return _targetTexture.get(); }
    void OnGUI() override;

protected:
    void OnActivate() override;
    void OnStartTransitionOut() override;
    void OnDestroy() override;
    std::string DefaultTransitionName() const override { return "SceneCrossfade"; }
};

} // namespace fw
