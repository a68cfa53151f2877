#pragma once
// MiniGamePlayerControl: the dressage duel's two rider-and-horse pairs: it builds them (the player's
// from the game record, the opponent's from looks the tournament generates), sets their poses, and
// moves both pairs on when the player's rider ends a figure or a turn, by that move's entry of the
// move table, so that both pairs advance by the player's move whatever the opponent rode. It
// learns that a move ended from the process-wide animation-state end event and reports it with
// TrotEndEvent; the end of the player rider's closing animation raises PlayerEndEvent. A scene
// component of the duel scene; the scene manager calls it and listens to its events. Owned by the
// engine.

#include "game/competition/DressageAniInfo.h"
#include "game/competition/LabelDemandStruct.h"
#include "game/ui/RoleData.h"
#include "runtime/base/Event.h"
#include "runtime/base/FreshOnCopy.h"
#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/core/Ref.h"
#include "runtime/tween/TweenHandle.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Animator;
class AudioSource;
class GameObject;
class Transform;
struct AnimatorStateInfo;
} // namespace engine

namespace game {

class DressageMiniGameData;
class GameRoleControl;

// What the MiniGamePlayerControl is given and builds once the duel starts (the pairs, the move table,
// its listeners); a clone of its template starts without it.
struct MiniGamePlayerControlRun {
    // The duel data the opponent's looks are stored in (the scene manager's).
    std::shared_ptr<DressageMiniGameData> dressageMiniGameData;
    engine::Ref<GameRoleControl> m_gril0Control, m_horse0Control;
    engine::Ref<GameRoleControl> m_opponentGrilControl, m_opponentHorseControl;
    RoleData opponentRoleData, opponentHorseRoleData;
    engine::Ref<engine::Animator> m_grilAni, m_horseAni, m_opponentGrilAni, m_opponentHorseAni;
    engine::Ref<engine::GameObject> _horseShadow, _opponentShadow;
    std::vector<engine::Ref<engine::AudioSource>> PlayerAudioSource, OpponentAudioScource;

    base::Event<> PlayerEndEvent;
    base::Event<> TrotEndEvent;

    // The move table (displacement and turn per move).
    engine::Vector3 ShortPos, ShortRotation, LongPos, LongRotation, TurnRightPos, TurnRightRotation;
    engine::Vector3 TurnLeftPos, TurnLeftRotation, TurnStartPos, TurnStartRotation, RoundPos, RoundRotation;
};

struct MiniGamePlayerControlHeld {
    std::uint64_t _exitListener = 0;
    std::vector<tween::TweenHandle> _moves;
    std::vector<std::string> _poseLog;
};

class MiniGamePlayerControl : public engine::MonoBehaviour,
                              public base::FreshOnCopyFields<MiniGamePlayerControlRun>,
                              private base::FreshOnCopyFields<MiniGamePlayerControlHeld> {
    HF_COMPONENT(MiniGamePlayerControl, "game::MiniGamePlayerControl")
public:
    static constexpr int kPlayerLayer = 20;
    static constexpr int kOpponentLayer = 21;
    static constexpr const char* kPlayerGirlName = "player_Girl";
    static constexpr const char* kPlayerHorseName = "player_Horse";
    static constexpr const char* kOpponentGirlName = "opponent_Girl";
    static constexpr const char* kOpponentHorseName = "opponent_Horse";

    MiniGamePlayerControl() = default;
    MiniGamePlayerControl(const MiniGamePlayerControl& other);
    ~MiniGamePlayerControl() override;

    engine::Ref<engine::Transform> playerRoot;
    engine::Ref<engine::Transform> opponentRoot;
    // Where a trot ends, set in the scene.
    engine::Vector3 TrotEndPos, TrotEndRotation;

    // Builds both pairs, sets the move table and listens to animation-state ends.
    // Builds both pairs; the opponent is dressed for the entered competition's demands.
    void PlayerInit(const std::vector<LabelDemandStruct>& demands = {});
    void Init(const std::vector<LabelDemandStruct>& demands = {});
    void InitData();
    void AddAniStateExitEvent();
    void RemoveAniStateExitEvent();
    // The move table's entry (zero for None and Transition).
    DressageAniInfo GetAniInfo(DressageAniType type) const;
    // The move a state name reports; None for names that are no move.
    static DressageAniType MoveOfState(const std::string& stateName);
    // Every animation-state end of the process; only the player rider's moves and end count.
    void OnPlayerStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& info,
                           const std::string& stateName);
    // Moves both pairs on by the move and raises TrotEndEvent.
    void AniExitPlayerSyn(const DressageAniInfo& info);

    void PlayPose(const std::string& trigger);
    void PlayerPlayerPose(const std::string& trigger);
    void OpponentPlayPose(const std::string& trigger);
    void PlayRandomIdlePose();
    void PlayerInitPos();
    void OpponentInitPos();
    static void SetPos(engine::Transform* root, engine::Transform* anchor);
    // Parents the root to the anchor and moves it to local zero over the seconds; the handle cancels.
    static tween::TweenHandle MoveToTargetPos(engine::Transform* root, engine::Transform* anchor,
                                              float seconds);
    void PlayerSynPosAndRotation(engine::Transform* anchor) { SetPos(playerRoot.get(), anchor); }
    void OpponentSynPosAndRotation(engine::Transform* anchor) { SetPos(opponentRoot.get(), anchor); }
    void PlayerMoveToTargetPos(engine::Transform* anchor, float seconds);
    void OpponentMoveToTargetPos(engine::Transform* anchor, float seconds);
    // Stops both pairs' moves to their anchors.
    void CancelMove();
    void SetPlayerShowOrHide(bool show);
    void InitHorseAudio();
    void TurnOnHorseAudio();
    void TurnOffHorseAudio();
    // The triggers set on the four figures, in order (what the riders were told to do).
    const std::vector<std::string>& poseLog() const { return _poseLog; }

protected:
    void OnDestroy() override;

private:
    GameRoleControl* BuildRole(const RoleData& data, const char* name, engine::Transform* parent, bool horse);
    void Pose(GameRoleControl* role, const std::string& trigger);
};

} // namespace game
