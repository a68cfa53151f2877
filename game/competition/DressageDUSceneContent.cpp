#include "game/competition/DressageDUSceneContent.h"

#include "game/competition/DressageDUControl.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/render/Camera.h"

HF_REGISTER_COMPONENT(game::DressageDUSceneContent)

namespace game {

DressageDUControl* DressageDUSceneContent::Build(engine::GameObject* root) {
    if (DressageDUControl::Instance() != nullptr) {
        return nullptr;
    }
    auto* cameraObject = engine::GameObject::Create("DressageDUCamera", root->transform());
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    // Only picks taps: the dressage scene's camera draws the avatars.
    camera->set_enabled(false);
    cameraObject->transform()->set_localPosition({0, 1.2f, -6});
    auto* stepObject = engine::GameObject::Create("DressageDU", root->transform());
    auto* coinPos = engine::GameObject::Create("CoinBarPos", stepObject->transform());
    coinPos->transform()->set_localPosition({-260, 330, 0});
    auto* gemPos = engine::GameObject::Create("DiamondBarPos", stepObject->transform());
    gemPos->transform()->set_localPosition({-20, 330, 0});
    auto* step = stepObject->AddComponent<DressageDUControl>();
    if (DressageDUControl::Instance() != step) {
        return nullptr;
    }
    step->_camera = engine::Ref<engine::Camera>(camera);
    step->_coinBarPos = engine::Ref<engine::Transform>(coinPos->transform());
    step->_diamondBarPos = engine::Ref<engine::Transform>(gemPos->transform());
    return step;
}

void DressageDUSceneContent::Awake() {
    Build(gameObject());
}

} // namespace game
