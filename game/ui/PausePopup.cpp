/*
 * Freezes game time and sounds while the popup is up and gives each back once. ShowPopup saves the
 * time scale and sets two flags; ClosePopup and OnDestroy both go through Resume, which clears
 * them, so a close followed by destruction restores nothing twice. The button handlers release the
 * sounds themselves before closing, and Resume then skips that half. The open popup, the home
 * target and the events sit in per-world state that the static methods share.
 */
#include "game/ui/PausePopup.h"

#include "game/ui/ComPopupManager.h"
#include "game/ui/PopupTemplates.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/Templates.h"
#include "runtime/engine/time/Time.h"
#include "studio/core/MirraMainController.h"
#include "studio/core/audio/MirraAudio.h"
#include "studio/core/singleton/SingletonWorld.h"

namespace game {

namespace {

struct PauseState {
    studio::MirraSceneID homeTarget = studio::MirraSceneID::Map;
    base::Event<> onHome;
    base::Event<> onOpen;
    base::Event<> onClose;
    engine::Ref<PausePopup> open;
};

PauseState& PausePopupState() {
    return studio::detail::World<PauseState>();
}

} // namespace

PausePopup* PausePopup::CreatePapupPopup() {
    // A popup that is closed but not yet destroyed does not block a new one.
    if (PausePopup* open = PausePopupState().open.get(); open != nullptr && !open->isClosed()) {
        return nullptr;
    }
    // Drops a target chosen for an earlier popup, so ChangeChangeSceneID has to be called after
    // this method, not before it.
    PausePopupState().homeTarget = studio::MirraSceneID::Map;
    auto* popup = ComPopupManager::ShowPopupOf<PausePopup>(kTemplatePath, PrePopHideType::NotHide,
                                                           "PausePopup->CreatePapupPopup");
    if (popup != nullptr) {
        PausePopupState().open = engine::Ref<PausePopup>(popup);
    }
    return popup;
}

void PausePopup::ChangeChangeSceneID(studio::MirraSceneID sceneId) {
    PausePopupState().homeTarget = sceneId;
}

studio::MirraSceneID PausePopup::HomeSceneID() {
    return PausePopupState().homeTarget;
}

base::Event<>& PausePopup::OnHomeButtonEvent() {
    return PausePopupState().onHome;
}

base::Event<>& PausePopup::OnPopupOpen() {
    return PausePopupState().onOpen;
}

base::Event<>& PausePopup::OnPopupClose() {
    return PausePopupState().onClose;
}

void PausePopup::ShowPopup() {
    // A popup shown by another route registers itself here, unless the slot still refers to a
    // living one.
    if (!PausePopupState().open) {
        PausePopupState().open = engine::Ref<PausePopup>(this);
    }
    // Must be read before the scale is set to zero: a game running at 0.5 comes back at 0.5.
    _restoreTimeScale = engine::Time::timeScale();
    _paused = true;
    _soundsPaused = true;
    engine::Time::set_timeScale(0.0f);
    studio::MirraAudio::PauseAll(true);
    ComPopupBase::ShowPopup();
    OnPopupOpen().Invoke();
}

void PausePopup::ClickChildBtn(const std::string& buttonName) {
    if (buttonName == "ResumeBtn") {
        ResumeBtnClick();
    } else if (buttonName == "HomeBtn") {
        HomeBtnClick();
    }
}

void PausePopup::ResumeBtnClick() {
    if (_soundsPaused) {
        // Clearing the flag here keeps Resume from releasing the sounds a second time; the time
        // scale is left to Resume.
        _soundsPaused = false;
        studio::MirraAudio::PauseAll(false);
    }
    CloseBtnClick();
}

void PausePopup::HomeBtnClick() {
    // A further press after closing would raise the event and enter the scene again.
    if (isClosed()) {
        return;
    }
    // Whatever the scale was when the game paused, the home scene starts at normal speed.
    _restoreTimeScale = 1.0f;
    engine::Time::set_timeScale(1.0f);
    if (_soundsPaused) {
        _soundsPaused = false;
        studio::MirraAudio::PauseAll(false);
    }
    OnHomeButtonEvent().Invoke();
    // Read after the event, so a listener can still change the target, and copied before the popup
    // closes.
    const studio::MirraSceneID target = PausePopupState().homeTarget;
    CloseWithoutAnimation();
    studio::MirraMainController::EnterScene(target);
}

void PausePopup::Resume() {
    if (_soundsPaused) {
        _soundsPaused = false;
        studio::MirraAudio::PauseAll(false);
    }
    // The second of two calls, such as ClosePopup and then OnDestroy, stops here, so OnPopupClose
    // is raised once per pause.
    if (!_paused) {
        return;
    }
    _paused = false;
    engine::Time::set_timeScale(_restoreTimeScale);
    OnPopupClose().Invoke();
}

void PausePopup::ClosePopup() {
    Resume();
    ComPopupBase::ClosePopup();
}

void PausePopup::OnDestroy() {
    // Gone with its scene or by any other path: the game must not stay frozen.
    Resume();
    // A newer popup may already hold the slot, since a closed one does not block it; only this
    // popup's own entry is cleared.
    if (PausePopupState().open.get() == this) {
        PausePopupState().open = {};
    }
    ComPopupBase::OnDestroy();
}

} // namespace game

HF_REGISTER_COMPONENT(game::PausePopup)

HF_TEMPLATE(game::PausePopup::kTemplatePath, [] {
    auto* root = engine::GameObject::Create("PausePopup");
    auto* popup = root->AddComponent<game::PausePopup>();
    game::PopupTemplates::AddFrame(*popup, "txt_pause_title");
    game::PopupTemplates::AddButton(*popup, "ResumeBtn", "txt_pause_resume");
    game::PopupTemplates::AddButton(*popup, "HomeBtn", "txt_pause_home");
    return root;
})
