// The end of the dressage mini game: the salute, the scores, the medals won, the result and leaving.
#include "game/competition/MiniGameSceneManager.h"

#include "framework/data/LooseCommit.h"
#include "game/competition/MiniGameSceneContent.h"

#include "game/competition/CompetitionData.h"
#include "game/competition/DressageCompetitionDataManager.h"
#include "game/competition/MiniGamRetryPop.h"
#include "game/competition/MiniGameCameraAniControl.h"
#include "game/competition/MiniGameCameraControl.h"
#include "game/competition/MiniGamePKPopup.h"
#include "game/competition/MiniGamePlayerControl.h"
#include "game/competition/MiniGameResultPop.h"
#include "game/competition/MiniGameSceneManagerInternal.h"
#include "game/competition/MiniGameScorePop.h"
#include "game/competition/MiniGameTrotPop.h"
#include "game/competition/MiniGameUIControl.h"
#include "game/core/GameGlobalData.h"
#include "game/core/GameRecordStateModel.h"
#include "game/core/GameSaveModule.h"
#include "game/core/PlayerAction.h"
#include "game/core/analytics/GameDDNAManager.h"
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
#include "studio/core/modules/MirraRoot.h"

#include <algorithm>

namespace game {

using studio::MirraAudioID;

// --- End and scores ---

void MiniGameSceneManager::MiniGameEnd() {
    // Only starts the farewell; nothing is settled until the score stage.
    steps.push_back("salute");
    StartCoroutine(SaluteRoutine(), "SaluteRoutine");
}

// Salutes, closes the figure popup after 1 s and starts the return to the split view after 3 s in
// all. ShowScorePop follows from the camera's end event, or directly when there is no camera
// control.
engine::Routine MiniGameSceneManager::SaluteRoutine() {
    if (trotPop) {
        trotPop->StopPerfectAudio();
    }
    PlayAudioOn(BgAudioObj.get(), static_cast<int>(MirraAudioID::crowd_ambiance_after_competition_end_loop),
                true);
    if (playerControl) {
        playerControl->PlayPose("salute");
    }
    co_yield engine::WaitForSeconds{1.0f};
    // Fetched afresh after the wait, as the popup may have gone during that second.
    if (MiniGameTrotPop* popup = trotPop.get()) {
        popup->ClosePopup();
    }
    co_yield engine::WaitForSeconds{2.0f};
    if (cameraAniControl) {
        cameraAniControl->StopLookAt();
    }
    if (cameraControl) {
        cameraControl->MoveToScorePos();
        // Wired before the change of view starts, so its end event finds the handler in place.
        Wire(cameraControl->LittleToSplitScreenEndEvent, [](MiniGameSceneManager& s) { s.ShowScorePop(); });
        cameraControl->LittleToSplitScreen();
    } else {
        ShowScorePop();
    }
}

// Opens the score popup and ties it to AddMetalData and ShowResultPop. A second call is turned
// away by scorePop while the popup lives, and by a nonzero Result once ShowResultPop has run.
void MiniGameSceneManager::ShowScorePop() {
    if (scorePop || Result != 0) {
        return;
    }
    steps.push_back("scores");
    if (uiControl) {
        uiControl->ShowSplitScreenLine();
    }
    studio::MirraAudio::StopBgMusic();
    StartCoroutine(ScoreIdleRoutine(), "ScoreIdle");
    MiniGameScorePop* popup = MiniGameScorePop::CreateMiniGameScorePop();
    if (popup != nullptr) {
        scorePop = engine::Ref<MiniGameScorePop>(popup);
        popup->data = dressageMiniGameData;
        if (uiControl) {
            // The overlay gets the popup's anchors before it is told to move the badges up there.
            uiControl->LeftHeadScoreRoot = popup->leftHeadAnchor;
            uiControl->RightHeadScoreRoot = popup->rightHeadAnchor;
            uiControl->MoveHeadToScorePopTop();
            // These two handlers need only the overlay, so they hold a Ref to it instead of going
            // through Wire, and check it in case the overlay is gone. Their subscriptions still
            // sit in _wires and end with the scene.
            engine::Ref<MiniGameUIControl> ui = uiControl;
            _wires.push_back(popup->ShowHeadEvent.SubscribeScoped([ui] {
                if (ui) {
                    ui->ShowHeadOnScorePop();
                }
            }));
            _wires.push_back(popup->HideHeadPopEvent.SubscribeScoped([ui] {
                if (ui) {
                    ui->HideHeadOnScorePop();
                }
            }));
        }
        // closeScorePopEvent moves on to the result popup, GameRusltEvent settles the duel. The
        // settling has to come first, because ShowResultPop passes on the grantedMedals that
        // AddMetalData works out.
        Wire(popup->closeScorePopEvent, [](MiniGameSceneManager& s, int result) { s.ShowResultPop(result); });
        Wire(popup->GameRusltEvent, [](MiniGameSceneManager& s, int result) { s.AddMetalData(result); });
    } else {
        engine::Debug::LogError(
            "MiniGameSceneManager: the score popup could not open; the result is settled now");
        // Without duel data the result is 2, which the two calls below treat as a loss, like every
        // value but 1. They keep the order of the events: settle, then show.
        const int result = dressageMiniGameData ? dressageMiniGameData->GameResult() : 2;
        AddMetalData(result);
        ShowResultPop(result);
    }
    if (recordStateModel && !recordStateModel->GetBool("DressageGuideKey")) {
        // Named so that it lives to the end of the block and spans the SetData call; a temporary
        // would be gone before it.
        const fw::LooseCommit guide("the dressage guide is shown once; a tutorial flag");
        recordStateModel->SetData("DressageGuideKey", true);
    }
}

// Runs beside the score popup and changes the riders to a random idle pose 3 s after the scores
// begin.
engine::Routine MiniGameSceneManager::ScoreIdleRoutine() {
    co_yield engine::WaitForSeconds{3.0f};
    if (playerControl) {
        playerControl->PlayRandomIdlePose();
    }
}

// Settles the duel and then reports it. A completed Status makes later calls return at once, so
// neither the medals nor the event come twice, and it also keeps OnUnRegister from reporting the
// duel as abandoned.
void MiniGameSceneManager::AddMetalData(int result) {
    if (m_competitionData.Status == m_DDNAComplited) {
        return;
    }
    MiniGameTournament& tournament = MiniGameTournament::Current();
    grantedMedals = 0;
    // The medals, the game's result and the card's rest reach the file in one commit.
    auto grant = [&] {
        // Participation and cooldown count for a loss as well; only the medals depend on the
        // result.
        tournament.AddParticipateCount();
        tournament.BeginCoolDown(tournament.CurSelectIndex());
        if (result == 1) {
            // A negative lastRankMedal means that no season result is waiting.
            if (tournament.lastRankMedal() < 0) {
                // Keeps the count from before the win, so it must come ahead of AddMedal: with 40
                // medals and a prize of 15 it holds 40.
                tournament.LastCompetiotionMedal = tournament.curMedalCount();
                tournament.AddMedal(CompetitionMedalCount, false);
                grantedMedals = CompetitionMedalCount;
            } else {
                engine::Debug::Log(
                    "MiniGameSceneManager: a season result waits to be claimed; the win grants no medals");
            }
        }
        tournament.Save();
        return true;
    };
    // The shared commit needs both the record and its database; without them grant runs alone and
    // still saves the tournament. The code below reads grantedMedals, so grant has to have run by
    // the time Commit returns.
    if (auto record = studio::MirraRoot::TryGetInstance<GameRecordStateModel>(); record && record->_gameDB) {
        PlayerAction action("competition result", record);
        action.TakePart(DressageCompetitionDataManager::SaveData());
        action.Commit(grant);
    } else {
        grant();
    }
    m_competitionData.Status = m_DDNAComplited;
    m_competitionData.Result = result == 1 ? "win" : "lose";
    m_competitionData.MedalsResult = grantedMedals;
    // CurRank counts from 0, so rank 0 is reported as place 1. It is read after grant, so that
    // medals just won can count towards it.
    m_competitionData.LeaderboardPlace = tournament.CurRank() + 1;
    SendCompetition();
    engine::Debug::Log("MiniGameSceneManager: result " + m_competitionData.Result + ", medals +" +
                       std::to_string(grantedMedals) + ", now " + std::to_string(tournament.curMedalCount()) +
                       ", place " + std::to_string(m_competitionData.LeaderboardPlace));
}

// --- Result and leaving ---

void MiniGameSceneManager::ShowResultPop(int result) {
    // Stored first because it outlives this step: it keeps ShowScorePop from opening again, and
    // ExitScene reads it to decide on the retry popup.
    Result = result;
    steps.push_back(result == 1 ? "win" : "loss");
    if (uiControl) {
        uiControl->HideSplitScreenLine();
        // The badges leave the score popup before it goes.
        for (auto [head, root] : {std::pair{uiControl->LeftHead.get(), uiControl->LeftHeadRoot.get()},
                                  std::pair{uiControl->RightHead.get(), uiControl->RightHeadRoot.get()}}) {
            if (head != nullptr) {
                head->SetParent(root != nullptr ? root : uiControl->transform(), true);
            }
        }
    }
    if (playerControl) {
        playerControl->PlayPose(result == 1 ? "win" : "lose");
    }
    if (result == 1) {
        studio::MirraAudio::PlayBgMusic(MirraAudioID::win_music);
    }
    if (cameraControl) {
        cameraControl->MoveToResultPos();
        cameraControl->ShowNormalScreen();
    }
    MiniGameResultPop* popup = MiniGameResultPop::CreateMiniGameResultPop();
    if (popup == nullptr) {
        engine::Debug::LogError("MiniGameSceneManager: the result popup could not open; leaving");
        // The popup's ExitSceneEvent is the usual way out of this stage, so without a popup the
        // scene has to leave by itself.
        ExitScene();
        return;
    }
    resultPop = engine::Ref<MiniGameResultPop>(popup);
    // The events are wired and the fly target is set before SetResultData hands over the numbers.
    // With 15 medals at stake, a win passes 15, a win while a season result waits passes 0, and a
    // loss passes the stake of 15.
    Wire(popup->FlyEndEvent, [](MiniGameSceneManager& s) { s.FlyEnd(); });
    Wire(popup->ShowUIMedalBarEvent, [](MiniGameSceneManager& s) { s.ShowUIMedalBar(); });
    Wire(popup->ExitSceneEvent, [](MiniGameSceneManager& s) { s.ExitScene(); });
    if (FlyTargetImgPos) {
        popup->FlyTargetPos = FlyTargetImgPos->position();
    }
    // What the duel granted: a win while a season result waits shows no medals.
    popup->SetResultData(result, result == 1 ? grantedMedals : CompetitionMedalCount);
}

void MiniGameSceneManager::ShowUIMedalBar() {
    // With fewer than four bars, or an empty fourth entry, nothing moves.
    if (ComUiBars.size() >= 4 && ComUiBars[3]) {
        engine::Transform* bar = ComUiBars[3]->transform();
        engine::Ref<engine::Transform> ref(bar);
        // Slides the bar's local y from its present value to -65 in 0.3 s and keeps x and z. The
        // lambdas hold a Ref, since the bar may be destroyed while the tween runs.
        tween::Tween::To([ref] { return ref ? ref->localPosition().y : 0.0f; },
                         [ref](float y) {
                             if (ref) {
                                 engine::Vector3 p = ref->localPosition();
                                 p.y = y;
                                 ref->set_localPosition(p);
                             }
                         },
                         -65.0f, 0.3f)
            .SetTarget(bar);
    }
}

void MiniGameSceneManager::FlyEnd() {
    if (!metalImg) {
        return;
    }
    engine::Ref<engine::Transform> icon = metalImg;
    // The icon jumps to 1.31 at once, stays there for the 0.2 s delay and shrinks back to 1 in 0.1
    // s, a pulse of 0.3 s.
    metalImg->set_localScale({1.31f, 1.31f, 1.31f});
    tween::Tween::To([icon] { return icon ? icon->localScale() : engine::Vector3::one(); },
                     [icon](engine::Vector3 v) {
                         if (icon) {
                             icon->set_localScale(v);
                         }
                     },
                     engine::Vector3::one(), 0.1f)
        .SetDelay(0.2f)
        .SetTarget(metalImg.get());
}

// The first call wins: _leaving keeps a repeated exit event from opening another retry popup or
// entering the next scene twice.
void MiniGameSceneManager::ExitScene() {
    if (_leaving) {
        return;
    }
    _leaving = true;
    steps.push_back("leave");
    if (playerControl) {
        playerControl->RemoveAniStateExitEvent();
    }
    if (cameraAniControl) {
        cameraAniControl->RemoveAniStateExitEvent();
    }
    // Any Result but 1 offers the retry popup. It is created before ExitRoutine starts, so it is
    // there before that routine looks for open popups.
    if (Result != 1) {
        retryPop = engine::Ref<MiniGamRetryPop>(MiniGamRetryPop::Create());
    }
    StartCoroutine(ExitRoutine(), "ExitRoutine");
}

// Closes the result popup after 1 s, then enters the dressage scene as soon as no popup is open.
engine::Routine MiniGameSceneManager::ExitRoutine() {
    co_yield engine::WaitForSeconds{1.0f};
    if (MiniGameResultPop* popup = resultPop.get()) {
        popup->ClosePopup();
    }
    while (true) {
        // Looked up again on each round, every 0.1 s, because the manager may go away during a
        // wait; a missing manager counts as no open popup.
        ComPopupManager* popups = ComPopupManager::Instance();
        if (popups == nullptr || !popups->hasPopup()) {
            break;
        }
        co_yield engine::WaitForSeconds{0.1f};
    }
    steps.push_back("dressage");
    engine::Debug::Log("MiniGameSceneManager: back to the dressage scene");
    if (enterDressageScene) {
        enterDressageScene();
    } else {
        studio::MirraMainController::EnterScene(studio::MirraSceneID::Dressage);
    }
}

// Detaches the same animation exit events as ExitScene, but neither sets _leaving nor starts the
// way out.
void MiniGameSceneManager::ClosePausePop() {
    if (playerControl) {
        playerControl->RemoveAniStateExitEvent();
    }
    if (cameraAniControl) {
        cameraAniControl->RemoveAniStateExitEvent();
    }
}

bool MiniGameSceneManager::OnBackButtonPress() {
    // ShowCountDown shows the pause button and TrotEndSlowDown hides it, so the back button can
    // pause the duel between those steps. The return value is true even when no popup opens.
    if (uiControl && uiControl->pauseBtnShown) {
        uiControl->ShowPausePopup();
    }
    return true;
}

void MiniGameSceneManager::OnUnRegister() {
    // Reports a duel that ends before AddMetalData has marked it completed, with "NA" as the
    // result and no medals. _abandonSent keeps a repeated call from sending it again.
    if (m_competitionData.Status == m_DDNAAbandoned && !_abandonSent) {
        _abandonSent = true;
        m_buttonId = "exitButton";
        m_competitionData.Result = "NA";
        m_competitionData.MedalsResult = 0;
        SendCompetition();
    }
    // Ends the subscriptions first, so no event reaches a handler during the rest of the teardown.
    _wires.clear();
    // The scene owns both portraits and has to destroy them itself. Each reference is emptied
    // afterwards, so a second call finds nothing to destroy.
    for (engine::Ref<engine::Texture2D>* portrait : {&m_PlayerAvatarTex, &m_OpponentAvatarTex}) {
        if (engine::Texture2D* texture = portrait->get()) {
            engine::Object::Destroy(texture);
        }
        *portrait = nullptr;
    }
    GameGenericSceneBase::OnUnRegister();
}

} // namespace game
