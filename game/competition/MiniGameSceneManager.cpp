#include "game/competition/MiniGameSceneManager.h"

#include "game/competition/MiniGameSceneContent.h"

#include "analytics/GameDDNAManager.h"
#include "game/competition/ClothDataAnalysis.h"
#include "game/competition/CompetitionData.h"
#include "game/competition/MiniGamRetryPop.h"
#include "game/competition/MiniGameCameraAniControl.h"
#include "game/competition/MiniGameCameraControl.h"
#include "game/competition/MiniGamePKPopup.h"
#include "game/competition/MiniGamePlayerControl.h"
#include "game/competition/MiniGameResultPop.h"
#include "game/competition/MiniGameScorePop.h"
#include "game/competition/MiniGameTrotPop.h"
#include "game/competition/MiniGameUIControl.h"
#include "game/competition/MiniGameVSView.h"
#include "game/core/GameGlobalData.h"
#include "game/core/GameRecordStateModel.h"
#include "game/core/GameSaveModule.h"
#include "game/progress/hud/ComUiBarBase.h"
#include "game/progress/hud/UIMetalControl.h"
#include "game/progress/profile/UiProfileControl.h"
#include "game/ui/ComPopupManager.h"
#include "game/world/GameRoleControl.h"
#include "runtime/base/Random.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Random.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/anim/RuntimeAnimatorController.h"
#include "runtime/engine/render/Camera.h"
#include "runtime/engine/render/Texture2D.h"
#include "runtime/engine/resources/Resources.h"
#include "runtime/engine/ui/RawImage.h"
#include "runtime/engine/ui/RectTransform.h"
#include "runtime/engine/routines/YieldValue.h"
#include "runtime/tween/Tween.h"
#include "studio/core/MirraMainController.h"
#include "studio/core/audio/MirraAudio.h"
#include "studio/core/audio/MirraAudioID.h"
#include "studio/core/modules/MirraRoot.h"

#include <algorithm>

HF_REGISTER_COMPONENT(game::MiniGameSceneManager)

namespace game {

using studio::MirraAudioID;

MiniGameSceneManager::MiniGameSceneManager() {
    nextSceneId = studio::MirraSceneID::Dressage;
}

MiniGameSceneManager::MiniGameSceneManager(const MiniGameSceneManager& other)
    : GameGenericSceneBase(other), playerControl(other.playerControl), cameraControl(other.cameraControl),
      cameraAniControl(other.cameraAniControl), uiControl(other.uiControl), ComUiBars(other.ComUiBars),
      playerEnterPos(other.playerEnterPos), playerEnterTargetPos(other.playerEnterTargetPos),
      playerOriginPos(other.playerOriginPos), opponentEnterPos(other.opponentEnterPos),
      opponentEnterTargetPos(other.opponentEnterTargetPos), opponentOriginPos(other.opponentOriginPos),
      BgAudioObj(other.BgAudioObj), skipEnterAniBtn(other.skipEnterAniBtn),
      FlyTargetImgPos(other.FlyTargetImgPos), metalImg(other.metalImg),
      PlayerAvatarCam(other.PlayerAvatarCam), OpponetAvatarCam(other.OpponetAvatarCam),
      m_PlayerHeadImg(other.m_PlayerHeadImg), m_OpponentHeadImg(other.m_OpponentHeadImg) {}

template <class E, class F> void MiniGameSceneManager::Wire(E& event, F handler) {
    engine::Ref<MiniGameSceneManager> self(this);
    _wires.push_back(event.SubscribeScoped([self, handler](auto... args) {
        if (MiniGameSceneManager* scene = self.get()) {
            handler(*scene, args...);
        }
    }));
}

// --- Pure parts ---

MiniGameSceneManager::OpponentPick
MiniGameSceneManager::GetRandomOpponent(const std::vector<OpponentData>& league, int medals,
                                        base::Random& random) {
    std::vector<OpponentData> list = league;
    list.push_back({"", medals});
    const int playerEntry = static_cast<int>(list.size()) - 1;
    std::vector<int> order(list.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
        order[i] = static_cast<int>(i);
    }
    std::stable_sort(order.begin(), order.end(),
                     [&list](int a, int b) { return list[a].TrophiesNum > list[b].TrophiesNum; });
    OpponentPick pick;
    pick.playerIndex = static_cast<int>(std::find(order.begin(), order.end(), playerEntry) - order.begin());
    pick.medals = medals + random.Range(-std::min(std::max(medals, 0), 50), 50);
    if (list.size() < 2) {
        engine::Debug::LogError(
            "MiniGameSceneManager.GetRandomOpponent: the league has no riders; the opponent "
            "stands behind the player without a name");
        pick.opponentIndex = pick.playerIndex + 1;
        return pick;
    }
    // Only places of the league can be drawn, never the player's own.
    int drawn = random.Range(0, static_cast<int>(list.size()) - 1);
    if (drawn >= pick.playerIndex) {
        ++drawn;
    }
    pick.opponentIndex = drawn;
    const std::string full = CompetitionData::GetRoleName(list[static_cast<std::size_t>(order[drawn])].Name);
    pick.name = full.substr(0, full.find('&'));
    return pick;
}

UserDUStyleType MiniGameSceneManager::GetUserDUStyleType(const std::vector<RoleData>& roles) {
    return ClothDataAnalysis::HaveGemItem(roles) ? UserDUStyleType::AtLastOnePremiunItem
                                                 : UserDUStyleType::OnlyRegularItems;
}

// --- Start ---

void MiniGameSceneManager::initScene() {
    GameGenericSceneBase::initScene();
    if (!playerControl) {
        // The content woke first and found no manager to hand its pieces to.
        if (auto* content = engine::Object::FindObjectOfType<MiniGameSceneContent>()) {
            engine::Debug::Log("MiniGameSceneManager: the scene's content is wired again");
            content->Rebuild(this);
        }
    }
    if (cameraControl) {
        cameraControl->PlayCameraAni();
    }
}

void MiniGameSceneManager::PlayStart() {
    GameGenericSceneBase::PlayStart();
    if (!dressageMiniGameData) {
        dressageMiniGameData = studio::MirraRoot::TryGetInstance<DressageMiniGameData>();
    }
    if (!dressageMiniGameData) {
        engine::Debug::LogError(
            "MiniGameSceneManager: no duel data bound; the duel plays with a data of its own");
        dressageMiniGameData = std::make_shared<DressageMiniGameData>();
    }
    InitData();
    StartCoroutine(InitAvatar(), "InitAvatar");
    if (cameraAniControl) {
        Wire(cameraAniControl->EnterToCenterEnd, [](MiniGameSceneManager& s) { s.EnterToCenterEnd(); });
    }
    if (playerControl) {
        Wire(playerControl->PlayerEndEvent, [](MiniGameSceneManager& s) { s.MiniGameEnd(); });
    }
    if (uiControl) {
        Wire(uiControl->PausePopHomeBtnEvent, [](MiniGameSceneManager& s) { s.ClosePausePop(); });
        uiControl->ShowTittle();
        uiControl->SetTitleName(CompetitionName);
    }
    studio::MirraAudio::PlayBgMusic(MirraAudioID::dressage_competition_intro_music);

    MiniGameTournament& tournament = MiniGameTournament::Current();
    m_buttonId = tournament.CompetitionID();
    m_competitionData.CompetitionID = m_buttonId;
    m_competitionData.Status = m_DDNAStarted;
    m_competitionData.Result = "NA";
    m_competitionData.MedalsResult = 0;
    m_competitionData.LeaderboardPlace = tournament.CurRank() + 1;
    SendCompetition();
    // Leaving before a result reports an abandoned duel.
    m_competitionData.Status = m_DDNAAbandoned;
}

void MiniGameSceneManager::InitData() {
    MiniGameTournament& tournament = MiniGameTournament::Current();
    m_demand = tournament.CurSelectDemand().value_or(MiniGameDemand{});
    CompetitionName = m_demand.TitleName;
    CompetitionMedalCount = m_demand.RewardCount;
    tournament.CleanPurchase(tournament.CurSelectIndex());

    std::vector<RoleData> worn;
    if (recordStateModel) {
        if (recordStateModel->girl0()) {
            worn.push_back(*recordStateModel->girl0());
        }
        if (recordStateModel->horse0()) {
            worn.push_back(*recordStateModel->horse0());
        }
    }
    const UserDUStyleType styleType = GetUserDUStyleType(worn);
    const bool firstDuel = tournament.ParticipateCount() < 1;
    auto global = GlobalData();
    const int stylePoints = global ? global->getSkillPoint(RoleSkillType::Style) : 0;
    dressageMiniGameData->InitDressageData(firstDuel, tournament.UnLockLevel(), styleType, stylePoints);
    if (playerControl) {
        playerControl->dressageMiniGameData = dressageMiniGameData;
        playerControl->PlayerInit(m_demand.DemandPool);
    }
    engine::Debug::Log("MiniGameSceneManager: duel \"" + CompetitionName + "\" for " +
                       std::to_string(CompetitionMedalCount) + " medals, " +
                       (firstDuel ? "first duel, " : "") + "style points " + std::to_string(stylePoints));
}

void MiniGameSceneManager::SendCompetition() {
    if (sendCompetitionEvent) {
        sendCompetitionEvent(m_buttonId, m_competitionData);
    } else if (auto* ddna = analytics::GameDDNAManager::Instance()) {
        ddna->SendDressageCompetitionDDNA(m_buttonId, m_competitionData);
    }
}

void MiniGameSceneManager::PlayAudioOn(engine::GameObject* target, int audioId, bool loop) {
    if (target != nullptr) {
        studio::MirraAudio::PlayOnTarget(target, static_cast<MirraAudioID>(audioId), loop);
    } else {
        studio::MirraAudio::PlaySoundById(audioId, loop);
    }
}

// --- Portraits and matching ---

engine::Routine MiniGameSceneManager::InitAvatar() {
    if (MiniGamePlayerControl* players = playerControl.get()) {
        engine::Ref<GameRoleControl> playerGirl = players->m_gril0Control;
        engine::Ref<GameRoleControl> opponentGirl = players->m_opponentGrilControl;
        engine::RuntimeAnimatorController* pose =
            engine::Resources::Load<engine::RuntimeAnimatorController>("Animator/mainSceneAvatarPoseGirl");
        for (const auto& girl : {playerGirl, opponentGirl}) {
            if (girl && pose != nullptr) {
                girl->SetAnimController(pose);
            }
        }
        engine::Routine player = CreateGirlAvatar(playerGirl, PlayerAvatarCam, m_PlayerHeadImg, &m_PlayerAvatarTex);
        co_yield std::move(player);
        engine::Routine opponent =
            CreateGirlAvatar(opponentGirl, OpponetAvatarCam, m_OpponentHeadImg, &m_OpponentAvatarTex);
        co_yield std::move(opponent);
        if (playerControl) {
            playerControl->PlayerInitPos();
            playerControl->OpponentInitPos();
        }
    }
    ShowPkPop();
}

engine::Routine MiniGameSceneManager::CreateGirlAvatar(engine::Ref<GameRoleControl> role,
                                                       engine::Ref<engine::Camera> camera,
                                                       engine::Ref<engine::RawImage> image,
                                                       engine::Ref<engine::Texture2D>* out) {
    if (camera) {
        camera->set_enabled(true);
    }
    co_yield engine::WaitForEndOfFrame{};
    if (role && camera) {
        if (engine::Texture2D* old = out->get()) {
            engine::Object::Destroy(old);
        }
        *out = TakeShotAvatar(role.get(), camera.get(), image.get());
    }
    co_yield engine::WaitForEndOfFrame{};
    if (camera) {
        camera->set_enabled(false);
    }
    if (role) {
        if (auto* controller =
                engine::Resources::Load<engine::RuntimeAnimatorController>("Animator/GirlMiniGame")) {
            role->SetAnimController(controller);
        }
    }
}

engine::Texture2D* MiniGameSceneManager::TakeShotAvatar(GameRoleControl* role, engine::Camera* camera,
                                                        engine::RawImage* image) {
    if (role == nullptr || camera == nullptr) {
        engine::Debug::LogError("MiniGameSceneManager->TakeShotAvatar: no rider or no camera");
        return nullptr;
    }
    engine::Transform* cam = camera->transform();
    cam->SetParent(role->transform(), false);
    if (image != nullptr) {
        if (engine::RectTransform* rt = image->rectTransform()) {
            rt->set_sizeDelta(engine::Vector2{static_cast<float>(avatarSize), static_cast<float>(avatarSize)});
        }
    }
    camera->set_fieldOfView(28.0f);
    cam->set_localPosition(engine::Vector3{0.027f, 1.418f, 0.904f});
    cam->set_localEulerAngles(engine::Vector3{-1.984589f, 176.5981f, 0.6481323f});
    const auto side = static_cast<float>(girlTexSize);
    engine::Texture2D* picture = UiProfileControl::CaptureAlphaScreenBySize(camera, engine::Rect(0.0f, 0.0f, side, side));
    if (image != nullptr) {
        image->set_texture(picture);
    }
    cam->SetParent(nullptr, true);
    return picture;
}

void MiniGameSceneManager::ShowPkPop() {
    steps.push_back("match");
    MiniGamePKPopup* popup = MiniGamePKPopup::CreateMiniGamePKPopup(m_PlayerAvatarTex.get(), m_OpponentAvatarTex.get());
    MiniGameTournament& tournament = MiniGameTournament::Current();
    base::Random random(engine::Random::Range(0, 1 << 30));
    const OpponentPick pick =
        GetRandomOpponent(tournament.PlayerDataList(), tournament.curMedalCount(), random);
    m_OpponentData = {pick.name, pick.medals};
    m_PlayRank = pick.playerIndex + 1;
    m_OpponentRank = pick.opponentIndex + 1;
    engine::Debug::Log("MiniGameSceneManager: opponent \"" + pick.name + "\" #" +
                       std::to_string(m_OpponentRank) + " with " + std::to_string(pick.medals) +
                       " medals; player #" + std::to_string(m_PlayRank));
    if (popup == nullptr) {
        engine::Debug::LogError("MiniGameSceneManager: the match popup could not open; the entrance starts");
        ShowEnterScene();
        return;
    }
    PKpop = engine::Ref<MiniGamePKPopup>(popup);
    if (popup->VSView && uiControl) {
        engine::Ref<MiniGameUIControl> ui = uiControl;
        _wires.push_back(popup->VSView->VSShowEndEvent.SubscribeScoped([ui] {
            if (ui) {
                ui->ShowSplitScreenLine();
            }
        }));
    }
    Wire(popup->closePKpopEvent, [](MiniGameSceneManager& s) { s.ShowEnterScene(); });
    if (uiControl) {
        uiControl->LeftHead = popup->m_playerHead;
        uiControl->RightHead = popup->m_opponentHead;
    }
    popup->SetPlayerLeague("#" + std::to_string(m_PlayRank));
    popup->SetOpponentName(m_OpponentData.Name);
    popup->SetOpponentMedals(std::to_string(m_OpponentData.TrophiesNum));
    popup->SetOpponentLeague("#" + std::to_string(m_OpponentRank));
}

// --- Entrance ---

void MiniGameSceneManager::ShowEnterScene() {
    steps.push_back("entrance");
    if (playerControl) {
        playerControl->InitHorseAudio();
    }
    if (uiControl) {
        // The badges leave the match popup before it goes.
        for (auto [head, root] : {std::pair{uiControl->LeftHead.get(), uiControl->LeftHeadRoot.get()},
                                  std::pair{uiControl->RightHead.get(), uiControl->RightHeadRoot.get()}}) {
            if (head != nullptr) {
                head->SetParent(root != nullptr ? root : uiControl->transform(), true);
            }
        }
        uiControl->StartCoroutine(uiControl->HeadMoveToTopRoot(), "HeadMoveToTopRoot");
        uiControl->HideTittle();
    }
    StartCoroutine(EnterSceneRoutine(), "EnterSceneRoutine");
}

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
        playerControl->PlayerSynPosAndRotation(playerEnterPos.get());
        playerControl->OpponentSynPosAndRotation(opponentEnterPos.get());
        playerControl->PlayerMoveToTargetPos(playerEnterTargetPos.get(), 5);
        playerControl->OpponentMoveToTargetPos(opponentEnterTargetPos.get(), 5);
    }
    co_yield engine::WaitForSeconds{5.0f};
    WalkToCenter();
}

void MiniGameSceneManager::WalkToCenter() {
    if (alreadyShowReady || _entranceSkipped) {
        return;
    }
    steps.push_back("walk to centre");
    if (playerControl) {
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
    co_yield engine::WaitForSeconds{0.3f};
    EnterToCenterEnd();
}

void MiniGameSceneManager::EnterToCenterEnd() {
    if (skipEnterAniBtn) {
        skipEnterAniBtn->SetActive(false);
    }
    if (alreadyShowReady) {
        return;
    }
    alreadyShowReady = true;
    StopCoroutine("EnterSceneRoutine");
    steps.push_back("ready");
    if (cameraAniControl) {
        cameraAniControl->CameraFieldOfViewResetNormal();
        cameraAniControl->StopLookAt();
    }
    if (playerControl) {
        playerControl->CancelMove();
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
        Wire(uiControl->CountDownEndEvent, [](MiniGameSceneManager& s) { s.MiniGameStart(); });
        uiControl->ShowCountDownUI();
    }
    if (MiniGameTrotPop* popup = MiniGameTrotPop::CreateMiniGameTropPop()) {
        popup->data = dressageMiniGameData;
        popup->InitPopDataAndUI();
        trotPop = engine::Ref<MiniGameTrotPop>(popup);
    } else {
        engine::Debug::LogError(
            "MiniGameSceneManager: the figure popup could not open; every figure is a miss");
    }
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
        Wire(playerControl->TrotEndEvent, [](MiniGameSceneManager& s) { s.TrotEnd(); });
    }
    CurTrot = 1;
    StartTrot();
}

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
            cameraAniControl->PlayCameraAni(turns[engine::Random::Range(0, 3)], 1);
            cameraAniControl->PlayCameraAni(turns[engine::Random::Range(0, 3)], 2);
        }
        studio::MirraAudio::PlayOnTarget(gameObject(), MirraAudioID::horse_steps_fast_loop, true);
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
    StartSideFigure(true);
    StartSideFigure(false);
    studio::MirraAudio::PlayOnTarget(gameObject(), MirraAudioID::horse_steps_slow_loop, true);
    if (CurTrot == 1) {
        needTransition = true;
    }
    ++CurTrot;
}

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
    const std::string trigger = m < 4 ? "short" + std::to_string(m) : "round";
    if (playerControl) {
        if (player) {
            playerControl->PlayerPlayerPose(trigger);
        } else {
            playerControl->OpponentPlayPose(trigger);
        }
    }
    if (cameraAniControl) {
        const CameraAniType type = c >= 1 && c <= 3 ? static_cast<CameraAniType>(c)
                                   : m == 4         ? CameraAniType::Round
                                                    : CameraAniType::None;
        cameraAniControl->PlayCameraAni(type, player ? 1 : 2);
    }
}

void MiniGameSceneManager::TrotEnd() {
    studio::MirraAudio::StopOnTarget(gameObject());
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
        playerControl->TurnOnHorseAudio();
        playerControl->PlayPose("TrotEnd");
    }
}

// --- End and scores ---

void MiniGameSceneManager::MiniGameEnd() {
    steps.push_back("salute");
    StartCoroutine(SaluteRoutine(), "SaluteRoutine");
}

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
    if (MiniGameTrotPop* popup = trotPop.get()) {
        popup->ClosePopup();
    }
    co_yield engine::WaitForSeconds{2.0f};
    if (cameraAniControl) {
        cameraAniControl->StopLookAt();
    }
    if (cameraControl) {
        cameraControl->MoveToScorePos();
        Wire(cameraControl->LittleToSplitScreenEndEvent, [](MiniGameSceneManager& s) { s.ShowScorePop(); });
        cameraControl->LittleToSplitScreen();
    } else {
        ShowScorePop();
    }
}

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
            uiControl->LeftHeadScoreRoot = popup->leftHeadAnchor;
            uiControl->RightHeadScoreRoot = popup->rightHeadAnchor;
            uiControl->MoveHeadToScorePopTop();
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
        Wire(popup->closeScorePopEvent, [](MiniGameSceneManager& s, int result) { s.ShowResultPop(result); });
        Wire(popup->GameRusltEvent, [](MiniGameSceneManager& s, int result) { s.AddMetalData(result); });
    } else {
        engine::Debug::LogError(
            "MiniGameSceneManager: the score popup could not open; the result is settled now");
        const int result = dressageMiniGameData ? dressageMiniGameData->GameResult() : 2;
        AddMetalData(result);
        ShowResultPop(result);
    }
    if (recordStateModel && !recordStateModel->GetBool("DressageGuideKey")) {
        recordStateModel->SetData("DressageGuideKey", true);
    }
    MiniGameTournament& tournament = MiniGameTournament::Current();
    tournament.AddParticipateCount();
    tournament.BeginCoolDown(tournament.CurSelectIndex());
}

engine::Routine MiniGameSceneManager::ScoreIdleRoutine() {
    co_yield engine::WaitForSeconds{3.0f};
    if (playerControl) {
        playerControl->PlayRandomIdlePose();
    }
}

void MiniGameSceneManager::AddMetalData(int result) {
    if (m_competitionData.Status == m_DDNAComplited) {
        return;
    }
    MiniGameTournament& tournament = MiniGameTournament::Current();
    grantedMedals = 0;
    if (result == 1) {
        if (tournament.lastRankMedal() < 0) {
            tournament.LastCompetiotionMedal = tournament.curMedalCount();
            tournament.AddMedal(CompetitionMedalCount, false);
            grantedMedals = CompetitionMedalCount;
        } else {
            engine::Debug::Log(
                "MiniGameSceneManager: a season result waits to be claimed; the win grants no medals");
        }
    }
    tournament.Save();
    m_competitionData.Status = m_DDNAComplited;
    m_competitionData.Result = result == 1 ? "win" : "lose";
    m_competitionData.MedalsResult = grantedMedals;
    m_competitionData.LeaderboardPlace = tournament.CurRank() + 1;
    SendCompetition();
    engine::Debug::Log("MiniGameSceneManager: result " + m_competitionData.Result + ", medals +" +
                       std::to_string(grantedMedals) + ", now " + std::to_string(tournament.curMedalCount()) +
                       ", place " + std::to_string(m_competitionData.LeaderboardPlace));
}

// --- Result and leaving ---

void MiniGameSceneManager::ShowResultPop(int result) {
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
        ExitScene();
        return;
    }
    resultPop = engine::Ref<MiniGameResultPop>(popup);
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
    if (ComUiBars.size() >= 4 && ComUiBars[3]) {
        engine::Transform* bar = ComUiBars[3]->transform();
        engine::Ref<engine::Transform> ref(bar);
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
    if (Result != 1) {
        retryPop = engine::Ref<MiniGamRetryPop>(MiniGamRetryPop::Create());
    }
    StartCoroutine(ExitRoutine(), "ExitRoutine");
}

engine::Routine MiniGameSceneManager::ExitRoutine() {
    co_yield engine::WaitForSeconds{1.0f};
    if (MiniGameResultPop* popup = resultPop.get()) {
        popup->ClosePopup();
    }
    while (true) {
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

void MiniGameSceneManager::ClosePausePop() {
    if (playerControl) {
        playerControl->RemoveAniStateExitEvent();
    }
    if (cameraAniControl) {
        cameraAniControl->RemoveAniStateExitEvent();
    }
}

bool MiniGameSceneManager::OnBackButtonPress() {
    if (uiControl && uiControl->pauseBtnShown) {
        uiControl->ShowPausePopup();
    }
    return true;
}

void MiniGameSceneManager::OnUnRegister() {
    if (m_competitionData.Status == m_DDNAAbandoned && !_abandonSent) {
        _abandonSent = true;
        m_buttonId = "exitButton";
        m_competitionData.Result = "NA";
        m_competitionData.MedalsResult = 0;
        SendCompetition();
    }
    _wires.clear();
    for (engine::Ref<engine::Texture2D>* portrait : {&m_PlayerAvatarTex, &m_OpponentAvatarTex}) {
        if (engine::Texture2D* texture = portrait->get()) {
            engine::Object::Destroy(texture);
        }
        *portrait = nullptr;
    }
    GameGenericSceneBase::OnUnRegister();
}

} // namespace game
