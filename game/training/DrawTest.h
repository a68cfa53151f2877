#pragma once
// DrawTest: the stroke the player draws while a trick prompt is open. Drags of one finger become
// world points in front of the drawing camera; points closer than minDistance to the last kept one
// only move the finger particle; each kept point rebuilds the Bézier-smoothed line. The line stays
// 0.3 s of real time after the stroke ends or a miss cuts it, then goes. Shape recognition watches the
// same drags elsewhere. A scene view owned by the engine; the training scene sets its templates and
// camera.

#include "framework/kernel/injection/GameView.h"
#include "runtime/base/FreshOnCopy.h"
#include "runtime/engine/core/Ref.h"
#include "runtime/engine/math/Vector2.h"
#include "runtime/engine/math/Vector3.h"
#include "runtime/engine/routines/Routine.h"
#include "runtime/inject/Signal.h"

#include <memory>
#include <vector>

namespace engine {
class Camera;
class GameObject;
class LineRenderer;
} // namespace engine

namespace gestures {
struct DragGesture;
struct PointCloudGesture;
} // namespace gestures

namespace game {

class TrainingData;

// What a DrawTest holds once it runs; a clone of its template starts without it.
struct DrawTestRun {
    engine::Ref<engine::LineRenderer> m_LineRender;
    engine::Ref<engine::GameObject> m_Effect;
    std::vector<engine::Vector3> m_PositionList;
    bool m_InDraw = false;
    bool m_InTimeDraw = false;
    bool m_DrawEnable = true;
    bool m_InMiss = false;
    // The run state's pause flag; none outside a training scene (never paused).
    std::shared_ptr<TrainingData> m_TrainingData;
};

struct DrawTestHeld {
    engine::Coroutine m_Close;
    bool m_Closing = false;
    inject::ListenerId m_EnableListener = 0;
    inject::ListenerId m_MissListener = 0;
};

class DrawTest : public fw::GameView,
                 public base::FreshOnCopyFields<DrawTestRun>,
                 private base::FreshOnCopyFields<DrawTestHeld> {
    HF_COMPONENT(DrawTest, "game::DrawTest")
    HF_INJECTABLE(DrawTest, fw::GameView);

public:
    static constexpr float kCloseDelaySeconds = 0.3f;
    static constexpr float kMinDragMove = 0.01f;
    static constexpr float kSmoothScale = 0.3f;

    DrawTest() = default;
    DrawTest(const DrawTest&) = default;

    engine::Ref<engine::GameObject> lineTemplate;
    engine::Ref<engine::GameObject> particleTemplate;
    engine::Ref<engine::Camera> m_Camera;
    float m_CameraDistance = 10.0f;
    float minDistance = 5.0f;

    void OnDragHandler(const gestures::DragGesture& gesture);
    void OnDragStart(engine::Vector2 position);
    void OnDrag(engine::Vector2 position, engine::Vector2 deltaMove);
    void OnDragEnd(engine::Vector2 position);
    void OnStart();
    void OnEnd();
    void DelayClose();
    void DestroyLine();
    void OnMissClearLine();
    void SetDrawEnable(bool enable);
    // The point-cloud recogniser's result for the stroke: reported once per stroke drawn while
    // drawing was allowed, as GameSignals::DrawGestureSignal, unless the run is paused.
    void OnCustomGesture(const gestures::PointCloudGesture& gesture);
    // The screen position of the line's middle; the screen centre without a line.
    engine::Vector3 GetTipPos() const;
    void AddPostion(engine::Vector2 position);

protected:
    void AddListeners() override;
    void RemoveListeners() override;

private:
    engine::Routine CloseLater();
    void CancelClose();
    bool Paused() const;
};

} // namespace game
