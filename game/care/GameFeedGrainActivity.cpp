/*
 * Runs an attempt at pouring grain by timing, then the stirring and the hand-over of the bucket.
 * PrepareStartGame builds the dispenser lists and opens play; Update then feeds the pointer to
 * OnPress, OnHold and OnRelease, which share the selected dispenser, targetIndex and the window in
 * targetAngles. A good release takes its dispenser out of enableDispensers, and the empty list
 * leads to StirFinish, by way of the stir when there were several grains. A miss goes to
 * ProcessLose, and only from that state does the retry button prepare a new attempt. The later
 * steps are coroutines whose waits are matched to the slide times.
 */
#include "game/care/GameFeedGrainActivity.h"

#include "game/care/ActivityFillBar.h"
#include "game/care/BucketItemControl.h"
#include "game/care/BucketObjectControl.h"
#include "game/care/FoodData.h"
#include "game/care/GameFeedStirItem.h"
#include "game/progress/hud/UiCoinControl.h"
#include "game/progress/hud/UiDiamondControl.h"
#include "game/progress/hud/UiEnergyControl.h"
#include "game/ui/ComPopupManager.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/input/Input.h"
#include "runtime/engine/physics/Collider.h"
#include "runtime/engine/physics/Physics.h"
#include "runtime/engine/render/Camera.h"
#include "runtime/engine/time/Time.h"
#include "runtime/engine/ui/CanvasGroup.h"
#include "runtime/engine/ui/Image.h"
#include "runtime/engine/ui/Text.h"
#include "runtime/tween/Tween.h"
#include "studio/core/MirraMainController.h"
#include "studio/core/modules/MirraRoot.h"
#include "studio/ui/MCAction.h"
#include "studio/ui/MCRotate.h"
#include "studio/ui/MirraUINormalButton.h"
#include "studio/ui/MirraUISignals.h"

#include <algorithm>
#include <string>

HF_REGISTER_COMPONENT(game::GameFeedGrainActivity)

namespace game {

namespace {

// The stir close-up, in the bucket's space, and the feeding view the camera returns to.
const engine::Vector3 kStirCameraPosition{-0.006f, -0.32f, 0.904f};
const engine::Vector3 kStirCameraAngles{-19.24f, 180.0f, 0.0f};
// Local to the parent that origionCamraParent remembers, so CameraMoveBack must reattach the
// camera before moving to it.
const engine::Vector3 kGameFeedGrainActivityFeedViewPosition{20.691f, 1.914f, -4.32f};
const engine::Vector3 kGameFeedGrainActivityFeedViewAngles{12.5f, 124.371f, 0.949f};

// Marker and window constants for portion counts 1 to 5.
struct WindowConstants {
    // Base z angle of the target marker, before SetProcessData shifts it.
    float m;
    // Base upper bound of the success window, in degrees, before the same shift.
    float u;
};
// Indexed by count - 1. The angles fall as the count grows, and the needle turns downwards from
// 21.5, so a larger portion needs a longer hold.
constexpr WindowConstants kWindows[] = {{2.79f, 15.0f}, {-16.7f, -4.17f}, {-35.4f, -23.0f},
                                        {-53.0f, -40.83f}, {-71.0f, -58.55f}};

void SetLocalZ(engine::Transform* t, float z) {
    if (t == nullptr) {
        return;
    }
    engine::Vector3 angles = t->localEulerAngles();
    angles.z = z;
    t->set_localEulerAngles(angles);
}

void SlideLocalX(engine::Transform* t, float x, float seconds) {
    if (t != nullptr) {
        studio::MCAction::MoveLocalX(t->gameObject(), x, seconds);
    }
}

void SlideLocalY(engine::Transform* t, float y, float seconds) {
    if (t != nullptr) {
        studio::MCAction::MoveLocalY(t->gameObject(), y, seconds);
    }
}

void TurnLocal(engine::Transform* t, engine::Vector3 angles, float seconds) {
    if (t != nullptr) {
        studio::MCAction::RotateLocalTo(t->gameObject(), angles, seconds, tween::Ease::Unset);
    }
}

// Takes null so that callers can pass a Ref's get() straight on to the slide helpers, which ignore
// a null transform.
engine::Transform* TransformOf(engine::Component* component) {
    return component != nullptr ? component->transform() : nullptr;
}

// The type a dispenser's name ends with; -1 for another ending.
int TypeOfName(const std::string& name) {
    if (name.empty()) {
        return -1;
    }
    // Only the last character counts: a name ending in "12" gives type 2, and one ending in
    // "(Clone)" gives -1.
    const char last = name.back();
    return last >= '0' && last <= '2' ? last - '0' : -1;
}

} // namespace

GameFeedGrainActivity::GameFeedGrainActivity(const GameFeedGrainActivity&) = default;

void GameFeedGrainActivity::AddListeners() {
    ActivityBase::AddListeners();
    uiButtonClickSignal = studio::MirraRoot::TryGetInstance<studio::MirraUIButtonClickSignal>();
    if (uiButtonClickSignal) {
        m_ClickListener =
            uiButtonClickSignal->AddListener([this](studio::MirraUINormalButton* button) { OnUIButtonClick(button); });
    }
}

void GameFeedGrainActivity::RemoveListeners() {
    // Same test as in AddListeners: without the signal nothing was registered.
    if (uiButtonClickSignal) {
        uiButtonClickSignal->RemoveListener(m_ClickListener);
    }
    m_ClickListener = 0;
    ActivityBase::RemoveListeners();
}

void GameFeedGrainActivity::Start() {
    ActivityBase::Start();
    mainCamera = engine::Ref<engine::Camera>(engine::Camera::main());
    // The feeding view's parent, so the camera has one to return to even without a close-up.
    if (engine::Camera* camera = mainCamera.get()) {
        origionCamraParent = engine::Ref<engine::Transform>(camera->transform()->parent());
    }
    StartCoroutine(PrepareStartGame(), "GameFeedGrainActivity.PrepareStartGame");
}

void GameFeedGrainActivity::SetupDispensers() {
    // Matches InitGameAssets, which puts the cart at bucketPos[1]. If the two disagreed,
    // SetBucketPostion could skip a move that is needed.
    lastBucketIndex = 1;
    const FoodData::Values& food = FoodData::Current();
    dispenserData = GrainDispenserData{};
    dispenserData.speed = 10.0f;
    dispenserData.limit = 8.0f;
    dispenserData.foodAmounts = {food.ingA, food.ingB, food.ingC};
    // Types are added in ascending order, so the first entry, which InitGameAssets selects, is the
    // lowest type with a portion.
    for (int type = 0; type < kTypeCount; ++type) {
        if (dispenserData.AmountOf(type) > 0) {
            dispenserData.dispenserTypes.push_back(type);
        }
    }
    if (dispenserData.dispenserTypes.empty()) {
        // An attempt needs a dispenser; play the default one rather than a game that cannot end.
        engine::Debug::LogError("GameFeedGrainActivity: the grain values leave no dispenser; playing dispenser 0 "
                                "with the default portions");
        dispenserData.foodAmounts[0] = FoodData::Values{}.ingA;
        dispenserData.dispenserTypes.push_back(0);
    }
    // Each good pour adds this amount to the bar: one pour of 100, two of 50, or three of 35,
    // which add up to 105.
    switch (dispenserData.dispenserTypes.size()) {
    case 1: fillPercent = 100.0f; break;
    case 2: fillPercent = 50.0f; break;
    default: fillPercent = 35.0f; break;
    }
}

// Needs SetupDispensers first, since it reads the front of dispenserTypes, which must not be
// empty. It runs again on a retry, so panels are hidden and the lists cleared before they are
// rebuilt.
void GameFeedGrainActivity::InitGameAssets() {
    SetLocalZ(needle.get(), kNeedleStartZ);
    for (const auto& panel : dispenserPanels) {
        if (engine::GameObject* object = panel.get()) {
            object->SetActive(false);
        }
    }
    dispenserTexts.clear();
    enableDispensers.clear();
    for (int type : dispenserData.dispenserTypes) {
        const auto slot = static_cast<size_t>(type);
        if (engine::GameObject* panel = dispenserPanels[slot].get()) {
            panel->SetActive(true);
            // Moving each panel to the end in turn leaves the shown panels ordered by type.
            panel->transform()->SetAsLastSibling();
        }
        if (engine::Text* label = dispenserLabels[slot].get()) {
            label->set_text(std::to_string(dispenserData.AmountOf(type)));
        }
        dispenserTexts.push_back(dispenserLabels[slot]);
        enableDispensers.push_back(dispenserModels[slot]);
    }
    // Set before SetProcessData, which reads the grain value of targetIndex as well as the count
    // passed in.
    targetIndex = dispenserData.dispenserTypes.front();
    SetProcessData(dispenserData.AmountOf(targetIndex));
    if (engine::Transform* cart = bucketCart.get()) {
        cart->set_localPosition(bucketPos[1]);
    }
}

// Undoes what OnRelease changed in the scene. Labels of unused types are switched on too, but
// their panels stay hidden by InitGameAssets.
void GameFeedGrainActivity::ResetAttempt() {
    for (const auto& mark : completeMarks) {
        if (engine::GameObject* object = mark.get()) {
            object->SetActive(false);
        }
    }
    for (const auto& label : dispenserLabels) {
        if (engine::Text* text = label.get()) {
            text->gameObject()->SetActive(true);
        }
    }
    if (BucketObjectControl* heap = bucket.get()) {
        heap->ResetHeap();
    }
    curDispenserModel = {};
}

// Data comes before assets, because the assets are laid out from it. The routine then waits for
// the base preparation and for any scene switch to end, and only after another 0.5 s slides the
// panels in and sets Play.
engine::Routine GameFeedGrainActivity::PrepareStartGame() {
    SetupDispensers();
    InitGameAssets();
    co_yield engine::WaitForEndOfFrame{};
    engine::Routine base = ActivityBase::PrepareStartGame();
    co_yield std::move(base);
    engine::WaitWhile switching{[] { return studio::MirraMainController::sceneSwitchControl() != nullptr; }};
    co_yield std::move(switching);
    co_yield engine::WaitForSeconds{kSlideSeconds};
    OnStartUIEffect();
    curStatus = GameStatus::Play;
}

void GameFeedGrainActivity::OnStartUIEffect() {
    SlideLocalX(gaugePanel.get(), 0.0f, kSlideSeconds);
    SlideLocalX(dispenserRow.get(), 50.0f, kSlideSeconds);
    SlideLocalX(TransformOf(fillBar.get()), -87.0f, kSlideSeconds);
}

void GameFeedGrainActivity::SetProcessData(int count) {
    SetLocalZ(needle.get(), kNeedleStartZ);
    const float g = FoodData::Current().Gra(targetIndex);
    const float f = g * 0.062f + 0.72f;
    // At g = 1 the fill is 0.782 and the shift is zero; the explicit case avoids a rounding
    // remainder. Count 2 then gives a window from -25.17 to -4.17.
    const float d = g == 1.0f ? 0.0f : 0.782f - f;
    if (engine::Image* zone = zoneImage.get()) {
        zone->set_fillAmount(f);
    }
    // Outside the table the needle and zone are already updated, but the marker and window keep
    // their previous values.
    if (count < 1 || count > 5) {
        return;
    }
    const WindowConstants& w = kWindows[count - 1];
    SetLocalZ(targetMarker.get(), d * -165.322f + w.m);
    targetAngles.x = d * -160.0f + w.u;
    targetAngles.y = targetAngles.x + d * 340.0f - 21.0f;
}

// Rolls the cart under a dispenser and blocks OnHold until it arrives, so the needle can't sweep
// during the ride. For the current or an out-of-range index there is no ride and the needle is
// freed without a wait.
engine::Routine GameFeedGrainActivity::SetBucketPostion(int index) {
    isPointerCanMove = false;
    if (index != lastBucketIndex && index >= 0 && index < kTypeCount) {
        if (engine::Transform* cart = bucketCart.get()) {
            studio::MCAction::MoveLocal(cart->gameObject(), bucketPos[static_cast<size_t>(index)], kCartSeconds,
                                        tween::Ease::InOutCubic);
        }
        for (const auto& spinner : wheelSpinners) {
            if (studio::MCRotate* wheel = spinner.get()) {
                wheel->set_enabled(true);
            }
        }
        co_yield engine::WaitForSeconds{kCartSeconds};
        // Recorded only on arrival, once the 1 s ride is over.
        lastBucketIndex = index;
        for (const auto& spinner : wheelSpinners) {
            if (studio::MCRotate* wheel = spinner.get()) {
                wheel->set_enabled(false);
            }
        }
    }
    isPointerCanMove = true;
}

// Brings the angle into 0 to 360, then counts values above 270 as negative, so 350 reads as -10.
// The window bounds are signed, while Euler angles can read back as positive values after the
// needle passes zero.
float GameFeedGrainActivity::NeedleAngle() const {
    const engine::Transform* t = needle.get();
    if (t == nullptr) {
        return kNeedleStartZ;
    }
    float z = t->localEulerAngles().z;
    while (z < 0.0f) {
        z += 360.0f;
    }
    while (z >= 360.0f) {
        z -= 360.0f;
    }
    return z > 270.0f ? z - 360.0f : z;
}

bool GameFeedGrainActivity::IsEnabledDispenser(const engine::GameObject* object) const {
    return std::any_of(enableDispensers.begin(), enableDispensers.end(),
                       [object](const engine::Ref<engine::GameObject>& d) { return d.get() == object; });
}

void GameFeedGrainActivity::RemoveEnabledDispenser(const engine::GameObject* object) {
    std::erase_if(enableDispensers, [object](const engine::Ref<engine::GameObject>& d) { return d.get() == object; });
}

// Press, hold and release are handled in this order, so a quick tap within one frame is still
// judged. canOperate is asked again before each step because the step before may have ended the
// attempt.
void GameFeedGrainActivity::Update() {
    if (!canOperate()) {
        return;
    }
    if (engine::Input::GetMouseButtonDown(0)) {
        OnPress(engine::Input::mousePosition());
    }
    if (canOperate() && engine::Input::GetMouseButton(0)) {
        OnHold();
    }
    if (canOperate() && engine::Input::GetMouseButtonUp(0)) {
        OnRelease();
    }
}

void GameFeedGrainActivity::OnPress(engine::Vector3 screenPosition) {
    // The scene's own camera comes first; the main camera is the fallback.
    engine::Camera* camera = gameCamera.get() != nullptr ? gameCamera.get() : mainCamera.get();
    if (camera == nullptr) {
        return;
    }
    engine::RaycastHit hit;
    // A press that hits nothing on the dispenser layer within reach is ignored and does not lose.
    if (!engine::Physics::Raycast(camera->ScreenPointToRay(screenPosition), hit, kPressDistance,
                                  kDispenserLayerMask)) {
        return;
    }
    engine::GameObject* object = hit.collider->gameObject();
    // OnRelease removes poured dispensers from the list, so pressing one again lands here.
    if (!IsEnabledDispenser(object)) {
        ProcessLose();
        return;
    }
    const int type = TypeOfName(object->name());
    // A name without a type digit keeps the previous targetIndex.
    if (type >= 0) {
        targetIndex = type;
    }
    // Also puts the needle back to its start, so each press begins a fresh sweep.
    SetProcessData(dispenserData.AmountOf(targetIndex));
    StartCoroutine(SetBucketPostion(targetIndex), "GameFeedGrainActivity.SetBucketPostion");
    curDispenserModel = engine::Ref<engine::GameObject>(object);
}

void GameFeedGrainActivity::OnHold() {
    if (curDispenserModel.get() == nullptr || !isPointerCanMove) {
        return;
    }
    // Degrees per second: a grain speed of 2 gives 18, which takes the needle from 21.5 to 3.5 in
    // one second. Multiplying by deltaTime keeps the sweep independent of the frame rate.
    speed = FoodData::Current().Speed(targetIndex) * 9.0f;
    if (engine::Transform* t = needle.get()) {
        SetLocalZ(t, t->localEulerAngles().z - speed * engine::Time::deltaTime());
    }
}

// Judges the needle once per press. A release before the cart arrives is judged too, with the
// needle still at 21.5; at g = 1 that loses for every count, as the highest upper bound is 15.
void GameFeedGrainActivity::OnRelease() {
    engine::GameObject* dispenser = curDispenserModel.get();
    if (dispenser == nullptr) {
        return;
    }
    // Cleared before judging, so one press can't pour twice.
    curDispenserModel = {};
    const float angle = NeedleAngle();
    // Both bounds are exclusive. With a window from -25.17 to -4.17, -10 pours and -4.17 loses.
    if (!(angle > targetAngles.y && angle < targetAngles.x)) {
        ProcessLose();
        return;
    }
    if (BucketObjectControl* heap = bucket.get()) {
        heap->PlayGainAnimation(targetIndex);
    }
    const auto slot = static_cast<size_t>(targetIndex);
    if (engine::Text* label = dispenserLabels[slot].get()) {
        label->gameObject()->SetActive(false);
    }
    if (engine::GameObject* mark = completeMarks[slot].get()) {
        mark->SetActive(true);
    }
    ++curCompletedNum;
    if (ActivityFillBar* bar = fillBar.get()) {
        bar->AddFillValue(static_cast<int>(fillPercent));
    }
    // Must come before the empty test, which decides whether this was the last pour.
    RemoveEnabledDispenser(dispenser);
    if (!enableDispensers.empty()) {
        return;
    }
    // Counts the dispensers the attempt began with, since the enabled list is empty by now. A
    // single grain has nothing to mix and skips the stir.
    if (dispenserData.dispenserTypes.size() == 1) {
        // Nothing is left to press: the finished game takes no more input.
        curStatus = GameStatus::End;
        DisableUI();
        StirFinish();
    } else {
        ProcessSuccess();
    }
}

void GameFeedGrainActivity::ProcessSuccess() {
    // Keeps a second call from starting the stir and camera coroutines again.
    if (curStatus == GameStatus::Win) {
        return;
    }
    curStatus = GameStatus::Win;
    StartStir();
}

// Sets the state OnUIButtonClick requires for a retry, and drops the selection so a pointer still
// held down can't go on to pour.
void GameFeedGrainActivity::ProcessLose() {
    curStatus = GameStatus::Lose;
    curDispenserModel = {};
    if (ComPopupManager* popups = ComPopupManager::Instance()) {
        popups->ShowPopupWithBase(kFailPopup, PrePopHideType::HideAll);
    }
    ComUiBarBase* bars[] = {ComUiBarBase::InstanceOf<UiCoinControl>(), ComUiBarBase::InstanceOf<UiEnergyControl>(),
                            ComUiBarBase::InstanceOf<UiDiamondControl>()};
    for (ComUiBarBase* bar : bars) {
        if (bar != nullptr) {
            bar->ShowUiAtTopLayer();
            bar->ShowUiAtPosY(kSlideSeconds);
        }
    }
}

// Sends the panels out of view; the row leaves along y although it came in along x. A lost attempt
// does not call this, so the panels stay in place for the retry.
void GameFeedGrainActivity::DisableUI() {
    SlideLocalX(gaugePanel.get(), -500.0f, kSlideSeconds);
    SlideLocalY(dispenserRow.get(), 260.0f, kSlideSeconds);
    SlideLocalX(TransformOf(fillBar.get()), 217.0f, kSlideSeconds);
}

// Both coroutines first wait 0.5 s while DisableUI slides the panels out. Then the camera moves in
// as the bar returns, and the stir item is switched on.
void GameFeedGrainActivity::StartStir() {
    StartCoroutine(MoveCamera(), "GameFeedGrainActivity.MoveCamera");
    DisableUI();
    StartCoroutine(StirRoutine(), "GameFeedGrainActivity.Stir");
}

engine::Routine GameFeedGrainActivity::StirRoutine() {
    // The bar is still sliding out during this time; bringing it back sooner would set two slides
    // against each other.
    co_yield engine::WaitForSeconds{kSlideSeconds};
    if (ActivityFillBar* bar = fillBar.get()) {
        bar->InitUis();
        SlideLocalX(bar->transform(), -87.0f, kSlideSeconds);
    }
    if (GameFeedStirItem* stir = stirItem.get()) {
        stir->gameObject()->SetActive(true);
        stir->m_InDrag = false;
        // StirFinish clears this callback, so a later stir needs it set again.
        stir->OnProcessFill = [this] { StirFinish(); };
    }
}

engine::Routine GameFeedGrainActivity::MoveCamera() {
    co_yield engine::WaitForSeconds{kSlideSeconds};
    engine::Camera* camera = mainCamera.get();
    BucketObjectControl* heap = bucket.get();
    // Without a camera or bucket the view stays put, but StirRoutine still runs.
    if (camera == nullptr || heap == nullptr) {
        co_return;
    }
    engine::Transform* t = camera->transform();
    // Must be read before SetParent, or the bucket would be remembered as the parent to return to.
    origionCamraParent = engine::Ref<engine::Transform>(t->parent());
    // Keeping the world pose avoids a jump; the close-up values are then reached as local ones
    // under the bucket.
    t->SetParent(heap->transform(), true);
    studio::MCAction::MoveLocal(t->gameObject(), kStirCameraPosition, kSlideSeconds);
    TurnLocal(t, kStirCameraAngles, kSlideSeconds);
}

// Meeting point of both endings: called by the stir item's callback, or straight from OnRelease
// after a single grain.
void GameFeedGrainActivity::StirFinish() {
    if (GameFeedStirItem* stir = stirItem.get()) {
        stir->OnProcessFill = nullptr;
        stir->gameObject()->SetActive(false);
    }
    StartCoroutine(CameraMoveBack(), "GameFeedGrainActivity.CameraMoveBack");
}

engine::Routine GameFeedGrainActivity::CameraMoveBack() {
    co_yield engine::WaitForSeconds{1.0f};
    if (engine::Camera* camera = mainCamera.get()) {
        engine::Transform* t = camera->transform();
        // After a single grain the camera never left this parent, which Start recorded, so
        // reattaching changes nothing.
        t->SetParent(origionCamraParent.get(), true);
        studio::MCAction::MoveLocal(t->gameObject(), kGameFeedGrainActivityFeedViewPosition, kSlideSeconds);
        TurnLocal(t, kGameFeedGrainActivityFeedViewAngles, kSlideSeconds);
    }
    // Takes out the bar that StirRoutine brought back; after a single grain DisableUI has already
    // sent it to this position.
    SlideLocalX(TransformOf(fillBar.get()), 217.0f, kSlideSeconds);
    if (BucketItemControl* item = bucketItem.get()) {
        SlideLocalY(item->transform()->parent(), 120.0f, kSlideSeconds);
        if (BucketObjectControl* heap = bucket.get()) {
            item->buketObj = engine::Ref<engine::GameObject>(heap->gameObject());
        }
    }
    // Lets the camera finish its move before the cart jumps to its parent's origin and the
    // bucket's texture changes.
    co_yield engine::WaitForSeconds{kSlideSeconds};
    if (engine::Transform* cart = bucketCart.get()) {
        cart->set_localPosition(engine::Vector3::zero());
    }
    if (BucketObjectControl* heap = bucket.get()) {
        heap->SetPieceTexture();
    }
}

void GameFeedGrainActivity::OnUIButtonClick(studio::MirraUINormalButton* button) {
    // Only a lost attempt restarts: a second click while the set-up runs would start it twice.
    if (button == nullptr || button->ButtonKey() != kRetryKey || curStatus != GameStatus::Lose) {
        return;
    }
    curCompletedNum = 0;
    if (ActivityFillBar* bar = fillBar.get()) {
        bar->InitUis();
    }
    // Clears the old attempt's marks and bucket before PrepareStartGame rebuilds the dispenser
    // lists and shows the panels again.
    ResetAttempt();
    StartCoroutine(PrepareStartGame(), "GameFeedGrainActivity.PrepareStartGame");
}

} // namespace game
