#pragma once
// MiniGameSceneManager: the dressage duel scene's manager. It owns the order of one duel: the
// portraits and the match popup, the entrance of both pairs, the countdown, the three figures with
// one timed tap each (and the turn after the first), the salute, the score reveal, the medals and
// the result popup, and the return to the dressage scene; it wires the riders, cameras, overlay and
// popups together through their events. The result is settled and saved as soon as the score popup
// starts; participation and the competition's cooldown count from the score stage; the paid-entry
// mark is cleared at the start. A win while a season result waits to be claimed grants no medals,
// and then the result popup and the analytics report 0. Owned by the engine; it lives with its
// scene.

#include "analytics/CompetitionDDNAParameter.h"
#include "game/competition/DressageMiniGameData.h"
#include "game/competition/MiniGameTournament.h"
#include "game/competition/OpponentData.h"
#include "game/core/GameGenericSceneBase.h"
#include "runtime/base/FreshOnCopy.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace base {
class Random;
}
namespace engine {
class Camera;
class RawImage;
class Texture2D;
class Transform;
} // namespace engine

namespace game {

class ComUiBarBase;
class GameRoleControl;
class MiniGameCameraAniControl;
class MiniGameCameraControl;
class MiniGamePKPopup;
class MiniGamePlayerControl;
class MiniGameResultPop;
class MiniGameScorePop;
class MiniGameTrotPop;
class MiniGameUIControl;
class MiniGamRetryPop;
struct RoleData;

// What a MiniGameSceneManager holds once it runs; a clone of its template starts without it.
struct MiniGameSceneManagerRun {
    // The one duel data of the process (found in the game context when the scene starts).
    std::shared_ptr<DressageMiniGameData> dressageMiniGameData;

    // The portraits (the scene's own textures, destroyed when it ends).
    engine::Ref<engine::Texture2D> m_PlayerAvatarTex, m_OpponentAvatarTex;

    // --- Duel state ---
    MiniGameDemand m_demand;
    std::string CompetitionName;
    int CompetitionMedalCount = 0;
    OpponentData m_OpponentData;
    int m_PlayRank = 0;
    int m_OpponentRank = 0;
    bool alreadyShowReady = false;
    int CurTrot = 1;
    int MaxTrot = 3;
    bool needTransition = false;
    int Result = 0;
    // The medals the duel granted (0 on a loss, or on a win while a season result waits).
    int grantedMedals = 0;
    engine::Ref<MiniGamePKPopup> PKpop;
    engine::Ref<MiniGameTrotPop> trotPop;
    engine::Ref<MiniGameScorePop> scorePop;
    engine::Ref<MiniGameResultPop> resultPop;
    engine::Ref<MiniGamRetryPop> retryPop;
    int girlTexSize = 256;
    int avatarSize = 150;
    analytics::CompetitionDDNAParameter m_competitionData;
    std::string m_buttonId;
    std::string m_DDNAStarted = "started";
    std::string m_DDNAAbandoned = "abandoned";
    std::string m_DDNAComplited = "completed";
    // The duel's steps as they ran, for the log and for checks ("figure 1", "turn", ...).
    std::vector<std::string> steps;

    // Sends the "competition" event (the analytics facade unless replaced).
    std::function<void(const std::string& buttonId, const analytics::CompetitionDDNAParameter&)>
        sendCompetitionEvent;
    // Enters the dressage scene (the main controller unless replaced).
    std::function<void()> enterDressageScene;
};

struct MiniGameSceneManagerHeld {
    std::vector<base::Subscription> _wires;
    bool _entranceSkipped = false;
    bool _leaving = false;
    bool _abandonSent = false;
};

class MiniGameSceneManager : public GameGenericSceneBase,
                             public base::FreshOnCopyFields<MiniGameSceneManagerRun>,
                             private base::FreshOnCopyFields<MiniGameSceneManagerHeld> {
    HF_COMPONENT(MiniGameSceneManager, "game::MiniGameSceneManager")
    HF_INJECTABLE(MiniGameSceneManager, GameGenericSceneBase);

public:
    MiniGameSceneManager();
    MiniGameSceneManager(const MiniGameSceneManager&) = default;

    // --- Scene references ---
    engine::Ref<MiniGamePlayerControl> playerControl;
    engine::Ref<MiniGameCameraControl> cameraControl;
    engine::Ref<MiniGameCameraAniControl> cameraAniControl;
    engine::Ref<MiniGameUIControl> uiControl;
    // The heads-up bars; the fourth is the medal bar.
    std::vector<engine::Ref<ComUiBarBase>> ComUiBars;
    engine::Ref<engine::Transform> playerEnterPos, playerEnterTargetPos, playerOriginPos;
    engine::Ref<engine::Transform> opponentEnterPos, opponentEnterTargetPos, opponentOriginPos;
    engine::Ref<engine::GameObject> BgAudioObj;
    engine::Ref<engine::GameObject> skipEnterAniBtn;
    engine::Ref<engine::Transform> FlyTargetImgPos;
    engine::Ref<engine::Transform> metalImg;
    engine::Ref<engine::Camera> PlayerAvatarCam, OpponetAvatarCam;
    engine::Ref<engine::RawImage> m_PlayerHeadImg, m_OpponentHeadImg;

    // --- Portraits ---
    // Films the rider's head with the portrait camera into a transparent picture shown in the image.
    engine::Texture2D* TakeShotAvatar(GameRoleControl* role, engine::Camera* camera, engine::RawImage* image);

    // The shown opponent: the player's place index among the league and the drawn rider's, its
    // name and medal count. The draw stays within the league (riders and player); a league without
    // riders gives the place behind the player and no name (logged).
    struct OpponentPick {
        int playerIndex = 0;
        int opponentIndex = 0;
        std::string name;
        int medals = 0;
    };
    static OpponentPick GetRandomOpponent(const std::vector<OpponentData>& league, int medals,
                                          base::Random& random);
    // 2 when the worn clothes of the roles hold a premium item (gem price, show status 2 or a
    // special-offer tag), else 1.
    static UserDUStyleType GetUserDUStyleType(const std::vector<RoleData>& roles);

    // --- Handlers ---
    void ShowEnterScene();
    void SkipEnterSceneBtn();
    void EnterToCenterEnd();
    void MiniGameStart();
    void StartTrot();
    void TrotEnd();
    void MiniGameEnd();
    void ShowScorePop();
    void AddMetalData(int result);
    void ShowResultPop(int result);
    void ShowUIMedalBar();
    void FlyEnd();
    void ExitScene();
    void ClosePausePop();

    bool OnBackButtonPress() override;

protected:
    void initScene() override;
    void PlayStart() override;
    void OnUnRegister() override;

private:
    void InitData();
    void SendCompetition();
    void ShowPkPop();
    void StartSideFigure(bool player);
    void TrotEndSlowDown();
    void PlayAudioOn(engine::GameObject* target, int audioId, bool loop);
    engine::Routine InitAvatar();
    // Takes the rider's portrait with the camera switched on for it; the picture lands in `out`.
    engine::Routine CreateGirlAvatar(engine::Ref<GameRoleControl> role, engine::Ref<engine::Camera> camera,
                                     engine::Ref<engine::RawImage> image, engine::Ref<engine::Texture2D>* out);
    engine::Routine EnterSceneRoutine();
    void WalkToCenter();
    engine::Routine SkipRoutine();
    engine::Routine ShowLittleScreen();
    void ShowCountDown();
    engine::Routine SaluteRoutine();
    engine::Routine ScoreIdleRoutine();
    engine::Routine ExitRoutine();
    // Subscribes a handler that runs only while this scene lives.
    template <class E, class F> void Wire(E& event, F handler);
};

} // namespace game
