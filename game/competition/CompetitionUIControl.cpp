/*
 * Switches the competition screen between its run and award planes and animates the guide, the
 * pose buttons and the shield. ShowUIPlane records the run's state, which Update then reads each
 * frame to decide on the photo button. Fades and slides are tweens bound to their target, and a
 * new one kills the old one first so that two never drive the same value. Missing scene references
 * are skipped.
 */
#include "game/competition/CompetitionUIControl.h"

#include "game/core/analytics/GameDDNATutorialStepData.h"
#include "game/competition/CompetitionData.h"
#include "game/competition/LevelData.h"
#include "game/ui/ComPopupManager.h"
#include "game/ui/GameCountdownControl.h"
#include "game/ui/UiTween.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/render/ParticleSystem.h"
#include "runtime/engine/time/Time.h"
#include "runtime/engine/ui/CanvasGroup.h"
#include "runtime/engine/ui/Text.h"
#include "runtime/tween/Tween.h"
#include "studio/core/localization/GameLocalization.h"
#include "studio/core/modules/MirraRoot.h"

namespace game {

engine::GameObject* CompetitionUIControl::PerfectEffect() const { return _perfectEffect.get(); }
engine::GameObject* CompetitionUIControl::SkipStepButton() const { return _skipStepButton.get(); }
engine::GameObject* CompetitionUIControl::PauseButton() const { return _pauseButton.get(); }
engine::CanvasGroup* CompetitionUIControl::FtueGuide() const { return _FtueGuide.get(); }
engine::GameObject* CompetitionUIControl::ProfilePanel() const { return _profilePanel.get(); }
GameCountdownControl* CompetitionUIControl::Countdown() const { return _countdown.get(); }
engine::Text* CompetitionUIControl::StartTip() const { return _startTip.get(); }

// Three tests must pass: the state is Win, Lose or Awards, the ranking is 1 to 3, and no popup is
// open. Place 4, or a ranking of 0, gives false. Without a popup manager no popup can be open, so
// that case counts as allowed.
bool CompetitionUIControl::PhotoAllowed() const {
    if (_state != GameStatus::Win && _state != GameStatus::Lose && _state != GameStatus::Awards) {
        return false;
    }
    auto data = studio::MirraRoot::TryGetInstance<CompetitionData>();
    if (!data || data->CurLevelRanking < 1 || data->CurLevelRanking > 3) {
        return false;
    }
    ComPopupManager* popups = ComPopupManager::Instance();
    return popups == nullptr || !popups->hasPopup();
}

void CompetitionUIControl::Update() {
    if (engine::GameObject* photo = _photoButton.get()) {
        const bool allowed = PhotoAllowed();
        // Polled because a popup can open or close without a call to this class; SetActive runs
        // only when the answer changes.
        if (photo->activeSelf() != allowed) {
            photo->SetActive(allowed);
        }
    }
}

// The incoming plane fades in while the outgoing one goes off at once, so the two do not overlap.
// The state is stored for the other cases too: Win hides both planes, yet PhotoAllowed can still
// accept it.
void CompetitionUIControl::ShowUIPlane(GameStatus state) {
    _state = state;
    if (state == GameStatus::Play) {
        ControlUI(_awardPlane.get(), false, false);
        ControlUI(_normalPlane.get(), true, true);
    } else if (state == GameStatus::Awards) {
        ControlUI(_awardPlane.get(), true, true);
        ControlUI(_normalPlane.get(), false, false);
    } else {
        HideAllPlane();
    }
}

void CompetitionUIControl::HideAllPlane() {
    ControlUI(_normalPlane.get(), false, false);
    ControlUI(_awardPlane.get(), false, false);
}

void CompetitionUIControl::ControlUI(engine::GameObject* target, bool show, bool fade) {
    if (target == nullptr) {
        return;
    }
    engine::CanvasGroup* group = target->GetComponent<engine::CanvasGroup>();
    if (group != nullptr) {
        // A hide still fading would otherwise reach its end and deactivate a target that has just
        // been shown again.
        tween::Tween::Kill(group);
    }
    if (show) {
        target->SetActive(true);
        if (group != nullptr && fade) {
            group->set_alpha(0.0f);
            UiTween::Fade(group, 1.0f, kFadeTime);
        } else if (group != nullptr) {
            group->set_alpha(1.0f);
        }
        return;
    }
    if (group != nullptr && fade) {
        // The target stays active until its fade is over, or the fade would not be seen. The
        // completion holds a Ref, as the object may be destroyed within those 0.3 seconds.
        engine::Ref<engine::GameObject> ref(target);
        UiTween::Fade(group, 0.0f, kFadeTime).OnComplete([ref] {
            if (ref) {
                ref->SetActive(false);
            }
        });
    } else {
        target->SetActive(false);
    }
}

void CompetitionUIControl::UpdateTip(const LevelData* data) {
    if (data == nullptr) {
        return;
    }
    const std::string name = CompetitionData::GetNameByLanguage(data->LevelIndex);
    if (engine::Text* title = _title.get()) {
        title->set_text(name);
    }
    if (engine::Text* tip = _startTip.get()) {
        tip->set_text(studio::GameLocalization::Format("txt_competition_welcom_tip", name));
    }
}

// Does nothing while the guide is already up, so the tutorial step is reported once per showing
// and a running fade is not restarted.
void CompetitionUIControl::ShowFtueGuide(bool slowDown) {
    if (isGuide) {
        return;
    }
    game::GameDDNATutorialStepData::LunchDDNA(game::GameDDNATutorial::Competition_tutorial_display);
    isGuide = true;
    if (engine::CanvasGroup* guide = _FtueGuide.get()) {
        tween::Tween::Kill(guide);
        guide->gameObject()->SetActive(true);
        guide->set_alpha(0.0f);
        // SetUpdate(true) runs the fade on unscaled time. At the guide's time scale of 0.02, a
        // scaled 0.3-second fade would take 15 seconds.
        UiTween::Fade(guide, 1.0f, kFadeTime).SetEase(tween::Ease::OutQuad).SetUpdate(true);
    }
    if (slowDown) {
        engine::Time::set_timeScale(kGuideSlowTimeScale);
    }
}

// Acts only after ShowFtueGuide, so a stray call neither reports a close nor touches the time
// scale.
void CompetitionUIControl::HideFtureGuide() {
    if (!isGuide) {
        return;
    }
    game::GameDDNATutorialStepData::LunchDDNA(game::GameDDNATutorial::Competition_tutorial_close);
    isGuide = false;
    if (engine::CanvasGroup* guide = _FtueGuide.get()) {
        tween::Tween::Kill(guide);
        guide->set_alpha(1.0f);
        UiTween::Fade(guide, 0.0f, kGuideHideTime).SetEase(tween::Ease::OutQuad).SetUpdate(true);
    }
    // Runs even when the scene has no guide group, since ShowFtueGuide slows time without one as
    // well.
    engine::Time::set_timeScale(1.0f);
}

// Flips the flag first, then slides to match it. ShowDancePlane and HideDancePlane do not update
// the flag themselves, so a direct call leaves PlaneShowing as it was.
void CompetitionUIControl::ControlDancePlane() {
    _planeShowing = !_planeShowing;
    if (_planeShowing) {
        ShowDancePlane();
    } else {
        HideDancePlane();
    }
}

void CompetitionUIControl::ShowDancePlane() {
    if (engine::Transform* plane = _danceButtonPlane.get()) {
        // Killing the running slide lets a quick second tap turn the plane round from where it is.
        tween::Tween::Kill(plane);
        UiTween::MoveLocalX(plane, kDancePlaneShownX, animTime);
    }
    if (engine::Transform* button = _danceButton.get()) {
        tween::Tween::Kill(button);
        UiTween::MoveLocalX(button, kDanceButtonShownX, animTime);
    }
}

void CompetitionUIControl::HideDancePlane() {
    if (engine::Transform* plane = _danceButtonPlane.get()) {
        tween::Tween::Kill(plane);
        UiTween::MoveLocalX(plane, kDancePlaneHiddenX, animTime);
    }
    if (engine::Transform* button = _danceButton.get()) {
        tween::Tween::Kill(button);
        UiTween::MoveLocalX(button, kDanceButtonHiddenX, animTime);
    }
}

// A flash from half opacity down to nothing. The wait equals the one-second fade, so a routine
// that waits for this one goes on when the flash ends; without a shield it still lasts the second.
engine::Routine CompetitionUIControl::ShieldAnim() {
    if (engine::CanvasGroup* shield = _shieldCanvas.get()) {
        tween::Tween::Kill(shield);
        shield->set_alpha(0.5f);
        UiTween::Fade(shield, 0.0f, 1.0f).SetEase(tween::Ease::OutQuad);
    }
    co_yield engine::WaitForSeconds(1.0f);
}

void CompetitionUIControl::ShowAwardEffect() {
    if (engine::ParticleSystem* effect = _awardEffect.get()) {
        effect->Play();
    }
}

void CompetitionUIControl::OnDestroy() {
    // Tweens are looked up by target address, so targets of different types fit in one list as
    // plain pointers. They are killed here so that none goes on writing to an object that is being
    // destroyed with the scene.
    for (const void* target : {static_cast<const void*>(_shieldCanvas.get()), static_cast<const void*>(_FtueGuide.get()),
                               static_cast<const void*>(_danceButtonPlane.get()),
                               static_cast<const void*>(_danceButton.get())}) {
        if (target != nullptr) {
            tween::Tween::Kill(target);
        }
    }
}

} // namespace game

HF_REGISTER_COMPONENT(game::CompetitionUIControl)
