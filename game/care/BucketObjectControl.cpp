/*
 * Turns the grain amounts in FoodData::Current() into what the 3D bucket shows: how high the heap
 * stands, which mixture texture it wears and how far the feed has turned. PlayGainAnimation raises
 * the heap by equal shares, RotatePiece turns the feed on a stir signal, and SetPieceTexture puts
 * the mixture on the feed surfaces. The turn is kept in originAngles and also in the materials, so
 * ResetHeap clears both. BucketAniPlay runs once, guarded by isTrigger, while SetAppleActive and
 * AddGainAnimation work without reading the mixture.
 */
#include "game/care/BucketObjectControl.h"

#include "game/care/FoodData.h"
#include "game/core/GameGlobalData.h"
#include "game/core/GameSignals.h"
#include "game/ui/ComFollowTool.h"
#include "runtime/engine/anim/Animation.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/physics/Collider.h"
#include "runtime/engine/physics/Rigidbody.h"
#include "runtime/engine/render/Material.h"
#include "runtime/engine/render/Renderer.h"
#include "runtime/engine/render/Texture.h"
#include "runtime/engine/time/Time.h"
#include "studio/core/modules/MirraRoot.h"
#include "studio/ui/MCAction.h"

HF_REGISTER_COMPONENT(game::BucketObjectControl)

namespace game {

namespace {

// The feed bucket is carried under a parent that the feeding view places by the trough.
const engine::Vector3 kBucketFeedPosition{23.6f, 1.5f, -5.2f};
const engine::Vector3 kBucketFeedAngles{0.0f, -130.0f, 0.0f};

engine::Renderer* RendererOf(engine::GameObject* object) {
    return object != nullptr ? object->GetComponent<engine::Renderer>() : nullptr;
}

engine::Renderer* RendererOf(engine::Transform* transform) {
    return transform != nullptr ? RendererOf(transform->gameObject()) : nullptr;
}

// Writes the texture to each non-null material of the renderer, so a surface with several
// materials shows the same feed on all of them. A null renderer is skipped, which lets callers
// pass optional scene references unchecked.
void SetTextureOn(engine::Renderer* renderer, engine::Texture* texture) {
    if (renderer == nullptr) {
        return;
    }
    for (engine::Material* material : renderer->materials()) {
        if (material != nullptr) {
            material->SetTexture(BucketObjectControl::kTextureParam, texture);
        }
    }
}

void SetAngleOn(engine::Renderer* renderer, float angle) {
    if (renderer == nullptr) {
        return;
    }
    for (engine::Material* material : renderer->sharedMaterials()) {
        if (material != nullptr) {
            material->SetFloat(BucketObjectControl::kAngleParam, angle);
        }
    }
}

} // namespace

// The scene references and tuning values are copied, while the two FreshOnCopyFields bases start
// anew, so a clone does not inherit the listener id, the turn or a started animation.
BucketObjectControl::BucketObjectControl(const BucketObjectControl&) = default;

// The lambda captures this, so the id it returns has to be kept until RemoveListeners. GlobalData
// may stay null here, and BucketAniPlay checks for that.
void BucketObjectControl::AddListeners() {
    GlobalData = studio::MirraRoot::TryGetInstance<GameGlobalData>();
    m_RotateListener = GameSignals::RotateStainSignal().AddListener([this] { RotatePiece(); });
}

void BucketObjectControl::RemoveListeners() {
    GameSignals::RotateStainSignal().RemoveListener(m_RotateListener);
    m_RotateListener = 0;
}

// Only whether an amount is above zero matters, not its size: amounts 5, 0 and 2 give 2.
// PlayGainAnimation divides the whole rise by this number.
int BucketObjectControl::UsedGrainCount() const {
    const FoodData::Values& food = FoodData::Current();
    return (food.ingA > 0 ? 1 : 0) + (food.ingB > 0 ? 1 : 0) + (food.ingC > 0 ? 1 : 0);
}

engine::Texture* BucketObjectControl::MixtureTexture() const {
    const FoodData::Values& food = FoodData::Current();
    const bool a = food.ingA > 0;
    const bool b = food.ingB > 0;
    const bool c = food.ingC > 0;
    // The full mixture is tested first and single grains last, because a pair test also passes
    // when all three grains are present. With ingA and ingC above zero and ingB at zero, the
    // result is texture0103.
    if (a && b && c) {
        return texture010203.get();
    }
    if (a && b) {
        return texture0102.get();
    }
    if (a && c) {
        return texture0103.get();
    }
    if (b && c) {
        return texture0203.get();
    }
    if (a) {
        return texture01.get();
    }
    if (b) {
        return texture02.get();
    }
    if (c) {
        return texture03.get();
    }
    return nullptr;
}

void BucketObjectControl::BucketAniPlay() {
    if (isTrigger) {
        return;
    }
    // Set before the dispatch, so a listener that calls back into BucketAniPlay returns at once
    // instead of starting a second run.
    isTrigger = true;
    GameSignals::FeedSignal().Dispatch();
    engine::Transform* parent = transform()->parent();
    const GameGlobalData* global = GlobalData.get();
    // Only these two activities move the parent to the feeding spot. In others, or without
    // GlobalData, the animation plays where the bucket already stands.
    if (parent != nullptr && global != nullptr &&
        (global->curActivityType == ActivityType::FeedGrain || global->curActivityType == ActivityType::FeedHorse)) {
        parent->set_position(kBucketFeedPosition);
        parent->set_localEulerAngles(kBucketFeedAngles);
    }
    if (auto* animation = GetComponentInParent<engine::Animation>()) {
        animation->Play();
    }
    // Without a parent the bucket's own object is the one to hide.
    engine::Ref<engine::GameObject> hidden(parent != nullptr ? parent->gameObject() : gameObject());
    StartCoroutine(HideAfterFeeding(hidden), "BucketObjectControl.HideAfterFeeding");
}

engine::Routine BucketObjectControl::HideAfterFeeding(engine::Ref<engine::GameObject> parent) {
    co_yield engine::WaitForSeconds{kFeedAnimHalfSeconds};
    // The ref is read again after each wait, since the object may have been destroyed in the
    // meantime.
    if (engine::GameObject* object = parent.get()) {
        object->SetActive(false);
    }
    co_yield engine::WaitForSeconds{kFeedAnimHalfSeconds};
    if (engine::GameObject* object = parent.get()) {
        object->SetActive(false);
    }
}

// Expects one pour per used grain. With two grains and the default fields, each pour adds 0.401 /
// 2 = 0.2005 to the height and 0.2 / 2 = 0.1 to the scale, so the scale goes 0.8, 0.9, 1.0. A type
// outside 0 to 2 keeps the old texture but still raises the heap.
void BucketObjectControl::PlayGainAnimation(int type) {
    const int used = UsedGrainCount();
    engine::Texture* texture = nullptr;
    switch (type) {
    case 0: texture = texture01.get(); break;
    case 1: texture = texture02.get(); break;
    case 2: texture = texture03.get(); break;
    default: break;
    }
    if (texture != nullptr) {
        SetTextureOn(RendererOf(rotateObj.get()), texture);
    }
    engine::GameObject* heap = piectObj.get();
    // With no grain in use the shares below would divide by zero.
    if (heap == nullptr || used == 0) {
        return;
    }
    engine::Transform* t = heap->transform();
    const float rise = (targetGainPosY - originGainPosY) / static_cast<float>(used);
    const float grow = (targetScale - originScale) / static_cast<float>(used);
    // The targets are measured from where the heap is now, so the shares add up to the full height
    // only when a pour starts after the previous one has finished its kGainSeconds.
    const float scale = t->localScale().x + grow;
    studio::MCAction::MoveLocalY(heap, t->localPosition().y + rise, kGainSeconds);
    studio::MCAction::ScaleTo(heap, engine::Vector3(scale, scale, scale), kGainSeconds);
}

void BucketObjectControl::ResetHeap() {
    if (engine::GameObject* heap = piectObj.get()) {
        // A move or scale still running would overwrite the values set below, so it is stopped
        // first.
        studio::MCAction::Stop(heap);
        engine::Transform* t = heap->transform();
        engine::Vector3 local = t->localPosition();
        local.y = originGainPosY;
        t->set_localPosition(local);
        t->set_localScale(engine::Vector3(originScale, originScale, originScale));
    }
    if (engine::Transform* layer = otherObj.get()) {
        layer->gameObject()->SetActive(false);
    }
    // The angle also lives in the materials, so zeroing the field alone would leave the feed drawn
    // at its old turn until the next stir. isTrigger is left as it is, so a reset does not allow a
    // second feeding animation.
    originAngles = 0.0f;
    SetAngleOn(RendererOf(otherObj.get()), originAngles);
    SetAngleOn(RendererOf(rotateObj.get()), originAngles);
}

void BucketObjectControl::SetPieceTexture() {
    if (engine::Transform* layer = otherObj.get()) {
        layer->gameObject()->SetActive(false);
    }
    // With no grain in use the surfaces keep their present textures, though the stirred layer has
    // already been hidden.
    engine::Texture* texture = MixtureTexture();
    if (texture == nullptr) {
        return;
    }
    SetTextureOn(RendererOf(rotateObj.get()), texture);
    SetTextureOn(RendererOf(other02Obj.get()), texture);
    SetTextureOn(RendererOf(other03Obj.get()), texture);
}

// Runs once per stir signal and scales its step by the frame time, so the speeds hold when the
// signal comes once a frame. At 0.02 s a call adds 2 degrees, and a full turn takes 3.6 s of
// stirring.
void BucketObjectControl::RotatePiece() {
    engine::Transform* layer = otherObj.get();
    const float dt = engine::Time::deltaTime();
    if (layer != nullptr) {
        // The first stir after the layer was hidden picks the texture before showing it, so the
        // layer does not appear with an old mixture.
        if (!layer->gameObject()->activeSelf()) {
            if (engine::Texture* texture = MixtureTexture()) {
                SetTextureOn(RendererOf(layer), texture);
            }
            layer->gameObject()->SetActive(true);
        }
        engine::Vector3 local = layer->localPosition();
        // The height is tested before the step, so the last step may end slightly above kStirTopY,
        // after which the layer stays there.
        if (local.y <= kStirTopY) {
            local.y += dt * moveYSpeed;
            layer->set_localPosition(local);
        }
    }
    originAngles += dt * ratateSpeed;
    SetAngleOn(RendererOf(layer), originAngles);
    SetAngleOn(RendererOf(rotateObj.get()), originAngles);
}

// Meant to be called every frame. With the default fields the scale needs 2 s to go from 0.8 to
// 1.0, and the height, growing twice as fast, gains 0.4 in that time, from -0.35 to 0.05.
void BucketObjectControl::AddGainAnimation() {
    engine::GameObject* heap = piectObj.get();
    if (heap == nullptr) {
        return;
    }
    engine::Transform* t = heap->transform();
    if (t->localScale().x >= 1.0f) {
        return;
    }
    const float step = engine::Time::deltaTime() * addSpeed;
    const engine::Vector3 scale = t->localScale();
    t->set_localScale(engine::Vector3(scale.x + step, scale.y + step, scale.z + step));
    engine::Vector3 local = t->localPosition();
    local.y += step * 2.0f;
    t->set_localPosition(local);
}

engine::Routine BucketObjectControl::SetAppleActive() {
    // The routine runs over many frames, so it works on its own refs and checks them again before
    // each apple.
    engine::Ref<engine::GameObject> container = appleParent;
    engine::Ref<engine::GameObject> apple = appleObj;
    if (container.get() == nullptr || apple.get() == nullptr) {
        co_return;
    }
    if (auto* follow = container->GetComponent<ComFollowTool>()) {
        follow->set_enabled(true);
        engine::Transform* appleHolder = apple->transform()->parent();
        follow->followTrans = engine::Ref<engine::Transform>(appleHolder);
    }
    // Spacing the apples out takes 20 * 0.15 = 3 s, and with the settling time the lid collider is
    // enabled about 8 s after the start.
    for (int i = 0; i < kAppleCount; ++i) {
        engine::GameObject* templ = apple.get();
        engine::GameObject* into = container.get();
        if (templ == nullptr || into == nullptr) {
            co_return;
        }
        engine::Object::Instantiate(templ, into->transform());
        co_yield engine::WaitForSeconds{kAppleInterval};
    }
    co_yield engine::WaitForSeconds{kAppleSettleSeconds};
    if (engine::Collider* lid = topCollider.get()) {
        lid->set_enabled(true);
    }
    if (engine::GameObject* into = container.get()) {
        // Once settled, the apples become kinematic, so gravity and collisions no longer move them
        // inside the container.
        for (engine::Rigidbody* body : into->GetComponentsInChildren<engine::Rigidbody>(true)) {
            body->set_isKinematic(true);
        }
    }
}

} // namespace game
