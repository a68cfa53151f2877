#include "game/competition/MiniGameUIControl.h"

#include "game/competition/MiniGameTournament.h"
#include "game/ui/GameCountdownControl.h"
#include "game/ui/PausePopup.h"
#include "runtime/base/Format.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/routines/YieldValue.h"
#include "runtime/tween/Tween.h"
#include "studio/core/audio/MirraAudio.h"
#include "studio/core/audio/MirraAudioID.h"
#include "studio/core/localization/MirraLocalization.h"

HF_REGISTER_COMPONENT(game::MiniGameUIControl)

namespace game {

MiniGameUIControl::MiniGameUIControl(const MiniGameUIControl& other)
    : engine::MonoBehaviour(other), title(other.title), Countdown(other.Countdown),
      CountdownLittleScreen(other.CountdownLittleScreen), LeftHead(other.LeftHead),
      RightHead(other.RightHead), LeftHeadRoot(other.LeftHeadRoot), RightHeadRoot(other.RightHeadRoot),
      pausePopParent(other.pausePopParent) {}

MiniGameUIControl::~MiniGameUIControl() {
    RemoveHomeListener();
}

void MiniGameUIControl::OnDestroy() {
    RemoveHomeListener();
}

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

void MiniGameUIControl::ShowTittle() {
    if (title) {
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

void MiniGameUIControl::SetTitleName(const std::string& name) {
    titleName = studio::MirraLocalization::Get(base::Format("txt_dressage_Name_{0}", name));
}

void MiniGameUIControl::ShowSplitScreenLine() {
    splitLineShown = true;
}

void MiniGameUIControl::HideSplitScreenLine() {
    splitLineShown = false;
}

void MiniGameUIControl::HideAllHead() {
    if (LeftHead) {
        MoveLocal(LeftHead.get(), {-350, LeftHead->localPosition().y, 0}, 0.3f,
                  static_cast<int>(tween::Ease::OutQuad));
    }
    if (RightHead) {
        MoveLocal(RightHead.get(), {350, RightHead->localPosition().y, 0}, 0.3f,
                  static_cast<int>(tween::Ease::OutQuad));
    }
}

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
        if (Countdown) {
            Countdown->gameObject()->SetActive(false);
        }
    } else {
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
    co_yield engine::WaitForSeconds{0.25f};
    RightHeadMoveToRoot();
}

void MiniGameUIControl::LeftHeadMoveToRoot() {
    if (LeftHead) {
        LeftHead->SetParent(LeftHeadRoot.get(), true);
        MoveLocal(LeftHead.get(), {50, -50, 0}, 0.5f, static_cast<int>(tween::Ease::OutQuart));
        LeftHead->set_localScale({0.6f, 0.6f, 0.6f});
    }
}

void MiniGameUIControl::RightHeadMoveToRoot() {
    if (RightHead) {
        RightHead->SetParent(RightHeadRoot.get(), true);
        MoveLocal(RightHead.get(), {-50, -50, 0}, 0.5f, static_cast<int>(tween::Ease::OutQuart));
        RightHead->set_localScale({0.6f, 0.6f, 0.6f});
    }
}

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
    studio::MirraAudio::PlaySound(studio::MirraAudioID::bubble_pop);
}

void MiniGameUIControl::HideHeadOnScorePop() {
    MoveLocal(LeftHead.get(), {0, 300, 0}, 0.5f, static_cast<int>(tween::Ease::OutQuad));
    MoveLocal(RightHead.get(), {0, 300, 0}, 0.5f, static_cast<int>(tween::Ease::OutQuad));
}

void MiniGameUIControl::ShowPausePopup() {
    PausePopup* pause = PausePopup::CreatePapupPopup();
    if (pause == nullptr) {
        return;
    }
    PausePopup::ChangeChangeSceneID(studio::MirraSceneID::Dressage);
    RemoveHomeListener();
    _homeListener = PausePopup::OnHomeButtonEvent().Subscribe([this] {
        RemoveHomeListener();
        PausePopHomeBtnEvent();
    });
}

void MiniGameUIControl::RemoveHomeListener() {
    if (_homeListener != 0) {
        PausePopup::OnHomeButtonEvent().Unsubscribe(_homeListener);
        _homeListener = 0;
    }
}

void MiniGameUIControl::StartFlashWhite(float seconds) {
    StopCoroutine("FlashWhite");
    StartCoroutine(FlashWhite(seconds), "FlashWhite");
}

engine::Routine MiniGameUIControl::FlashWhite(float seconds) {
    flashAlpha = 1;
    co_yield engine::WaitForSeconds{0.2f + seconds};
    flashAlpha = 0;
}

} // namespace game
