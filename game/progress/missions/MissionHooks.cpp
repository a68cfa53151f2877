// The game's base drives the story's missions through these hooks (GameHooks.h).

#include "game/core/GameHooks.h"
#include "game/progress/missions/ComMissionPopup.h"
#include "game/progress/missions/UiMissionControl.h"
#include "runtime/engine/core/Ref.h"

#include <functional>
#include <utility>

namespace game {

namespace {

// The control is looked up when the hook is called, not when it is registered, so these registrars
// can be built before any control exists. The hooks below follow the same pattern.
const base::Hook<bool()>::Registrar kMissionHookPresent{GameHooks::MissionControlPresent,
                                                      [] { return UiMissionControl::instance() != nullptr; }};

const base::Hook<base::Subscription(std::function<void()>)>::Registrar kMissionHookFinished{
    GameHooks::SubscribeStoryMissionsFinished, [](std::function<void()> finished) -> base::Subscription {
        // With no control the caller gets an empty subscription, and the callback is dropped
        // rather than kept for a control that appears later.
        UiMissionControl* control = UiMissionControl::instance();
        if (control == nullptr) {
            return {};
        }
        return control->onAllNaFinishedEvent.SubscribeScoped(std::move(finished));
    }};

// Without a control the day is simply ignored; nothing is queued for later.
const base::Hook<void(int)>::Registrar kMissionHookInitStory{GameHooks::InitStoryMissions, [](int day) {
                                                               if (UiMissionControl* control =
                                                                       UiMissionControl::instance()) {
                                                                   control->InitNaMissions(day);
                                                               }
                                                           }};

// Like the story hook, this does nothing when there is no control, and the caller isn't told.
const base::Hook<void(int)>::Registrar kMissionHookDaily{GameHooks::AddDailyMissions, [](int limitIndex) {
                                                           if (UiMissionControl* control =
                                                                   UiMissionControl::instance()) {
                                                               control->TryToAddDailyMissions(limitIndex);
                                                           }
                                                       }};

// Works in two stages: the call itself opens the popup, and the returned function picks a tab
// whenever the caller runs it. Without a control the returned function is empty, and calling an
// empty std::function throws, so the caller must test it first.
const base::Hook<std::function<void(int)>()>::Registrar kMissionHookOpenPopup{
    GameHooks::OpenMissionPopup, []() -> std::function<void(int)> {
        UiMissionControl* control = UiMissionControl::instance();
        if (control == nullptr) {
            return {};
        }
        // The click comes before curMissionPopup is read, so the reference is taken from the state
        // the click leaves behind.
        control->ClickMissionBtn();
        engine::Ref<ComMissionPopup> popup(control->curMissionPopup());
        // The popup is held through a Ref because it may be closed before the caller picks a tab;
        // the call then has no effect.
        return [popup](int tab) {
            if (ComMissionPopup* shown = popup.get()) {
                shown->SelectMissionTab(tab);
            }
        };
    }};

} // namespace

} // namespace game
