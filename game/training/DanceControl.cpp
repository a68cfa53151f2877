/*
 * Runs the trick-drawing game as one long coroutine with signals around it. Init builds the UI and
 * keeps drawing disabled; Play then starts PlayRoutine, which waits, picks a weighted trick, slows
 * time and hands its shape to the recognizers. Canvas drags reach the drawer and the recognizers,
 * and an answer comes back as the draw success or miss signal, which restores time.
 * isPlayAnimation holds the loop between prompts until something outside clears it. The bar's
 * finish or the fail signal leads to EndGame, which destroys the UI, so another game needs Init
 * before Play.
 */
#include "game/training/DanceControl.h"

#include "framework/data/LooseCommit.h"

#include "framework/kernel/boot/BuildSettings.h"
#include "game/core/GameGlobalData.h"
#include "game/core/GameRecordStateModel.h"
#include "game/core/GameSignals.h"
#include "game/progress/hud/UiCoinControl.h"
#include "game/progress/hud/UiDiamondControl.h"
#include "game/progress/hud/UiEnergyControl.h"
#include "game/training/DrawAnimationEvent.h"
#include "game/training/DrawConfigData.h"
#include "game/training/DrawGesturesTip.h"
#include "game/training/DrawTest.h"
#include "game/training/DrawTip.h"
#include "game/training/TrainingData.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Random.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/input/Input.h"
#include "runtime/engine/resources/Resources.h"
#include "runtime/engine/time/Time.h"
#include "runtime/gestures/DragRecognizer.h"
#include "runtime/gestures/DrawnShapeRecognizer.h"
#include "runtime/gestures/PointCloudRecognizer.h"
#include "studio/core/modules/MirraRoot.h"

#include <fmt/format.h>

HF_REGISTER_COMPONENT(game::DanceControl)

namespace game {

namespace {

constexpr const char* kDanceTag = "[DanceControl] ";
constexpr float kBarSlideSeconds = 0.5f;
constexpr float kGuideDelay = 0.05f;
constexpr float kMissPause = 0.2f;
constexpr float kNextIntervalTime = 5.0f;

// Splits a number into its base-100 digits, lowest first: 305 gives 5 then 3, and a trick of 1 to
// 8 gives just itself. Zero or a negative number gives an empty list, so no shape would be set up.
std::vector<std::int32_t> DancePairs(std::int32_t index) {
    std::vector<std::int32_t> pairs;
    while (index > 0) {
        pairs.push_back(index % 100);
        index /= 100;
    }
    return pairs;
}

} // namespace

DanceControl::DanceControl() = default;

DanceControl::DanceControl(const DanceControl&) = default;

DanceControl::~DanceControl() = default;

void DanceControl::AddListeners() {
    if (!m_TrainingData) {
        m_TrainingData = studio::MirraRoot::TryGetInstance<TrainingData>();
    }
    if (!recordStateModel) {
        recordStateModel = studio::MirraRoot::TryGetInstance<GameRecordStateModel>();
    }
    if (!gameGlobalData) {
        gameGlobalData = studio::MirraRoot::TryGetInstance<GameGlobalData>();
    }
    m_SuccessListener = GameSignals::DrawSuccessSignal().AddListener(
        [this](const engine::Vector3& place, bool completed) { OnDrawSuccess(place, completed); });
    m_MissListener = GameSignals::DrawMissSignal().AddListener([this] { OnMiss(); });
    m_FailListener = TrainingData::TrainingFailSignal().AddListener([this] { Complete(); });
    m_FinishListener = GameSignals::ProcessBarFinish().AddListener([this] { OnSucess(); });
    ConnectRecognizers();
}

void DanceControl::RemoveListeners() {
    GameSignals::DrawSuccessSignal().RemoveListener(m_SuccessListener);
    GameSignals::DrawMissSignal().RemoveListener(m_MissListener);
    TrainingData::TrainingFailSignal().RemoveListener(m_FailListener);
    GameSignals::ProcessBarFinish().RemoveListener(m_FinishListener);
    m_SuccessListener = m_MissListener = m_FailListener = m_FinishListener = 0;
    m_Connections.clear();
}

// The canvas's drags feed the stroke drawer and both recognizers; the drawn-shape result goes to
// the prompt as a signal, the point-cloud result to the drawer, which reports it.
void DanceControl::ConnectRecognizers() {
    // Called from both AddListeners and Init, so the earlier subscriptions go first; otherwise one
    // drag would be handled twice.
    m_Connections.clear();
    // The callbacks hold these refs rather than this, and test them at each call, because a drawer
    // or recognizer may go before its connection does.
    engine::Ref<DrawTest> drawer = drawTest;
    engine::Ref<gestures::DrawnShapeRecognizer> shapes = recognizer;
    engine::Ref<gestures::PointCloudRecognizer> cloud(GetComponent<gestures::PointCloudRecognizer>());
    if (gestures::DrawnShapeRecognizer* r = shapes.get()) {
        m_Connections.push_back(r->OnRecognized.SubscribeScoped(
            [](const gestures::ShapeRecognitionResult& result) { GameSignals::DrawNewGestureSignal().Dispatch(result); }));
    }
    if (gestures::PointCloudRecognizer* c = cloud.get()) {
        m_Connections.push_back(c->OnCustomGesture.SubscribeScoped([drawer](const gestures::PointCloudGesture& g) {
            if (DrawTest* d = drawer.get()) {
                d->OnCustomGesture(g);
            }
        }));
    }
    engine::GameObject* canvas = drawCanvas.get();
    gestures::DragRecognizer* drags = canvas ? canvas->GetComponent<gestures::DragRecognizer>() : nullptr;
    if (drags) {
        m_Connections.push_back(drags->OnDrag.SubscribeScoped([drawer, shapes, cloud](const gestures::DragGesture& g) {
            if (DrawTest* d = drawer.get()) {
                d->OnDragHandler(g);
            }
            if (gestures::DrawnShapeRecognizer* r = shapes.get()) {
                r->OnDragHandler(g);
            }
            if (gestures::PointCloudRecognizer* c = cloud.get()) {
                c->OnDragHandler(g);
            }
        }));
    }
}

// A missing template or DrawTip is logged and Init carries on, so the rest is still set up.
void DanceControl::Init() {
    m_Index = 0;
    // The scene sets the canvas, drawer and recognizer after the view registered its listeners.
    ConnectRecognizers();
    if (auto* templ = engine::Resources::Load<engine::GameObject>(kUIPath)) {
        auto* ui = engine::Object::Instantiate(templ, m_UIParent.get(), false);
        m_UIRoot = engine::Ref<engine::GameObject>(ui);
        if (DrawTip* tip = ui->GetComponentInChildren<DrawTip>(true)) {
            tip->SetGesturesTip(m_GesturesTip.get());
            tip->isFail = false;
            tip->danceControl = engine::Ref<DanceControl>(this);
            m_DrawTip = engine::Ref<DrawTip>(tip);
        } else {
            engine::Debug::LogError(fmt::format("{}\"{}\" has no DrawTip", kDanceTag, kUIPath));
        }
    } else {
        engine::Debug::LogError(fmt::format("{}no UI \"{}\"", kDanceTag, kUIPath));
    }
    m_ConfigData = std::make_unique<DrawConfigData>();
    GameSignals::DrawEnableSignal().Dispatch(false);
}

// Resets the flags of the last run before the coroutine starts, since PlayRoutine reads complete
// and isPlayAnimation, and Clear tests m_HaveCleared. A routine still running is stopped first, so
// that two loops do not run side by side.
void DanceControl::Play() {
    complete = false;
    isPlayAnimation = false;
    m_HaveCleared = false;
    m_Running = true;
    StopPlayRoutine();
    m_PlayRunning = true;
    m_PlayRoutine = StartCoroutine(PlayRoutine(), "DanceControl.PlayRoutine");
}

engine::Routine DanceControl::PlayRoutine() {
    co_yield engine::WaitForSeconds{1.0f};
    co_yield engine::WaitForEndOfFrame{};
    GameSignals::DrawEnableSignal().Dispatch(true);
    if (engine::GameObject* canvas = drawCanvas.get()) {
        canvas->SetActive(true);
    }
    if (engine::GameObject* back = backButton.get()) {
        back->SetActive(false);
    }
    // complete may be set while the routine waits, so it is tested again before a trick is picked.
    // Both ways out clear m_PlayRunning, which keeps StopPlayRoutine from stopping a finished
    // coroutine.
    if (complete) {
        m_PlayRunning = false;
        co_return;
    }
    while (true) {
        if (isPlayAnimation) {
            co_yield nullptr;
            continue;
        }
        co_yield engine::WaitForSeconds{TrainingData::intervalTime()};
        if (complete) {
            break;
        }
        // Set before the prompt opens, so the next pass of the loop waits for it instead of
        // opening another.
        isPlayAnimation = true;
        ++m_Index;
        PlayAnimationEvent();
        intervalTime = kNextIntervalTime;
        if (complete) {
            break;
        }
    }
    m_PlayRunning = false;
}

void DanceControl::StopPlayRoutine() {
    if (m_PlayRunning) {
        m_PlayRunning = false;
        StopCoroutine(m_PlayRoutine);
    }
}

// The one place in this class that writes the time scale, keeping the engine, the shared training
// data and m_TimeChanged in step: 0.08 and 0 mark it changed, 1 clears the mark.
void DanceControl::SetGameTimeScale(float scale) {
    engine::Time::set_timeScale(scale);
    if (m_TrainingData) {
        m_TrainingData->trainingTimeScale = scale;
    }
    m_TimeChanged = scale != 1.0f;
}

// Writes 1 even when nothing was changed. OnDisable, OnDestroy and EndGame on an idle game
// therefore test m_TimeChanged first, so they don't override a scale set elsewhere.
void DanceControl::RestoreTime() {
    SetGameTimeScale(1.0f);
}

// Opens one prompt. The answered flag is cleared before GuideRoutine starts, because that routine
// reads it after its delay to see whether this prompt is still open.
void DanceControl::PlayAnimationEvent() {
    m_PromptAnswered = false;
    SetGameTimeScale(kSlowTimeScale);
    const std::int32_t index = GetEnableGestures();
    engine::Debug::Log(fmt::format("index:{}", index));
    GameSignals::PlayDrawSingal().Dispatch(index);
    StartCoroutine(GuideRoutine(), "DanceControl.GuideRoutine");
    gestures::PointCloudRecognizer* cloud = GetComponent<gestures::PointCloudRecognizer>();
    if (cloud) {
        cloud->ClearTemplates();
    }
    gestures::DrawnShapeRecognizer* shapes = recognizer.get();
    if (shapes) {
        // Puts a fresh empty list in the optional, which needs a value before the push_back below.
        shapes->patterns.emplace();
    }
    DrawConfigData names;
    // Trick 3 loads the template FingerCloud/gestures_bow and the pattern Pattern_bow: trick
    // numbers start at 1, name positions at 0.
    for (std::int32_t g : DancePairs(index)) {
        if (cloud) {
            cloud->AddTemplate("FingerCloud/gestures_" + names.GetGesturesName(g - 1));
        }
        const std::string pattern = GetPatternNames(g);
        if (shapes) {
            shapes->patterns->push_back(pattern);
        }
    }
}

// animationIndex is set even for a number outside 1 to 8, which gets the same pattern as trick 8.
// The fallback names serve calls made before Init has created m_ConfigData.
std::string DanceControl::GetPatternNames(std::int32_t g) {
    animationIndex = g;
    if (g < 1 || g > 8) {
        return "Pattern_double_jump";
    }
    DrawConfigData fallback;
    const DrawConfigData& names = m_ConfigData ? *m_ConfigData : fallback;
    return "Pattern_" + names.GetGesturesName(g - 1);
}

// Walks the running share of the weights. With weights 1, 3 and six zeros the shares are 0.25 and
// then 1, so v = 0.2 gives trick 1 and v = 0.6 gives trick 2. For v above 0 the walk passes over a
// trick of weight 0, as it adds nothing to c.
std::int32_t DanceControl::PickGesture(const std::array<float, 8>& weights, float v) {
    float sum = 0.0f;
    for (float w : weights) {
        sum += w > 0.0f ? w : 0.0f;
    }
    if (sum <= 0.0f) {
        return 1;
    }
    float c = 0.0f;
    for (std::size_t j = 0; j < weights.size(); ++j) {
        c += (weights[j] > 0.0f ? weights[j] : 0.0f) / sum;
        if (v <= c && (j > 0 || v > 0.0f)) {
            return static_cast<std::int32_t>(j) + 1;
        }
    }
    return 1;
}

std::int32_t DanceControl::GetEnableGestures() {
    const std::int32_t index = PickGesture(TrainingData::gesturePercent(), engine::Random::value());
    engine::Debug::Log(fmt::format("targetIndex:{}", index));
    return index;
}

// Shows the hand and stops time, once per saved record: HasKey asks whether the key is present, so
// storing false is enough to skip the guide next time.
engine::Routine DanceControl::GuideRoutine() {
    co_yield engine::WaitForSeconds{kGuideDelay};
    GameRecordStateModel* record = recordStateModel.get();
    // A stroke drawn before the hand came leaves nothing to guide: stopping time then would leave
    // the game frozen with no prompt to draw.
    if (m_PromptAnswered || !record || record->HasKey(kGuideKey)) {
        co_return;
    }
    if (engine::GameObject* hand = handTip.get()) {
        hand->SetActive(true);
    }
    {
        const fw::LooseCommit guide("the dance's guide is done; a tutorial flag");
        record->SetData(kGuideKey, false);
        record->SaveState();
    }
    // Time stands still until a completed drawing or a miss calls RestoreTime; leaving the game
    // also does.
    SetGameTimeScale(0.0f);
}

void DanceControl::HideHandTip() {
    if (engine::GameObject* hand = handTip.get(); hand && hand->activeSelf()) {
        hand->SetActive(false);
    }
}

void DanceControl::OnDrawSuccess(engine::Vector3, bool completed) {
    HideHandTip();
    // An unfinished drawing hides the hand but keeps the prompt open and time as it is.
    if (completed) {
        m_PromptAnswered = true;
        RestoreTime();
    }
}

void DanceControl::OnMiss() {
    m_PromptAnswered = true;
    HideHandTip();
    RestoreTime();
    if (isActiveAndEnabled()) {
        StartCoroutine(MissPause(), "DanceControl.MissPause");
    }
}

engine::Routine DanceControl::MissPause() {
    co_yield engine::WaitForSeconds{kMissPause};
}

// The line, the time scale and the tip are reset on each call; the rest runs once per Play, which
// lowers m_HaveCleared. Time is restored before the object is deactivated, so OnDisable finds
// nothing left to undo.
void DanceControl::Clear() {
    if (DrawTest* drawer = drawTest.get()) {
        drawer->DestroyLine();
    }
    RestoreTime();
    if (DrawGesturesTip* tip = m_GesturesTip.get()) {
        tip->DestoryTipMode();
    }
    if (m_HaveCleared) {
        return;
    }
    m_HaveCleared = true;
    if (DrawAnimationEvent* relay = m_DrawEvent.get()) {
        engine::Object::Destroy(relay);
    }
    gameObject()->SetActive(false);
    if (engine::GameObject* canvas = drawCanvas.get()) {
        canvas->SetActive(false);
    }
    GameSignals::DrawEnableSignal().Dispatch(false);
    if (gestures::DrawnShapeRecognizer* shapes = recognizer.get(); shapes && shapes->patterns) {
        shapes->patterns->clear();
    }
}

// Unlike EndGame, this also clears up a game that was set up by Init but not played.
void DanceControl::StopGame() {
    StopPlayRoutine();
    complete = true;
    m_Running = false;
    Clear();
    if (engine::GameObject* ui = m_UIRoot.get()) {
        engine::Object::Destroy(ui);
    }
}

bool DanceControl::EndGame() {
    // The taming game shares the bar's finish and the training's fail signal: a trick game that is
    // not being played must not switch itself off for them.
    if (!m_Running) {
        if (m_TimeChanged) {
            RestoreTime();
        }
        return false;
    }
    // Lowered before the clean-up, so a second finish or fail signal gets false and does not end
    // the game twice.
    m_Running = false;
    StopPlayRoutine();
    complete = true;
    Clear();
    if (engine::GameObject* ui = m_UIRoot.get()) {
        engine::Object::Destroy(ui);
    }
    engine::Debug::Log("complete");
    return true;
}

void DanceControl::OnSucess() {
    EndGame();
}

// The bars are brought back on a failed run alone, and only if EndGame really ended one; a bar
// with no instance is skipped.
void DanceControl::Complete() {
    if (!EndGame()) {
        return;
    }
    ComUiBarBase* bars[] = {UiCoinControl::instance(), UiEnergyControl::instance(), UiDiamondControl::instance()};
    for (ComUiBarBase* bar : bars) {
        if (bar != nullptr) {
            bar->ShowUiAtTopLayer();
            bar->ShowUiAtPosY(kBarSlideSeconds);
        }
    }
}

void DanceControl::Update() {
    if (fw::BuildSettings::IsDevelopmentBuild() && engine::Input::GetKeyDown(engine::KeyCode::S)) {
        PlayAnimationEvent();
    }
}

// Leaving the scene mid-prompt (pause, home) must not leave the whole game in slow motion or
// stopped.
void DanceControl::OnDisable() {
    fw::GameView::OnDisable();
    if (m_TimeChanged) {
        RestoreTime();
    }
}

void DanceControl::OnDestroy() {
    if (m_TimeChanged) {
        RestoreTime();
    }
    fw::GameView::OnDestroy();
}

} // namespace game
