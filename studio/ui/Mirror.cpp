/*
 * Renders a mirrored view of the scene into a texture just before the surface is drawn.
 * OnWillRenderObject drives it all: it makes or reuses the texture and the reflection camera,
 * copies the viewing camera's settings, builds the reflected view and a projection clipped at the
 * surface, renders, and gives the texture to the materials. Reflection cameras are kept per
 * viewing camera, but the texture is shared by them, so each render overwrites the last. A flag
 * common to the engine world blocks nested reflections, and the pause flags hold rendering back
 * around an application pause.
 */
#include "studio/ui/Mirror.h"

#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/render/Camera.h"
#include "runtime/engine/render/FlareLayer.h"
#include "runtime/engine/render/HeadlessRenderer.h"
#include "runtime/engine/render/Material.h"
#include "runtime/engine/render/QualitySettings.h"
#include "runtime/engine/render/RenderTexture.h"
#include "runtime/engine/render/Renderer.h"
#include "runtime/engine/render/Skybox.h"
#include "studio/core/singleton/SingletonWorld.h"

#include <cmath>
#include <string>

HF_REGISTER_COMPONENT(studio::Mirror)

namespace studio {

namespace {

// One flag for the whole engine world, not one per mirror, so a mirror seen inside another
// mirror's reflection does not start a render of its own.
struct MirrorWorld {
    bool insideRendering = false;
};

} // namespace

bool Mirror::InsideRendering() { return detail::World<MirrorWorld>().insideRendering; }

engine::Renderer* Mirror::MirrorRenderer() {
    if (m_MirrorRenderer.get() == nullptr) {
        m_MirrorRenderer = GetComponent<engine::Renderer>();
    }
    return m_MirrorRenderer.get();
}

bool Mirror::CanRendered() {
    if (m_IsRenderPaused || m_IsRenderResuming || !enabled()) {
        return false;
    }
    engine::Renderer* renderer = MirrorRenderer();
    return renderer != nullptr && renderer->enabled() && renderer->sharedMaterial() != nullptr;
}

engine::RenderTexture* Mirror::ReflectionTexture() const { return m_ReflectionTexture.get(); }

engine::Camera* Mirror::ReflectionCameraFor(const engine::Camera* camera) const {
    if (camera == nullptr) {
        return nullptr;
    }
    auto it = m_ReflectionCameras.find(camera->GetInstanceID());
    return it == m_ReflectionCameras.end() ? nullptr : it->second.get();
}

void Mirror::OnWillRenderObject() {
    engine::Camera* camera = engine::HeadlessRenderer::currentCamera();
    MirrorWorld& world = detail::World<MirrorWorld>();
    if (!CanRendered() || !ShouldCameraMirrored(camera) || world.insideRendering) {
        return;
    }
    // Set before Render, which can reach OnWillRenderObject again through mirrors in view, and
    // cleared on the last line; an early return added in between would stop every mirror in this
    // world.
    world.insideRendering = true;

    engine::Camera* reflectionCamera = nullptr;
    CreateMirrorObjects(camera, reflectionCamera);

    const engine::Vector3 pos = transform()->position();
    // A flat mirror reflects about its up direction; otherwise the normal runs from the viewing
    // camera to the surface, so the plane turns with the viewer.
    const engine::Vector3 normal = m_IsFlatMirror ? transform()->up()
                                                  : (pos - camera->transform()->position()).normalized();

    // The light count is a global quality setting, so it is saved here and put back after the
    // render.
    const int oldPixelLightCount = engine::QualitySettings::pixelLightCount();
    if (m_DisablePixelLights) {
        engine::QualitySettings::set_pixelLightCount(0);
    }
    UpdateCameraModes(camera, reflectionCamera);

    // The offset moves the plane along its normal. With the surface at y = 2, normal (0, 1, 0) and
    // offset 0.07, d is -2.07 and the plane lies at y = 2.07; a camera at y = 5 is mirrored to -5
    // + 4.14 = -0.86, which is 2.93 below the plane as the camera is 2.93 above it.
    const float d = -engine::Vector3::Dot(normal, pos) - m_ClipPlaneOffset;
    const engine::Vector4 reflectionPlane(normal.x, normal.y, normal.z, d);
    const engine::Matrix4x4 reflection = CalculateReflectionMatrix(engine::Matrix4x4::zero(), reflectionPlane);
    const engine::Vector3 oldPosition = camera->transform()->position();
    const engine::Vector3 newPosition = reflection.MultiplyPoint(oldPosition);
    // A world point is reflected first and then seen through the viewing camera's own matrix.
    reflectionCamera->set_worldToCameraMatrix(camera->worldToCameraMatrix() * reflection);

    // Clipping at the surface keeps what lies behind the mirror out of the reflection. The view
    // matrix must already be set, because CameraSpacePlane reads it from the reflection camera.
    const engine::Vector4 clipPlane = CameraSpacePlane(reflectionCamera, pos, normal, 1.0f);
    reflectionCamera->set_projectionMatrix(CalculateObliqueMatrix(camera->projectionMatrix(), clipPlane));
    reflectionCamera->set_cullingMask(~kLeftOutLayers & m_ReflectLayers);
    reflectionCamera->set_targetTexture(m_ReflectionTexture.get());

    // The mirrored view flips the triangles' winding.
    engine::GL::set_invertCulling(true);
    reflectionCamera->transform()->set_position(newPosition);
    const engine::Vector3 euler = camera->transform()->eulerAngles();
    reflectionCamera->transform()->set_eulerAngles(engine::Vector3(0.0f, euler.y, euler.z));
    reflectionCamera->Render();
    reflectionCamera->transform()->set_position(oldPosition);
    engine::GL::set_invertCulling(false);

    if (engine::Renderer* renderer = MirrorRenderer()) {
        for (engine::Material* material : renderer->sharedMaterials()) {
            if (material != nullptr && material->HasProperty(ReflectionProperty)) {
                material->SetTexture(ReflectionProperty, m_ReflectionTexture.get());
            }
        }
    }
    if (m_DisablePixelLights) {
        engine::QualitySettings::set_pixelLightCount(oldPixelLightCount);
    }
    world.insideRendering = false;
}

void Mirror::OnDisable() {
    if (engine::RenderTexture* texture = m_ReflectionTexture.get()) {
        engine::Object::DestroyImmediate(texture);
    }
    // With the texture null and the map emptied below, CreateMirrorObjects builds both anew at the
    // next render.
    m_ReflectionTexture = nullptr;
    for (auto& [id, camera] : m_ReflectionCameras) {
        if (engine::Camera* c = camera.get()) {
            engine::Object::DestroyImmediate(c->gameObject());
        }
    }
    m_ReflectionCameras.clear();
}

void Mirror::OnApplicationPause(bool paused) {
    // A repeated notice of the same state must not start another resume wait.
    if (paused == m_IsRenderPaused) {
        return;
    }
    m_IsRenderPaused = paused;
    if (paused) {
        m_IsRenderResuming = false;
        return;
    }
    m_IsRenderResuming = true;
    StartCoroutine(ResumeRendering(), "Mirror.ResumeRendering");
}

engine::Routine Mirror::ResumeRendering() {
    for (int i = 0; i < 3; ++i) {
        co_yield engine::WaitForEndOfFrame{};
    }
    // The application may have been paused again during the wait; OnApplicationPause has then
    // already cleared the resuming flag, and the next resume starts its own wait.
    if (!m_IsRenderPaused) {
        m_IsRenderResuming = false;
    }
}

engine::Matrix4x4 Mirror::CalculateReflectionMatrix(engine::Matrix4x4 m, engine::Vector4 plane) {
    // Every element is overwritten, so the incoming matrix does not matter, but the plane normal
    // must have length 1. For normal (0, 1, 0), m11 is 1 - 2 = -1, which flips y and leaves x and
    // z alone.
    m.m00 = 1.0f - 2.0f * plane.x * plane.x;
    m.m01 = -2.0f * plane.x * plane.y;
    m.m02 = -2.0f * plane.x * plane.z;
    m.m03 = -2.0f * plane.w * plane.x;

    m.m10 = -2.0f * plane.y * plane.x;
    m.m11 = 1.0f - 2.0f * plane.y * plane.y;
    m.m12 = -2.0f * plane.y * plane.z;
    m.m13 = -2.0f * plane.w * plane.y;

    m.m20 = -2.0f * plane.z * plane.x;
    m.m21 = -2.0f * plane.z * plane.y;
    m.m22 = 1.0f - 2.0f * plane.z * plane.z;
    m.m23 = -2.0f * plane.w * plane.z;

    m.m30 = 0.0f;
    m.m31 = 0.0f;
    m.m32 = 0.0f;
    m.m33 = 1.0f;
    return m;
}

engine::Matrix4x4 Mirror::CalculateObliqueMatrix(engine::Matrix4x4 projection, engine::Vector4 clipPlane) {
    // Replaces the near plane with the clip plane by rewriting the projection's depth row. q is
    // the view-space corner of the far plane on the clip plane's side, and the scale makes the
    // scaled plane c give 2 at q. Subtracting the w row, which gives 1 there, leaves depth 1, so
    // that corner stays on the far plane, while points on the clip plane get depth -w, the near
    // limit.
    const engine::Vector4 q = projection.inverse() * engine::Vector4(sgn(clipPlane.x), sgn(clipPlane.y), 1.0f, 1.0f);
    const float dot = clipPlane.x * q.x + clipPlane.y * q.y + clipPlane.z * q.z + clipPlane.w * q.w;
    // A zero dot product gives scale 0 instead of a division by zero.
    const float scale = dot != 0.0f ? 2.0f / dot : 0.0f;
    const engine::Vector4 c(clipPlane.x * scale, clipPlane.y * scale, clipPlane.z * scale, clipPlane.w * scale);
    projection[2] = c.x - projection[3];
    projection[6] = c.y - projection[7];
    projection[10] = c.z - projection[11];
    projection[14] = c.w - projection[15];
    return projection;
}

engine::Vector4 Mirror::CameraSpacePlane(engine::Camera* camera, engine::Vector3 position, engine::Vector3 normal,
                                        float sideSign) const {
    const engine::Vector3 offsetPos = position + normal * m_ClipPlaneOffset;
    const engine::Matrix4x4 m = camera->worldToCameraMatrix();
    const engine::Vector3 cpos = m.MultiplyPoint(offsetPos);
    const engine::Vector3 cnormal = m.MultiplyVector(normal).normalized() * sideSign;
    return engine::Vector4(cnormal.x, cnormal.y, cnormal.z, -engine::Vector3::Dot(cpos, cnormal));
}

void Mirror::CreateMirrorObjects(engine::Camera* currentCamera, engine::Camera*& reflectionCamera) {
    reflectionCamera = nullptr;
    // A changed m_TextureSize, say 256 to 512, takes effect here at the next render: the old
    // texture is destroyed before its replacement is made.
    if (m_ReflectionTexture.get() == nullptr || m_OldReflectionTextureSize != m_TextureSize) {
        if (engine::RenderTexture* old = m_ReflectionTexture.get()) {
            engine::Object::DestroyImmediate(old);
        }
        engine::RenderTexture* texture = engine::RenderTexture::Create(m_TextureSize, m_TextureSize, 16);
        texture->set_name("__MirrorReflection" + std::to_string(GetInstanceID()));
        m_ReflectionTexture = texture;
        m_OldReflectionTextureSize = m_TextureSize;
    }
    auto it = m_ReflectionCameras.find(currentCamera->GetInstanceID());
    // An entry whose camera no longer exists reads null; a new camera is then made and overwrites
    // that entry at the end.
    if (it != m_ReflectionCameras.end() && it->second.get() != nullptr) {
        reflectionCamera = it->second.get();
        return;
    }
    auto* go = engine::GameObject::Create("Mirror Refl Camera id" + std::to_string(GetInstanceID()) + " for " +
                                          std::to_string(currentCamera->GetInstanceID()));
    reflectionCamera = go->AddComponent<engine::Camera>();
    go->AddComponent<engine::Skybox>();
    // It renders only when the mirror asks.
    reflectionCamera->set_enabled(false);
    go->transform()->set_position(transform()->position());
    go->transform()->set_rotation(transform()->rotation());
    go->AddComponent<engine::FlareLayer>();
    m_ReflectionCameras[currentCamera->GetInstanceID()] = reflectionCamera;
}

void Mirror::UpdateCameraModes(engine::Camera* source, engine::Camera* destination) {
    if (destination == nullptr || source == nullptr) {
        return;
    }
    destination->set_clearFlags(source->clearFlags());
    destination->set_backgroundColor(source->backgroundColor());
    if (source->clearFlags() == engine::CameraClearFlags::Skybox) {
        auto* sky = source->GetComponent<engine::Skybox>();
        auto* mySky = destination->GetComponent<engine::Skybox>();
        if (mySky != nullptr) {
            // The reflection camera is reused between renders, so its skybox is switched off when
            // the source has none; otherwise a material copied earlier would stay in use.
            if (sky == nullptr || sky->material() == nullptr) {
                mySky->set_enabled(false);
            } else {
                mySky->set_enabled(true);
                mySky->set_material(sky->material());
            }
        }
    }
    destination->set_farClipPlane(source->farClipPlane());
    destination->set_nearClipPlane(source->nearClipPlane());
    destination->set_orthographic(source->orthographic());
    destination->set_fieldOfView(source->fieldOfView());
    destination->set_aspect(source->aspect());
    destination->set_orthographicSize(source->orthographicSize());
}

} // namespace studio
