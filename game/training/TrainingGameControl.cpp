/*
 * Leads a horse round a closed route and makes it jump at the obstacles. InitMiniGame places the
 * horse and lays the obstacles, DoStartGame lets Update run, and each frame advances _curPercent,
 * the fraction of the lap, from which both the position and the jump are taken. _jumpPosList holds
 * the jump windows of a whole lap and _tempPosList those still ahead in the current one. Release
 * only asks for the end: the horse keeps moving until its standby state is entered.
 */
#include "game/training/TrainingGameControl.h"

#include "game/training/TrainingRouteControl.h"
#include "game/ui/ComAnimStateEvent.h"
#include "game/world/GameRoleControl.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Templates.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/math/Mathf.h"
#include "runtime/engine/physics/Collider.h"
#include "runtime/engine/physics/Physics.h"
#include "runtime/engine/resources/Resources.h"
#include "runtime/engine/time/Time.h"

#include <algorithm>

HF_REGISTER_COMPONENT(game::TrainingGameControl)

// A plain fence; the ring's look is dressed on top of it.
HF_TEMPLATE("trainobstacle_new", [] { return engine::GameObject::Create("trainobstacle_new"); })

namespace game {

void TrainingGameControl::Awake() {
    if (!_trainingRouteControl) {
        _trainingRouteControl = engine::Ref<TrainingRouteControl>(GetComponent<TrainingRouteControl>());
    }
    // The handler captures this, so the subscription must not outlive the component; OnDestroy
    // drops it.
    m_EnterSubscription = ComAnimStateEvent::animStateEnterEvent().SubscribeScoped(
        [this](engine::Animator&, const engine::AnimatorStateInfo&, const std::string& state) {
            OnAnimStateEnter(state);
        });
}

void TrainingGameControl::OnDestroy() {
    m_EnterSubscription = {};
    ClearObstacles(false);
}

void TrainingGameControl::InitMiniGame(ActivityType activity, GameRoleControl* horse, engine::Transform* moveRoot,
                                       GameRoleControl* watcher) {
    _curActivityType = activity;
    _roleControl = engine::Ref<GameRoleControl>(horse);
    _roleRoot = engine::Ref<engine::Transform>(moveRoot);
    _watcher = engine::Ref<GameRoleControl>(watcher);
    if (TrainingRouteControl* route = _trainingRouteControl.get(); route != nullptr && moveRoot != nullptr) {
        engine::Vector3 direction;
        moveRoot->set_position(route->GetPosInfo(direction, 0.0f));
        // A zero direction gives no heading to face, so the root then keeps its present one.
        if (direction.sqrMagnitude() > 0.0f) {
            moveRoot->set_forward(direction);
        }
    }
    _curPercent = 0.0f;
    haveTrigger = false;
    needOver = false;
    _moveSpeed = kMoveSpeed;
    _lapCount = 0;
    _jumpPosList.clear();
    _tempPosList.clear();
    ClearObstacles(true);
    if (engine::GameObject* root = _obsatcleRoot.get()) {
        engine::Transform* rootTransform = root->transform();
        // Detaching is what ends this loop: it lowers childCount at once, whether or not Destroy
        // has removed the object yet.
        while (rootTransform->childCount() > 0) {
            engine::Transform* child = rootTransform->GetChild(0);
            child->set_parent(nullptr);
            engine::Object::Destroy(child->gameObject());
        }
    }
    if (activity == ActivityType::TrainObstacle) {
        InitObstacle();
    }
}

void TrainingGameControl::InitObstacle() {
    TrainingRouteControl* route = _trainingRouteControl.get();
    // The path length is a divisor further down, so a route without length is refused here.
    if (route == nullptr || route->pathLength <= 0.0f) {
        engine::Debug::LogError("[TrainingGameControl] InitObstacle: no route to lay the obstacles on");
        return;
    }
    auto* original = engine::Resources::Load<engine::GameObject>(kObstacleTemplate);
    engine::Transform* parent = _obsatcleRoot ? _obsatcleRoot->transform() : nullptr;
    _jumpPosList.clear();
    for (int i = 1; i <= kObstacleCount; ++i) {
        // Puts each obstacle in the middle of its equal share of the lap. With four of them the
        // fractions would be 0.125, 0.375, 0.625 and 0.875, which keeps them clear of the lap's
        // seam at 0.
        const float fraction = (static_cast<float>(i) - 0.5f) / static_cast<float>(kObstacleCount);
        engine::Vector3 direction;
        const engine::Vector3 position = route->GetPosInfo(direction, fraction);
        // If the template cannot be loaded, an object created by name takes its place, so the jump
        // windows exist either way.
        engine::GameObject* obstacle = original != nullptr
                                           ? engine::Object::Instantiate(original, parent)
                                           : engine::GameObject::Create(kObstacleTemplate, parent);
        obstacle->SetActive(true);
        obstacle->transform()->set_position(position + engine::Vector3::up() * 0.03f);
        if (direction.sqrMagnitude() > 0.0f) {
            obstacle->transform()->set_forward(direction);
        }
        _obstacles.emplace_back(obstacle);
        // The distances before and after the obstacle are divided by the path length, as windows
        // are compared with _curPercent: 2 units on a path of 100 are 0.02 of a lap.
        _jumpPosList.push_back(
            GuideRange{fraction - kJumpBefore / route->pathLength, fraction + kJumpAfter / route->pathLength});
    }
    // UpdateJumpAction looks only at the front window, so the list has to be in riding order.
    std::sort(_jumpPosList.begin(), _jumpPosList.end(),
              [](const GuideRange& a, const GuideRange& b) { return a.StartPos < b.StartPos; });
    _tempPosList = _jumpPosList;
}

void TrainingGameControl::ClearObstacles(bool detach) {
    for (engine::Ref<engine::GameObject>& obstacle : _obstacles) {
        if (engine::GameObject* made = obstacle.get()) {
            if (detach) {
                made->transform()->set_parent(nullptr);
            }
            engine::Object::Destroy(made);
        }
    }
    _obstacles.clear();
}

void TrainingGameControl::DoStartGame() {
    _trainingStart = true;
}

void TrainingGameControl::Update() {
    if (!_trainingStart) {
        return;
    }
    TrainingRouteControl* route = _trainingRouteControl.get();
    if (route == nullptr || route->pathLength <= 0.0f) {
        return;
    }
    _curPercent += _moveSpeed * engine::Time::deltaTime() / route->pathLength;
    // The overshoot carries into the next lap, so 1.02 becomes 0.02 and no distance is lost. The
    // used-up windows are refilled here, and the watcher alternates between clapping and standing
    // by from lap to lap.
    if (_curPercent > 1.0f) {
        _curPercent = engine::Mathf::Clamp01(_curPercent - 1.0f);
        ++_lapCount;
        _tempPosList = _jumpPosList;
        if (GameRoleControl* watcher = _watcher.get()) {
            watcher->PlayAnimState(animIndex == 0 ? "training_clapping" : "training_standby");
        }
        animIndex = (animIndex + 1) % 2;
    }
    // Both calls read the _curPercent just advanced, so they come after the wrap.
    MovePlayer();
    UpdateJumpAction();
}

void TrainingGameControl::MovePlayer() {
    TrainingRouteControl* route = _trainingRouteControl.get();
    engine::Transform* root = _roleRoot.get();
    if (route == nullptr || root == nullptr) {
        return;
    }
    engine::Vector3 direction;
    const engine::Vector3 position = route->GetPosInfo(direction, _curPercent);
    engine::RaycastHit hit;
    // The ray starts 5 above the route point and is 6 long, so it finds ground down to 1 below it.
    // Without a hit the root keeps its position; with one it takes x and z from the hit while y is
    // held at 0.
    if (engine::Physics::Raycast(position + engine::Vector3::up() * 5.0f, engine::Vector3::down(), hit, 6.0f,
                                 kGroundMask)) {
        root->set_position(engine::Vector3(hit.point.x, 0.0f, hit.point.z));
    }
    if (direction.sqrMagnitude() > 0.0f) {
        // Turns part of the way each frame: 0.02 seconds give a step of 0.2, and from 0.1 seconds
        // on the turn is complete.
        const float step = engine::Mathf::Clamp01(engine::Time::deltaTime() * 10.0f);
        const engine::Vector3 forward = engine::Vector3::Lerp(root->forward(), direction, step);
        // Blending two opposite directions can cancel out to almost nothing, which is no usable
        // heading.
        if (forward.sqrMagnitude() > 1e-8f) {
            root->set_forward(forward);
        }
    }
}

void TrainingGameControl::UpdateJumpAction() {
    if (_tempPosList.empty()) {
        return;
    }
    const GuideRange range = _tempPosList.front();
    // haveTrigger limits the jump to one per window, however many frames fall inside it. A window
    // is left at EndPos, which clears the flag for the next; a frame that leaps over a whole
    // window drops it without a jump.
    if (!haveTrigger && _curPercent >= range.StartPos && _curPercent < range.EndPos) {
        haveTrigger = true;
        if (GameRoleControl* horse = _roleControl.get()) {
            horse->PlayAnimState("training_jump");
        }
    }
    if (_curPercent >= range.EndPos) {
        haveTrigger = false;
        _tempPosList.erase(_tempPosList.begin());
    }
}

void TrainingGameControl::Release() {
    _jumpPosList.clear();
    _tempPosList.clear();
    haveTrigger = false;
    if (GameRoleControl* horse = _roleControl.get()) {
        if (_curActivityType == ActivityType::TrainRunning) {
            horse->PlayAnimState("horse_pullstandby");
        } else {
            horse->SetAnimTrigger("ToStandBy");
        }
    }
    if (GameRoleControl* watcher = _watcher.get()) {
        watcher->CrossFade("training_idle", 0.2f);
    }
    // _trainingStart stays set, so Update goes on moving the horse while the animation changes;
    // OnAnimStateEnter finishes the stop.
    needOver = true;
}

void TrainingGameControl::OnAnimStateEnter(const std::string& state) {
    // The event reports states without regard to which animator entered them, so needOver makes
    // sure the standby state counts only after Release.
    if (needOver && state == "horse_pullstandby") {
        _trainingStart = false;
        needOver = false;
    }
}

} // namespace game
