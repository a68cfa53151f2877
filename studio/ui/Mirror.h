#pragma once
// Mirror: a planar mirror surface. Whenever a camera is about to draw the surface, it renders the
// scene again through a hidden reflection camera mirrored in the surface's plane (clipped at the
// plane) into a square render texture, and hands that texture to the surface's materials under
// "_Ref". Rendering pauses while the application is paused and for three frames after it resumes.
// Placed on a mirror surface in a scene; owned by the engine with its object. The reflection
// texture and cameras belong to the mirror and go when it is disabled.

#include "runtime/base/FreshOnCopy.h"
#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/core/Ref.h"
#include "runtime/engine/math/Matrix4x4.h"
#include "runtime/engine/math/Vector3.h"
#include "runtime/engine/math/Vector4.h"
#include "runtime/engine/render/IWillRenderObject.h"

#include <unordered_map>

namespace engine {
class Camera;
class Renderer;
class RenderTexture;
} // namespace engine

namespace studio {

// What a mirror makes and tracks while it renders; a clone of its template makes its own.
struct MirrorHeld {
    std::unordered_map<int, engine::Ref<engine::Camera>> m_ReflectionCameras; // by viewing camera's id
    engine::Ref<engine::RenderTexture> m_ReflectionTexture;
    int m_OldReflectionTextureSize = 0;
    engine::Ref<engine::Renderer> m_MirrorRenderer;
    bool m_IsRenderPaused = false;
    bool m_IsRenderResuming = false;
};

class Mirror : public engine::MonoBehaviour,
               public engine::IWillRenderObject,
               private base::FreshOnCopyFields<MirrorHeld> {
    HF_COMPONENT(Mirror, "studio::Mirror")
public:
    static constexpr const char* ReflectionProperty = "_Ref";
    // Layer 4 (water) never shows in a reflection.
    static constexpr int kLeftOutLayers = 1 << 4;

    Mirror() = default;
    Mirror(const Mirror&) = default;

    void OnWillRenderObject() override;
    void OnDisable() override;
    void OnApplicationPause(bool paused) override;

    bool CanRendered();
    bool ShouldCameraMirrored(engine::Camera* camera) const { return camera != nullptr; }
    engine::Renderer* MirrorRenderer();

    static engine::Matrix4x4 CalculateReflectionMatrix(engine::Matrix4x4 matrix, engine::Vector4 plane);
    static engine::Matrix4x4 CalculateObliqueMatrix(engine::Matrix4x4 projection, engine::Vector4 clipPlane);
    engine::Vector4 CameraSpacePlane(engine::Camera* camera, engine::Vector3 position, engine::Vector3 normal,
                                     float sideSign) const;
    static float sgn(float a) { return a > 0.0f ? 1.0f : (a < 0.0f ? -1.0f : 0.0f); }

    void CreateMirrorObjects(engine::Camera* currentCamera, engine::Camera*& reflectionCamera);
    static void UpdateCameraModes(engine::Camera* source, engine::Camera* destination);

    engine::RenderTexture* ReflectionTexture() const;
    // The reflection camera made for the viewing camera, or null.
    engine::Camera* ReflectionCameraFor(const engine::Camera* camera) const;
    bool IsRenderPaused() const { return m_IsRenderPaused; }
    bool IsRenderResuming() const { return m_IsRenderResuming; }
    // Whether a reflection is being rendered now (by any mirror of this world).
    static bool InsideRendering();

    bool m_DisablePixelLights = true;
    int m_TextureSize = 256;
    float m_ClipPlaneOffset = 0.07f;
    bool m_IsFlatMirror = true;
    int m_ReflectLayers = -1;

private:
    engine::Routine ResumeRendering();
};

} // namespace studio
