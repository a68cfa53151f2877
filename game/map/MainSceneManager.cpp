/*
 * Keeps a target for the map's camera rig and eases the rig toward it, while touch input only
 * edits that target or switches between far and near mode. InitCamera must run first, since the
 * other camera methods work through the camera it stores and do little or nothing without it.
 * Drags and building centring write camPos, camEulrY and camLerpSpeed, which UpdateCameraLerp
 * reads on the next frame; a pinch moves the camera itself inside its rig. Taps are resolved by
 * raycasts and passed on as events. The rest answers whether the map is busy, for the cloud-save
 * flow.
 */
#include "game/map/MainSceneManager.h"

#include "game/core/GameUpgradesGLD.h"
#include "game/map/GameBuildingEffectDefine.h"
#include "game/map/GameBuildingShopControl.h"
#include "game/map/GameCarStopSignView.h"
#include "game/map/MainSceneBuildingTag.h"
#include "game/map/RoleAiBehavior.h"
#include "game/map/ScreenViewChecker.h"
#include "game/ui/ComPopupManager.h"
#include "online/save/BaaSSaveBridge.h"
#include "runtime/base/Format.h"
#include "runtime/engine/anim/Animator.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/math/Mathf.h"
#include "runtime/engine/math/Quaternion.h"
#include "runtime/engine/physics/Collider.h"
#include "runtime/engine/physics/Physics.h"
#include "runtime/engine/prefs/PlayerPrefs.h"
#include "runtime/engine/render/Camera.h"
#include "runtime/engine/time/Time.h"
#include "runtime/engine/ui/EventData.h"
#include "runtime/gestures/PinchRecognizer.h"

namespace game {

namespace {
constexpr const char* kBridge = "BaaSSaveBridge";
constexpr const char* kCamModeKey = "MapOpeType";
constexpr float kTapDistance = 100.0f;
} // namespace

// --- Camera ---

engine::Transform* MainSceneManager::CameraRig() const {
    // Null when there is no main camera or it has no parent. A non-null rig therefore also proves
    // that mainCam is alive, which is why callers test only the rig before using mainCam.
    const engine::Camera* cam = mainCam.get();
    return cam != nullptr ? cam->transform()->parent() : nullptr;
}

void MainSceneManager::InitCamera() {
    camMode = engine::PlayerPrefs::GetInt(kCamModeKey, 0);
    mainCam = engine::Ref<engine::Camera>(engine::Camera::main());
    // camPos and camEulrY are not touched here; their initial values equal the default poses, so
    // easing starts at rest.
    tempFarPos = defaultPos1;
    InitCamToDefalut();
}

void MainSceneManager::InitCamToDefalut() {
    engine::Transform* rig = CameraRig();
    // A stored mode other than 0 or 1 leaves the pose as the scene placed it; UpdateCameraLerp
    // ignores such a mode too.
    if (rig == nullptr || (camMode != 0 && camMode != 1)) {
        return;
    }
    const bool far = camMode == 1;
    rig->set_localPosition(far ? defaultPos1 : defaultPos0);
    rig->set_localEulerAngles(far ? defaultEulr1 : defaultEulr0);
    mainCam->transform()->set_localEulerAngles(far ? defaultCamEulr1 : defaultCamEulr0);
}

void MainSceneManager::CollectBuildingTags(engine::GameObject* root) {
    if (root == nullptr) {
        return;
    }
    // The search includes inactive objects, so a building that is hidden for now can still be
    // centred later.
    for (MainSceneBuildingTag* tag : root->GetComponentsInChildren<MainSceneBuildingTag>(true)) {
        allBuildingTags.try_emplace(tag->buildingType, engine::Ref<MainSceneBuildingTag>(tag));
    }
}

void MainSceneManager::UpdateCameraLerp(float deltaTime) {
    engine::Transform* rig = CameraRig();
    if (!enableLerp || rig == nullptr) {
        return;
    }
    // The share of the remaining way covered this frame: 0.02 s at speed 15 gives 0.3, at the
    // building speed 5 only 0.1. A long frame of 0.1 s would give 1.5, so the clamp makes it land
    // on the target instead of overshooting.
    const float t = engine::Mathf::Clamp01(deltaTime * camLerpSpeed);
    if (camMode == 1) {
        // The limits are written back into the target, not just applied to the rig. Otherwise
        // drags past the edge would pile up and have to be undone before the map moved again.
        camPos.x = engine::Mathf::Clamp(camPos.x, -33.0f, 19.0f);
        camPos.z = engine::Mathf::Clamp(camPos.z, 10.0f, 61.0f);
        rig->set_localPosition(engine::Vector3::Lerp(rig->localPosition(), camPos, t));
    } else if (camMode == 0) {
        rig->set_rotation(
            engine::Quaternion::Lerp(rig->rotation(), engine::Quaternion::Euler(0.0f, camEulrY, 0.0f), t));
    }
}

void MainSceneManager::ProcessDragScreen(int phase, const engine::PointerEventData& data) {
    if (enableLerp && !usePinch) {
        const float step = engine::Time::deltaTime() * dragThreshold;
        if (camMode == 1) {
            // Centring on a building leaves the slower speed behind, so each drag restores its
            // own.
            camLerpSpeed = camDragSpeed;
            camPos.x += data.delta().x * step;
            camPos.z += data.delta().y * step;
        } else if (camMode == 0) {
            camLerpSpeed = camDragSpeed;
            camEulrY -= data.delta().x * step;
        }
    }
    // Tracked even while easing is off or a pinch runs, because ProcessClickScreen drops clicks
    // that arrive between the begin and end phases.
    if (phase == 0) {
        draggedScreen = true;
    } else if (phase == 2) {
        draggedScreen = false;
    }
}

void MainSceneManager::SwitchToNear(engine::Transform* rig, engine::Transform* cam) {
    // Keeps the zoomed-in camera offset so that SwitchToFar can put it back. The mode change is
    // not written to the preferences; only OnCameraModeChange does that.
    tempNearPos = cam->localPosition();
    camMode = 0;
    rig->set_localPosition(defaultPos0);
    cam->set_localEulerAngles(defaultCamEulr0);
    cam->set_localPosition(engine::Vector3::zero());
    rig->set_rotation(engine::Quaternion::Euler(0.0f, camEulrY, 0.0f));
}

void MainSceneManager::SwitchToFar(engine::Transform* rig, engine::Transform* cam) {
    camMode = 1;
    // The rig jumps to where far mode was left, then eases on toward camPos, which may have moved
    // if a building was centred in near mode.
    rig->set_localPosition(tempFarPos);
    rig->set_localEulerAngles(defaultEulr1);
    cam->set_localEulerAngles(defaultCamEulr1);
    cam->set_localPosition(tempNearPos);
}

void MainSceneManager::OnPinchEvent(const gestures::PinchGesture& pinch) {
    if (!enableLerp) {
        return;
    }
    // Set before the zero-delta exit, so a final event without movement still gives control back
    // to drags.
    usePinch = pinch.Phase != gestures::GesturePhase::Ended;
    engine::Transform* rig = CameraRig();
    if (pinch.Delta == 0.0f || rig == nullptr) {
        return;
    }
    engine::Transform* cam = mainCam->transform();
    const float move = pinch.Delta * engine::Time::deltaTime() * 2.0f;
    if (pinch.Delta > 0.0f) {
        if (camMode == 1) {
            tempFarPos = rig->localPosition();
            cam->set_position(cam->position() + cam->forward() * move);
            // Zooming in far enough turns into near mode. A delta of 50 in a 0.02 s frame moves
            // the camera 2 units, about 1.8 of them along local z at the 25 degree tilt, so from 0
            // the sixth such event passes 10.
            if (cam->localPosition().z > 10.0f) {
                SwitchToNear(rig, cam);
            }
        }
    } else if (camMode == 0) {
        SwitchToFar(rig, cam);
    } else if (camMode == 1) {
        const engine::Vector3 before = cam->localPosition();
        cam->set_position(cam->position() + cam->forward() * move);
        if (cam->localPosition().z < 0.0f) {
            // The whole step is undone rather than cut at 0, since the tilted move changes height
            // as well: from z 1, a step of -2 would reach about -0.8, so the camera stays at 1.
            cam->set_localPosition(before);
        }
    }
}

void MainSceneManager::ProcessClickScreen(const engine::PointerEventData& data) {
    if (draggedScreen) {
        return;
    }
    GameBuildingShopControl::OnSceneClick().Invoke();
    engine::Camera* cam = mainCam.get();
    if (cam == nullptr) {
        MainSceneBuildingTag::tapBuildingEvent().Invoke(nullptr);
        return;
    }
    const engine::Ray ray =
        cam->ScreenPointToRay(engine::Vector3(data.position().x, data.position().y, 0.0f));
    engine::RaycastHit hit;
    // Props have their own ray and are tested first, so a prop wins even when a building stands in
    // front of it, and no building event is raised.
    if (engine::Physics::Raycast(ray, hit, kTapDistance, 1 << kPropLayer)) {
        engine::GameObject* prop = hit.collider->gameObject();
        for (engine::Animator* animator : prop->GetComponentsInChildren<engine::Animator>(true)) {
            animator->Play("hit");
        }
        return;
    }
    if (!engine::Physics::Raycast(ray, hit, kTapDistance, 1 << kBuildingLayer)) {
        // A null tag tells listeners that the tap met no building.
        MainSceneBuildingTag::tapBuildingEvent().Invoke(nullptr);
        return;
    }
    engine::GameObject* target = hit.collider->gameObject();
    if (MainSceneBuildingTag* tag = target->GetComponentInParent<MainSceneBuildingTag>(true)) {
        MainSceneBuildingTag::tapBuildingEvent().Invoke(tag);
        const ScreenViewChecker* checker = tag->GetComponent<ScreenViewChecker>();
        // The camera turns only for a tag that has a checker and is not fully in view; other taps
        // select without moving it.
        if (checker != nullptr && checker->CheckVisible(cam) != VisibleStatus::FullyVisible) {
            camEulrY = tag->camCenterY;
            camLerpSpeed = buildingCenterSpeed;
            OnCenterCameraEvent(tag->buildingType);
        }
    } else if (RoleAiBehavior* horse = target->GetComponent<RoleAiBehavior>();
               horse != nullptr && horse == horseBehavior.get()) {
        horse->SetBehaviorStatus(RoleAiBehavior::Status::PlayPos);
    }
    // Tested apart from the branches above, so a sign beneath a building's tag raises both events.
    if (target->GetComponentInParent<GameCarStopSignView>(true) != nullptr) {
        GameBuildingEffectDefine::OnCarStopSignClikc().Invoke();
    }
}

void MainSceneManager::OnCenterCameraEvent(BuildingType type) {
    engine::Debug::LogError("OnCenterCameraEvent:" + BuildingTypeName(static_cast<int>(type)));
    auto found = allBuildingTags.find(type);
    const MainSceneBuildingTag* tag = found != allBuildingTags.end() ? found->second.get() : nullptr;
    if (tag == nullptr) {
        return;
    }
    camEulrY = tag->camCenterY;
    camLerpSpeed = buildingCenterSpeed;
    if (const engine::Transform* point = tag->uiPoint.get()) {
        // Both modes' targets are set, but only the current mode's is eased; the other waits for a
        // switch. The far rig faces back along z, hence the offset: a point at z 40 asks for 75,
        // which UpdateCameraLerp limits to 61.
        camPos.x = point->position().x;
        camPos.z = point->position().z + 35.0f;
    }
}

void MainSceneManager::OnCameraModeChange(int mode) {
    // Nothing snaps here: the rig eases from its present pose under the new mode, and the camera's
    // own tilt stays as it was.
    camMode = mode;
    engine::PlayerPrefs::SetInt(kCamModeKey, mode);
    engine::Debug::LogError("XXXXX " + std::to_string(mode));
}

void MainSceneManager::CheckScreenEdge() {
    if (RoleAiBehavior* horse = horseBehavior.get()) {
        horse->CheckScreenEdge();
    }
}

bool MainSceneManager::HasShowingPopup() const {
    ComPopupManager* popups = ComPopupManager::Instance();
    return popups != nullptr && popups->PopupCount() > 0;
}

void MainSceneManager::RetainProcessLock() {
    // A flag and not a count: one release ends the lock however often it was retained.
    isProcessLocking = true;
    engine::Debug::LogWarning(
        base::Format("{0}->{1}: {2}", kBridge, "RetainProcessLock", engine::Time::frameCount()));
}

engine::Routine MainSceneManager::ReleaseProcessLock() {
    engine::Debug::LogWarning(
        base::Format("{0}->{1}: start: {2}", kBridge, "ReleaseProcessLock", engine::Time::frameCount()));
    isProcessLocking = false;
    co_yield engine::WaitForEndOfFrame{};
    co_yield engine::WaitForEndOfFrame{};
    engine::Debug::LogWarning(
        base::Format("{0}->{1}: end: {2}", kBridge, "ReleaseProcessLock", engine::Time::frameCount()));
}

void MainSceneManager::LaunchStartupFlow() {
    // The flow may outlive this frame; it asks through a Ref so a map that is gone reads as idle.
    engine::Ref<MainSceneManager> self(this);
    online::BaaSSaveBridge::LaunchBaaSStartUpFlow([self] {
        const MainSceneManager* map = self.get();
        return map != nullptr && map->IsBusy();
    });
}

} // namespace game

HF_REGISTER_COMPONENT(game::MainSceneManager)
