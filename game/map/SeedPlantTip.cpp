/*
 * Create assembles the object, its image and the component; from then on Update drives height and
 * opacity from one progress value and destroys the object when that value reaches 1.
 */
#include "game/map/SeedPlantTip.h"

#include "game/core/GameGoodsToosKit.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/render/Sprite.h"
#include "runtime/engine/resources/Resources.h"
#include "runtime/engine/time/Time.h"
#include "runtime/engine/ui/Image.h"

#include <algorithm>

namespace game {

SeedPlantTip* SeedPlantTip::Create(const std::string& goodName, engine::Transform* parent, engine::Vector3 offset) {
    if (parent == nullptr) {
        return nullptr;
    }
    engine::GameObject* object = engine::GameObject::Create("SeedPlantTip", parent);
    object->transform()->set_localPosition(offset);
    auto* image = object->AddComponent<engine::Image>();
    const std::string path = GameGoodsToosKit::GetGoodsIcon(goodName);
    // Without an icon path the image gets no sprite, but the tip still runs its full time.
    if (!path.empty()) {
        image->set_sprite(engine::Resources::Load<engine::Sprite>(path));
    }
    auto* tip = object->AddComponent<SeedPlantTip>();
    tip->_image = engine::Ref<engine::Image>(image);
    // Update computes each position from this start instead of adding to the last one, so no error
    // builds up.
    tip->_start = offset;
    return tip;
}

void SeedPlantTip::Update() {
    _elapsed += engine::Time::deltaTime();
    // After 0.25 seconds t is 0.25, the icon has risen 0.125 units and its alpha is 0.75. The
    // clamp keeps a long frame from overshooting.
    const float t = std::clamp(_elapsed / kDuration, 0.0f, 1.0f);
    transform()->set_localPosition(_start + engine::Vector3(0.0f, kRise * t, 0.0f));
    if (engine::Image* image = _image.get()) {
        engine::Color color = image->color();
        color.a = 1.0f - t;
        image->set_color(color);
    }
    if (t >= 1.0f) {
        engine::Object::Destroy(gameObject());
    }
}

} // namespace game

HF_REGISTER_COMPONENT(game::SeedPlantTip)
