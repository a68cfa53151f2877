#pragma once
// ShaderSceneTransition: a scene transition that blends a picture of the old scene into the new
// scene's camera image through a material. At the start of the out stage every enabled camera is
// cloned, kept across the load and made to render into one screen-sized texture; at the start of
// the in stage the clones go, and a ShaderProcessor with a copy of the material ("_tex1" the old
// picture, "_startTime" 0, "_endTime" the in duration, "_now" the seconds into the in stage) is put
// on the target camera: the first enabled one whose name contains targetCameraName, else the main
// camera. Without a material nothing of this happens. Owned by the engine, like every transition.
#include "framework/kernel/scenes/SceneTransition.h"

#include <map>
#include <vector>

namespace engine {
class Camera;
class Material;
class RenderTexture;
} // namespace engine

namespace fw {

class ShaderProcessor;

class ShaderSceneTransition : public SceneTransition {
    HF_COMPONENT(ShaderSceneTransition, "fw::ShaderSceneTransition")
public:
    ShaderSceneTransition() = default;
    ShaderSceneTransition(const ShaderSceneTransition& other)
        : SceneTransition(other), material(other.material), targetCameraName(other.targetCameraName) {}

    std::vector<engine::Camera*> ClonedCameras() const;
    std::vector<ShaderProcessor*> ShaderProcessors() const;
    engine::RenderTexture* OldSceneTexture() const { return _oldSceneTexture.get(); }

    engine::Ref<engine::Material> material;
    std::string targetCameraName = "<unknown>";

protected:
    void OnStartTransitionOut() override;
    void OnStartTransitionIn() override;
    void OnEndTransitionIn() override;
    void OnDestroy() override;
    std::string DefaultTransitionName() const override { return "ShaderSceneTransition"; }

private:
    engine::Routine UpdateShader();
    void DestroyClones();
    void DestroyProcessors();

    engine::Ref<engine::RenderTexture> _oldSceneTexture;
    std::vector<engine::Ref<engine::Camera>> _clonedCameras;
    std::vector<std::pair<engine::Ref<engine::Camera>, engine::Ref<ShaderProcessor>>> _shaderProcessors;
};

} // namespace fw
