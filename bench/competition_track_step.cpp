// Cost of one fixed step of a competition run: the rider's speed and jump integration and the
// physics step's trigger bookkeeping, on a full track of obstacles and on an empty one. The rider
// rides laps along the track, jumping before every obstacle; the track is re-armed at each lap.

#include "bench/BenchSupport.h"
#include "game/competition/CollisionBase.h"
#include "game/competition/PlayerMoveControlBase.h"
#include "runtime/engine/core/Engine.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/physics/BoxCollider.h"
#include "runtime/engine/physics/PhysicsSystem.h"
#include "runtime/engine/physics/Rigidbody.h"
#include "runtime/engine/time/Time.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

constexpr float kTrackLength = 120.0f;

// Constant speed and jump height keep the ride the same for each track size, so differences in
// time come from the obstacles.
class BenchRiderControl : public game::PlayerMoveControlBase {
    HF_COMPONENT(BenchRiderControl, "bench::BenchRiderControl")
public:
    float MoveSpeed() override { return 6.0f; }
    float JumpHeight() override { return 1.0f; }
};

// Returns the obstacles in ascending z, an order the ride loop relies on when it walks them by
// index. The pointers do not own the objects. The list can be shorter than asked for, since a
// failed Create is skipped and its place on the track stays empty.
std::vector<game::CollisionBase*> BuildTrack(int obstacles) {
    std::vector<game::CollisionBase*> track;
    for (int i = 0; i < obstacles; ++i) {
        game::Obstacle o;
        const int kind = i % 4;
        // A cycle of four: two rods, one trigger, one water. Twelve obstacles give six rods, three
        // triggers and three waters.
        o.Type = kind == 3 ? game::ObstacleType::Water : kind == 2 ? game::ObstacleType::Trigger : game::ObstacleType::Rod;
        o.ElementCount = 1 + i % 3;
        o.Sizes = o.Type == game::ObstacleType::Water ? std::vector<float>{3.0f} : std::vector<float>{0.4f, 0.6f, 0.8f};
        o.AppearType = static_cast<game::AppearanceType>(1 + i % 6);
        game::CollisionBase* made = game::CollisionBase::Create(o, nullptr);
        if (made == nullptr) {
            continue;
        }
        made->SetSize(o.Sizes);
        // Spreads the obstacles evenly from z = 8. With 12 they stand 10 apart, from 8 to 118;
        // with 24 they stand 5 apart, from 8 to 123.
        made->transform()->set_position({0.0f, 0.0f, 8.0f + kTrackLength * static_cast<float>(i) / static_cast<float>(obstacles)});
        track.push_back(made);
    }
    return track;
}

void BM_CompetitionRunFixedStep(benchmark::State& state) {
    hfbench::QuietLog quiet;
    auto engine = std::make_unique<engine::Engine>();
    engine::BindPhysics(*engine);
    const std::vector<game::CollisionBase*> track = BuildTrack(static_cast<int>(state.range(0)));

    auto* rider = engine::GameObject::Create("Rider");
    auto* jumpRoot = engine::GameObject::Create("JumpRoot", rider->transform());
    // The player layer goes on the child that carries the body and the box, not on the rider.
    // Being a child, it follows the rider's position along the track.
    jumpRoot->set_layer(game::CollisionBase::PlayerLayer);
    auto* body = jumpRoot->AddComponent<engine::Rigidbody>();
    body->set_isKinematic(true);
    body->set_useGravity(false);
    auto* box = jumpRoot->AddComponent<engine::BoxCollider>();
    // A centre at 0.6 with a height of 1.2 puts the bottom of the box at the jump root's own
    // height.
    box->set_center({0.0f, 0.6f, 0.0f});
    box->set_size({0.5f, 1.2f, 1.0f});
    auto* control = rider->AddComponent<BenchRiderControl>();
    // The jump root and the config are set before InitPlayer, so both are in place when it runs.
    control->jumpRoot = jumpRoot->transform();
    game::HorseConfig config;
    config.AccelerateTime = 1.0f;
    control->SetConfig(config);
    control->InitPlayer();
    control->set_curRunStatus(game::RunStatus::Run);
    control->Motion().OnStateEnter("Move", true);

    int faults = 0;
    // The event is reached through a static accessor and outlives this function, while the
    // listener refers to a local counter. Its id is kept so that it can be removed before the
    // function returns.
    const auto enterId = game::CollisionBase::OnCollisionEnterEvent().AddListener([&](game::ColliderTrigger*) {
        ++faults;
    });
    const float dt = engine::Time::fixedDeltaTime();
    float z = 0.0f;
    int nextObstacle = 0;
    for (auto _ : state) {
        const float step = control->GetCurSpeed() * dt;
        z += step;
        // The lap ends at z = 130, beyond the last obstacle even on the fullest track (123).
        // Position and index must go back together: with the old index the rider would not jump
        // again after the first lap.
        if (z > kTrackLength + 10.0f) {
            z = 0.0f;
            nextObstacle = 0;
            for (game::CollisionBase* o : track) {
                o->InitControl();
            }
        }
        // The size test comes first, so the index is not used on an empty track or after the last
        // obstacle. The jump starts 1.5 before the obstacle, for the first one once z passes 6.5,
        // and advancing the index gives each obstacle one jump per lap.
        if (nextObstacle < static_cast<int>(track.size()) &&
            z > track[static_cast<size_t>(nextObstacle)]->transform()->position().z - 1.5f) {
            control->DoJump();
            control->Motion().OnStateEnter("jump_up", true);
            ++nextObstacle;
        }
        // Landing needs a downward speed as well as zero height; otherwise a take-off step still
        // at height zero could count as a landing.
        if (control->Motion().height <= 0.0f && control->curRunStatus() == game::RunStatus::JumpUp &&
            control->Motion().jumpSpeed < 0.0f) {
            control->Motion().OnStateEnter("Move", true);
        }
        // The rider is moved before the engine steps, so the physics step sees this step's
        // position.
        rider->transform()->set_position({0.0f, 0.0f, z});
        control->DoUpdate(dt);
        engine->Step(dt);
        benchmark::DoNotOptimize(control->GetCurSpeed());
    }
    game::CollisionBase::OnCollisionEnterEvent().RemoveListener(enterId);
    state.counters["obstacles"] = static_cast<double>(track.size());
    // A total over all iterations and laps, not a rate, so it grows with the iteration count.
    state.counters["faults"] = static_cast<double>(faults);
}
BENCHMARK(BM_CompetitionRunFixedStep)->Arg(0)->Arg(12)->Arg(24);

} // namespace
