#pragma once
// GameFeedGrainActivity: the grain game, which mixes a bucket of feed before the horse is fed. Up to
// three grain dispensers (FoodData's portions; 0 takes one out) each pour once: the player presses
// a dispenser (the cart rolls under it), holds while the needle sweeps the gauge and lets go inside
// the target window the portion count marks. A release outside the window, or a press on another
// object of the dispenser layer (a dispenser already poured included), loses; the fail popup's
// "Retry" starts the attempt again from a clean bucket. Once every dispenser has poured, a mixture
// of two or more grains is stirred, the camera returns to the feeding view and the bucket drag
// button slides in. Nothing in the game's flows opens this scene yet. A scene component owned by the
// engine.

#include "game/care/ActivityBase.h"
#include "game/care/GrainDispenserData.h"
#include "runtime/base/FreshOnCopy.h"
#include "runtime/engine/math/Vector2.h"
#include "runtime/engine/math/Vector3.h"

#include <array>
#include <memory>
#include <vector>

namespace engine {
class Camera;
class CanvasGroup;
class GameObject;
class Image;
class Text;
class Transform;
} // namespace engine

namespace studio {
class MCRotate;
class MirraUIButtonClickSignal;
class MirraUINormalButton;
} // namespace studio

namespace game {

class BucketItemControl;
class BucketObjectControl;
class GameFeedStirItem;

// What the GameFeedGrainActivity holds once it runs; a clone of its template starts without it.
struct GameFeedGrainActivityRun {
    // --- Run-time state ---
    GrainDispenserData dispenserData;
    std::vector<engine::Ref<engine::GameObject>> enableDispensers;
    std::vector<engine::Ref<engine::Text>> dispenserTexts;
    int curCompletedNum = 0;
    engine::Ref<engine::GameObject> curDispenserModel;
    int targetIndex = 0;
    // x: upper bound, y: lower bound of the success window, in degrees.
    engine::Vector2 targetAngles;
    int lastBucketIndex = 1;
    bool isPointerCanMove = true;
    engine::Ref<engine::Camera> mainCamera;
    engine::Ref<engine::Transform> origionCamraParent;
    std::shared_ptr<studio::MirraUIButtonClickSignal> uiButtonClickSignal;
};

struct GameFeedGrainActivityHeld {
    inject::ListenerId m_ClickListener = 0;
};

class GameFeedGrainActivity : public ActivityBase,
                              public base::FreshOnCopyFields<GameFeedGrainActivityRun>,
                              private base::FreshOnCopyFields<GameFeedGrainActivityHeld> {
    HF_COMPONENT(GameFeedGrainActivity, "game::GameFeedGrainActivity")
    HF_INJECTABLE(GameFeedGrainActivity, ActivityBase);

public:
    static constexpr const char* kFailPopup = "TrainingPopupFail";
    static constexpr const char* kRetryKey = "Retry";
    // The dispensers' layer (mask) and the reach of a press.
    static constexpr int kDispenserLayerMask = 16;
    static constexpr float kPressDistance = 50.0f;
    static constexpr float kNeedleStartZ = 21.5f;
    static constexpr float kCartSeconds = 1.0f;
    static constexpr float kSlideSeconds = 0.5f;
    static constexpr int kTypeCount = 3;

    GameFeedGrainActivity() = default;
    GameFeedGrainActivity(const GameFeedGrainActivity& other);

    // --- Scene content, by dispenser type where there are three ---
    engine::Ref<engine::Camera> gameCamera;
    std::array<engine::Ref<engine::GameObject>, kTypeCount> dispenserModels;
    std::array<engine::Ref<engine::GameObject>, kTypeCount> dispenserPanels;
    std::array<engine::Ref<engine::Text>, kTypeCount> dispenserLabels;
    std::array<engine::Ref<engine::GameObject>, kTypeCount> completeMarks;
    engine::Ref<engine::Transform> needle;
    engine::Ref<engine::Transform> targetMarker;
    engine::Ref<engine::CanvasGroup> targetMarkerGroup;
    engine::Ref<engine::Image> zoneImage;
    engine::Ref<engine::Transform> bucketCart;
    std::vector<engine::Ref<studio::MCRotate>> wheelSpinners;
    engine::Ref<BucketObjectControl> bucket;
    engine::Ref<GameFeedStirItem> stirItem;
    engine::Ref<BucketItemControl> bucketItem;
    // The left gauge and the dispenser row that slide in and out with the bar.
    engine::Ref<engine::Transform> gaugePanel;
    engine::Ref<engine::Transform> dispenserRow;

    float fillPercent = 35.0f;
    float speed = 5.0f;
    std::array<engine::Vector3, kTypeCount> bucketPos{engine::Vector3(0.67f, 0.0f, 0.01f),
                                                      engine::Vector3(0.05f, 0.0f, 0.01f),
                                                      engine::Vector3(-0.6f, 0.0f, 0.01f)};

    void Start() override;
    void Update() override;
    engine::Routine PrepareStartGame() override;

    void InitGameAssets();
    // The target window for the portion count of the selected dispenser.
    void SetProcessData(int count);
    engine::Routine SetBucketPostion(int index);
    void ProcessSuccess();
    void ProcessLose();
    void StartStir();
    void StirFinish();
    void DisableUI();
    engine::Routine MoveCamera();
    engine::Routine CameraMoveBack();
    void OnStartUIEffect();
    void OnUIButtonClick(studio::MirraUINormalButton* button);

    // The needle's angle as the window reads it: above 270 it counts below zero.
    float NeedleAngle() const;

    // Input of one frame (Update calls them from the pointer); public for the scene's tools.
    void OnPress(engine::Vector3 screenPosition);
    void OnHold();
    void OnRelease();

protected:
    void AddListeners() override;
    void RemoveListeners() override;

private:
    engine::Routine StirRoutine();
    void SetupDispensers();
    // A retry starts from a clean slate: marks hidden, labels shown, an empty bucket.
    void ResetAttempt();
    bool IsEnabledDispenser(const engine::GameObject* object) const;
    void RemoveEnabledDispenser(const engine::GameObject* object);
};

} // namespace game
