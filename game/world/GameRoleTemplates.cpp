// The avatars' basic templates: the rider ("girl_player"), the horse ("horse_player") and the boy
// ("player01"). Each root carries the figure's animator; the skeleton has the bones the scenes
// attach to ("Bip001" and its chain, the hands, the horse's neck, clavicle and hooves), a shadow
// projector, and on the horse a hoof-sound point on each hoof bone. The looks come from the worn
// items, put on by GameRoleControl.
#include "game/world/ComHorseFootAudio.h"
#include "game/world/GameRoleControl.h"
#include "runtime/engine/anim/Animator.h"
#include "runtime/engine/audio/AudioSource.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Templates.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/render/Projector.h"

#include <initializer_list>

namespace {

// Creates the chain of bones under the parent, each under the one before; returns the last.
engine::Transform* Chain(engine::Transform* parent, std::initializer_list<const char*> names) {
    for (const char* name : names) {
        parent = engine::GameObject::Create(name, parent)->transform();
    }
    return parent;
}

void AddShadow(engine::GameObject* root, const char* name) {
    engine::GameObject::Create(name, root->transform())->AddComponent<engine::Projector>();
}

void AddHoof(engine::Transform* bone) {
    bone->gameObject()->AddComponent<engine::AudioSource>()->set_playOnAwake(false);
    bone->gameObject()->AddComponent<game::ComHorseFootAudio>();
}

// The rider's and the boy's skeleton.
engine::GameObject* BuildRider(const char* path, const char* shadow) {
    auto* root = engine::GameObject::Create(path);
    root->AddComponent<engine::Animator>();
    engine::Transform* pelvis = Chain(root->transform(), {"Bip001", "Bip001 Pelvis"});
    engine::Transform* spine = Chain(pelvis, {"Bip001 Spine", "Bip001 Spine1", "Bip001 Spine2"});
    engine::Transform* neck = Chain(spine, {"Bip001 Neck"});
    Chain(neck, {"Bip001 Head"});
    Chain(neck, {"Bip001 L Clavicle", "Bip001 L UpperArm", "Bip001 L Forearm", "Bip001 L Hand"});
    Chain(neck, {"Bip001 R Clavicle", "Bip001 R UpperArm", "Bip001 R Forearm", "Bip001 R Hand"});
    Chain(pelvis, {"Bip001 L Thigh", "Bip001 L Calf", "Bip001 L Foot"});
    Chain(pelvis, {"Bip001 R Thigh", "Bip001 R Calf", "Bip001 R Foot"});
    AddShadow(root, shadow);
    return root;
}

engine::GameObject* BuildHorse() {
    auto* root = engine::GameObject::Create(game::GameRoleControl::kHorseTemplate);
    root->AddComponent<engine::Animator>();
    engine::Transform* pelvis = Chain(root->transform(), {"Bip001", "Bip001 Pelvis"});
    engine::Transform* neck =
        Chain(pelvis, {"Bip001 Spine", "Bip001 Spine1", "Bip001 Spine2", "Bip001 Neck"});
    Chain(neck, {"Bip001 Head"});
    AddHoof(Chain(neck, {"Bip001 L Clavicle", "Bip001 L UpperArm", "Bip001 L Forearm", "Bip001 L Hand",
                         "Bip001 L Finger0", "Bip001 L Finger01"}));
    AddHoof(Chain(neck, {"Bip001 R Clavicle", "Bip001 R UpperArm", "Bip001 R Forearm", "Bip001 R Hand",
                         "Bip001 R Finger0", "Bip001 R Finger01"}));
    AddHoof(Chain(pelvis, {"Bip001 L Thigh", "Bip001 L Calf", "Bip001 L Foot", "Bip001 L Toe0"}));
    AddHoof(Chain(pelvis, {"Bip001 R Thigh", "Bip001 R Calf", "Bip001 R Foot", "Bip001 R Toe0"}));
    Chain(pelvis, {"Bip001 Tail"});
    AddShadow(root, "horseShadow");
    return root;
}

} // namespace

HF_TEMPLATE(game::GameRoleControl::kGirlTemplate,
            [] { return BuildRider(game::GameRoleControl::kGirlTemplate, "girlShadow"); })
HF_TEMPLATE(game::GameRoleControl::kBoyTemplate,
            [] { return BuildRider(game::GameRoleControl::kBoyTemplate, "boyShadow"); })
HF_TEMPLATE(game::GameRoleControl::kHorseTemplate, [] { return BuildHorse(); })
