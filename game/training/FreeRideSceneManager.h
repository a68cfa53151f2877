#pragma once
// FreeRideSceneManager: the free-ride scene. The rider rides her horse (FreeRiderPlayerContorl)
// along the chained trail pieces of the first trail's row for the player's level, with the story's
// companion (FreeRideBoyControl) beside her when the record asks for him. Horizontal drags turn the
// view about the horse, vertical drags that start on the horse set the speed, tapped goods fly into
// the saddle bag, and when the horse has passed the last waypoint a gift box grants the bag and the
// row's experience and the scene returns to the map. The first ride runs a step-by-step guide
// (GuideProgress) that accepts only the gesture it teaches. The back button opens the pause popup
// while the pause button shows. The engine owns the manager; it lives and dies with its scene, and
// the routines it starts end with it.
//
// Input arrives from the scene's gesture handlers already resolved: a tap names the goods item it
// hit (or none), a drag start says whether it began on a UI element or on the horse.
#include "game/core/GameGenericSceneBase.h"
#include "game/progress/missions/ActivityMission.h"
#include "game/training/TrailElement.h"
#include "runtime/base/Event.h"
#include "runtime/base/FreshOnCopy.h"
#include "runtime/engine/core/Ref.h"
#include "runtime/engine/math/Vector2.h"
#include "runtime/engine/math/Vector3.h"
#include "runtime/engine/routines/Routine.h"
#include "runtime/inject/Signal.h"
#include "studio/ui/MirraFingerGestureSignals.h"

#include <functional>
#include <optional>
#include <string>

namespace engine {
class Camera;
class GameObject;
class Transform;
} // namespace engine

namespace game {

class FreeRideBoyControl;
class FreeRideUIControl;
class FreeRiderPlayerContorl;
class PackManager;
class PickGoddsItem;
class TerrainManager;

// What a press of the ride was on.
enum class FreeRideClickTarget { None = 0, UI = 1, Goods = 2, Role = 3 };
// The step of the first ride's guide.
enum class FreeRideGuideProgress {
    None = 0,
    GuideLeftSwipe = 1,
    AfterLeftSwipe = 2,
    BeforeUpSwipe = 3,
    GuideUpSwipe = 4,
    BeforePick = 5,
    GuidePick = 6,
    GuideContinue = 7
};

// What a FreeRideSceneManager holds once it runs (read by the scene's widgets and tests); a clone
// of its template starts without it.
struct FreeRideSceneManagerRun {
    std::optional<TrailElement> _curTrailElement;
    FreeRideClickTarget _clickTarget = FreeRideClickTarget::None;
    FreeRideGuideProgress _curGuideProgress = FreeRideGuideProgress::None;
    bool _needGuide = false;
    bool _needBoyUnit = false;
    bool isGameOver = false;
    bool sceneComplete = false;
    bool rideReady = false;
    engine::Vector3 _deltaDir;
    float _rotateSpeed = 0.0f;
    int _goodsLayer = 0;
    int _playerLayer = 0;
    float recordFarClipPlane = 0.0f;
    engine::Vector3 cameraRecordPos;
    float interval = 5.0f;
    int posesPlayed = 0;
    std::function<void()> OnDragStartOnce;
    std::function<void()> OnTapOnce;
    std::function<void(engine::Vector2)> OnDragOver;

    engine::Ref<FreeRiderPlayerContorl> playerContorl;
    engine::Ref<FreeRideBoyControl> _boyControl;
    engine::Ref<TerrainManager> _terrainManager;
    engine::Ref<engine::Transform> _environmentRoot;
    engine::Ref<engine::Transform> _camParent;
    engine::Ref<engine::Camera> _camera;
    engine::Ref<engine::Transform> _rotateAxial;
    engine::Ref<engine::GameObject> _pauseButton;
    engine::Ref<FreeRideUIControl> _uiControl;
    engine::Ref<engine::GameObject> DebugItem;
    engine::Ref<PackManager> packManager;
    engine::Ref<PickGoddsItem> _guideItem;
};

struct FreeRideSceneManagerHeld {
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
    inject::ListenerId pickId = 0;
    std::shared_ptr<studio::TapGestureSignal> TapGestureSignal;
    std::shared_ptr<studio::DragGestureSignal> DragGestureSignal;
    std::shared_ptr<studio::SwipeGestureSignal> SwipeGestureSignal;
    inject::ListenerId tapGestureId = 0;
    inject::ListenerId dragGestureId = 0;
    inject::ListenerId swipeGestureId = 0;
    base::Subscription pauseOpen_;
    base::Subscription pauseClose_;
};

class FreeRideSceneManager : public GameGenericSceneBase,
                             public base::FreshOnCopyFields<FreeRideSceneManagerRun>,
                             private base::FreshOnCopyFields<FreeRideSceneManagerHeld> {
    HF_COMPONENT(FreeRideSceneManager, "game::FreeRideSceneManager")
    HF_INJECTABLE(FreeRideSceneManager, GameGenericSceneBase);

public:
    using ClickTarget = FreeRideClickTarget;
    using GuideProgress = FreeRideGuideProgress;
    static constexpr float kFullSpeed = 3.5f;
    static constexpr const char* kGuideKey = "freeRideGuide";
    static constexpr const char* kBagFullGuideKey = "bagFullGuide";

    FreeRideSceneManager() = default;
    FreeRideSceneManager(const FreeRideSceneManager&) = default;
    ~FreeRideSceneManager() override;

    // --- Input ---
    // The finger gestures of the game context: resolved against the interface and, through the
    // scene camera, the goods and the horse, then handled as below.
    void OnTapGesture(const gestures::TapGesture& tap);
    void OnDragGesture(const gestures::DragGesture& drag);
    void OnTap(PickGoddsItem* hitGoods, bool onUI);
    void OnDragStart(bool onUI, bool onRole);
    void OnDragMove(engine::Vector2 movement);
    void OnDragEnd(engine::Vector2 totalMovement);
    void OnButtonClickWithButtonName(const std::string& buttonName) override;
    void OnBackButtonClick() override;

    // Changes the horse's speed by the fraction of full speed and shows it on the speed bar.
    void AddSpeedPercent(float delta);
    void DoSlowDown() { AddSpeedPercent(-1.0f); }
    // Debug: back to running at full speed.
    void DoSpeedUp();
    void SetCameraRoot(engine::Vector3 position, engine::Vector3 forward);
    void SetCameraRotate(float angle);
    // Puts the camera parent behind the horse: at once (smooth <= 0) or by that rate per second.
    void UpdateCameraRoot(float smooth);
    // Debug: one goods draw straight into the bag.
    void AddRandomGoods();
    // The view's angle about the vertical axis, degrees.
    float ViewAngle() const;
    // The horse passed the trail's end: stop, then the harvest.
    void DoGameOver();

    void OnLoadingFinished() override;
    void OnPopupClose(const std::string& popupKey) override;
    void FixedUpdate() override;
    void Update() override;
    void OnDestroy() override;

protected:
    void OnRegister() override;
    void initScene() override;
    void initCharacter() override;
    void initUI() override;
    void PlayEnd() override;
    void OnUnRegister() override;

private:
    std::shared_ptr<GameRecordStateModel> Record();
    void BindBag();
    void OnBagFull();
    void OnPickCollection();
    void OnPauseOpen();
    void OnPauseClose();
    void OnReduceCollection(const std::shared_ptr<struct GameGoodsData>& stack);
    void PlayPose(int index);
    void Harvest();
    void EnableTouch(bool enable);
    bool GuideAt(GuideProgress step) const { return _needGuide && _curGuideProgress == step; }
    engine::Routine GuideRoutine();
    engine::Routine EntryCamera();
    engine::Routine EndRoutine();
    engine::Routine TurnView(float from, float to, float seconds, bool eased);
    engine::Routine MoveAxis(engine::Vector3 fromPosition, engine::Vector3 toPosition,
                             engine::Vector3 fromEuler, engine::Vector3 toEuler, float seconds);
    float PlayerSpeed() const;
    // What a ray from the scene camera through the screen point hits first: a goods item, or
    // whether it is the horse.
    PickGoddsItem* RaycastGoods(engine::Vector2 screen) const;
    bool RaycastRole(engine::Vector2 screen) const;
    void ListenGestures(bool listen);
};

} // namespace game
