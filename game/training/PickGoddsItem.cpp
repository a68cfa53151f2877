#include "game/training/PickGoddsItem.h"

#include "game/training/PackManager.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Templates.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/time/Time.h"
#include "studio/core/modules/MirraRoot.h"

#include <algorithm>

HF_REGISTER_COMPONENT(game::PickGoddsItem)

namespace game {

namespace {
constexpr float kArriveDistance = 0.1f;
constexpr float kResetSeconds = 1.2f;
constexpr float kStoredLifetime = 0.8f;
} // namespace

PickGoddsItem* PickGoddsItem::Create(const std::string& goodsName, engine::Transform* parent) {
    engine::GameObject* object = nullptr;
    if (engine::GameObject* original = engine::Templates::Load(kTemplatePath)) {
        object = engine::Object::Instantiate(original, parent);
    } else {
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
    return item;
}

std::vector<engine::Vector3> PickGoddsItem::CalculatePath(engine::Vector3 start, engine::Vector3 end, float height,
                                                          int degree) {
    std::vector<engine::Vector3> points{start, start};
    if (degree < 1) {
        points.push_back(end);
        points.push_back(end);
        return points;
    }
    const engine::Vector3 span = end - start;
    const float steps = 2.0f * static_cast<float>(degree);
    for (int i = 1; i <= degree; ++i) {
        points.push_back(start + span * (static_cast<float>(i) / steps) +
                         engine::Vector3::up() * (height * static_cast<float>(i) / static_cast<float>(degree)));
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

void PickGoddsItem::FlyToTarget(engine::Transform* target) {
    if (_flying || _inReset || target == nullptr) {
        return;
    }
    flyTarget = engine::Ref<engine::Transform>(target);
    _flying = true;
    curFlyTime = 0.0f;
    targetDistance = engine::Vector3::Distance(transform()->position(), target->position());
    flyTime = std::max(0.2f, targetDistance / 10.0f);
}

void PickGoddsItem::FixedUpdate() {
    const float step = engine::Time::deltaTime();
    if (_inReset) {
        resetLeft -= step;
        if (resetLeft <= 0.0f) {
            _inReset = false;
            transform()->set_position(resetPosition);
            transform()->set_localScale(engine::Vector3::one());
        }
        return;
    }
    engine::Transform* target = flyTarget.get();
    if (!_flying || target == nullptr) {
        return;
    }
    curFlyTime += step;
    // A homing move that closes faster and faster, so the item catches the moving rider.
    const float share = std::min(1.0f, curFlyTime / flyTime);
    const engine::Vector3 position = transform()->position();
    transform()->set_position(position + (target->position() - position) * share);
    const engine::Vector3 scale = transform()->localScale();
    transform()->set_localScale(scale + (engine::Vector3::one() * 0.2f - scale) * 0.2f);
    targetDistance = engine::Vector3::Distance(transform()->position(), target->position());
    if (targetDistance < kArriveDistance) {
        Arrive();
    }
}

void PickGoddsItem::Arrive() {
    auto pack = studio::MirraRoot::TryGetInstance<PackManager>();
    int residue = Count;
    if (pack && pack->AddGoods(GoodsType, Count, residue)) {
        _flying = false;
        flyTarget = {};
        Destroy(gameObject(), kStoredLifetime);
        return;
    }
    Count = residue;
    SetReset();
}

void PickGoddsItem::SetReset() {
    _inReset = true;
    _flying = false;
    curFlyTime = 0.0f;
    transform()->set_localScale(engine::Vector3::zero());
    resetPosition = transform()->position();
    resetLeft = kResetSeconds;
    flyTarget = {};
}

} // namespace game

HF_TEMPLATE("pickGoods", [] {
    auto* root = engine::GameObject::Create("pickGoods");
    root->AddComponent<game::PickGoddsItem>();
    return root;
})
