#pragma once
// FreeRideSceneManager: the free-ride scene. The rider rides her horse along the trail of the first
// trail's row for the player's level; horizontal drags turn the view, vertical drags that start on
// the horse set the speed, tapped goods fly into the saddle bag, and at the trail's end a gift box
// grants the bag and the row's experience and the scene returns to the map. The first ride runs a
// step-by-step guide (GuideProgress) that accepts only the gesture it teaches. The engine owns the
// manager; it lives and dies with its scene, and the routines it starts end with it.
//
// Input arrives from the scene's gesture handlers already resolved: a tap names the goods item it
// hit (or none), a drag start says whether it began on a UI element or on the horse.

#include "game/core/GameGenericSceneBase.h"
#include "game/progress/missions/ActivityMission.h"
#include "game/training/TrailElement.h"
#include "runtime/engine/core/Ref.h"
#include "runtime/engine/math/Vector2.h"
#include "runtime/engine/math/Vector3.h"
#include "runtime/engine/routines/Routine.h"
#include "runtime/inject/Signal.h"

#include <functional>
#include <optional>
#include <string>

namespace engine {
class GameObject;
class Transform;
} // namespace engine

namespace game {

class FreeRideUIControl;
class PackManager;
class PickGoddsItem;
class TerrainManager;

class FreeRideSceneManager : public GameGenericSceneBase {
    HF_COMPONENT(FreeRideSceneManager, "game::FreeRideSceneManager")
    HF_INJECTABLE(FreeRideSceneManager, GameGenericSceneBase);

public:
    enum class ClickTarget { None = 0, UI = 1, Goods = 2, Role = 3 };
    enum class GuideProgress {
        None = 0,
        GuideLeftSwipe = 1,
        AfterLeftSwipe = 2,
        BeforeUpSwipe = 3,
        GuideUpSwipe = 4,
        BeforePick = 5,
        GuidePick = 6,
        GuideContinue = 7
    };
    static constexpr float kFullSpeed = 3.5f;
    // The walk animation's own speed: a slower positive request walks at it.
    static constexpr float kWalkSpeed = 0.917f;
    static constexpr const char* kGuideKey = "freeRideGuide";
    static constexpr const char* kBagFullGuideKey = "bagFullGuide";

    FreeRideSceneManager() = default;
    FreeRideSceneManager(const FreeRideSceneManager& other) : GameGenericSceneBase(other) {}

    // --- Input ---
    void OnTap(PickGoddsItem* hitGoods, bool onUI);
    void OnDragStart(bool onUI, bool onRole);
    void OnDragMove(engine::Vector2 movement);
    void OnDragEnd(engine::Vector2 totalMovement);
    void OnButtonClickWithButtonName(const std::string& buttonName) override;
    void OnBackButtonClick() override;

    // Changes the horse's speed by the fraction of full speed and shows it on the speed bar.
    void AddSpeedPercent(float delta);
    void DoSlowDown() { AddSpeedPercent(-1.0f); }
    // The horse passed the trail's end: stop, then the harvest.
    void DoGameOver();

    void OnLoadingFinished() override;
    void OnPopupClose(const std::string& popupKey) override;
    void FixedUpdate() override;
    void Update() override;

    // --- State (read by the scene's widgets and tests) ---
    std::optional<TrailElement> _curTrailElement;
    ClickTarget _clickTarget = ClickTarget::None;
    GuideProgress _curGuideProgress = GuideProgress::None;
    bool _needGuide = false;
    bool isGameOver = false;
    bool sceneComplete = false;
    bool rideReady = false;
    engine::Vector3 _deltaDir;
    float _rotateSpeed = 0.0f;
    // The view's angle about the vertical axis, degrees.
    float viewAngle = 0.0f;
    float SpeedPercent = 0.0f;
    float currentSpeed = 0.0f;
    float targetSpeed = 0.0f;
    float rideDistance = 0.0f;
    float interval = 5.0f;
    int posesPlayed = 0;
    std::function<void()> OnDragStartOnce;
    std::function<void()> OnTapOnce;
    std::function<void(engine::Vector2)> OnDragOver;

    engine::Ref<TerrainManager> _terrainManager;
    engine::Ref<FreeRideUIControl> _uiControl;
    engine::Ref<PackManager> packManager;
    engine::Ref<engine::GameObject> _pauseButton;
    // Moves along the trail; its child is the rider's hand that goods fly to.
    engine::Ref<engine::Transform> moveRoot;
    engine::Ref<engine::Transform> R_Hand;
    engine::Ref<PickGoddsItem> _guideItem;

protected:
    void initScene() override;
    void initUI() override;
    void PlayEnd() override;
    void OnUnRegister() override;

private:
    std::shared_ptr<GameRecordStateModel> Record();
    void BindBag();
    void OnBagFull();
    void OnReduceCollection(const std::shared_ptr<struct GameGoodsData>& stack);
    void PlayPose(int index);
    void Harvest();
    void EnableTouch(bool enable);
    bool GuideAt(GuideProgress step) const { return _needGuide && _curGuideProgress == step; }
    engine::Routine GuideRoutine();
    engine::Routine EntryCamera();
    engine::Routine EndRoutine();

    bool startDrag = false;
    bool dragOver = false;
    bool tapAnywhere = false;
    bool pickItem = false;
    bool bagBound = false;
    // The visit's analytics mission; its start is sent by the trail popup.
    ActivityMission _mission{"A14", "TrailRiding", ActivityType::TrailRiding};
    inject::ListenerId bagFullId = 0;
    inject::ListenerId reduceId = 0;
    inject::ListenerId upgradeId = 0;
};

} // namespace game
