/*
 * Builds the two pairs and turns animation-state ends into movement of their roots. PlayerInit
 * creates the figures, fills the move table and subscribes to the shared event. From then on a
 * state end passes through OnPlayerStateExit, which has MoveOfState name the move and GetAniInfo
 * look up its displacement, and AniExitPlayerSyn applies that to both roots. The figures are
 * children of the roots, so placing, hiding and moving a pair work on the root alone. Poses go the
 * other way, as triggers sent to the rider and horse of a pair together.
 */
#include "game/competition/MiniGamePlayerControl.h"

#include "game/competition/DressageMiniGameData.h"
#include "game/competition/MiniGameShadowFollowHorse.h"
#include "game/competition/MiniGameTournament.h"
#include "game/core/GameRecordStateModel.h"
#include "game/ui/ComAnimStateEvent.h"
#include "game/world/GameRoleControl.h"
#include "runtime/engine/anim/Animator.h"
#include "runtime/engine/anim/RuntimeAnimatorController.h"
#include "runtime/engine/audio/AudioSource.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Random.h"
#include "runtime/engine/core/Templates.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/resources/Resources.h"
#include "runtime/tween/Tween.h"
#include "studio/core/modules/MirraRoot.h"
#include "studio/ui/MirraTransformExtensions.h"

HF_REGISTER_COMPONENT(game::MiniGamePlayerControl)

namespace game {

namespace {

// The name is a path below the Animator folder, so "HorseMiniGame" loads "Animator/HorseMiniGame".
engine::RuntimeAnimatorController* Controller(const char* name) {
    return engine::Resources::Load<engine::RuntimeAnimatorController>(std::string("Animator/") + name);
}

} // namespace

MiniGamePlayerControl::MiniGamePlayerControl(const MiniGamePlayerControl&) = default;

// The subscribed callback captures this object and the event outlives it, so the subscription must
// end here if OnDestroy has not already ended it. A second removal does nothing.
MiniGamePlayerControl::~MiniGamePlayerControl() {
    RemoveAniStateExitEvent();
}

void MiniGamePlayerControl::OnDestroy() {
    RemoveAniStateExitEvent();
    CancelMove();
}

// Subscribing comes last, so no state end is answered before the pairs and the move table exist.
void MiniGamePlayerControl::PlayerInit(const std::vector<LabelDemandStruct>& demands) {
    Init(demands);
    InitData();
    AddAniStateExitEvent();
}

// Gives back a usable role even when CreateRole fails, because Init uses the result without a null
// check. It also makes sure that roleAnim is set, since Init copies it into the animator
// references.
GameRoleControl* MiniGamePlayerControl::BuildRole(const RoleData& data, const char* name,
                                                  engine::Transform* parent, bool horse) {
    GameRoleControl* role = GameRoleControl::CreateRole(data, true);
    if (role == nullptr) {
        // No avatar template: a bare figure still takes the poses and reports its states.
        auto* go = engine::GameObject::Create(name);
        role = go->AddComponent<GameRoleControl>();
        role->selfRoleData = data;
        role->roleAnim = engine::Ref<engine::Animator>(go->AddComponent<engine::Animator>());
    }
    engine::GameObject* go = role->gameObject();
    // OnPlayerStateExit recognises the player's rider by the name of the animator's object, so
    // this name has to match kPlayerGirlName for the moves to be noticed.
    go->set_name(name);
    go->transform()->SetParent(parent, false);
    go->transform()->set_localPosition(engine::Vector3::zero());
    go->transform()->set_localRotation(engine::Quaternion::identity());
    if (!role->roleAnim) {
        role->roleAnim = engine::Ref<engine::Animator>(go->AddComponent<engine::Animator>());
    }
    if (auto* controller = Controller(horse ? "HorseMiniGame" : "GirlMiniGame")) {
        role->SetAnimController(controller);
    }
    // An animator culled while out of view could stop advancing, and the state ends that drive the
    // moves would then be missing. The riders start far below the scene, so this matters from the
    // start. Inactive children are included.
    for (engine::Animator* animator : go->GetComponentsInChildren<engine::Animator>(true)) {
        animator->set_cullingMode(engine::AnimatorCullingMode::AlwaysAnimate);
    }
    return role;
}

// Collects the looks first and builds afterwards. Missing record entries leave the default rider
// and a default horse, so a pair is built either way.
void MiniGamePlayerControl::Init(const std::vector<LabelDemandStruct>& demands) {
    auto record = studio::MirraRoot::TryGetInstance<GameRecordStateModel>();
    RoleData girl;
    RoleData horse;
    // Marks the default as a horse. When the record has a horse, the copy below replaces the whole
    // value, this type included.
    horse.roleType = RoleType::Horse_0;
    if (record && record->girl0()) {
        girl = *record->girl0();
    }
    if (record && record->horse0()) {
        horse = *record->horse0();
    }
    std::tie(opponentRoleData, opponentHorseRoleData) = MiniGameTournament::Current().CreateOpponentPair(demands);
    // The opponent's looks are shared only if the duel data was set before this call.
    if (dressageMiniGameData) {
        dressageMiniGameData->OpponentRoleData = opponentRoleData;
        dressageMiniGameData->OpponentHorseRoleData = opponentHorseRoleData;
    }

    // Runs the same steps for both pairs and hands the results back through the reference
    // parameters, so the argument order in the two calls below must follow this list.
    auto buildPair = [this](const RoleData& riderData, const RoleData& horseData, engine::Transform* root,
                            const char* riderName, const char* horseName, engine::Ref<GameRoleControl>& rider,
                            engine::Ref<GameRoleControl>& mount, engine::Ref<engine::Animator>& riderAni,
                            engine::Ref<engine::Animator>& horseAni, engine::Ref<engine::GameObject>& shadow,
                            int layer) {
        GameRoleControl* r = BuildRole(riderData, riderName, root, false);
        // Kept out of sight until the portraits are taken.
        r->transform()->set_position({0, -150, 0});
        GameRoleControl* h = BuildRole(horseData, horseName, root, true);
        h->SetSaddleRiderOn();
        rider = engine::Ref<GameRoleControl>(r);
        mount = engine::Ref<GameRoleControl>(h);
        riderAni = r->roleAnim;
        horseAni = h->roleAnim;
        engine::GameObject* shadowObject = nullptr;
        // Without the shadow template an empty object of the same name takes its place, so the
        // lines below have something to set up.
        if (engine::GameObject* templ = engine::Templates::Load("MiniGameHorseShadow")) {
            shadowObject = engine::Object::Instantiate(templ, h->transform());
        } else {
            shadowObject = engine::GameObject::Create("MiniGameHorseShadow", h->transform());
        }
        shadowObject->transform()->set_localPosition(engine::Vector3::zero());
        shadowObject->transform()->set_localRotation(engine::Quaternion::identity());
        shadowObject->transform()->set_localScale({1.42f, 3.17f, 1});
        auto* follower = shadowObject->AddComponent<MiniGameShadowFollowHorse>();
        if (h->transform()->childCount() > 0) {
            follower->target = engine::Ref<engine::Transform>(h->transform()->GetChild(0));
        }
        shadow = engine::Ref<engine::GameObject>(shadowObject);
        // The layer is set last, when rider, horse and shadow are all below the root, so that one
        // call reaches the three of them.
        if (root != nullptr) {
            studio::MirraTransformExtensions::SetSelfAndChildLayer(root, layer);
        }
    };
    buildPair(girl, horse, playerRoot.get(), kPlayerGirlName, kPlayerHorseName, m_gril0Control,
              m_horse0Control, m_grilAni, m_horseAni, _horseShadow, kPlayerLayer);
    buildPair(opponentRoleData, opponentHorseRoleData, opponentRoot.get(), kOpponentGirlName,
              kOpponentHorseName, m_opponentGrilControl, m_opponentHorseControl, m_opponentGrilAni,
              m_opponentHorseAni, _opponentShadow, kOpponentLayer);
}

// Positions are steps in the pair's own axes, x sideways and z ahead, and rotations are Euler
// angles in degrees. Long is twice Short (2 x 17.86 = 35.72), and the left turn mirrors the right
// one with the signs of x and the angle flipped. Start and round are zero, so they leave the pairs
// where they stand but still lead to TrotEndEvent.
void MiniGamePlayerControl::InitData() {
    ShortPos = {0, 0, 17.86f};
    ShortRotation = {0, 0, 0};
    LongPos = {0, 0, 35.72f};
    LongRotation = {0, 0, 0};
    TurnRightPos = {13.822084f, 0, -6.548435f};
    TurnRightRotation = {0, 230.7f, 0};
    TurnLeftPos = {-13.822084f, 0, -6.548435f};
    TurnLeftRotation = {0, -230.7f, 0};
    TurnStartPos = TurnStartRotation = RoundPos = RoundRotation = engine::Vector3::zero();
}

void MiniGamePlayerControl::AddAniStateExitEvent() {
    // An id of 0 means not subscribed. Without this check a second call would subscribe twice and
    // each move would be applied twice.
    if (_exitListener == 0) {
        _exitListener = ComAnimStateEvent::animStateExitEvent().Subscribe(
            [this](engine::Animator& animator, const engine::AnimatorStateInfo& info,
                   const std::string& name) { OnPlayerStateExit(animator, info, name); });
    }
}

void MiniGamePlayerControl::RemoveAniStateExitEvent() {
    if (_exitListener != 0) {
        ComAnimStateEvent::animStateExitEvent().Unsubscribe(_exitListener);
        // Going back to 0 lets AddAniStateExitEvent subscribe again and makes repeated removal
        // harmless.
        _exitListener = 0;
    }
}

DressageAniInfo MiniGamePlayerControl::GetAniInfo(DressageAniType type) const {
    switch (type) {
    case DressageAniType::Short:
        return {ShortPos, ShortRotation};
    case DressageAniType::Long:
        return {LongPos, LongRotation};
    case DressageAniType::TurnRight:
        return {TurnRightPos, TurnRightRotation};
    case DressageAniType::TurnLeft:
        return {TurnLeftPos, TurnLeftRotation};
    case DressageAniType::TurnStar:
        return {TurnStartPos, TurnStartRotation};
    case DressageAniType::Round:
        return {RoundPos, RoundRotation};
    case DressageAniType::TrotEnd:
        return {TrotEndPos, TrotEndRotation};
    case DressageAniType::None:
    case DressageAniType::Transition:
        break;
    }
    return {};
}

// The match is exact, including case, so these strings have to equal the state names that the
// event reports.
DressageAniType MiniGamePlayerControl::MoveOfState(const std::string& name) {
    if (name == "DressageShort")
        return DressageAniType::Short;
    if (name == "DressageLong")
        return DressageAniType::Long;
    if (name == "DressageTurnRight")
        return DressageAniType::TurnRight;
    if (name == "DressageTurnLeft")
        return DressageAniType::TurnLeft;
    if (name == "DressageTurnStart")
        return DressageAniType::TurnStar;
    if (name == "DressageRound")
        return DressageAniType::Round;
    return DressageAniType::None;
}

// The event also brings the ends of the horses and the opponent, and the name check drops them. If
// rider and horse both end DressageShort, the pair advances 17.86 once and not 35.72.
void MiniGamePlayerControl::OnPlayerStateExit(engine::Animator& animator, const engine::AnimatorStateInfo&,
                                              const std::string& stateName) {
    if (animator.gameObject() == nullptr || animator.gameObject()->name() != kPlayerGirlName ||
        stateName.empty()) {
        return;
    }
    // The closing animation is reported before the move lookup and returns, so it neither shifts
    // the roots nor raises TrotEndEvent.
    if (stateName == "playerTrotEnd") {
        PlayerEndEvent();
        return;
    }
    const DressageAniType move = MoveOfState(stateName);
    // States that are no move, such as idle poses, end here without effect.
    if (move != DressageAniType::None) {
        AniExitPlayerSyn(GetAniInfo(move));
    }
}

// Displaces first and turns afterwards, so the step follows the direction faced before the turn.
// From the origin with no rotation, a right turn puts the root at about (13.82, 0, -6.55) and then
// turns it to 230.7 degrees. Turning first would send the step another way.
void MiniGamePlayerControl::AniExitPlayerSyn(const DressageAniInfo& info) {
    const engine::Quaternion turn = engine::Quaternion::Euler(info.Rotation);
    if (engine::Transform* root = playerRoot.get()) {
        root->Translate(0, 0, info.Pos.z, engine::Space::Self);
        root->Translate(info.Pos.x, 0, 0, engine::Space::Self);
        root->set_rotation(turn * root->rotation());
    }
    if (engine::Transform* root = opponentRoot.get()) {
        // The opponent's step follows the axes of its rider, or of the root when there is no
        // rider. The root itself is what moves, so the horse comes along.
        engine::Transform* rider = m_opponentGrilControl ? m_opponentGrilControl->transform() : root;
        root->set_position(root->position() + rider->forward() * info.Pos.z);
        root->set_position(root->position() + rider->right() * info.Pos.x);
        root->set_rotation(turn * root->rotation());
    }
    // Raised once both roots are placed, so listeners find the pairs at their new positions.
    TrotEndEvent();
}

void MiniGamePlayerControl::Pose(GameRoleControl* role, const std::string& trigger) {
    if (role != nullptr) {
        role->SetAnimTrigger(trigger);
    }
}

void MiniGamePlayerControl::PlayPose(const std::string& trigger) {
    PlayerPlayerPose(trigger);
    OpponentPlayPose(trigger);
}

// Rider and horse get the same trigger so that their animations start together. The log entry,
// such as "player:enterPose2", is written even if a figure is absent.
void MiniGamePlayerControl::PlayerPlayerPose(const std::string& trigger) {
    _poseLog.push_back("player:" + trigger);
    Pose(m_gril0Control.get(), trigger);
    Pose(m_horse0Control.get(), trigger);
}

void MiniGamePlayerControl::OpponentPlayPose(const std::string& trigger) {
    _poseLog.push_back("opponent:" + trigger);
    Pose(m_opponentGrilControl.get(), trigger);
    Pose(m_opponentHorseControl.get(), trigger);
}

void MiniGamePlayerControl::PlayRandomIdlePose() {
    PlayerPlayerPose("enterPose2");
    // The upper bound is left out, so the draw is 0 or 1 and the two opponent poses are equally
    // likely. The player's pose is fixed.
    OpponentPlayPose(engine::Random::Range(0, 2) == 0 ? "enterPose3" : "enterPose4");
}

// Undoes the drop to height -150 that Init gives the rider. The horse was left at its root and
// needs no such step.
void MiniGamePlayerControl::PlayerInitPos() {
    if (m_gril0Control) {
        m_gril0Control->transform()->set_localPosition(engine::Vector3::zero());
    }
}

void MiniGamePlayerControl::OpponentInitPos() {
    if (m_opponentGrilControl) {
        m_opponentGrilControl->transform()->set_localPosition(engine::Vector3::zero());
    }
}

// Snaps the root onto the anchor: the parent change keeps the local values, which are then reset,
// so position and facing both come from the anchor.
void MiniGamePlayerControl::SetPos(engine::Transform* root, engine::Transform* anchor) {
    if (root == nullptr) {
        return;
    }
    root->SetParent(anchor, false);
    root->set_localPosition(engine::Vector3::zero());
    root->set_localRotation(engine::Quaternion::identity());
}

// Keeping the world position while changing the parent makes the move start where the pair stands.
// With an unrotated, unscaled anchor at x 2 and the root at x 5, local x starts at 3 and runs to
// 0. Only the position is tweened, so the rotation stays as it was.
tween::TweenHandle MiniGamePlayerControl::MoveToTargetPos(engine::Transform* root, engine::Transform* anchor,
                                                          float seconds) {
    if (root == nullptr) {
        return {};
    }
    root->SetParent(anchor, true);
    // The tween can outlast the root, so both callbacks check this reference at each step in place
    // of holding the bare pointer.
    engine::Ref<engine::Transform> ref(root);
    return tween::Tween::To([ref] { return ref ? ref->localPosition() : engine::Vector3::zero(); },
                            [ref](engine::Vector3 v) {
                                if (ref) {
                                    ref->set_localPosition(v);
                                }
                            },
                            engine::Vector3::zero(), seconds)
        .SetTarget(root);
}

// The handle is kept so that CancelMove can reach it. Handles of finished moves stay in the list
// until then.
void MiniGamePlayerControl::PlayerMoveToTargetPos(engine::Transform* anchor, float seconds) {
    _moves.push_back(MoveToTargetPos(playerRoot.get(), anchor, seconds));
}

void MiniGamePlayerControl::OpponentMoveToTargetPos(engine::Transform* anchor, float seconds) {
    _moves.push_back(MoveToTargetPos(opponentRoot.get(), anchor, seconds));
}

void MiniGamePlayerControl::CancelMove() {
    for (auto& move : _moves) {
        move.Kill();
    }
    // Emptying the list keeps a later call from killing the same handles again.
    _moves.clear();
}

// Switching the roots is enough, because rider, horse and shadow are their children.
void MiniGamePlayerControl::SetPlayerShowOrHide(bool show) {
    for (auto* root : {playerRoot.get(), opponentRoot.get()}) {
        if (root != nullptr) {
            root->gameObject()->SetActive(show);
        }
    }
}

// Needs the horses from Init, as the sources are gathered from below them. Clearing first keeps a
// second call from listing a source twice, and inactive children are searched too.
void MiniGamePlayerControl::InitHorseAudio() {
    PlayerAudioSource.clear();
    OpponentAudioScource.clear();
    if (m_horse0Control) {
        for (auto* source :
             m_horse0Control->gameObject()->GetComponentsInChildren<engine::AudioSource>(true)) {
            PlayerAudioSource.emplace_back(source);
        }
    }
    if (m_opponentHorseControl) {
        for (auto* source :
             m_opponentHorseControl->gameObject()->GetComponentsInChildren<engine::AudioSource>(true)) {
            OpponentAudioScource.emplace_back(source);
        }
    }
    TurnOnHorseAudio();
}

// A source may have been destroyed since it was gathered, so each reference is checked. The
// hearing distance is set here too, which replaces the value the source came with.
void MiniGamePlayerControl::TurnOnHorseAudio() {
    for (auto* list : {&PlayerAudioSource, &OpponentAudioScource}) {
        for (auto& source : *list) {
            if (source) {
                source->set_enabled(true);
                source->set_maxDistance(1000);
            }
        }
    }
}

// Only disables the sources and keeps the lists, so TurnOnHorseAudio can bring them back without
// another search.
void MiniGamePlayerControl::TurnOffHorseAudio() {
    for (auto* list : {&PlayerAudioSource, &OpponentAudioScource}) {
        for (auto& source : *list) {
            if (source) {
                source->set_enabled(false);
            }
        }
    }
}

} // namespace game
