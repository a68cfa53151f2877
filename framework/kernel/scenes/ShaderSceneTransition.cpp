/*
 * Fills the hooks that the base transition's routines call, handing a picture of the old scene
 * from the out stage to the in stage. Camera clones draw into _oldSceneTexture until the in stage
 * starts, then a processor on one camera of the new scene reads that texture through its own
 * material copy while UpdateShader advances the time. The clones, processors and texture belong to
 * this component, and OnDestroy clears up whatever a shortened run has left.
 */
#include "framework/kernel/scenes/ShaderSceneTransition.h"

#include "framework/core/extensions/CameraUtils.h"
#include "framework/core/extensions/InputViews.h"
#include "framework/core/extensions/SceneObjectExtensions.h"
#include "runtime/engine/app/Screen.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/render/Camera.h"
#include "runtime/engine/render/Material.h"
#include "runtime/engine/render/RenderTexture.h"
#include "runtime/engine/time/Time.h"

namespace fw {

std::vector<engine::Camera*> ShaderSceneTransition::ClonedCameras() const {
    std::vector<engine::Camera*> out;
    for (const auto& ref : _clonedCameras) {
        // Clones are held by Ref, so one that the engine has already destroyed reads as null and
        // is left out of the result.
        if (engine::Camera* c = ref.get()) {
            out.push_back(c);
        }
    }
    return out;
}

std::vector<ShaderProcessor*> ShaderSceneTransition::ShaderProcessors() const {
    std::vector<ShaderProcessor*> out;
    for (const auto& [camera, processor] : _shaderProcessors) {
        if (ShaderProcessor* p = processor.get()) {
            out.push_back(p);
        }
    }
    return out;
}

void ShaderSceneTransition::OnStartTransitionOut() {
    if (material.get() == nullptr) {
        return;
    }
    _oldSceneTexture = engine::Ref<engine::RenderTexture>(
        engine::RenderTexture::Create(engine::Screen::width(), engine::Screen::height(), 24));
    for (engine::Camera* camera : engine::Camera::allCameras()) {
        if (camera == nullptr || !camera->isActiveAndEnabled()) {
            continue;
        }
        engine::Camera* clone = CameraUtils::CloneCamera(camera);
        // The clone has to be a root object before it can be kept across the load, as in the base
        // class's SurviveSceneLoads.
        if (clone->transform()->parent() != nullptr) {
            clone->transform()->SetParent(nullptr);
        }
        ComponentExtensions::DontDestroyOnLoad(clone);
        // Rendering goes to the texture, so the clones do not draw over what the original cameras
        // show.
        clone->set_targetTexture(_oldSceneTexture.get());
        _clonedCameras.emplace_back(clone);
    }
}

void ShaderSceneTransition::DestroyClones() {
    for (const auto& ref : _clonedCameras) {
        try {
            if (engine::Camera* clone = ref.get()) {
                engine::Object::Destroy(clone->gameObject());
            }
        } catch (const std::exception&) {
            // One clone that cannot go must not keep the others.
        }
    }
    // Emptying the list makes a second call harmless: the in stage calls this first and OnDestroy
    // calls it again.
    _clonedCameras.clear();
}

void ShaderSceneTransition::OnStartTransitionIn() {
    engine::Material* shared = material.get();
    if (shared == nullptr) {
        return;
    }
    DestroyClones();
    engine::Camera* target = nullptr;
    for (engine::Camera* camera : engine::Camera::allCameras()) {
        // The name test is a substring match: with targetCameraName "Main", "MainCamera" fits but
        // "MainCamera_clone" is passed over. An empty targetCameraName would fit any name.
        if (camera != nullptr && camera->isActiveAndEnabled() &&
            camera->gameObject()->name().find(targetCameraName) != std::string::npos &&
            camera->gameObject()->name().find("_clone") == std::string::npos) {
            target = camera;
            break;
        }
    }
    if (target == nullptr) {
        target = engine::Camera::main();
    }
    if (target == nullptr) {
        return;
    }
    auto* processor = target->gameObject()->AddComponent<ShaderProcessor>();
    // The values below go into a private copy, so the shared material asset keeps its own
    // settings; DestroyProcessors destroys the copy along with the processor.
    engine::Material* copy = engine::Material::Create(*shared);
    copy->SetTexture("_tex1", _oldSceneTexture.get());
    copy->SetFloat("_startTime", 0.0f);
    copy->SetFloat("_endTime", transitionInMinimalDuration);
    copy->SetFloat("_now", _now - _transitionStartTime);
    processor->material = engine::Ref<engine::Material>(copy);
    _shaderProcessors.emplace_back(engine::Ref<engine::Camera>(target),
                                   engine::Ref<ShaderProcessor>(processor));
    StartCoroutine(UpdateShader(), "UpdateShader");
}

engine::Routine ShaderSceneTransition::UpdateShader() {
    const float start = engine::Time::time();
    for (float seconds = 0.0f; seconds < transitionInMinimalDuration;
         seconds = engine::Time::time() - start) {
        // The list is gathered anew in each frame, so a processor that went away with its camera
        // is skipped instead of being written to.
        for (ShaderProcessor* p : ShaderProcessors()) {
            if (engine::Material* m = p->material.get()) {
                m->SetFloat("_now", seconds);
            }
        }
        co_yield nullptr;
    }
}

void ShaderSceneTransition::DestroyProcessors() {
    for (const auto& [camera, processor] : _shaderProcessors) {
        if (ShaderProcessor* p = processor.get()) {
            engine::Object::Destroy(p->material.get());
            engine::Object::Destroy(p);
        }
    }
    _shaderProcessors.clear();
}

void ShaderSceneTransition::OnEndTransitionIn() {
    if (material.get() == nullptr) {
        return;
    }
    // The processors go before the texture, because their materials still refer to it as "_tex1".
    DestroyProcessors();
    engine::Object::Destroy(_oldSceneTexture.get());
}

void ShaderSceneTransition::OnDestroy() {
    // A transition cut off before its in stage ended leaves nothing behind.
    DestroyClones();
    DestroyProcessors();
    engine::Object::Destroy(_oldSceneTexture.get());
}

} // namespace fw

HF_REGISTER_COMPONENT(fw::ShaderSceneTransition)
