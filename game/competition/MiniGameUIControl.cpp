/*
 * Moves and shows the parts of the duel's screen that surround its mini games: the title, the two
 * heads, the countdowns, the split line, the white flash, and the pause and debug buttons. Most
 * methods are single steps that outside code calls in its own order, and the movements are tweens
 * that go on after the call has returned. CountDown and the pause popup's home button report back
 * through CountDownEndEvent and PausePopHomeBtnEvent. The home subscription holds a plain this
 * pointer, so it has to be removed before the object goes.
 */
#include "game/competition/MiniGameUIControl.h"

#include "studio/core/debug/CommonDebugData.h"
#include "framework/kernel/boot/BuildSettings.h"
#include "game/competition/DressageCompetitionDataManager.h"
#include "game/ui/ComPopupManager.h"
#include "game/ui/GameCountdownControl.h"
#include "game/ui/PausePopup.h"
#include "game/ui/UiTween.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/routines/YieldValue.h"
#include "runtime/engine/ui/Button.h"
#include "runtime/engine/ui/CanvasGroup.h"
#include "runtime/engine/ui/Text.h"
#include "runtime/tween/Tween.h"
#include "studio/core/audio/MirraAudio.h"
#include "studio/core/audio/MirraAudioID.h"
#include "studio/core/localization/MirraLocalization.h"

HF_REGISTER_COMPONENT(game::MiniGameUIControl)

namespace game {

MiniGameUIControl::MiniGameUIControl(const MiniGameUIControl&) = default;

// Can be called again without harm: the wired button is remembered, so the same one does not get a
// second listener, while a different PauseBtn is wired anew. An object without a Button is not
// remembered, so a later call tries it again.
void MiniGameUIControl::WirePauseButton() {
    engine::GameObject* pause = PauseBtn.get();
    if (pause == nullptr || _wiredPauseBtn.get() == pause) {
        return;
    }
    if (auto* button = pause->GetComponent<engine::Button>()) {
        engine::Ref<MiniGameUIControl> self(this);
        button->onClick().AddListener([self] {
            if (self) {
                self->ShowPausePopup();
            }
        });
        _wiredPauseBtn = engine::Ref<engine::GameObject>(pause);
    }
}

void MiniGameUIControl::Awake() {
    WirePauseButton();
    // A missing debug button is replaced by an empty child, so the SetActive below always has an
    // object to work on.
    if (!DebugBtn) {
        DebugBtn = engine::Ref<engine::GameObject>(engine::GameObject::Create("DebugBtn", transform()));
    }
    // Only development builds with god mode show the duel's debug button.
    DebugBtn->SetActive(DebugButtonAllowed());
}

bool MiniGameUIControl::DebugButtonAllowed() {
    return fw::BuildSettings::IsDevelopmentBuild() && studio::CommonDebugData::IsGodMode();
}

void MiniGameUIControl::DebugBtnClick() {
    // Asked again at the click, because Awake sets the button's visibility once and does not
    // follow later changes of god mode.
    if (!DebugButtonAllowed()) {
        engine::Debug::LogWarning("MiniGameUIControl: the duel's debug popup is for development builds only");
        return;
    }
    if (ComPopupManager* popups = ComPopupManager::Instance()) {
        popups->ShowPopupWithBase("MiniGameDebugPop", PrePopHideType::NotHide, PausePopParent.get());
    }
}

MiniGameUIControl::~MiniGameUIControl() {
    // OnDestroy does the same; whichever runs second finds the handle at 0 and does nothing.
    RemoveHomeListener();
}

void MiniGameUIControl::OnDestroy() {
    RemoveHomeListener();
}

// A null transform is skipped, so callers may pass the result of get() untested. The target is in
// the parent's space, so any change of parent has to come before this call. The ease arrives as an
// int and is cast back to tween::Ease.
void MiniGameUIControl::MoveLocal(engine::Transform* t, engine::Vector3 to, float seconds, int ease) {
    if (t == nullptr) {
        return;
    }
    engine::Ref<engine::Transform> ref(t);
    tween::Tween::To([ref] { return ref ? ref->localPosition() : engine::Vector3::zero(); },
                     [ref](engine::Vector3 v) {
                         if (ref) {
                             ref->set_localPosition(v);
                         }
                     },
                     to, seconds)
        .SetEase(static_cast<tween::Ease>(ease))
        .SetTarget(t);
}

void MiniGameUIControl::ScaleTo(engine::Transform* t, float scale, float seconds, tween::Ease ease) {
    UiTween::ScaleTo(t, scale, seconds, ease);
}

void MiniGameUIControl::ShowTittle() {
    if (title) {
        // The title rests at y 310 when shown and at 600 when hidden. Only x is kept from the
        // current position; z becomes 0.
        MoveLocal(title.get(), {title->localPosition().x, 310, 0}, 0.3f,
                  static_cast<int>(tween::Ease::OutQuad));
    }
}

void MiniGameUIControl::HideTittle() {
    if (title) {
        MoveLocal(title.get(), {title->localPosition().x, 600, 0}, 0.3f,
                  static_cast<int>(tween::Ease::OutQuad));
    }
}

// Puts the title at the hidden height at once, without a tween, so that the first ShowTittle has a
// way to slide.
void MiniGameUIControl::IniTtitle() {
    if (title) {
        title->set_localPosition({title->localPosition().x, 600, 0});
    }
}

void MiniGameUIControl::SetTitleName(const std::string& titleKey) {
    if (engine::Text* text = tittleName.get()) {
        text->set_text(DressageCompetitionDataManager::GetCompetitionName(titleKey));
    }
}

void MiniGameUIControl::SetPauseBtnShown(bool shown) {
    // The flag records the wanted state even when there is no button object.
    pauseBtnShown = shown;
    if (engine::GameObject* button = PauseBtn.get()) {
        button->SetActive(shown);
    }
}

void MiniGameUIControl::MoveHeadToScorePopTop() {
    MoveHeadToScorePopTop(LeftHeadScoreRoot.get(), RightHeadScoreRoot.get());
}

void MiniGameUIControl::ShowSplitScreenLine() {
    splitLineShown = true;
    if (engine::Transform* line = splitLine.get()) {
        // The line starts flat, with y scale 0, before it is activated, and then grows to full
        // height in 0.5 s.
        line->set_localScale({1, 0, 1});
        line->gameObject()->SetActive(true);
        engine::Ref<engine::Transform> ref = splitLine;
        tween::Tween::To([ref] { return ref ? ref->localScale() : engine::Vector3::one(); },
                         [ref](engine::Vector3 v) {
                             if (ref) {
                                 ref->set_localScale(v);
                             }
                         },
                         engine::Vector3::one(), 0.5f)
            .SetTarget(line);
    }
}

void MiniGameUIControl::HideSplitScreenLine() {
    splitLineShown = false;
    if (splitLine) {
        splitLine->gameObject()->SetActive(false);
    }
}

void MiniGameUIControl::HideAllHead() {
    if (LeftHead) {
        // The heads leave to opposite sides, left to x -350 and right to 350, each keeping its own
        // height.
        MoveLocal(LeftHead.get(), {-350, LeftHead->localPosition().y, 0}, 0.3f,
                  static_cast<int>(tween::Ease::OutQuad));
    }
    if (RightHead) {
        MoveLocal(RightHead.get(), {350, RightHead->localPosition().y, 0}, 0.3f,
                  static_cast<int>(tween::Ease::OutQuad));
    }
}

// Starts both countdowns side by side. Only CountDown raises the end event, so the little screen
// neither delays it nor raises it twice.
void MiniGameUIControl::ShowCountDownUI() {
    StartCoroutine(CountDown(), "CountDown");
    StartCoroutine(CountDownLittleScreen(), "CountDownLittleScreen");
}

engine::Routine MiniGameUIControl::CountDown() {
    countdownShown = true;
    if (GameCountdownControl* countdown = Countdown.get()) {
        countdown->gameObject()->SetActive(true);
        engine::Routine play = countdown->Play();
        co_yield std::move(play);
        // The member is read again and the local pointer is not used, as the control may have been
        // destroyed while the countdown played.
        if (Countdown) {
            Countdown->gameObject()->SetActive(false);
        }
    } else {
        // Without a countdown control the routine still waits 3 s, so that CountDownEndEvent comes
        // and the duel does not hang on a missing part.
        co_yield engine::WaitForSeconds{3.0f};
    }
    countdownShown = false;
    CountDownEndEvent();
}

engine::Routine MiniGameUIControl::CountDownLittleScreen() {
    if (GameCountdownControl* countdown = CountdownLittleScreen.get()) {
        countdown->gameObject()->SetActive(true);
        engine::Routine play = countdown->Play();
        co_yield std::move(play);
        if (CountdownLittleScreen) {
            CountdownLittleScreen->gameObject()->SetActive(false);
        }
    }
}

engine::Routine MiniGameUIControl::HeadMoveToTopRoot() {
    LeftHeadMoveToRoot();
    // The right head sets off halfway through the left one's 0.5 s move. The routine ends at 0.25
    // s, while the right head arrives at about 0.75 s, so waiting for the routine is not waiting
    // for the heads.
    co_yield engine::WaitForSeconds{0.25f};
    RightHeadMoveToRoot();
}

void MiniGameUIControl::LeftHeadMoveToRoot() {
    if (LeftHead) {
        // The new parent is set first because the target (50, -50) is measured from it; the right
        // head mirrors this with x -50.
        LeftHead->SetParent(LeftHeadRoot.get(), true);
        MoveLocal(LeftHead.get(), {50, -50, 0}, 0.5f, static_cast<int>(tween::Ease::OutQuart));
        ScaleTo(LeftHead.get(), 0.6f, 0.5f);
    }
}

void MiniGameUIControl::RightHeadMoveToRoot() {
    if (RightHead) {
        RightHead->SetParent(RightHeadRoot.get(), true);
        MoveLocal(RightHead.get(), {-50, -50, 0}, 0.5f, static_cast<int>(tween::Ease::OutQuart));
        ScaleTo(RightHead.get(), 0.6f, 0.5f);
    }
}

// Places both heads 300 above their anchors without a tween, ready for ShowHeadOnScorePop to drop
// them to 0. A head without an anchor keeps its parent and is still moved.
void MiniGameUIControl::MoveHeadToScorePopTop(engine::Transform* leftAnchor, engine::Transform* rightAnchor) {
    for (auto [head, anchor] :
         {std::pair{LeftHead.get(), leftAnchor}, std::pair{RightHead.get(), rightAnchor}}) {
        if (head != nullptr) {
            if (anchor != nullptr) {
                head->SetParent(anchor, true);
            }
            head->set_localPosition({0, 300, 0});
        }
    }
}

void MiniGameUIControl::ShowHeadOnScorePop() {
    MoveLocal(LeftHead.get(), {0, 0, 0}, 0.5f, static_cast<int>(tween::Ease::InOutBack));
    MoveLocal(RightHead.get(), {0, 0, 0}, 0.5f, static_cast<int>(tween::Ease::InOutBack));
    // The pop sounds come 0.3 s into the 0.5 s drop. Each head has its own routine, so a missing
    // one does not silence the other.
    StartCoroutine(PopSoundAfter(LeftHead, 0.3f));
    StartCoroutine(PopSoundAfter(RightHead, 0.3f));
}

engine::Routine MiniGameUIControl::PopSoundAfter(engine::Ref<engine::Transform> head, float seconds) {
    co_yield engine::WaitForSeconds{seconds};
    if (head) {
        studio::MirraAudio::PlayOnTarget(head->gameObject(), studio::MirraAudioID::bubble_pop);
    }
}

void MiniGameUIControl::HideHeadOnScorePop() {
    MoveLocal(LeftHead.get(), {0, 300, 0}, 0.5f, static_cast<int>(tween::Ease::OutQuad));
    MoveLocal(RightHead.get(), {0, 300, 0}, 0.5f, static_cast<int>(tween::Ease::OutQuad));
}

void MiniGameUIControl::ShowPausePopup() {
    PausePopup* pause = PausePopup::CreatePapupPopup();
    // If no popup was made, nothing else may change: pausing the audio here would leave no popup
    // from which to resume it.
    if (pause == nullptr) {
        return;
    }
    if (PausePopParent) {
        pause->transform()->SetParent(PausePopParent.get(), false);
    }
    PausePopup::ChangeChangeSceneID(studio::MirraSceneID::Dressage);
    studio::MirraAudio::PauseAll(true);
    // Closing the pause popup without the home button leaves the subscription in place, so it is
    // dropped before a new one is added. Otherwise two pauses would raise the home event twice.
    RemoveHomeListener();
    _homeListener = PausePopup::OnHomeButtonEvent().Subscribe([this] {
        // Unsubscribes before passing the event on, so one subscription answers one press of the
        // home button.
        RemoveHomeListener();
        PausePopHomeBtnEvent();
    });
}

void MiniGameUIControl::RemoveHomeListener() {
    // A handle of 0 means not subscribed, which makes repeated calls harmless.
    if (_homeListener != 0) {
        PausePopup::OnHomeButtonEvent().Unsubscribe(_homeListener);
        _homeListener = 0;
    }
}

void MiniGameUIControl::StartFlashWhite(float seconds) {
    // An earlier flash is stopped first, or its end would switch the new one off too soon.
    StopCoroutine("FlashWhite");
    StartCoroutine(FlashWhite(seconds), "FlashWhite");
}

engine::Routine MiniGameUIControl::FlashWhite(float seconds) {
    flashAlpha = 1;
    if (WhiteImg) {
        WhiteImg->set_alpha(1);
    }
    // The white stays for 0.2 s on top of the time asked for, so 0.3 gives 0.5 s, and then goes at
    // once without a fade. flashAlpha follows the same steps even when there is no image.
    co_yield engine::WaitForSeconds{0.2f + seconds};
    flashAlpha = 0;
    if (WhiteImg) {
        WhiteImg->set_alpha(0);
    }
}

} // namespace game
