/*
 * Creates the picnic scene's objects under one root and hands the manager references to them.
 * Build makes the objects and ends by calling Wire, which finds them again by path, so the names
 * created in Build must match the paths in Wire. Wire creates nothing and can be run again later.
 */
#include "game/care/PicnicSceneContent.h"

#include "game/care/FeedGuideControl.h"
#include "game/care/FeedHorseView.h"
#include "game/care/FeedingSceneContent.h"
#include "game/care/PicnicSceneManager.h"
#include "game/core/BuildingType.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/ui/RectTransform.h"

HF_REGISTER_COMPONENT(game::PicnicSceneContent)

namespace game {

void PicnicSceneContent::Build(engine::GameObject* root, PicnicSceneManager* manager) {
    FeedingSceneContent::BuildCamera(root);
    engine::GameObject* world = engine::GameObject::Create("Picnic3D", root->transform());
    engine::GameObject::Create("RoleRoot", world->transform());
    engine::GameObject* target = FeedingSceneContent::BuildDropTarget(world);
    engine::GameObject::Create("XpPos", root->transform());
    engine::GameObject::Create("EnergyPos", root->transform());
    FeedHorseView* panel = FeedingSceneContent::BuildPanel(FeedingSceneContent::BuildCanvas(root), static_cast<int>(BuildingType::GreenHouse));
    // The guide belongs to the panel but points at the drop target in the 3D part, and Build is
    // where both are at hand.
    if (panel->GuideControl) {
        panel->GuideControl->bowlPos = engine::Ref<engine::Transform>(target->transform());
    }
    FeedingSceneContent::BuildBars(root, true, false);
    Wire(root, manager);
}

// With no manager the objects stay built but unwired; PicnicSceneManager::Start calls this again
// when it has no view.
void PicnicSceneContent::Wire(engine::GameObject* root, PicnicSceneManager* manager) {
    if (root == nullptr || manager == nullptr) {
        return;
    }
    // A path that is not found gives null, and the manager's reference is then set to null rather
    // than left as it was.
    auto find = [root](const std::string& path) -> engine::GameObject* {
        engine::Transform* t = root->transform()->Find(path);
        return t != nullptr ? t->gameObject() : nullptr;
    };
    engine::GameObject* roleRoot = find("Picnic3D/RoleRoot");
    manager->roleRoot = engine::Ref<engine::Transform>(roleRoot != nullptr ? roleRoot->transform() : nullptr);
    manager->xpPos = engine::Ref<engine::GameObject>(find("XpPos"));
    manager->energyPos = engine::Ref<engine::GameObject>(find("EnergyPos"));
    engine::GameObject* panel = find("Canvas/FeedPanel");
    manager->_feedHorseView = engine::Ref<FeedHorseView>(panel != nullptr ? panel->GetComponent<FeedHorseView>() : nullptr);
}

void PicnicSceneContent::Awake() {
    Build(gameObject(), engine::Object::FindObjectOfType<PicnicSceneManager>(true));
}

} // namespace game
