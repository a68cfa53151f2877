/*
 * Turns drag events into a smoothed line with a particle at the finger, and passes on the
 * recogniser's result for that stroke. A started drag wipes what the last stroke left, later drag
 * events feed points through AddPostion, which creates the line and particle on demand, and the
 * end of the drag starts a delayed removal. OnCustomGesture forwards a result while m_InTimeDraw
 * is set, a flag raised when the line is created and dropped after one report. A miss signal
 * freezes the stroke through m_InMiss until the next drag starts, and removes it on the same timer
 * as a normal end.
 */
#include "game/training/DrawTest.h"

#include "game/core/GameSignals.h"
#include "game/training/BezierPath.h"
#include "game/training/TrainingData.h"
#include "runtime/engine/app/Screen.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/render/Camera.h"
#include "runtime/engine/render/LineRenderer.h"
#include "runtime/gestures/DragRecognizer.h"
#include "runtime/gestures/PointCloudRecognizer.h"
#include "studio/core/modules/MirraRoot.h"

#include <algorithm>

HF_REGISTER_COMPONENT(game::DrawTest)

namespace game {

void DrawTest::AddListeners() {
    if (!m_TrainingData) {
        m_TrainingData = studio::MirraRoot::TryGetInstance<TrainingData>();
    }
    m_EnableListener = GameSignals::DrawEnableSignal().AddListener([this](bool enable) { SetDrawEnable(enable); });
    m_MissListener = GameSignals::DrawMissSignal().AddListener([this] { OnMissClearLine(); });
}

void DrawTest::RemoveListeners() {
    GameSignals::DrawEnableSignal().RemoveListener(m_EnableListener);
    GameSignals::DrawMissSignal().RemoveListener(m_MissListener);
    m_EnableListener = 0;
    m_MissListener = 0;
}

// AddPostion raises m_InTimeDraw when it creates a stroke's line with drawing enabled. Lowering it
// after the dispatch drops a second result for the same stroke.
void DrawTest::OnCustomGesture(const gestures::PointCloudGesture& gesture) {
    if (Paused() || !m_InTimeDraw || !isActiveAndEnabled()) {
        return;
    }
    GameSignals::DrawGestureSignal().Dispatch(gesture);
    m_InTimeDraw = false;
}

bool DrawTest::Paused() const {
    return m_TrainingData && m_TrainingData->isGamePause;
}

void DrawTest::OnDragHandler(const gestures::DragGesture& gesture) {
    if (Paused() || !m_DrawEnable) {
        return;
    }
    switch (gesture.Phase) {
    case gestures::GesturePhase::Started: OnDragStart(gesture.Position); break;
    case gestures::GesturePhase::Updated: OnDrag(gesture.Position, gesture.DeltaMove); break;
    case gestures::GesturePhase::Ended: OnDragEnd(gesture.Position); break;
    }
}

void DrawTest::OnStart() {
    m_InTimeDraw = false;
    m_InMiss = false;
    m_PositionList.clear();
    // A close timer left from the previous stroke would otherwise run out during the new one and
    // destroy its line.
    CancelClose();
    DestroyLine();
}

void DrawTest::OnDragStart(engine::Vector2 position) {
    OnStart();
    AddPostion(position);
}

void DrawTest::OnDrag(engine::Vector2 position, engine::Vector2 deltaMove) {
    // Without a line the move is ignored, so a finger still held down after a miss has removed its
    // line does not begin another; that takes a new Started event.
    if (m_InMiss || !m_LineRender) {
        return;
    }
    if (deltaMove.magnitude() < kMinDragMove) {
        return;
    }
    AddPostion(position);
}

void DrawTest::OnDragEnd(engine::Vector2 position) {
    if (!m_LineRender) {
        return;
    }
    // A stroke cut by a miss takes no more points.
    if (!m_InMiss) {
        AddPostion(position);
    }
    // The line renderer has its own points, so the stroke stays visible and GetTipPos can still
    // find its middle while the close timer runs.
    m_PositionList.clear();
    DelayClose();
}

void DrawTest::OnEnd() {
    if (!m_LineRender) {
        return;
    }
    m_PositionList.clear();
    DelayClose();
}

void DrawTest::DelayClose() {
    m_InDraw = false;
    // Restarts the wait: a miss at 0 s followed by a drag end at 0.2 s removes the line at 0.5 s.
    // The old routine must be stopped before m_Close is overwritten, or its handle would be lost.
    CancelClose();
    m_Closing = true;
    m_Close = StartCoroutine(CloseLater(), "DrawTest.CloseLater");
}

void DrawTest::CancelClose() {
    if (m_Closing) {
        m_Closing = false;
        StopCoroutine(m_Close);
    }
}

engine::Routine DrawTest::CloseLater() {
    // Real time: the trick prompt slows the game down.
    co_yield engine::WaitForSecondsRealtime{kCloseDelaySeconds};
    // Lowered first, so that a later CancelClose does not try to stop this finished routine.
    m_Closing = false;
    DestroyLine();
}

void DrawTest::DestroyLine() {
    if (engine::LineRenderer* line = m_LineRender.get()) {
        engine::Object::Destroy(line->gameObject());
    }
    if (engine::GameObject* effect = m_Effect.get()) {
        engine::Object::Destroy(effect);
    }
    // Empty references make the next AddPostion build a new line and particle.
    m_LineRender = {};
    m_Effect = {};
}

void DrawTest::OnMissClearLine() {
    m_InMiss = true;
    DelayClose();
}

void DrawTest::SetDrawEnable(bool enable) {
    m_DrawEnable = enable;
}

engine::Vector3 DrawTest::GetTipPos() const {
    const engine::LineRenderer* line = m_LineRender.get();
    if (line == nullptr || line->positionCount() == 0) {
        return engine::Vector3(static_cast<float>(engine::Screen::width()) / 2.0f,
                               static_cast<float>(engine::Screen::height()) / 2.0f, 0.0f);
    }
    // Finds the middle of the bounding box, not the average of the points: x values 2, 3 and 10
    // give 6, so a dense cluster of points does not pull the result towards itself.
    engine::Vector3 low = line->GetPosition(0);
    engine::Vector3 high = low;
    for (int i = 1; i < line->positionCount(); ++i) {
        const engine::Vector3 p = line->GetPosition(i);
        low = engine::Vector3(std::min(low.x, p.x), std::min(low.y, p.y), std::min(low.z, p.z));
        high = engine::Vector3(std::max(high.x, p.x), std::max(high.y, p.y), std::max(high.z, p.z));
    }
    const engine::Vector3 centre = (low + high) * 0.5f;
    const engine::Camera* camera = m_Camera.get();
    return camera != nullptr ? camera->WorldToScreenPoint(centre) : centre;
}

void DrawTest::AddPostion(engine::Vector2 position) {
    const engine::Vector3 screen(position.x, position.y, m_CameraDistance);
    const engine::Camera* camera = m_Camera.get();
    const engine::Vector3 p = camera != nullptr ? camera->ScreenToWorldPoint(screen) : screen;
    if (!m_Effect) {
        engine::GameObject* effect = particleTemplate
                                         ? engine::Object::Instantiate(particleTemplate.get(), transform())
                                         : engine::GameObject::Create("DrawEffect", transform());
        effect->SetActive(true);
        m_Effect = engine::Ref<engine::GameObject>(effect);
    }
    m_Effect->transform()->set_position(p);
    // Distance is measured from the last kept point, not the last seen one, so slow movement adds
    // up. With minDistance 5 and steps of 3 along a straight line, the first step is skipped and
    // the second, now 6 away, is kept.
    if (!m_PositionList.empty() && engine::Vector3::Distance(p, m_PositionList.back()) < minDistance) {
        return;
    }
    m_PositionList.push_back(p);
    BezierPath path;
    path.Interpolate(m_PositionList, kSmoothScale);
    const std::vector<engine::Vector3> drawingPoints = path.GetDrawingPoints2();
    if (!m_LineRender) {
        engine::GameObject* lineObject = lineTemplate
                                             ? engine::Object::Instantiate(lineTemplate.get(), transform())
                                             : engine::GameObject::Create("DrawLine", transform());
        lineObject->SetActive(true);
        auto* line = lineObject->GetComponent<engine::LineRenderer>();
        if (line == nullptr) {
            line = lineObject->AddComponent<engine::LineRenderer>();
        }
        m_LineRender = engine::Ref<engine::LineRenderer>(line);
        m_InDraw = true;
        if (m_DrawEnable) {
            m_InTimeDraw = true;
        }
    }
    m_LineRender->set_positionCount(static_cast<int>(drawingPoints.size()));
    m_LineRender->SetPositions(drawingPoints);
}

} // namespace game
