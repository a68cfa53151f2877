#pragma once
// MainSceneManager: the scene manager of the map (scene id Map). It moves the map camera's rig in
// one of two modes (far: the rig slides over the map; near: the rig turns about its own axis),
// eases it toward its target every frame, turns drags and pinches into target changes and taps
// into building selection, horse reactions and prop animations. It owns the process lock that
// keeps the cloud-save prompts away from the map's own start-up work, and launches the cloud-save
// start-up flow with a busy test of its own: the flow waits while a popup is open or the lock is
// held. The game module manager relaunches that flow when the player accepts the privacy consent
// while the map is the current scene. Owned by the engine; it lives and dies with the map scene.

#include "game/core/GameGenericSceneBase.h"
#include "game/map/BuildingType.h"
#include "runtime/engine/core/Ref.h"
#include "runtime/engine/math/Vector3.h"

#include <map>

namespace engine {
class Camera;
class PointerEventData;
} // namespace engine

namespace gestures {
struct PinchGesture;
}

namespace game {

class MainSceneBuildingTag;
class RoleAiBehavior;

class MainSceneManager : public GameGenericSceneBase {
    HF_COMPONENT(MainSceneManager, "game::MainSceneManager")
    HF_INJECTABLE(MainSceneManager, GameGenericSceneBase);

public:
    MainSceneManager() = default;
    MainSceneManager(const MainSceneManager& other) : GameGenericSceneBase(other) {}

    // --- Camera ---
    // 1: far mode, 0: near mode; the stored preference "MapOpeType" when the scene starts.
    int camMode = 0;
    engine::Ref<engine::Camera> mainCam;          // its parent transform is the rig
    bool enableLerp = false;                      // easing and drags are active
    engine::Vector3 camPos{-6.0f, 20.06f, 25.0f}; // far-mode target of the rig's local position
    float camEulrY = 165.0026f;                   // near-mode target yaw of the rig
    float camLerpSpeed = 15.0f;
    float camDragSpeed = 15.0f;
    float buildingCenterSpeed = 5.0f;
    float dragThreshold = 6.0f;
    engine::Vector3 defaultPos0{-0.07f, 1.85f, 8.14f};
    engine::Vector3 defaultEulr0{0.0f, 165.0026f, 0.0f};
    engine::Vector3 defaultCamEulr0{0.0f, 0.0f, 0.0f};
    engine::Vector3 defaultPos1{-6.0f, 20.06f, 25.0f};
    engine::Vector3 defaultEulr1{0.0f, 180.0f, 0.0f};
    engine::Vector3 defaultCamEulr1{25.0f, 0.0f, 0.0f};
    engine::Vector3 tempFarPos{-6.0f, 20.06f, 25.0f}; // rig position to return to from near mode
    engine::Vector3 tempNearPos;                      // camera position to return to from near mode
    bool usePinch = false;
    bool draggedScreen = false;
    // The map horse's behaviour (taps on it make it play).
    engine::Ref<RoleAiBehavior> horseBehavior;
    // The building tags by type; the first tag of a type wins.
    std::map<BuildingType, engine::Ref<MainSceneBuildingTag>> allBuildingTags;

    // Reads the stored camera mode, takes the main camera and puts it into the mode's default pose.
    void InitCamera();
    void InitCamToDefalut();
    // Collects the tags under the building models (the first tag of a type wins).
    void CollectBuildingTags(engine::GameObject* root);
    // One frame of easing toward the target; runs while enableLerp is on.
    void UpdateCameraLerp(float deltaTime);
    // phase 0 begin, 1 move, 2 end.
    void ProcessDragScreen(int phase, const engine::PointerEventData& data);
    void OnPinchEvent(const gestures::PinchGesture& pinch);
    void ProcessClickScreen(const engine::PointerEventData& data);
    void OnCenterCameraEvent(BuildingType type);
    void OnCameraModeChange(int mode);
    void CheckScreenEdge();
    // Layers of what taps reach: animated props, and buildings with the horse and the stop sign.
    static constexpr int kPropLayer = 18;
    static constexpr int kBuildingLayer = 14;

    // The process lock (a plain flag; everything runs on the main thread).
    bool isProcessLocking = false;

    // A popup of the game's popup stack is open.
    bool HasShowingPopup() const;
    // The cloud-save flows wait while this is true.
    bool IsBusy() const { return HasShowingPopup() || isProcessLocking; }

    void RetainProcessLock();
    // Clears the lock at its first step and ends two frame ends later.
    engine::Routine ReleaseProcessLock();
    // Starts the cloud-save start-up flow with the map's busy test.
    void LaunchStartupFlow();

    void Update() override;

private:
    engine::Transform* CameraRig() const;
    void SwitchToNear(engine::Transform* rig, engine::Transform* cam);
    void SwitchToFar(engine::Transform* rig, engine::Transform* cam);
};

} // namespace game
