#include "game/training/DanceControl.h"

#include "game/training/DrawConfigData.h"
#include "runtime/engine/core/ComponentType.h"

HF_REGISTER_COMPONENT(game::DanceControl)

namespace game {

DanceControl::DanceControl() = default;

DanceControl::DanceControl(const DanceControl& other)
    : fw::GameView(other), m_UIParent(other.m_UIParent), m_GesturesTip(other.m_GesturesTip),
      m_DrawEvent(other.m_DrawEvent), drawCanvas(other.drawCanvas), recognizer(other.recognizer),
      backButton(other.backButton), drawTest(other.drawTest), handTip(other.handTip) {}

DanceControl::~DanceControl() = default;

void DanceControl::Init() {}
void DanceControl::Play() {}
void DanceControl::StopGame() {}
std::int32_t DanceControl::GetEnableGestures() { return 1; }
std::string DanceControl::GetPatternNames(std::int32_t g) {
    animationIndex = g;
    return {};
}
void DanceControl::PlayAnimationEvent() {}
void DanceControl::Clear() {}
void DanceControl::OnDrawSuccess(engine::Vector3, bool) {}
void DanceControl::OnMiss() {}
void DanceControl::OnSucess() {}
void DanceControl::Complete() {}
void DanceControl::Update() {}
void DanceControl::AddListeners() { fw::GameView::AddListeners(); }
void DanceControl::RemoveListeners() { fw::GameView::RemoveListeners(); }
void DanceControl::OnDestroy() { fw::GameView::OnDestroy(); }

} // namespace game
