// The features the story step driver of the scene base calls (IStoryFeatures.h): the day's missions,
// the mood bar, the dressage introduction, the festivals and the wheels.

#include "game/competition/DressageFTUEIntro.h"
#include "game/core/GameHooks.h"
#include "game/core/IStoryFeatures.h"
#include "game/progress/hud/SatisfactionManager.h"
#include "game/progress/hud/UISatisfactionControl.h"
#include "game/progress/missions/ComMissionPopup.h"
#include "game/progress/missions/UiMissionControl.h"
#include "game/store/wheels/GamePremiumWheelPopup.h"
#include "game/store/wheels/GameSpinWheelPopupControl.h"
#include "game/store/wheels/GameWheelDataControl.h"
#include "game/ui/ComAnimTool.h"
#include "online/liveops/FestivalControl.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Ref.h"
#include "runtime/engine/core/Transform.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace game {

namespace {

// Holds no state: each call finds the control or manager it needs at that moment. When one is
// absent, the call does nothing or returns an empty result, so the story driver can run in scenes
// without that UI.
class GameStoryFeatures final : public IStoryFeatures {
public:
    bool MissionControlPresent() override { return UiMissionControl::instance() != nullptr; }

    base::Subscription SubscribeStoryMissionsFinished(std::function<void()> finished) override {
        UiMissionControl* control = UiMissionControl::instance();
        if (control == nullptr) {
            // An empty subscription means the callback was not registered and will never be
            // called, so a caller that waits on it should ask MissionControlPresent first.
            return {};
        }
        return control->onAllNaFinishedEvent.SubscribeScoped(std::move(finished));
    }

    void InitStoryMissions(int day) override {
        if (UiMissionControl* control = UiMissionControl::instance()) {
            control->InitNaMissions(day);
        }
    }

    void AddDailyMissions(int limitIndex) override {
        if (UiMissionControl* control = UiMissionControl::instance()) {
            control->TryToAddDailyMissions(limitIndex);
        }
    }

    std::function<void(int)> OpenMissionPopup() override {
        UiMissionControl* control = UiMissionControl::instance();
        if (control == nullptr) {
            // The empty function must be tested before use; calling an empty std::function throws.
            return {};
        }
        // The click comes first because the popup it opens is what curMissionPopup is read for on
        // the next line.
        control->ClickMissionBtn();
        // The popup may be closed before the caller picks a tab. The Ref is checked at that time,
        // so a late call does nothing instead of using a destroyed component.
        engine::Ref<ComMissionPopup> popup(control->curMissionPopup());
        return [popup](int tab) {
            if (ComMissionPopup* shown = popup.get()) {
                shown->SelectMissionTab(tab);
            }
        };
    }

    void EnableSatisfaction() override {
        if (SatisfactionManager* manager = SatisfactionManager::Instance()) {
            // The feature is switched on before the change is dispatched, so listeners that read
            // the manager see it enabled. This happens even when no mood bar is on screen.
            manager->set_FunctionEnable(true);
            manager->DispatchChangeSate();
        }
        UISatisfactionControl* bar = UISatisfactionControl::instance();
        if (bar == nullptr) {
            return;
        }
        bar->UpdateContent();
        engine::Transform* parent = bar->transform()->parent();
        if (parent == nullptr || parent->childCount() == 0) {
            return;
        }
        // The animation is looked for on the first child of the bar's parent, so the order of
        // children in the layout matters here.
        if (auto* anim = parent->GetChild(0)->gameObject()->GetComponent<ComAnimTool>()) {
            anim->gameObject()->SetActive(true);
        }
    }

    void ShowDressageIntro() override { DressageFTUEIntro::Create(); }

    void AnnounceFestivalStates() override {
        online::FestivalControl* festivals = GameHooks::FestivalControlInPlay();
        if (festivals == nullptr) {
            return;
        }
        // A listener may change the list: announce the festivals as they were.
        const std::vector<online::FestivalData> all = festivals->AllFestivalDatas;
        for (const online::FestivalData& festival : all) {
            // Every festival is announced, changed or not, with its last and present progress, so
            // listeners can bring themselves up to date.
            festivals->FestivalSateChangeSignal.Dispatch(festival.Name, festival.LastProgress,
                                                         festival.EventProgress);
        }
    }

    std::string SpinWheelTemplateName() override {
        return std::string(GameSpinWheelPopupControl::kTemplateName);
    }

    std::string PremiumWheelTemplateName() override { return GameWheelDataControl::WheelPopupPath(); }

    void StartPremiumWheel(engine::GameObject& shown) override {
        if (auto* popup = shown.GetComponent<GamePremiumWheelPopup>()) {
            popup->PlayAnimator();
        }
    }
};

// Defined above the registrar on purpose of order: objects in one source file are constructed top
// to bottom, so this one exists before the registrar takes a reference to it, and is destroyed
// after it.
GameStoryFeatures kGameStoryFeatures;

} // namespace

// Constructing this row at program start offers the object as the IStoryFeatures provider, so the
// scene base reaches it without including this code.
const base::Provided<IStoryFeatures>::Registrar kGameStoryFeaturesRow{kGameStoryFeatures};

} // namespace game
