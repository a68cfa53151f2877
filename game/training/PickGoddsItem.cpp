/*
 * Moves one pickable item through its phases: resting, flying to a target, hidden after a refusal,
 * and dropping along an arc to the ground. FlyToTarget starts the flight, FixedUpdate closes the
 * distance, and Arrive offers the goods to the bag. A stored item is destroyed after a short
 * delay; a refused one goes through SetReset, a countdown in Update and ResetPosition, which drops
 * it near the rider again. The flags _flying and _inReset, and negative values of _dropTime and
 * resetLeft for idle clocks, keep the phases apart.
 */
#include "game/training/PickGoddsItem.h"

#include "game/core/GameGoodsConfig.h"
#include "game/core/ToolUnit.h"
#include "game/training/FreeRideSceneManager.h"
#include "game/training/FreeRiderPlayerContorl.h"
#include "game/training/PackManager.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/LayerMask.h"
#include "runtime/engine/core/Random.h"
#include "runtime/engine/core/Templates.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/physics/BoxCollider.h"
#include "runtime/engine/render/ParticleSystem.h"
#include "runtime/engine/render/Sprite.h"
#include "runtime/engine/render/SpriteRenderer.h"
#include "runtime/engine/resources/Resources.h"
#include "runtime/engine/routines/YieldValue.h"
#include "runtime/engine/time/Time.h"
#include "runtime/tween/Ease.h"
#include "studio/core/audio/MirraAudio.h"
#include "studio/core/modules/MirraRoot.h"

#include <algorithm>

HF_REGISTER_COMPONENT(game::PickGoddsItem)

namespace game {

namespace {
constexpr float kArriveDistance = 0.1f;
constexpr float kResetSeconds = 1.2f;
constexpr float kStoredLifetime = 0.8f;
constexpr float kDropSeconds = 0.5f;
constexpr float kDropScaleSeconds = 1.0f;
constexpr int kButtonClickSound = 1;

// Searches the scene at each call, as the item keeps no reference to the rider; null without a
// scene manager or a rider.
FreeRiderPlayerContorl* SceneRider() {
    auto* scene = engine::Object::FindObjectOfType<FreeRideSceneManager>();
    return scene != nullptr ? scene->playerContorl.get() : nullptr;
}
engine::Routine WooshLater(engine::Ref<PickGoddsItem> item) {
    co_yield engine::WaitForSeconds{0.1f};
    // The item is tested after the wait because it may be gone by then.
    if (item) {
        studio::MirraAudio::PlaySound("woosh");
    }
}
} // namespace

// One reference shared by all items: assigning it sets the camera that LateUpdate turns them by
// and GetDropPosition aims along.
engine::Ref<engine::Transform>& PickGoddsItem::LookTarget() {
    static engine::Ref<engine::Transform> target;
    return target;
}

PickGoddsItem* PickGoddsItem::Create(const std::string& goodsName, engine::Transform* parent) {
    engine::GameObject* object = nullptr;
    if (engine::GameObject* original = engine::Templates::Load(kTemplatePath)) {
        object = engine::Object::Instantiate(original, parent);
    } else {
        // An object made without the template has no sprite, collider, trail or effect, so the
        // code tests each of these references before use.
        object = engine::GameObject::Create(kTemplatePath);
        if (parent != nullptr) {
            object->transform()->SetParent(parent, false);
        }
    }
    PickGoddsItem* item = object->GetComponent<PickGoddsItem>();
    if (item == nullptr) {
        item = object->AddComponent<PickGoddsItem>();
    }
    item->GoodsType = goodsName;
    // A tap picks goods by a raycast on their own layer.
    if (const int goods = engine::LayerMask::NameToLayer(kGoodsLayer); goods >= 0) {
        object->set_layer(goods);
    }
    const auto& icons = GameGoodsConfig::goodsMapingIcon();
    if (auto icon = icons.find(goodsName); icon != icons.end() && item->_sprite) {
        if (auto* sprite = engine::Resources::Load<engine::Sprite>(icon->second)) {
            item->_sprite->set_sprite(sprite);
        }
    }
    item->ControlEffect(false);
    return item;
}

std::vector<engine::Vector3> PickGoddsItem::CalculatePath(engine::Vector3 start, engine::Vector3 end,
                                                          float height, int degree) {
    // Start and end are repeated to give the curve its outer control points. Degree 3 and height 1
    // make ten points: after the two starts come heights 1/3, 2/3 and 1 at 1/6, 2/6 and 3/6 of the
    // span, then 2/3, 1/3 and 0 at 4/6, 5/6 and 6/6, then the end twice more.
    std::vector<engine::Vector3> points{start, start};
    // Without steps the path is four points, the fewest PointOnPath interpolates, and runs
    // straight with no added height.
    if (degree < 1) {
        points.push_back(end);
        points.push_back(end);
        return points;
    }
    const engine::Vector3 span = end - start;
    const float steps = 2.0f * static_cast<float>(degree);
    for (int i = 1; i <= degree; ++i) {
        points.push_back(start + span * (static_cast<float>(i) / steps) +
                         engine::Vector3::up() *
                             (height * static_cast<float>(i) / static_cast<float>(degree)));
    }
    for (int i = 1; i <= degree; ++i) {
        points.push_back(start + span * (static_cast<float>(degree + i) / steps) +
                         engine::Vector3::up() *
                             (height * static_cast<float>(degree - i) / static_cast<float>(degree)));
    }
    points.push_back(end);
    points.push_back(end);
    return points;
}

engine::Vector3 PickGoddsItem::PointOnPath(const std::vector<engine::Vector3>& path, float t) {
    if (path.size() < 4) {
        return path.empty() ? engine::Vector3::zero() : path.back();
    }
    // Catmull-Rom through path[1] .. path[n-2]; the outer points only shape the ends.
    const int segments = static_cast<int>(path.size()) - 3;
    // Ten points give 7 segments: t = 0.5 scales to 3.5, so i is 3, u is 0.5 and the result lies
    // between path[4] and path[5].
    const float scaled = std::clamp(t, 0.0f, 1.0f) * static_cast<float>(segments);
    // At t = 1 the scaled value equals the segment count; the min keeps i on the last segment with
    // u = 1, so path[i + 3] stays in range.
    const int i = std::min(segments - 1, static_cast<int>(scaled));
    const float u = scaled - static_cast<float>(i);
    const engine::Vector3 &p0 = path[i], &p1 = path[i + 1], &p2 = path[i + 2], &p3 = path[i + 3];
    const float u2 = u * u;
    const float u3 = u2 * u;
    return (p1 * 2.0f + (p2 - p0) * u + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * u2 +
            (p1 * 3.0f - p0 - p2 * 3.0f + p3) * u3) *
           0.5f;
}

void PickGoddsItem::ControlEffect(bool show) {
    if (engine::GameObject* trail = _trail.get()) {
        trail->SetActive(show);
    }
    if (engine::ParticleSystem* effect = _effect.get()) {
        effect->Stop();
        effect->gameObject()->SetActive(false);
    }
    if (engine::BoxCollider* collider = _collider.get()) {
        // An item in flight has no active collider, so a tap's raycast does not hit it again.
        collider->set_enabled(!show);
    }
}

void PickGoddsItem::FlyToTarget(engine::Transform* target) {
    // A call during a flight or the reset wait is ignored, so neither is restarted halfway.
    if (_flying || _inReset || target == nullptr) {
        return;
    }
    studio::MirraAudio::PlaySoundById(kButtonClickSound);
    flyTarget = engine::Ref<engine::Transform>(target);
    _flying = true;
    // Cancels a drop in progress, whose position updates in Update would otherwise fight the
    // flight.
    _dropTime = -1.0f;
    curFlyTime = 0.0f;
    targetDistance = engine::Vector3::Distance(transform()->position(), target->position());
    // One second per ten units, but at least 0.2: 15 units take 1.5 seconds, 1 unit takes 0.2. The
    // lower bound also keeps FixedUpdate from dividing by zero.
    flyTime = std::max(0.2f, targetDistance / 10.0f);
    ControlEffect(true);
    const engine::Ref<PickGoddsItem> self(this);
    StartCoroutine(WooshLater(self), "PickGoodsWoosh");
}

void PickGoddsItem::FixedUpdate() {
    engine::Transform* target = flyTarget.get();
    if (!_flying || target == nullptr) {
        return;
    }
    const float step = engine::Time::deltaTime();
    curFlyTime += step;
    // A homing move that closes faster and faster, so the item catches the moving rider.
    const float share = std::min(1.0f, curFlyTime / flyTime);
    const engine::Vector3 position = transform()->position();
    // The share applies to the distance still left, and it is 1 once curFlyTime reaches flyTime.
    // That step puts the item on the target wherever it has moved, so the arrival test below
    // passes.
    transform()->set_position(position + (target->position() - position) * share);
    const engine::Vector3 scale = transform()->localScale();
    // Each step closes a fifth of the gap to 0.2: a scale of 1 becomes 0.84, then 0.712.
    transform()->set_localScale(scale + (engine::Vector3::one() * 0.2f - scale) * 0.2f);
    targetDistance = engine::Vector3::Distance(transform()->position(), target->position());
    if (targetDistance < kArriveDistance) {
        Arrive();
    }
}

void PickGoddsItem::Update() {
    const float dt = engine::Time::deltaTime();
    if (_inReset && resetLeft >= 0.0f) {
        resetLeft -= dt;
        // ResetPosition clears both _inReset and resetLeft, so this runs once per refusal.
        if (resetLeft < 0.0f) {
            ResetPosition();
        }
    }
    if (_dropTime >= 0.0f) {
        // Move and growth share one clock: after 0.5 seconds the item has reached its end point,
        // and it goes on scaling until 1 second.
        _dropTime += dt;
        const float along = tween::Evaluate(tween::Ease::InQuad, std::min(1.0f, _dropTime / kDropSeconds));
        transform()->set_position(PointOnPath(_dropPath, along));
        const float grow =
            tween::Evaluate(tween::Ease::OutBack, std::min(1.0f, _dropTime / kDropScaleSeconds));
        // OutBack rises past 1 before it settles, so the item is briefly larger than its final
        // size.
        transform()->set_localScale(engine::Vector3::one() * grow);
        if (_dropTime >= std::max(kDropSeconds, kDropScaleSeconds)) {
            _dropTime = -1.0f;
            transform()->set_localScale(engine::Vector3::one());
        }
    }
}

void PickGoddsItem::LateUpdate() {
    engine::Transform* camera = LookTarget().get();
    if (_inReset || camera == nullptr) {
        return;
    }
    engine::Vector3 facing = transform()->position() - camera->position();
    // Dropping the height keeps the item upright. If the camera is exactly above or below, nothing
    // is left to give a direction, and the item keeps its rotation.
    facing.y = 0.0f;
    if (facing.sqrMagnitude() > 0.0f) {
        transform()->set_forward(facing.normalized());
    }
}

void PickGoddsItem::Arrive() {
    auto pack = studio::MirraRoot::TryGetInstance<PackManager>();
    // Starts at the full count, so without a bag nothing is lost and the item takes the refusal
    // path.
    int residue = Count;
    const bool stored = pack && pack->AddGoods(GoodsType, Count, residue);
    DoPlaySound();
    if (stored) {
        _flying = false;
        flyTarget = {};
        if (engine::SpriteRenderer* sprite = _sprite.get()) {
            // Only the sprite goes at once; the object, with its trail still on, is destroyed 0.8
            // seconds later.
            sprite->set_enabled(false);
        }
        Destroy(gameObject(), kStoredLifetime);
        return;
    }
    // The bag may have taken a part: of 10 goods with room for 4, the item drops again with 6.
    Count = residue;
    SetReset();
}

void PickGoddsItem::SetReset() {
    _inReset = true;
    _flying = false;
    // Scale zero hides the item but leaves it active, since the countdown runs in its own Update.
    transform()->set_localScale(engine::Vector3::zero());
    curFlyTime = 0.0f;
    resetLeft = kResetSeconds;
    flyTarget = {};
    ControlEffect(false);
}

void PickGoddsItem::ResetPosition() {
    _inReset = false;
    resetLeft = -1.0f;
    // Silent, because Arrive has already played the sound for these goods.
    Drop(SceneRider(), false);
}

void PickGoddsItem::SetRandomPos(FreeRiderPlayerContorl* rider) {
    // This also stops a running reset countdown, as Update tests the flag first.
    _inReset = false;
    Drop(rider, true);
}

void PickGoddsItem::Drop(FreeRiderPlayerContorl* rider, bool sound) {
    engine::Transform* root = rider != nullptr ? rider->moveRoot.get() : nullptr;
    if (root == nullptr) {
        // With no rider to drop beside, the item reappears where it is; this undoes the zero scale
        // from SetReset.
        transform()->set_localScale(engine::Vector3::one());
        return;
    }
    const engine::Vector3 end = GetDropPosition(root);
    engine::Transform* bag = rider->bagPos.get();
    const engine::Vector3 start = bag != nullptr ? bag->position() : root->position();
    transform()->set_position(start);
    transform()->set_localScale(engine::Vector3::zero());
    _dropPath = CalculatePath(start, end, 1.0f, 3);
    // Zero starts the drop in Update, so the path has to be set before it.
    _dropTime = 0.0f;
    flyTarget = {};
    if (sound) {
        DoPlaySound();
    }
}

engine::Vector3 PickGoddsItem::GetDropPosition(engine::Transform* root) const {
    const float side = engine::Random::Range(0, 2) == 0 ? -2.0f : 2.0f;
    const float ahead = static_cast<float>(engine::Random::Range(3, 6));
    engine::Transform* camera = LookTarget().get();
    const engine::Vector3 forward = camera != nullptr ? camera->forward() : root->forward();
    engine::Vector3 point = root->position() + forward * ahead + root->right() * side;
    const auto [hit, normal] = ToolUnit::GetGroundPos(point.x, point.y, point.z);
    // A zero normal is taken as no ground found, and the point then gets the rider's height.
    if (normal.sqrMagnitude() > 0.0f) {
        point = hit;
    } else {
        point.y = root->position().y;
    }
    // Half the 0.8 height of the template's collider, so a centred box stands on the ground
    // instead of sinking in.
    point.y += 0.4f;
    return point;
}

void PickGoddsItem::DoPlaySound() const {
    if (GoodsType == "Energy") {
        studio::MirraAudio::PlaySound("energy_collect");
    } else if (GoodsType == "Coin") {
        studio::MirraAudio::PlaySound("coin_collect");
    }
}

} // namespace game

HF_TEMPLATE("pickGoods", [] {
    auto* root = engine::GameObject::Create("pickGoods");
    auto* item = root->AddComponent<game::PickGoddsItem>();
    auto* sprite = engine::GameObject::Create("Sprite", root->transform());
    item->_sprite = engine::Ref<engine::SpriteRenderer>(sprite->AddComponent<engine::SpriteRenderer>());
    // The collider sits on the root because Create puts that object on the goods layer, where the
    // tap's raycast looks.
    auto* collider = root->AddComponent<engine::BoxCollider>();
    collider->set_size({0.8f, 0.8f, 0.8f});
    item->_collider = engine::Ref<engine::BoxCollider>(collider);
    auto* trail = engine::GameObject::Create("Trail", root->transform());
    trail->SetActive(false);
    item->_trail = engine::Ref<engine::GameObject>(trail);
    auto* effect = engine::GameObject::Create("Effect", root->transform());
    item->_effect = engine::Ref<engine::ParticleSystem>(effect->AddComponent<engine::ParticleSystem>());
    effect->SetActive(false);
    return root;
})
