// The obstacle templates of the competition track, built by code: rods and trap obstacles of every
// look, the water pool and the safe-area mark. Each carries the trigger volumes its collision
// component expects: a volume per pole (or trap element), a hidden impact zone in front, and one
// pass volume behind the obstacle.

#include "game/competition/ColliderTrigger.h"
#include "game/competition/TriggerCollisionChecker.h"
#include "runtime/engine/anim/Animator.h"
#include "runtime/engine/render/SkinnedMeshRenderer.h"
#include "game/competition/PoleControl.h"
#include "game/competition/PoolCollisionChecker.h"
#include "game/competition/RodCollisionChecker.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Templates.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/physics/BoxCollider.h"
#include "runtime/engine/physics/Rigidbody.h"

#include <string>

namespace game {

namespace {

// Track width across the path (x) of every obstacle's volumes.
constexpr float kObstacleWidth = 3.0f;

// Puts the collider and its trigger component on the same object, which lets callers fetch the box
// afterwards with GetComponent. Center and size are in the object's local space, and the owner is
// the collision component the trigger refers to.
ColliderTrigger* AddVolume(engine::GameObject* go, CollisionBase* owner, TriggerType type, engine::Vector3 center,
                           engine::Vector3 size) {
    auto* box = go->AddComponent<engine::BoxCollider>();
    box->set_isTrigger(true);
    box->set_center(center);
    box->set_size(size);
    auto* trigger = go->AddComponent<ColliderTrigger>();
    trigger->_type = type;
    trigger->_collisionBase = owner;
    return trigger;
}

// The volume is 6 high and centred at 3, so it reaches from the parent's origin up to 6. It is
// thin along the path: with depth 1 it covers local z 0.9 to 1.1.
void AddPassVolume(engine::Transform* parent, CollisionBase* owner, float depth) {
    auto* pass = engine::GameObject::Create("Pass", parent);
    pass->transform()->set_localPosition({0.0f, 0.0f, depth});
    AddVolume(pass, owner, TriggerType::Pass, {0.0f, 3.0f, 0.0f}, {kObstacleWidth, 6.0f, 0.2f});
}

// Builds a root with an empty parent for the poles, one inactive pole as a pattern, the impact
// zone and the pass volume. Every volume names the same RodCollisionChecker as its owner, so that
// component must exist before the first AddVolume.
engine::GameObject* BuildRod(const std::string& name, TriggerType elementType, float elementHeight) {
    auto* root = engine::GameObject::Create(name);
    auto* rod = root->AddComponent<RodCollisionChecker>();
    rod->_distance = 1;

    auto* poles = engine::GameObject::Create("Poles", root->transform());
    rod->_poleParent = poles->transform();

    auto* templ = engine::GameObject::Create("Pole", root->transform());
    auto* pole = templ->AddComponent<PoleControl>();
    auto* body = engine::GameObject::Create("Body", templ->transform());
    auto* rb = body->AddComponent<engine::Rigidbody>();
    // The body is not kinematic, so with gravity on it would drop as soon as the pole was active.
    rb->set_useGravity(false);
    pole->PoleRigidbody = rb;
    AddVolume(body, rod, elementType, {0.0f, 0.0f, 0.0f}, {kObstacleWidth, elementHeight, 0.08f});
    pole->PoleCollider = body->GetComponent<engine::BoxCollider>();
    // The pattern pole is switched off once it is complete, so its own collider takes no part in
    // the track; the checker reaches it through _poleTemplate.
    templ->SetActive(false);
    rod->_poleTemplate = pole;

    auto* impact = engine::GameObject::Create("Impact", root->transform());
    rod->_impactParent = impact->transform();
    auto* zone = engine::GameObject::Create("ImpactZone", impact->transform());
    // The zone is a flat sheet, 0.01 high, covering local z 0 to 1, because the box is 1 long and
    // its centre sits at 0.5.
    AddVolume(zone, rod, TriggerType::PoleExclusionZone, {0.0f, 0.0f, 0.5f}, {kObstacleWidth, 0.01f, 1.0f});
    rod->_impactTrigger = zone->GetComponent<engine::BoxCollider>();

    AddPassVolume(root->transform(), rod, 1.0f);
    return root;
}

// A bar between two pillars, its switch zone one unit in front; the bar only counts once the
// switch was crossed.
engine::GameObject* BuildTrigger(const std::string& name) {
    auto* root = engine::GameObject::Create(name);
    auto* trigger = root->AddComponent<TriggerCollisionChecker>();
    trigger->_triggerAnim = root->AddComponent<engine::Animator>();
    // The pillars stand at x -1.5 and 1.5, exactly at the ends of the 3 wide bar volume.
    for (float x : {-kObstacleWidth / 2.0f, kObstacleWidth / 2.0f}) {
        auto* pillar = engine::GameObject::Create("Pillar", root->transform());
        pillar->transform()->set_localPosition({x, 0.0f, 0.0f});
        trigger->_pillars.emplace_back(pillar->transform());
    }
    auto* bar = engine::GameObject::Create("Bar", root->transform());
    trigger->_mainRoot = bar->AddComponent<engine::SkinnedMeshRenderer>();
    // Centred at half its height, the bar volume stands on the ground and reaches up to 0.5.
    AddVolume(bar, trigger, TriggerType::Trap, {0.0f, 0.25f, 0.0f}, {kObstacleWidth, 0.5f, 0.2f});
    trigger->_mainCollider = bar->GetComponent<engine::BoxCollider>();
    auto* zone = engine::GameObject::Create("Switch", root->transform());
    zone->transform()->set_localPosition({0.0f, 0.0f, -0.5f});
    // With the object at z -0.5 and a length of 0.5, the switch covers z -0.75 to -0.25. It ends
    // before the bar volume, which begins at -0.1, so the two never overlap as built.
    AddVolume(zone, trigger, TriggerType::Switch, {0.0f, 0.05f, 0.0f}, {kObstacleWidth, 0.1f, 0.5f});
    trigger->_switch = zone->transform();
    AddPassVolume(root->transform(), trigger, 1.0f);
    return root;
}

// The water hangs under the Scale object while the end plate hangs under the root. Scaling the
// water therefore does not stretch the plate or the pass volume behind it.
engine::GameObject* BuildPool() {
    auto* root = engine::GameObject::Create("Poolobstacle");
    auto* pool = root->AddComponent<PoolCollisionChecker>();
    auto* scale = engine::GameObject::Create("Scale", root->transform());
    pool->_scaleRoot = scale->transform();
    auto* water = engine::GameObject::Create("pool", scale->transform());
    auto* rb = water->AddComponent<engine::Rigidbody>();
    // A kinematic body is not moved by forces or collisions, so the water stays where its
    // transform puts it.
    rb->set_isKinematic(true);
    rb->set_useGravity(false);
    pool->_rb = rb;
    // The box is centred at z 0.5, so it starts at the scale root's origin and grows in one
    // direction only when that root is scaled along z.
    AddVolume(water, pool, TriggerType::Water, {0.0f, 0.05f, 0.5f}, {kObstacleWidth, 0.1f, 1.0f});
    auto* plate = engine::GameObject::Create("EndPlate", root->transform());
    plate->transform()->set_localPosition({0.0f, 0.0f, 1.0f});
    pool->_endPlate = plate->transform();
    // The pass volume is a child of the plate and follows it when the plate is moved. As built it
    // lies at z 1.0 + 0.5 = 1.5.
    AddPassVolume(plate->transform(), pool, 0.5f);
    return root;
}

struct ObstacleTemplateRegistrar {
    ObstacleTemplateRegistrar() {
        // Six looks, a to f, each give one rod and one trap template. Look a, for example, is
        // registered as Obstacle/Rodobstacle_a, while the built object is named without the
        // prefix.
        for (char look = 'a'; look <= 'f'; ++look) {
            const std::string rod = std::string("Rodobstacle_") + look;
            // The name is captured by value because the string ends with this loop pass, while the
            // builder runs later.
            engine::Templates::Register("Obstacle/" + rod, [rod] { return BuildRod(rod, TriggerType::Pole, 0.08f); });
            const std::string trap = std::string("Triggerobstacle_") + look;
            engine::Templates::Register("Obstacle/" + trap,
                                        [trap] { return BuildTrigger(trap); });
        }
        engine::Templates::Register("Obstacle/Poolobstacle", [] { return BuildPool(); });
        // The mark is an empty object, and its key has no Obstacle/ prefix, unlike the others.
        engine::Templates::Register("safeArea", [] { return engine::GameObject::Create("safeArea"); });
    }
};

// Constructing this object performs the registrations during static initialization. Nothing else
// refers to it, so removing it as unused would leave the templates unregistered.
const ObstacleTemplateRegistrar kObstacleTemplates;

} // namespace

} // namespace game
