#include "game/world/GameCameraAniControl.h"

#include "runtime/engine/anim/Animation.h"
#include "runtime/engine/anim/AnimationClip.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/render/Camera.h"
#include "runtime/engine/resources/Resources.h"
#include "studio/core/singleton/SingletonWorld.h"

#include <map>

namespace game {

namespace {
struct CameraClips {
    std::map<std::string, engine::Ref<GameCameraAniControl>> cache;
    engine::Ref<engine::Camera> mainCamera;
};
CameraClips& Clips() {
    return studio::detail::World<CameraClips>();
}
} // namespace

GameCameraAniControl* GameCameraAniControl::CreateCameraAnim(const std::string& templateName,
                                                             engine::Transform* parent,
                                                             engine::AnimatorUpdateMode updateMode) {
    auto& cache = Clips().cache;
    if (auto it = cache.find(templateName); it != cache.end()) {
        if (GameCameraAniControl* clip = it->second.get()) {
            clip->updateMode = updateMode;
            return clip;
        }
        cache.erase(it);
    }
    auto* prefab = engine::Resources::Load<engine::GameObject>(templateName);
    if (prefab == nullptr) {
        engine::Debug::LogError("GameCameraAniControl->CreateCameraAnim: no camera clip " + templateName);
        return nullptr;
    }
    auto* go = engine::Object::Instantiate(prefab, parent);
    auto* clip = go->GetComponent<GameCameraAniControl>();
    if (clip == nullptr) {
        clip = go->AddComponent<GameCameraAniControl>();
    }
    clip->updateMode = updateMode;
    cache[templateName] = clip;
    return clip;
}

void GameCameraAniControl::StopAll() {
    for (auto& [name, ref] : Clips().cache) {
        if (GameCameraAniControl* clip = ref.get()) {
            clip->Stop();
        }
    }
}

void GameCameraAniControl::ClearCache() {
    auto cache = std::move(Clips().cache);
    Clips().cache.clear();
    for (auto& [name, ref] : cache) {
        if (GameCameraAniControl* clip = ref.get()) {
            Destroy(clip->gameObject());
        }
    }
}

engine::Camera* GameCameraAniControl::mainCamera() {
    return Clips().mainCamera.get();
}

void GameCameraAniControl::set_mainCamera(engine::Camera* camera) {
    Clips().mainCamera = camera;
}

engine::Animation* GameCameraAniControl::animation() const {
    return gameObject()->GetComponentInChildren<engine::Animation>(true);
}

void GameCameraAniControl::Play() {
    gameObject()->SetActive(true);
    if (engine::Animation* anim = animation()) {
        anim->Rewind();
        anim->Play();
    }
    playing_ = true;
}

void GameCameraAniControl::Stop() {
    if (engine::Animation* anim = animation()) {
        anim->Stop();
    }
    playing_ = false;
}

float GameCameraAniControl::Length() const {
    engine::Animation* anim = animation();
    engine::AnimationClip* clip = anim ? anim->clip() : nullptr;
    return clip ? clip->length() : 0.0f;
}

void GameCameraAniControl::LateUpdate() {
    if (!playing_) {
        return;
    }
    engine::Animation* anim = animation();
    if (anim != nullptr && !anim->isPlaying()) {
        playing_ = false;
    }
    if (engine::Camera* camera = mainCamera()) {
        camera->transform()->set_position(transform()->position());
        camera->transform()->set_rotation(transform()->rotation());
    }
}

} // namespace game

HF_REGISTER_COMPONENT(game::GameCameraAniControl)
