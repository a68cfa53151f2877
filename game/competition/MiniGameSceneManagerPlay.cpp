// The dressage mini game on the arena: the entrance, the count-down and the figures of both riders.
#include "game/competition/MiniGameSceneManager.h"

#include "game/competition/MiniGameSceneContent.h"

#include "game/competition/ClothDataAnalysis.h"
#include "game/competition/CompetitionData.h"
#include "game/competition/MiniGameCameraAniControl.h"
#include "game/competition/MiniGameCameraControl.h"
#include "game/competition/MiniGamePlayerControl.h"
#include "game/competition/MiniGameResultPop.h"
#include "game/competition/MiniGameSceneManagerInternal.h"
#include "game/competition/MiniGameScorePop.h"
#include "game/competition/MiniGameTrotPop.h"
#include "game/competition/MiniGameUIControl.h"
#include "game/core/GameGlobalData.h"
#include "game/progress/hud/UIMetalControl.h"
#include "game/progress/profile/UiProfileControl.h"
#include "game/ui/ComPopupManager.h"
#include "game/ui/ComUiBarBase.h"
#include "game/world/GameRoleControl.h"
#include "runtime/base/Random.h"
#include "runtime/engine/anim/RuntimeAnimatorController.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Random.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/render/Camera.h"
#include "runtime/engine/render/Texture2D.h"
#include "runtime/engine/resources/Resources.h"
#include "runtime/engine/routines/YieldValue.h"
#include "runtime/engine/ui/RawImage.h"
#include "runtime/engine/ui/RectTransform.h"
#include "runtime/tween/Tween.h"
#include "studio/core/MirraMainController.h"
#include "studio/core/audio/MirraAudio.h"
#include "studio/core/audio/MirraAudioID.h"

#include <algorithm>

namespace game {

using studio::MirraAudioID;

// --- Entrance ---

void MiniGameSceneManager::ShowEnterScene() {
    // The badges' flight runs as a coroutine on uiControl, while the arena side runs on the scene
    // in EnterSceneRoutine. The two go on side by side and neither waits for the other.
    steps.push_back("entrance");
    if (playerControl) {
        playerControl->InitHorseAudio();
    }
    if (uiControl) {
        // The badges leave the match popup before it goes.
        for (auto [head, root] : {std::pair{uiControl->LeftHead.get(), uiControl->LeftHeadRoot.get()},
                                  std::pair{uiControl->RightHead.get(), uiControl->RightHeadRoot.get()}}) {
            if (head != nullptr) {
                // A badge without a root of its own falls back to the overlay's transform, so it
                // still leaves the popup.
                head->SetParent(root != nullptr ? root : uiControl->transform(), true);
            }
        }
        uiControl->StartCoroutine(uiControl->HeadMoveToTopRoot(), "HeadMoveToTopRoot");
        uiControl->HideTittle();
    }
    // The name matters: EnterToCenterEnd stops this routine by the same string.
    StartCoroutine(EnterSceneRoutine(), "EnterSceneRoutine");
}

// Shows both pairs riding in on the split screen for 5 s, then hands over to WalkToCenter. After a
// skip the routine sleeps on until EnterToCenterEnd stops it, so the step after the wait has to
// check for a skip itself.
engine::Routine MiniGameSceneManager::EnterSceneRoutine() {
    PlayAudioOn(BgAudioObj.get(),
                static_cast<int>(MirraAudioID::ambiance_claps_when_horse_enter_the_competition), true);
    if (cameraControl) {
        cameraControl->CancelCameraAni();
        cameraControl->SetCameraParentToPlayerRoot();
        cameraControl->MoveToEnterScenePos();
        cameraControl->ShowSplitScreen();
    }
    if (skipEnterAniBtn) {
        skipEnterAniBtn->SetActive(true);
    }
    if (playerControl) {
        playerControl->PlayPose("enterScene");
        // Each rider is put on its start spot before its move begins. The 5 passed to both moves
        // equals the wait below; change them together.
        playerControl->PlayerSynPosAndRotation(playerEnterPos.get());
        playerControl->OpponentSynPosAndRotation(opponentEnterPos.get());
        playerControl->PlayerMoveToTargetPos(playerEnterTargetPos.get(), 5);
        playerControl->OpponentMoveToTargetPos(opponentEnterTargetPos.get(), 5);
    }
    co_yield engine::WaitForSeconds{5.0f};
    WalkToCenter();
}

void MiniGameSceneManager::WalkToCenter() {
    // _entranceSkipped covers the 0.3 s of a skip in which alreadyShowReady is still false. With a
    // skip at 4.9 s the entrance wait ends at 5.0 s, before EnterToCenterEnd runs at 5.2 s, and
    // the walk must not start in between.
    if (alreadyShowReady || _entranceSkipped) {
        return;
    }
    steps.push_back("walk to centre");
    if (playerControl) {
        // The ride is cancelled before the riders are placed, or it could carry them off the
        // origin spots again.
        playerControl->CancelMove();
        playerControl->PlayerSynPosAndRotation(playerOriginPos.get());
        playerControl->OpponentSynPosAndRotation(opponentOriginPos.get());
    }
    if (cameraAniControl) {
        cameraAniControl->PlayCameraAni(CameraAniType::enterToCenter, 0);
    }
    if (playerControl) {
        playerControl->PlayPose("walkToCenter");
    }
}

// Takes the first press only; a second one, or one after the ready state, does nothing. The riders
// stop at once, while the jump to the ready state is left to SkipRoutine.
void MiniGameSceneManager::SkipEnterSceneBtn() {
    if (alreadyShowReady || _entranceSkipped) {
        return;
    }
    _entranceSkipped = true;
    steps.push_back("skip");
    if (playerControl) {
        playerControl->CancelMove();
    }
    if (uiControl) {
        uiControl->StartFlashWhite(0.3f);
    }
    StartCoroutine(SkipRoutine(), "SkipEnterScene");
}

engine::Routine MiniGameSceneManager::SkipRoutine() {
    // Equal to the 0.3 given to the white flash; keep the two in step.
    co_yield engine::WaitForSeconds{0.3f};
    EnterToCenterEnd();
}

// Puts the riders on their origin spots and starts the way to the countdown. alreadyShowReady lets
// this happen once, since a second run would start a second countdown and wire its end event
// twice. The skip button is hidden ahead of that check, so a late call still hides it.
void MiniGameSceneManager::EnterToCenterEnd() {
    if (skipEnterAniBtn) {
        skipEnterAniBtn->SetActive(false);
    }
    if (alreadyShowReady) {
        return;
    }
    alreadyShowReady = true;
    // A skip at 2 s gets here at 2.3 s, while the entrance routine would otherwise wake at 5 s.
    StopCoroutine("EnterSceneRoutine");
    steps.push_back("ready");
    if (cameraAniControl) {
        cameraAniControl->CameraFieldOfViewResetNormal();
        cameraAniControl->StopLookAt();
    }
    if (playerControl) {
        playerControl->CancelMove();
        // The riders are hidden while they jump to the origin spots, so the jump itself is not
        // seen.
        playerControl->SetPlayerShowOrHide(false);
        playerControl->PlayerSynPosAndRotation(playerOriginPos.get());
        playerControl->OpponentSynPosAndRotation(opponentOriginPos.get());
        playerControl->SetPlayerShowOrHide(true);
    }
    studio::MirraAudio::StopBgMusic();
    PlayAudioOn(BgAudioObj.get(),
                static_cast<int>(MirraAudioID::crowd_ambiance_before_competition_start_loop), true);
    if (cameraAniControl) {
        cameraAniControl->PlayCameraAni(CameraAniType::Start, 0);
    }
    StartCoroutine(ShowLittleScreen(), "ShowLittleScreen");
}

// Changes the split view to the little screen and reaches the countdown after 2.7 s: 1.2 s, then
// the idle pose with the horse sound, then 1.5 s.
engine::Routine MiniGameSceneManager::ShowLittleScreen() {
    if (uiControl) {
        uiControl->HideSplitScreenLine();
        uiControl->HideAllHead();
    }
    if (cameraControl) {
        cameraControl->frameOpponentName = m_OpponentData.Name;
        cameraControl->SplitToLittleScreen();
    }
    co_yield engine::WaitForSeconds{1.2f};
    if (playerControl) {
        playerControl->PlayRandomIdlePose();
    }
    studio::MirraAudio::PlaySound(MirraAudioID::horse_sound_amination);
    co_yield engine::WaitForSeconds{1.5f};
    ShowCountDown();
}

void MiniGameSceneManager::ShowCountDown() {
    steps.push_back("countdown");
    if (uiControl) {
        uiControl->ShowPauseBtn();
        // Wired before the countdown is shown, so that its end cannot be missed.
        Wire(uiControl->CountDownEndEvent, [](MiniGameSceneManager& s) { s.MiniGameStart(); });
        uiControl->ShowCountDownUI();
    }
    // The popup gets the duel data before its setup call and is kept in trotPop for StartTrot and
    // the salute. If it cannot be created, trotPop stays empty and the riders' figures run without
    // it.
    if (MiniGameTrotPop* popup = MiniGameTrotPop::CreateMiniGameTropPop()) {
        popup->data = dressageMiniGameData;
        popup->InitPopDataAndUI();
        trotPop = engine::Ref<MiniGameTrotPop>(popup);
    } else {
        engine::Debug::LogError(
            "MiniGameSceneManager: the figure popup could not open; every figure is a miss");
    }
    // Without the overlay there is no countdown event to wait for. This comes last, so trotPop is
    // already set when figure 1 starts.
    if (!uiControl) {
        MiniGameStart();
    }
}

// --- Figures ---

void MiniGameSceneManager::MiniGameStart() {
    steps.push_back("figures");
    studio::MirraAudio::PlayBgMusic(MirraAudioID::dressage_competition_dance_music);
    PlayAudioOn(BgAudioObj.get(), static_cast<int>(MirraAudioID::ambiance_dance_start), false);
    if (cameraAniControl) {
        cameraAniControl->CameraFieldOfViewResetNormal();
    }
    if (playerControl) {
        playerControl->TurnOffHorseAudio();
        // Wired before the first StartTrot; from here on each TrotEndEvent drives the next step of
        // the duel through TrotEnd.
        Wire(playerControl->TrotEndEvent, [](MiniGameSceneManager& s) { s.TrotEnd(); });
    }
    CurTrot = 1;
    StartTrot();
}

// Runs one step: the turn if needTransition is set, else figure CurTrot. With MaxTrot 3 the calls
// give figure 1, the turn, figure 2 and figure 3; CurTrot is then 4 and TrotEnd goes to the
// slow-down.
void MiniGameSceneManager::StartTrot() {
    const int mode = dressageMiniGameData ? dressageMiniGameData->PlayTrotMode() : 1;
    if (mode < 1 || mode > 3) {
        return;
    }
    if (cameraAniControl) {
        cameraAniControl->CameraFieldOfViewResetNormal();
    }
    if (needTransition) {
        steps.push_back("turn");
        PlayAudioOn(BgAudioObj.get(), static_cast<int>(MirraAudioID::ambiance_dance_loop), true);
        if (playerControl) {
            playerControl->PlayPose("turnRight");
        }
        if (cameraAniControl) {
            const CameraAniType turns[3] = {CameraAniType::Turn_R01, CameraAniType::Turn_R02,
                                            CameraAniType::Turn_R03};
            // Each side draws its own turn camera, so the two may match or differ. The last
            // argument picks the side, 1 for the player and 2 for the opponent, as in
            // StartSideFigure.
            cameraAniControl->PlayCameraAni(turns[engine::Random::Range(0, 3)], 1);
            cameraAniControl->PlayCameraAni(turns[engine::Random::Range(0, 3)], 2);
        }
        studio::MirraAudio::PlayOnTarget(gameObject(), MirraAudioID::horse_steps_fast_loop, true);
        // CurTrot is left alone, because the turn is no figure: it is already 2, and the next
        // TrotEnd starts figure 2.
        needTransition = false;
        return;
    }
    if (CurTrot < 1 || CurTrot > MaxTrot) {
        return;
    }
    steps.push_back("figure " + std::to_string(CurTrot));
    if (CurTrot == 1) {
        for (auto* root : {playerControl ? playerControl->playerRoot.get() : nullptr,
                           playerControl ? playerControl->opponentRoot.get() : nullptr}) {
            if (root != nullptr) {
                root->set_localEulerAngles({0, 64.5f, 0});
            }
        }
    }
    if (MiniGameTrotPop* popup = trotPop.get()) {
        popup->StartCoroutine(popup->SHowOneTrotStartUI(CurTrot), "SHowOneTrotStartUI");
    }
    if (CurTrot == 1 && playerControl) {
        playerControl->PlayPose("idle");
    }
    // Both calls read CurTrot, so they must come before the increment below.
    StartSideFigure(true);
    StartSideFigure(false);
    // The loop plays on the scene's own object, where TrotEnd stops it.
    studio::MirraAudio::PlayOnTarget(gameObject(), MirraAudioID::horse_steps_slow_loop, true);
    if (CurTrot == 1) {
        // Set after figure 1 alone, which is why the turn comes once per duel.
        needTransition = true;
    }
    ++CurTrot;
}

// Starts one rider's pose and camera for the current figure; figure 1 is entry 0 of the side's
// lists. If either list is too short, that side gets neither pose nor camera.
void MiniGameSceneManager::StartSideFigure(bool player) {
    if (!dressageMiniGameData) {
        return;
    }
    const auto& figures =
        player ? dressageMiniGameData->PlayerTrotList : dressageMiniGameData->OpponentTrotList;
    const auto& cameras =
        player ? dressageMiniGameData->PlayerCameraList : dressageMiniGameData->OpponentCameraList;
    const std::size_t index = static_cast<std::size_t>(CurTrot - 1);
    if (index >= figures.size() || index >= cameras.size()) {
        return;
    }
    const int m = figures[index];
    const int c = cameras[index];
    // An entry of 2 gives "short2"; 4 or more gives "round".
    const std::string trigger = m < 4 ? "short" + std::to_string(m) : "round";
    if (playerControl) {
        if (player) {
            playerControl->PlayerPlayerPose(trigger);
        } else {
            playerControl->OpponentPlayPose(trigger);
        }
    }
    if (cameraAniControl) {
        // A camera entry from 1 to 3 is cast straight to CameraAniType, so the enum's values 1 to
        // 3 must stay in line with the lists. With c = 0, m = 4 gets Round and m = 2 gets None.
        const CameraAniType type = c >= 1 && c <= 3 ? static_cast<CameraAniType>(c)
                                   : m == 4         ? CameraAniType::Round
                                                    : CameraAniType::None;
        cameraAniControl->PlayCameraAni(type, player ? 1 : 2);
    }
}

void MiniGameSceneManager::TrotEnd() {
    studio::MirraAudio::StopOnTarget(gameObject());
    // A pending turn is still ridden before the end: with MaxTrot 1, figure 1 leaves CurTrot at 2,
    // but needTransition sends the duel through the turn first.
    if (CurTrot > MaxTrot && !needTransition) {
        TrotEndSlowDown();
    } else {
        StartTrot();
    }
}

void MiniGameSceneManager::TrotEndSlowDown() {
    steps.push_back("slow-down");
    if (uiControl) {
        uiControl->HidePauseBtn();
    }
    if (cameraAniControl) {
        cameraAniControl->PlayCameraAni(CameraAniType::TrotEnd, 0);
    }
    if (playerControl) {
        // Gives back the horse sounds that MiniGameStart turned off for the figures.
        playerControl->TurnOnHorseAudio();
        playerControl->PlayPose("TrotEnd");
    }
}

} // namespace game
