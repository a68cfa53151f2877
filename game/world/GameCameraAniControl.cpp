/*
 * Plays camera clips by posing a clip object each late frame and copying its world pose onto one
 * shared camera. CreateCameraAnim hands out one clip per template name from a cache that belongs
 * to the engine world, as does the driven camera. Play starts the animation and poses the object
 * at time 0; LateUpdate then turns the animation's clock into a path pose until the animation ends
 * or Stop is called. The camera has to be set through set_mainCamera, otherwise clips still run
 * but move nothing else.
 */
#include "game/world/GameCameraAniControl.h"

#include "runtime/engine/anim/Animation.h"
#include "runtime/engine/anim/AnimationClip.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/math/Quaternion.h"
#include "runtime/engine/render/Camera.h"
#include "runtime/engine/resources/Resources.h"
#include "studio/core/singleton/SingletonWorld.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <map>

namespace game {

namespace {
struct CameraClips {
    // The cache holds references, not ownership: a clip object may be destroyed elsewhere, so each
    // reader tests the reference before using it.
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
        // A cached clip takes the new update mode but stays under the parent it was first created
        // with; the parent argument counts only for a new copy.
        if (GameCameraAniControl* clip = it->second.get()) {
            clip->updateMode = updateMode;
            return clip;
        }
        // The entry outlived its object, so it is dropped and a fresh copy is made below.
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
    // The map is moved out before anything is destroyed, so code that reaches the cache meanwhile
    // finds it empty and cannot upset this loop. The clear is needed because a moved-from map has
    // no guaranteed content.
    auto cache = std::move(Clips().cache);
    Clips().cache.clear();
    for (auto& [name, ref] : cache) {
        if (GameCameraAniControl* clip = ref.get()) {
            Destroy(clip->gameObject());
        }
    }
}

int GameCameraAniControl::CachedCount() {
    int count = 0;
    for (auto& [name, ref] : Clips().cache) {
        if (ref) {
            ++count;
        }
    }
    return count;
}

void GameCameraAniControl::DestroyClip(GameCameraAniControl* clip) {
    if (clip == nullptr) {
        return;
    }
    auto& cache = Clips().cache;
    for (auto it = cache.begin(); it != cache.end();) {
        // The clip is matched by pointer because it does not know its template name; erase returns
        // the next iterator, which keeps the loop valid.
        it = it->second.get() == clip ? cache.erase(it) : std::next(it);
    }
    clip->Stop();
    Destroy(clip->gameObject());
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
    // Poses the object at once, so it does not keep the pose of an earlier run until the next
    // LateUpdate.
    FollowPath(0.0f);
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

float GameCameraAniControl::ClipTime() const {
    engine::Animation* anim = animation();
    const float length = Length();
    if (anim == nullptr || !anim->isPlaying()) {
        return length;
    }
    for (engine::AnimationState* state : anim->states()) {
        if (state->enabled()) {
            const float t = state->time();
            // With a 2 s clip and a state time of 4.5 s, a looping state gives 0.5 and any other
            // gives 2.
            return state->Loops() && length > 0.0f ? std::fmod(t, length) : std::min(t, length);
        }
    }
    return length;
}

// Finds the two keys around the time and blends between them. With keys at 0, 1 and 3 s, time 2
// gives from = 1, to = 3 and t = 0.5. Before the first key or after the last, both pointers meet
// on the same key, the span is 0 and that key's pose is used whole. Keys out of time order would
// break the search.
void GameCameraAniControl::FollowPath(float time) {
    if (path.empty()) {
        return;
    }
    const CameraClipKey* from = &path.front();
    const CameraClipKey* to = &path.front();
    for (const CameraClipKey& key : path) {
        to = &key;
        if (key.time >= time) {
            break;
        }
        from = &key;
    }
    const float span = to->time - from->time;
    const float t = span > 0.0f ? (time - from->time) / span : 1.0f;
    engine::Transform* self = transform();
    self->set_localPosition(engine::Vector3::Lerp(from->localPosition, to->localPosition, t));
    self->set_localRotation(engine::Quaternion::Slerp(engine::Quaternion::Euler(from->localEulerAngles),
                                                      engine::Quaternion::Euler(to->localEulerAngles), t));
}

void GameCameraAniControl::LateUpdate() {
    if (!playing_) {
        return;
    }
    engine::Animation* anim = animation();
    if (anim != nullptr && !anim->isPlaying()) {
        // Only the flag drops here; the rest of the frame still runs. ClipTime now returns the
        // full length, so the camera lands on the clip's end pose before the driving stops. A clip
        // without an animation never gets here and drives the camera until Stop.
        playing_ = false;
    }
    FollowPath(ClipTime());
    if (engine::Camera* camera = mainCamera()) {
        camera->transform()->set_position(transform()->position());
        camera->transform()->set_rotation(transform()->rotation());
    }
}

} // namespace game

HF_REGISTER_COMPONENT(game::GameCameraAniControl)
