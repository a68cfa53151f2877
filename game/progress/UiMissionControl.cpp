/*
 * Publishes one mission control per engine world and opens the mission popup on a click. The calls
 * for new missions only leave a trace in the control: a day is appended, repeats included, and a
 * daily request is counted whatever its flag.
 */
#include "game/progress/UiMissionControl.h"

#include "game/progress/ComMissionPopup.h"
#include "game/ui/ComPopupManager.h"
#include "runtime/engine/core/ComponentType.h"
#include "studio/core/singleton/SingletonWorld.h"

namespace game {

namespace {
struct MissionControlInstance {
    engine::Ref<UiMissionControl> control;
};
engine::Ref<UiMissionControl>& Slot() {
    return studio::detail::World<MissionControlInstance>().control;
}
} // namespace

UiMissionControl* UiMissionControl::instance() {
    UiMissionControl* control = Slot().get();
    return control != nullptr && !control->IsDestroyPending() ? control : nullptr;
}

// A later control stays alive but unpublished; it does not take over by itself when the first one
// goes, because the slot is claimed only here.
void UiMissionControl::Awake() {
    if (instance() == nullptr) {
        Slot() = engine::Ref<UiMissionControl>(this);
    }
}

void UiMissionControl::OnDestroy() {
    if (Slot().get() == this) {
        Slot() = {};
    }
}

void UiMissionControl::InitNaMissions(int day) {
    m_InitedNaDays.push_back(day);
}

void UiMissionControl::TryToAddDailyMissions(bool) {
    ++m_DailyMissionRequests;
}

void UiMissionControl::ClickMissionBtn() {
    m_CurMissionPopup = engine::Ref<ComMissionPopup>(ComPopupManager::ShowPopupOf<ComMissionPopup>(
        ComMissionPopup::kTemplatePath, PrePopHideType::HideAll, "UiMissionControl->ClickMissionBtn"));
}

// Answers null once the popup is being destroyed, so callers must not keep the pointer.
ComMissionPopup* UiMissionControl::curMissionPopup() const {
    ComMissionPopup* popup = m_CurMissionPopup.get();
    return popup != nullptr && !popup->IsDestroyPending() ? popup : nullptr;
}

} // namespace game

HF_REGISTER_COMPONENT(game::UiMissionControl)
