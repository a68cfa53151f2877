#pragma once
// DrawTip: one trick prompt of the drawing game. It shows the shapes to draw (through the shape
// display), runs the prompt's time limit, grades each finished stroke by the drawn-shape recogniser's
// score (Wrong, OK, Good, Perfect), takes a heart for every miss, adds the prompt's points to the
// training progress bar and fails the game after three misses or when the moves run out. A view
// inside the drawing game's UI, owned by the engine; the trick game creates and destroys it.

#include "framework/kernel/injection/GameView.h"
#include "game/training/GLDGestureJudgeType.h"
#include "runtime/base/FreshOnCopy.h"
#include "runtime/engine/core/Ref.h"
#include "runtime/engine/math/Vector3.h"
#include "runtime/engine/routines/Routine.h"
#include "runtime/inject/Signal.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {
class Camera;
class Image;
class Transform;
} // namespace engine

namespace gestures {
struct ShapeRecognitionResult;
}

namespace game {

class DanceControl;
class DrawConfigData;
class DrawGesturesTip;
class DrawTest;
class GameRecordStateModel;
class TrainingData;

// What a DrawTip holds once it runs; a clone of its template starts without it (with a new
// configuration of its own).
struct DrawTipRun {
    DrawTipRun();
    DrawTipRun(DrawTipRun&&) noexcept;
    ~DrawTipRun();

    // The hearts of a prompt game.
    static constexpr int kHearts = 3;

    std::shared_ptr<GameRecordStateModel> recordStateModel;
    std::shared_ptr<TrainingData> m_TrainingData;
    // The open shapes of the prompt in the order they were shown: key → result place, key → index.
    std::vector<std::pair<std::string, engine::Ref<engine::Transform>>> m_GestureNameDict;
    std::vector<std::pair<std::string, std::int32_t>> m_GestureIndexDict;
    engine::Ref<DrawTest> m_DrawTest;
    std::unique_ptr<DrawConfigData> m_DrawConfigData;
    bool m_InPlay = false;
    bool isTwoTip = false;
    float startTime = 0.0f;
    std::int32_t countIndex = 0;
    float allScore = 0.0f;
    std::int32_t allcount = 0;
    std::int32_t remainingCount = 0;
    std::int32_t heartCount = kHearts;
    bool isFail = false;
};

struct DrawTipHeld {
    // The shape key shown in each result slot (empty when none).
    std::array<std::string, 2> m_SlotKeys;
    inject::ListenerId m_PlayListener = 0;
    inject::ListenerId m_GestureListener = 0;
};

class DrawTip : public fw::GameView,
                public base::FreshOnCopyFields<DrawTipRun>,
                private base::FreshOnCopyFields<DrawTipHeld> {
    HF_COMPONENT(DrawTip, "game::DrawTip")
    HF_INJECTABLE(DrawTip, fw::GameView);

public:
    static constexpr const char* kFailPopup = "TrainingPopupFail";
    static constexpr const char* kSuccessEffect = "draw_effect";
    // The prompt runs in slow motion at this time scale; its limit is counted in scaled time.
    static constexpr float kPromptTimeScale = 0.08f;
    static constexpr float kFailCheckDelay = 1.5f;

    DrawTip() = default;
    DrawTip(const DrawTip&) = default;

    engine::Ref<engine::Camera> m_UICamera;
    // Screen places of the first and second shape's result.
    std::vector<engine::Ref<engine::Transform>> m_ShowIconArray;
    engine::Ref<DrawGesturesTip> m_GesturesTip;
    engine::Ref<engine::Image> m_ResultPerfect;
    engine::Ref<engine::Image> m_ResultGood;
    engine::Ref<engine::Image> m_ResultOK;
    engine::Ref<engine::Image> m_ResultWrong;
    engine::Ref<engine::Image> m_ResultLate;
    // A heart is alive while its image is fully opaque.
    std::vector<engine::Ref<engine::Image>> hearts;
    engine::Ref<DanceControl> danceControl;

    bool InPlay() const { return m_InPlay; }

    void Start() override;
    void Update() override;

    void SetGesturesTip(DrawGesturesTip* tip);
    void PlayGesture(std::int32_t gestureIndex);
    // Shows the shapes of a gesture index whose decimal pairs are 1-based tricks, lowest pair first.
    void ShowGestureTip(std::int32_t gestureIndex);
    // Grades a finished stroke; ignored outside a prompt.
    void OnCustomGesture(const gestures::ShapeRecognitionResult& result);
    static GLDGestureJudgeType GetJudgeType(float score, std::int32_t index = 0);
    engine::Image* GetResultImage(GLDGestureJudgeType type) const;
    static float GetAddValue(std::int32_t gestureIndex);

    void PlayMiss(engine::Image* image, engine::Vector3 place);
    void LoseHeart();
    // Once per game: the fail popup and the training's fail signal.
    void Fail();
    void CheckFail();
    // The copy of a result image that pops up at a place, rises and fades.
    void ShowResult(engine::Image* image, engine::Vector3 place);

protected:
    void AddListeners() override;
    void RemoveListeners() override;

private:
    engine::Routine BeginPlay();
    engine::Routine FailCheckLater();
    engine::Routine ResultEffect(engine::Ref<engine::Image> copy, engine::Vector3 place);
    void TimeOut();
    void CloseShape(const std::string& key);
    bool IsOpen(const std::string& key) const;
    engine::Vector3 StrokePlace() const;
    engine::Vector3 SlotPlace(std::size_t slot) const;
};

} // namespace game
