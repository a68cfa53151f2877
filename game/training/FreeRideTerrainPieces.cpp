// The free ride's trail pieces and environment as shipped with the program: the first piece
// "normal_TrailRiding_01_01" and the repeating piece "normal_TrailRiding_01_02", each 200 units long
// at scale 1 (the terrain manager shows them at half size, one every 100 units), with a waypoint
// chain from its start to its end, a trigger near its start that the horse rides into, the goods
// positions on both sides of the way and the ground under it; and the environment
// "normal_TrailRiding_environment_01" that travels with the horse.
#include "game/training/TerrainInfo.h"
#include "game/training/TriggerListen.h"
#include "runtime/animals/WayPoint.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Templates.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/physics/BoxCollider.h"

#include <string>
#include <vector>

namespace {

constexpr float kHalfLength = 100.0f;
constexpr int kIgnoreRaycast = 2;

engine::GameObject* BuildPiece(const char* name, const std::vector<engine::Vector3>& way) {
    auto* root = engine::GameObject::Create(name);
    auto* info = root->AddComponent<game::TerrainInfo>();

    // Ground and trigger stay out of the tap's raycasts (layer "Ignore Raycast").
    auto* ground = engine::GameObject::Create("Ground", root->transform());
    ground->set_layer(kIgnoreRaycast);
    auto* box = ground->AddComponent<engine::BoxCollider>();
    box->set_center({0.0f, -1.0f, 0.0f});
    box->set_size({400.0f, 2.0f, 2.0f * kHalfLength});

    auto* points = engine::GameObject::Create("WayPoints", root->transform());
    std::vector<animals::WayPoint*> chain;
    for (std::size_t i = 0; i < way.size(); ++i) {
        auto* point = engine::GameObject::Create("WayPoint" + std::to_string(i), points->transform());
        point->transform()->set_localPosition(way[i]);
        auto* waypoint = point->AddComponent<animals::WayPoint>();
        waypoint->stoppingDistance = 1.0f;
        if (!chain.empty()) {
            chain.back()->nextWayPoints = {engine::Ref<engine::Transform>(point->transform())};
        }
        chain.push_back(waypoint);
    }
    info->StartPoint = engine::Ref<animals::WayPoint>(chain.front());
    info->EndPoint = engine::Ref<animals::WayPoint>(chain.back());

    auto* trigger = engine::GameObject::Create("Trigger", root->transform());
    trigger->set_layer(kIgnoreRaycast);
    trigger->transform()->set_localPosition({0.0f, 0.0f, -80.0f});
    auto* area = trigger->AddComponent<engine::BoxCollider>();
    area->set_isTrigger(true);
    area->set_size({400.0f, 20.0f, 10.0f});
    info->Trigger = engine::Ref<game::TriggerListen>(trigger->AddComponent<game::TriggerListen>());

    auto* items = engine::GameObject::Create("ItemPoints", root->transform());
    info->ItemPointRoot = engine::Ref<engine::Transform>(items->transform());
    for (int i = 0; i < 12; ++i) {
        const float z = -85.0f + 15.0f * static_cast<float>(i);
        const float side = i % 2 == 0 ? 6.0f : -6.0f;
        engine::GameObject::Create("ItemPoint" + std::to_string(i), items->transform())
            ->transform()
            ->set_localPosition({side, 0.0f, z});
    }
    return root;
}

} // namespace

HF_TEMPLATE("normal_TrailRiding_01_01", [] {
    return BuildPiece("normal_TrailRiding_01_01",
                      {{0, 0, -95}, {0, 0, -50}, {1.5f, 0, 0}, {-1.5f, 0, 50}, {0, 0, 95}});
})

HF_TEMPLATE("normal_TrailRiding_01_02", [] {
    return BuildPiece("normal_TrailRiding_01_02",
                      {{0, 0, -95}, {2, 0, -50}, {-2, 0, 0}, {2, 0, 50}, {0, 0, 95}});
})

HF_TEMPLATE("normal_TrailRiding_environment_01", [] {
    auto* root = engine::GameObject::Create("normal_TrailRiding_environment_01");
    for (const char* part : {"Sky", "Hills", "Trees"}) {
        engine::GameObject::Create(part, root->transform());
    }
    return root;
})
