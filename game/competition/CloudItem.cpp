/*
 * Clones the cloud template onto the map, gives the clone a random drift and place, and moves it a
 * little every frame. Create fills the fields and calls Restart for the first look; from then on
 * Update passes the frame time to Move, which calls Restart again when the cloud is past the
 * border.
 */
#include "game/competition/CloudItem.h"

#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Random.h"
#include "runtime/engine/core/Templates.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/time/Time.h"
#include "runtime/engine/ui/Image.h"
#include "runtime/engine/ui/RectTransform.h"

#include <cmath>

namespace game {

CloudItem* CloudItem::Create(engine::Transform* parent, float gridWidth) {
    engine::GameObject* templ = engine::Templates::Load(kTemplatePath);
    if (templ == nullptr) {
        engine::Debug::LogError(std::string("CloudItem->Create: no template ") + kTemplatePath);
        return nullptr;
    }
    auto* cloud = engine::Object::Instantiate(templ, parent, false)->GetComponent<CloudItem>();
    if (cloud == nullptr) {
        return nullptr;
    }
    // A clone starts with its run fields at their defaults, so both references must be set before
    // Restart, which writes the image's alpha.
    cloud->_rectTransform = engine::Ref<engine::RectTransform>(cloud->gameObject()->GetComponent<engine::RectTransform>());
    cloud->_mainImage = engine::Ref<engine::Image>(cloud->gameObject()->GetComponent<engine::Image>());
    cloud->_border = gridWidth / 2.0f;
    // Sign and strength are drawn apart, so the factor never comes near 0: with _moveSpeed at 30
    // the drift is 15 to 30 units per second.
    cloud->_moveDir = (engine::Random::Range(0, 2) == 0 ? -1.0f : 1.0f) * engine::Random::Range(0.5f, 1.0f);
    const float x = engine::Random::Range(-cloud->_border, cloud->_border);
    cloud->transform()->set_localPosition({x, 0.0f, 0.0f});
    cloud->Restart();
    return cloud;
}

void CloudItem::Restart() {
    _size = engine::Random::Range(0.5f, 1.1f);
    transform()->set_localScale({_size, _size, _size});
    if (engine::Image* image = _mainImage.get()) {
        engine::Color color = image->color();
        color.a = engine::Random::Range(0.5f, 0.8f);
        image->set_color(color);
    }
    // Only y is redrawn; x is kept, so a restart causes no sideways jump.
    engine::Vector3 pos = transform()->localPosition();
    pos.y = engine::Random::Range(-256.0f, 256.0f);
    transform()->set_localPosition(pos);
}

void CloudItem::Move(float deltaTime) {
    engine::Vector3 pos = transform()->localPosition();
    pos.x += _moveDir * _moveSpeed * deltaTime;
    transform()->set_localPosition(pos);
    // sizeDelta leaves out the scale, hence the factor: 240 wide at size 0.5 counts as 120, and
    // with a border of 500 the limit for x is 560.
    const float width = _rectTransform ? _rectTransform->sizeDelta().x * _size : 0.0f;
    if (std::fabs(pos.x) - width / 2.0f > _border) {
        _moveDir = -_moveDir;
        Restart();
    }
}

void CloudItem::Update() {
    Move(engine::Time::deltaTime());
}

} // namespace game

HF_REGISTER_COMPONENT(game::CloudItem)

HF_TEMPLATE(game::CloudItem::kTemplatePath, [] {
    auto* root = engine::GameObject::Create("cloud");
    root->AddComponent<engine::RectTransform>()->set_sizeDelta({240.0f, 120.0f});
    root->AddComponent<engine::Image>();
    root->AddComponent<game::CloudItem>();
    return root;
})
