#pragma once
// DanceControl: the trick-drawing game of the horse training scene. It repeatedly draws a trick by
// the training's weights, slows time to 0.08, shows the trick's shape (DrawTip) and lets the player
// draw it (DrawTest); a good drawing makes the training horse perform the trick (it listens to
// GameSignals::DrawSuccessSignal and clears isPlayAnimation), misses cost hearts. A full progress
// bar ends it as a win, the training's fail signal as a loss. Every way out of a prompt and of the
// game, the object's own end included, puts the time scale back to 1. Init and Play are the entry
// points; a scene view owned by the engine.

#include "framework/kernel/injection/GameView.h"
#include "runtime/base/Event.h"
#include "runtime/base/FreshOnCopy.h"
#include "runtime/engine/core/Ref.h"
#include "runtime/engine/math/Vector3.h"
#include "runtime/engine/routines/Routine.h"
#include "runtime/inject/Signal.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class Transform;
} // namespace engine

namespace gestures {
class DrawnShapeRecognizer;
class PointCloudRecognizer;
} // namespace gestures

namespace game {

class DrawAnimationEvent;
class DrawConfigData;
class DrawGesturesTip;
class DrawTest;
class DrawTip;
class GameGlobalData;
class GameRecordStateModel;
class TrainingData;

// What the DanceControl holds once it runs; a clone of its template starts without it.
struct DanceControlRun {
    std::shared_ptr<TrainingData> m_TrainingData;
    std::shared_ptr<GameRecordStateModel> recordStateModel;
    std::shared_ptr<GameGlobalData> gameGlobalData;
    engine::Ref<engine::GameObject> m_UIRoot;
    std::unique_ptr<DrawConfigData> m_ConfigData;
    engine::Ref<DrawTip> m_DrawTip;
    std::int32_t m_Index = 0;
    // 1 to 8: the trick of the current prompt; the training horse plays its animation.
    std::int32_t animationIndex = 0;
    bool complete = false;
    float intervalTime = 2.0f;
    // A prompt or the horse's trick animation is in progress; the training horse clears it.
    bool isPlayAnimation = false;
    bool m_HaveCleared = false;
};

struct DanceControlHeld {
    engine::Coroutine m_PlayRoutine;
    bool m_PlayRunning = false;
    // Play was called and the game has not ended since.
    bool m_Running = false;
    // This game set the time scale and has not put it back yet.
    bool m_TimeChanged = false;
    // The prompt in play was answered (drawn or missed): its pending guide no longer stops time.
    bool m_PromptAnswered = false;
    inject::ListenerId m_SuccessListener = 0;
    inject::ListenerId m_MissListener = 0;
    inject::ListenerId m_FailListener = 0;
    inject::ListenerId m_FinishListener = 0;
    std::vector<base::Subscription> m_Connections;
};

class DanceControl : public fw::GameView,
                     public base::FreshOnCopyFields<DanceControlRun>,
                     private base::FreshOnCopyFields<DanceControlHeld> {
    HF_COMPONENT(DanceControl, "game::DanceControl")
    HF_INJECTABLE(DanceControl, fw::GameView);

public:
    static constexpr float kSlowTimeScale = 0.08f;
    static constexpr const char* kUIPath = "UI_Dance";
    static constexpr const char* kGuideKey = "IsGuide";

    DanceControl();
    DanceControl(const DanceControl& other);
    ~DanceControl() override;

    engine::Ref<engine::Transform> m_UIParent;
    engine::Ref<DrawGesturesTip> m_GesturesTip;
    engine::Ref<DrawAnimationEvent> m_DrawEvent;
    engine::Ref<engine::GameObject> drawCanvas;
    engine::Ref<gestures::DrawnShapeRecognizer> recognizer;
    engine::Ref<engine::GameObject> backButton;
    engine::Ref<DrawTest> drawTest;
    engine::Ref<engine::GameObject> handTip;

    void Init();
    void Play();
    void StopGame();
    // The weighted draw of a trick: 1 to 8.
    std::int32_t GetEnableGestures();
    // The draw for a given uniform value v in [0, 1]: the first trick whose running share of the
    // weights reaches v (never the first at v = 0); trick 1 when all weights are 0 or none is
    // reached. Negative weights count as 0.
    static std::int32_t PickGesture(const std::array<float, 8>& weights, float v);
    // Sets animationIndex to g; the drawn-shape pattern of the trick.
    std::string GetPatternNames(std::int32_t g);
    void PlayAnimationEvent();
    void Clear();
    void OnDrawSuccess(engine::Vector3 place, bool completed);
    void OnMiss();
    // The progress bar is full.
    void OnSucess();
    // The run failed.
    void Complete();
    void InitRole() {}

    void Update() override;
    void OnDisable() override;

protected:
    void AddListeners() override;
    void RemoveListeners() override;
    void OnDestroy() override;

private:
    engine::Routine PlayRoutine();
    engine::Routine GuideRoutine();
    engine::Routine MissPause();
    void SetGameTimeScale(float scale);
    // Back to normal time, when this game had changed it.
    void RestoreTime();
    void HideHandTip();
    void StopPlayRoutine();
    // The end of a played game (bar full or run failed); false when no game was playing.
    bool EndGame();
    void ConnectRecognizers();
};

} // namespace game
