/*
 * Runs the opening of a duel, from the scene's start to the match popup. initScene makes sure the
 * scene's pieces are wired. PlayStart then sets up the duel data through InitData, starts the
 * portrait coroutine, connects the events and reports the start to analytics. InitAvatar
 * photographs the two riders one after the other and then calls ShowPkPop, which draws an opponent
 * and shows both sides. Closing that popup leads on to the entrance. The steps share the manager's
 * fields, so InitData has to run before the title and the portraits.
 */
#include "game/competition/MiniGameSceneManager.h"

#include "framework/data/LooseCommit.h"
#include "game/competition/MiniGameSceneContent.h"

#include "game/core/analytics/GameDDNAManager.h"
#include "game/competition/ClothDataAnalysis.h"
#include "game/competition/CompetitionData.h"
#include "game/competition/MiniGameCameraAniControl.h"
#include "game/competition/MiniGameCameraControl.h"
#include "game/competition/MiniGamePKPopup.h"
#include "game/competition/MiniGamePlayerControl.h"
#include "game/competition/MiniGameResultPop.h"
#include "game/competition/MiniGameSceneManagerInternal.h"
#include "game/competition/MiniGameScorePop.h"
#include "game/competition/MiniGameTrotPop.h"
#include "game/competition/MiniGameUIControl.h"
#include "game/competition/MiniGameVSView.h"
#include "game/core/GameGlobalData.h"
#include "game/core/GameRecordStateModel.h"
#include "game/core/GameSaveModule.h"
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

HF_REGISTER_COMPONENT(game::MiniGameSceneManager)

namespace game {

using studio::MirraAudioID;

MiniGameSceneManager::MiniGameSceneManager() {
    nextSceneId = studio::MirraSceneID::Dressage;
}

// --- Pure parts ---

MiniGameSceneManager::OpponentPick
MiniGameSceneManager::GetRandomOpponent(const std::vector<OpponentData>& league, int medals,
                                        base::Random& random) {
    // Draws an opponent from the league around the player. Take riders with 200, 150 and 100
    // trophies and a player with 120: the sorted places are 200, 150, 120, 100, so playerIndex is
    // 2. A draw of 0 or 1 stands, while a draw of 2 moves on to place 3, the rider with 100. Both
    // returned indexes count from 0.
    std::vector<OpponentData> list = league;
    // The player joins as a nameless last entry, which is how playerEntry finds it again after
    // sorting.
    list.push_back({"", medals});
    const int playerEntry = static_cast<int>(list.size()) - 1;
    std::vector<int> order(list.size());
    // Indexes are sorted instead of the riders, so list keeps its order and playerEntry stays
    // valid.
    for (std::size_t i = 0; i < order.size(); ++i) {
        order[i] = static_cast<int>(i);
    }
    // Highest count first. The sort is stable and the player was appended last, so on a tie the
    // player stands behind the riders with the same count.
    std::stable_sort(order.begin(), order.end(),
                     [&list](int a, int b) { return list[a].TrophiesNum > list[b].TrophiesNum; });
    OpponentPick pick;
    pick.playerIndex = static_cast<int>(std::find(order.begin(), order.end(), playerEntry) - order.begin());
    // The opponent's medals are spread around the player's count, not taken from the drawn rider.
    // The lower bound shrinks with small counts so the result does not fall below zero: 20 medals
    // allow at most -20, and 120 allow -50. A negative count gives a lower bound of 0.
    pick.medals = medals + random.Range(-std::min(std::max(medals, 0), 50), 50);
    // The player's entry is in the list by now, so fewer than two entries means an empty league.
    // The player then has index 0 and the opponent 1, with medals but an empty name.
    if (list.size() < 2) {
        engine::Debug::LogError(
            "MiniGameSceneManager.GetRandomOpponent: the league has no riders; the opponent "
            "stands behind the player without a name");
        pick.opponentIndex = pick.playerIndex + 1;
        return pick;
    }
    // Only places of the league can be drawn, never the player's own.
    int drawn = random.Range(0, static_cast<int>(list.size()) - 1);
    // The draw covers one place fewer than the list has. Moving the upper part up by one skips the
    // player's place and keeps the other places equally likely.
    if (drawn >= pick.playerIndex) {
        ++drawn;
    }
    pick.opponentIndex = drawn;
    // order turns the drawn place back into an index of list. The name is cut at the first '&';
    // without one, find returns npos and substr keeps the whole name.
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
    // An empty playerControl shows that the content was built without this manager. Rebuild
    // replaces the whole content and fills the fields.
    if (!playerControl) {
        // The content woke first and found no manager to hand its pieces to.
        if (auto* content = engine::Object::FindObjectOfType<MiniGameSceneContent>()) {
            engine::Debug::Log("MiniGameSceneManager: the scene's content is wired again");
            content->Rebuild(this);
        }
    }
    // Comes after the possible rebuild, because that puts a new camera control in this field.
    if (cameraControl) {
        cameraControl->PlayCameraAni();
    }
}

void MiniGameSceneManager::PlayStart() {
    GameGenericSceneBase::PlayStart();
    // Data that is already bound is kept; otherwise the shared instance is asked for.
    if (!dressageMiniGameData) {
        dressageMiniGameData = studio::MirraRoot::TryGetInstance<DressageMiniGameData>();
    }
    if (!dressageMiniGameData) {
        engine::Debug::LogError(
            "MiniGameSceneManager: no duel data bound; the duel plays with a data of its own");
        // InitData uses the pointer without a check, so it must not be empty past this point.
        dressageMiniGameData = std::make_shared<DressageMiniGameData>();
    }
    // Goes first because it fills CompetitionName, which the title below shows, and prepares the
    // riders that InitAvatar photographs.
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
    // The start is reported with the result still open: "NA" and no medals. The same record is
    // kept for later reports.
    m_competitionData.Status = m_DDNAStarted;
    m_competitionData.Result = "NA";
    m_competitionData.MedalsResult = 0;
    // CurRank counts from 0 and the reported place from 1, so rank 0 is sent as place 1.
    m_competitionData.LeaderboardPlace = tournament.CurRank() + 1;
    SendCompetition();
    // Leaving before a result reports an abandoned duel.
    m_competitionData.Status = m_DDNAAbandoned;
}

void MiniGameSceneManager::InitData() {
    MiniGameTournament& tournament = MiniGameTournament::Current();
    // With no competition selected, a default demand takes its place, and the duel goes on with
    // that demand's title, reward and pool.
    m_demand = tournament.CurSelectDemand().value_or(MiniGameDemand{});
    CompetitionName = m_demand.TitleName;
    CompetitionMedalCount = m_demand.RewardCount;
    {
        // Leaving before the result abandons the duel: the entry is used from its start.
        const fw::LooseCommit used("the duel's start uses the entry bought with its price; nothing is paid");
        // The inner block limits the lifetime of used to this one call, so the rest of InitData
        // runs outside it.
        tournament.CleanPurchase(tournament.CurSelectIndex());
    }

    std::vector<RoleData> worn;
    // Copies of what the rider and the horse wear. A missing record or role simply leaves the list
    // shorter, possibly empty.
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
    // Without global data the duel starts with no style points instead of failing.
    const int stylePoints = global ? global->getSkillPoint(RoleSkillType::Style) : 0;
    dressageMiniGameData->InitDressageData(firstDuel, tournament.UnLockLevel(), styleType, stylePoints);
    if (playerControl) {
        // The player control gets the same data object rather than a copy, and it must already be
        // initialised when PlayerInit runs.
        playerControl->dressageMiniGameData = dressageMiniGameData;
        playerControl->PlayerInit(m_demand.DemandPool);
    }
    engine::Debug::Log("MiniGameSceneManager: duel \"" + CompetitionName + "\" for " +
                       std::to_string(CompetitionMedalCount) + " medals, " +
                       (firstDuel ? "first duel, " : "") + "style points " + std::to_string(stylePoints));
}

void MiniGameSceneManager::SendCompetition() {
    // A sender set in sendCompetitionEvent replaces the analytics manager, so a report goes to one
    // of the two. With neither present, nothing is sent.
    if (sendCompetitionEvent) {
        sendCompetitionEvent(m_buttonId, m_competitionData);
    } else if (auto* ddna = game::GameDDNAManager::Instance()) {
        ddna->SendDressageCompetitionDDNA(m_buttonId, m_competitionData);
    }
}

void MiniGameSceneManager::PlayAudioOn(engine::GameObject* target, int audioId, bool loop) {
    // Without a target the sound still plays, just not attached to an object.
    if (target != nullptr) {
        studio::MirraAudio::PlayOnTarget(target, static_cast<MirraAudioID>(audioId), loop);
    } else {
        studio::MirraAudio::PlaySoundById(audioId, loop);
    }
}

// --- Portraits and matching ---

engine::Routine MiniGameSceneManager::InitAvatar() {
    // The raw pointer serves the lines before the first wait; afterwards playerControl is tested
    // again, since the control may be gone by then.
    if (MiniGamePlayerControl* players = playerControl.get()) {
        engine::Ref<GameRoleControl> playerGirl = players->m_gril0Control;
        engine::Ref<GameRoleControl> opponentGirl = players->m_opponentGrilControl;
        engine::RuntimeAnimatorController* pose =
            engine::Resources::Load<engine::RuntimeAnimatorController>("Animator/mainSceneAvatarPoseGirl");
        // Both riders take the portrait pose up front. CreateGirlAvatar gives them the duel's
        // animator once their picture is taken.
        for (const auto& girl : {playerGirl, opponentGirl}) {
            if (girl && pose != nullptr) {
                girl->SetAnimController(pose);
            }
        }
        // Yielding the routine makes the opponent's portrait wait for the player's. The last
        // argument points at a field of this manager, which must stay alive until the routine
        // ends.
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
    // Stands outside the check, so the match goes on without a player control, then with no new
    // portraits. It has to follow both shots because the popup is handed the finished textures.
    ShowPkPop();
}

engine::Routine MiniGameSceneManager::CreateGirlAvatar(engine::Ref<GameRoleControl> role,
                                                       engine::Ref<engine::Camera> camera,
                                                       engine::Ref<engine::RawImage> image,
                                                       engine::Ref<engine::Texture2D>* out) {
    if (camera) {
        camera->set_enabled(true);
    }
    // Leaves the camera and the new pose a frame to take effect before the shot.
    co_yield engine::WaitForEndOfFrame{};
    if (role && camera) {
        // The new picture replaces the reference, so the earlier texture is destroyed first
        // instead of being left in memory.
        if (engine::Texture2D* old = out->get()) {
            engine::Object::Destroy(old);
        }
        *out = TakeShotAvatar(role.get(), camera.get(), image.get());
    }
    co_yield engine::WaitForEndOfFrame{};
    // Camera and role are tested again after the wait, as either may have been destroyed
    // meanwhile.
    if (camera) {
        camera->set_enabled(false);
    }
    if (role) {
        if (auto* controller =
                engine::Resources::Load<engine::RuntimeAnimatorController>("Animator/GirlMiniGame")) {
            // Swapped after the shot, or the picture would miss the portrait pose. If the
            // controller fails to load, the rider keeps that pose.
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
    // Passing false drops the camera's world placement; the local values below then frame the
    // rider wherever she stands.
    cam->SetParent(role->transform(), false);
    if (image != nullptr) {
        if (engine::RectTransform* rt = image->rectTransform()) {
            // avatarSize sets how large the image is on screen, while girlTexSize below sets the
            // resolution of the capture; the two can be tuned separately.
            rt->set_sizeDelta(engine::Vector2{static_cast<float>(avatarSize), static_cast<float>(avatarSize)});
        }
    }
    camera->set_fieldOfView(28.0f);
    // About 1.4 units up and 0.9 in front of the rider; the yaw of nearly 180 degrees turns the
    // camera back towards her.
    cam->set_localPosition(engine::Vector3{0.027f, 1.418f, 0.904f});
    cam->set_localEulerAngles(engine::Vector3{-1.984589f, 176.5981f, 0.6481323f});
    const auto side = static_cast<float>(girlTexSize);
    engine::Texture2D* picture = UiProfileControl::CaptureAlphaScreenBySize(camera, engine::Rect(0.0f, 0.0f, side, side));
    if (image != nullptr) {
        image->set_texture(picture);
    }
    // Released with its world placement kept, so the camera no longer follows the rider or gets
    // destroyed with her. It ends up without a parent, not under the one it had before.
    cam->SetParent(nullptr, true);
    return picture;
}

void MiniGameSceneManager::ShowPkPop() {
    steps.push_back("match");
    MiniGamePKPopup* popup = MiniGamePKPopup::CreateMiniGamePKPopup(m_PlayerAvatarTex.get(), m_OpponentAvatarTex.get());
    MiniGameTournament& tournament = MiniGameTournament::Current();
    // The seed comes from the engine's generator; its bound 1 << 30 still fits an int.
    // GetRandomOpponent takes the generator as an argument, so a fixed seed gives a repeatable
    // pick.
    base::Random random(engine::Random::Range(0, 1 << 30));
    const OpponentPick pick =
        GetRandomOpponent(tournament.PlayerDataList(), tournament.curMedalCount(), random);
    m_OpponentData = {pick.name, pick.medals};
    // Indexes count from 0 and ranks from 1: playerIndex 2 is shown as "#3".
    m_PlayRank = pick.playerIndex + 1;
    m_OpponentRank = pick.opponentIndex + 1;
    engine::Debug::Log("MiniGameSceneManager: opponent \"" + pick.name + "\" #" +
                       std::to_string(m_OpponentRank) + " with " + std::to_string(pick.medals) +
                       " medals; player #" + std::to_string(m_PlayRank));
    // Tested after the draw, so the opponent and both ranks are set even when the entrance starts
    // without a popup.
    if (popup == nullptr) {
        engine::Debug::LogError("MiniGameSceneManager: the match popup could not open; the entrance starts");
        ShowEnterScene();
        return;
    }
    PKpop = engine::Ref<MiniGamePKPopup>(popup);
    if (popup->VSView && uiControl) {
        engine::Ref<MiniGameUIControl> ui = uiControl;
        // The handler holds a Ref to the UI and tests it, so it does nothing once the UI is
        // destroyed. The subscription lasts as long as its entry in _wires.
        _wires.push_back(popup->VSView->VSShowEndEvent.SubscribeScoped([ui] {
            if (ui) {
                ui->ShowSplitScreenLine();
            }
        }));
    }
    // Closing the popup is what moves the duel on to the entrance; without this link it would stop
    // here.
    Wire(popup->closePKpopEvent, [](MiniGameSceneManager& s) { s.ShowEnterScene(); });
    if (uiControl) {
        // The UI takes over the popup's two head objects.
        uiControl->LeftHead = popup->m_playerHead;
        uiControl->RightHead = popup->m_opponentHead;
    }
    popup->SetPlayerLeague("#" + std::to_string(m_PlayRank));
    popup->SetOpponentName(m_OpponentData.Name);
    popup->SetOpponentMedals(std::to_string(m_OpponentData.TrophiesNum));
    popup->SetOpponentLeague("#" + std::to_string(m_OpponentRank));
}

} // namespace game
