// The presentation half of the competition scene manager: the entry camera sequence and its skip,
// the countdown, the finish slow-down and the result and award poses.

#include "game/competition/ArenaEditorControl.h"
#include "game/competition/BillboardPopup.h"
#include "game/competition/CameraTool.h"
#include "game/competition/CompetitionData.h"
#include "game/competition/CompetitionPlayerMoveControl.h"
#include "game/competition/CompetitionSceneManager.h"
#include "game/competition/CompetitionUiTools.h"
#include "game/competition/GameSoundControl.h"
#include "game/competition/HeadPicTool.h"
#include "game/competition/LevelInfoManager.h"
#include "game/competition/OpponentControl.h"
#include "game/core/GameRecordStateModel.h"
#include "game/world/GameRoleControl.h"
#include "runtime/engine/render/Texture2D.h"
#include "studio/core/modules/MirraRoot.h"
#include "game/competition/TouchControl.h"
#include "game/competition/TrackManager.h"
#include "game/competition/CompetitionUIControl.h"
#include "game/world/GameCameraAniControl.h"
#include "game/ui/ComPopupManager.h"
#include "game/ui/GameCountdownControl.h"
#include "game/ui/TimeCountDownPopup.h"
#include "runtime/engine/audio/AudioSource.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Random.h"
#include "runtime/engine/core/Templates.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/render/Camera.h"
#include "runtime/engine/time/Time.h"
#include "runtime/engine/ui/Text.h"
#include "runtime/tween/Tween.h"
#include "studio/core/audio/MirraAudio.h"

namespace game {

namespace {

// Distance per second, because both walk loops multiply it by deltaTime. At 60 frames per second
// the rider moves about 0.015 units a frame.
constexpr float kAdmissionSpeed = 0.917f;
constexpr float kCloseUpSeconds = 5.0f;
// Used both as the tween length and as the wait in OpponentCamera, so the camera arrives just as
// the shot ends. kFinishShotSeconds plays the same double role in FinishLineAnim.
constexpr float kOpponentShotSeconds = 1.5f;
constexpr float kFinishSlowDownSeconds = 2.0f;
constexpr float kFinishShotSeconds = 3.0f;
constexpr float kWalkInSeconds = 4.0f;
constexpr float kWalkInDistance = 4.0f;
constexpr float kWalkInAdmissionStart = 0.37f;

} // namespace

// Sets the shared camera before any clip is created, then makes one clip per name for the entry
// sequence. Every size other than Small uses the middle list.
void CompetitionSceneManager::InitEnterAnim(SceneSize size) {
    GameCameraAniControl::set_mainCamera(_mainCamera.get());
    _enterCameraAnim = size == SceneSize::Small ? CameraTool::GetSmallAnim() : CameraTool::GetMiddleAnim();
    _enterCameraClips.clear();
    for (const std::string& name : _enterCameraAnim) {
        // An entry is added even when no clip could be created, so index i in _enterCameraClips
        // keeps matching index i in _enterCameraAnim. ShowCameraAnimList relies on that pairing.
        _enterCameraClips.emplace_back(
            GameCameraAniControl::CreateCameraAnim(name, _cameraAnimRoot.get(), engine::AnimatorUpdateMode::Normal));
    }
}

void CompetitionSceneManager::StopEnterCameraAnim() {
    for (const auto& clip : _enterCameraClips) {
        if (clip) {
            clip->Stop();
        }
    }
}

// Takes the clip and the name by value because a coroutine keeps its own copies of value
// parameters, while a reference could outlive its target across the wait. The wait is a fixed time
// taken at the start, so a clip that is destroyed halfway does not cut the shot short or hang the
// sequence.
engine::Routine CompetitionSceneManager::PlayClipToEnd(engine::Ref<GameCameraAniControl> clip, std::string name) {
    float length = DefaultClipSeconds;
    if (GameCameraAniControl* c = clip.get()) {
        c->Play();
        length = c->Length();
    } else {
        // A missing clip costs only the camera movement: the shot still lasts DefaultClipSeconds,
        // so whatever is timed around it keeps its rhythm.
        engine::Debug::LogWarning("CompetitionSceneManager: no camera clip " + name + ", the shot holds " +
                                  std::to_string(DefaultClipSeconds) + " s");
    }
    co_yield engine::WaitForSeconds{length};
}

// Destroys the clips before dropping the references to them, because DestroyClip needs the
// pointers. Resetting isInShake matters as well: if a shake is cut off before its last line, the
// flag would otherwise stay set and PlayShake would refuse every later shake.
void CompetitionSceneManager::ReleaseCameraClips() {
    for (const auto& clip : _enterCameraClips) {
        GameCameraAniControl::DestroyClip(clip.get());
    }
    _enterCameraClips.clear();
    GameCameraAniControl::DestroyClip(shakeAnim.get());
    shakeAnim = nullptr;
    isInShake = false;
    GameCameraAniControl::ClearCache();
    // The camera pointer is shared by all users of GameCameraAniControl, so it is cleared only
    // while it still points at this manager's camera. Another scene may already have put its own
    // there.
    if (GameCameraAniControl::mainCamera() == _mainCamera.get()) {
        GameCameraAniControl::set_mainCamera(nullptr);
    }
}

// Glides the camera to the running pose in one second. The reparenting comes first because both
// tweens work in local coordinates, and it keeps the world pose so that the glide starts from
// where the camera is now. Both tweens carry SequenceTweenId, so DoSkipCameraAnim's kill would end
// them too.
void CompetitionSceneManager::MoveCameraToRun() {
    engine::Camera* camera = _mainCamera.get();
    engine::Transform* pose = _normalPos.get();
    if (camera == nullptr || pose == nullptr) {
        return;
    }
    engine::Transform* cam = camera->transform();
    if (_camParent) {
        cam->SetParent(_camParent.get(), true);
    }
    tween::Tween::To([cam] { return cam->localPosition(); },
                     [cam](engine::Vector3 v) { cam->set_localPosition(v); }, pose->localPosition(), 1.0f)
        .SetId(SequenceTweenId);
    tween::Tween::To([cam] { return cam->localRotation(); },
                     [cam](engine::Quaternion q) { cam->set_localRotation(q); }, pose->localRotation(), 1.0f)
        .SetId(SequenceTweenId);
}

// Cuts straight to the score view with no tween. The pose is local to the manager's own transform,
// so it does not depend on where the rider or the camera rig ended up.
void CompetitionSceneManager::MoveCameraToScore() {
    if (engine::Camera* camera = _mainCamera.get()) {
        camera->transform()->SetParent(transform(), false);
        camera->transform()->set_localPosition(CameraTool::ScoreCameraPos);
        camera->transform()->set_localEulerAngles(CameraTool::ScoreCameraRot);
    }
}

// Runs the entrance to its end and then the close-up, which finishes by calling BeginGame.
// DoSkipCameraAnim replaces this coroutine under the same name with a CloseupView of its own, so
// the game is begun by one of the two and not both.
engine::Routine CompetitionSceneManager::PrepareBeginGame() {
    if (game::TouchControl* touch = TouchControl.get()) {
        touch->Reset();
    }
    PlayBGM1();
    engine::Routine entrance = EntranceCameraAnim();
    co_yield std::move(entrance);
    engine::Routine closeup = CloseupView();
    co_yield std::move(closeup);
}

void CompetitionSceneManager::ShowStartTip(bool show) {
    if (!show) {
        // Cancels the delayed show before anything else. If the camera clips end sooner than
        // kStartTipDelay, the timer is still pending and would bring the tip up after it had been
        // hidden.
        StopCoroutine("StartTipTimer");
    }
    CompetitionUIControl* ui = _uiControl.get();
    engine::Text* tip = ui != nullptr ? ui->StartTip() : nullptr;
    if (tip == nullptr) {
        return;
    }
    if (show) {
        // Stays null when there is no level manager or the selected index is not in the map, and
        // UpdateTip is then called with null.
        const LevelData* level = nullptr;
        if (levelInfoManager) {
            const auto& levels = levelInfoManager->LevelDataMap();
            if (auto it = levels.find(SceneData->SelectedLevelIndex); it != levels.end()) {
                level = &it->second;
            }
        }
        ui->UpdateTip(level);
    }
    ui->ControlUI(tip->gameObject(), show, true);
}

// Plays the walk-in and the camera clips side by side: PlayerAdmission moves the rider in its own
// coroutine while this one steps through the shots. _inCameraAnim stays true for the whole
// stretch. It allows a skip, and if this routine is stopped midway it is still true, which tells
// CloseupView that the closing steps here did not run.
engine::Routine CompetitionSceneManager::EntranceCameraAnim() {
    _inCameraAnim = true;
    InitState();
    // Must be set before PlayerAdmission starts, since that routine's loop ends as soon as it sees
    // false.
    _playerAdmissionBool = true;
    StartCoroutine(PlayerAdmission(), "PlayerAdmission");
    StartCoroutine(DelayedCall(kStartTipDelay, [this] { ShowStartTip(true); }), "StartTipTimer");
    engine::Routine clips = ShowCameraAnimList();
    co_yield std::move(clips);
    ShowStartTip(false);
    engine::Routine girl = GirlAnim();
    co_yield std::move(girl);
    InitState();
    if (CompetitionPlayerMoveControl* rider = playerMoveControl.get(); rider != nullptr && _cameraAnimRoot) {
        // Puts the clip root on the rider's pose after InitState, so clips created under the root,
        // such as the one CloseupView plays around the rider, are staged relative to the rider.
        _cameraAnimRoot->set_localPosition(rider->transform()->localPosition());
        _cameraAnimRoot->set_localRotation(rider->transform()->localRotation());
        rider->DoStandby();
    }
    _inCameraAnim = false;
}

// Works on copies of both lists, because ReleaseCameraClips can clear the member vector while this
// routine is suspended in a shot. With three names and two clips, the third shot gets an empty
// reference and PlayClipToEnd holds it for the default time.
engine::Routine CompetitionSceneManager::ShowCameraAnimList() {
    const std::vector<std::string> names = _enterCameraAnim;
    const std::vector<engine::Ref<GameCameraAniControl>> clips = _enterCameraClips;
    for (std::size_t i = 0; i < names.size(); ++i) {
        engine::Ref<GameCameraAniControl> clip = i < clips.size() ? clips[i] : engine::Ref<GameCameraAniControl>();
        engine::Routine shot = PlayClipToEnd(clip, names[i]);
        co_yield std::move(shot);
        if (clip) {
            clip->Stop();
        }
    }
}

// Hangs the camera on the rider for a close-up in one of two poses, so it travels along while
// PlayerAdmission keeps walking. At the walking speed that is about 4.6 units in the five seconds.
engine::Routine CompetitionSceneManager::GirlAnim() {
    engine::Camera* camera = _mainCamera.get();
    CompetitionPlayerMoveControl* rider = playerMoveControl.get();
    engine::Ref<engine::Transform> oldParent;
    if (camera != nullptr && rider != nullptr) {
        oldParent = camera->transform()->parent();
        camera->transform()->SetParent(rider->transform(), false);
        const bool second = engine::Random::Range(0, 2) == 1;
        camera->transform()->set_localPosition(second ? CameraTool::GirlCameraPos2
                                                      : CameraTool::GirlCameraPos);
        camera->transform()->set_localEulerAngles(second ? CameraTool::GirlCameraRot2
                                                         : CameraTool::GirlCameraRot);
    }
    co_yield engine::WaitForSeconds{kCloseUpSeconds};
    // The camera is fetched again because it may have gone during the wait; the pointer from
    // before the wait is not reused.
    if (engine::Camera* cam = _mainCamera.get(); cam != nullptr && oldParent) {
        cam->transform()->SetParent(oldParent.get(), false);
    }
    // Ends the loop in PlayerAdmission, which then calls EndAdmission when it next resumes.
    _playerAdmissionBool = false;
}

// Walks the rider forward until _playerAdmissionBool is cleared. The start position takes x and z
// from the arena and sets height to 0. Without an arena the rider walks from where it stands. The
// rider is looked up again each frame, so losing it only stops the movement.
engine::Routine CompetitionSceneManager::PlayerAdmission() {
    CompetitionPlayerMoveControl* rider = playerMoveControl.get();
    ArenaEditorControl* arena = TrackManager ? TrackManager->ArenaControl() : nullptr;
    if (rider != nullptr && arena != nullptr) {
        const engine::Vector3 at = arena->AdmissionPoint();
        rider->transform()->set_position({at.x, 0.0f, at.z});
        rider->transform()->set_forward(arena->MoveDir());
    }
    if (rider != nullptr) {
        rider->DoAdmission(0.0f);
    }
    while (_playerAdmissionBool) {
        if (CompetitionPlayerMoveControl* r = playerMoveControl.get()) {
            engine::Transform* root = r->transform();
            root->set_position(root->position() +
                               root->forward() * (kAdmissionSpeed * engine::Time::deltaTime()));
        }
        co_yield nullptr;
    }
    if (CompetitionPlayerMoveControl* r = playerMoveControl.get()) {
        r->EndAdmission();
    }
}

// Reached in two ways: from PrepareBeginGame after a full entrance, with _inCameraAnim already
// false, or from DoSkipCameraAnim with it still true. In the second case the first block does what
// the stopped routines had left undone. From there both ways share the opponent shot, the
// billboard, the shot around the rider, the countdown and BeginGame.
engine::Routine CompetitionSceneManager::CloseupView() {
    CompetitionPlayerMoveControl* rider = playerMoveControl.get();
    if (_inCameraAnim) {
        if (rider != nullptr) {
            // On a skip the PlayerAdmission coroutine was stopped from outside, so its own
            // EndAdmission at the end of the loop did not run.
            rider->EndAdmission();
        }
        _playerAdmissionBool = false;
        // The skip may have come during GirlAnim, while the camera was still a child of the rider,
        // so it is handed back to its usual parent here.
        if (engine::Camera* camera = _mainCamera.get(); camera != nullptr && _cameraParent) {
            camera->transform()->SetParent(_cameraParent.get(), false);
        }
        ShowStartTip(true);
        InitState();
        if (rider != nullptr && _cameraAnimRoot) {
            _cameraAnimRoot->set_localPosition(rider->transform()->localPosition());
            _cameraAnimRoot->set_localRotation(rider->transform()->localRotation());
            rider->DoStandby();
        }
    }
    // From here on DoSkipCameraAnim returns early, so the opponent shot, the billboard and the
    // countdown cannot be skipped, and a second press does not restart this routine.
    _inCameraAnim = false;
    engine::Routine opponents = OpponentCamera();
    co_yield std::move(opponents);

    if (BillboardPopup* shown = BillboardPopup::Create()) {
        // The reference turns empty once the popup is gone, and that ends the wait. A raw pointer
        // would not show that the popup had been destroyed.
        engine::Ref<BillboardPopup> board(shown);
        engine::WaitWhile open{[board] { return static_cast<bool>(board); }};
        co_yield std::move(open);
    }

    // Undoes what OpponentCamera set up: the track and the rider come back and the opponents are
    // switched off before the camera circles the rider.
    ShowObstacleAndRole(true);
    if (_opponentRoot) {
        _opponentRoot->SetActive(false);
    }
    engine::Ref<GameCameraAniControl> around(GameCameraAniControl::CreateCameraAnim(
        CameraTool::AroundAnim, _cameraAnimRoot.get(), engine::AnimatorUpdateMode::Normal));
    // Uses the same fallback as PlayClipToEnd, so the fade-out of the music lasts exactly as long
    // as the shot, with or without a clip.
    const float aroundLength = around ? around->Length() : DefaultClipSeconds;
    if (SourceOf(_bgmTRK.get()) != nullptr) {
        GameSoundControl::Cross(_bgmTRK.get(), 1.0f, 0.0f, aroundLength);
    }
    engine::Routine aroundShot = PlayClipToEnd(around, CameraTool::AroundAnim);
    co_yield std::move(aroundShot);
    GameCameraAniControl::DestroyClip(around.get());
    PlayBGM2();
    if (SourceOf(_bgmTRK.get()) != nullptr) {
        // The second track fades in over one second, and the wait below lasts equally long, so the
        // countdown starts at full volume.
        GameSoundControl::Cross(_bgmTRK.get(), 0.0f, 1.0f, 1.0f);
    }
    co_yield engine::WaitForSeconds{1.0f};

    // Three ways to count down, in order of preference: the display's own countdown, the popup if
    // its template loads, or a plain three-second wait. Each one delays BeginGame, so the race
    // does not start at once when the display is missing.
    if (GameCountdownControl* countdown = _uiControl ? _uiControl->Countdown() : nullptr) {
        // The display's own 3-2-1.
        engine::Ref<GameCountdownControl> shown(countdown);
        countdown->gameObject()->SetActive(true);
        engine::Routine counting = countdown->Play();
        co_yield std::move(counting);
        if (shown) {
            shown->gameObject()->SetActive(false);
        }
    } else if (ComPopupManager* popups = ComPopupManager::Instance();
               popups != nullptr && engine::Templates::Load(TimeCountDownPopup::kTemplatePath)) {
        engine::Ref<ComPopupBase> countdown(
            popups->ShowPopupWithBase(TimeCountDownPopup::kTemplatePath, PrePopHideType::NotHide));
        engine::WaitWhile counting{[countdown] { return static_cast<bool>(countdown); }};
        co_yield std::move(counting);
    } else {
        co_yield engine::WaitForSeconds{3.0f};
    }
    BeginGame();
}

// Shows the opponents alone, with rider and obstacles hidden, while the camera slides past them.
// The hiding is not undone here; CloseupView does that after the billboard closes.
engine::Routine CompetitionSceneManager::OpponentCamera() {
    engine::Camera* camera = _mainCamera.get();
    engine::Ref<engine::Transform> oldParent;
    ShowObstacleAndRole(false);
    if (_opponentRoot) {
        _opponentRoot->SetActive(true);
    }
    if (camera != nullptr) {
        engine::Transform* cam = camera->transform();
        oldParent = cam->parent();
        cam->SetParent(transform(), false);
        cam->set_localPosition(CameraTool::OpponentCameraStartPos);
        cam->set_localEulerAngles(CameraTool::OpponentCameraStartRot);
        engine::Ref<engine::Transform> camRef(cam);
        // The getter and setter check the reference because the tween can outlive the camera's
        // transform.
        tween::Tween::To([camRef] { return camRef ? camRef->localPosition() : engine::Vector3::zero(); },
                         [camRef](engine::Vector3 v) {
                             if (camRef) {
                                 camRef->set_localPosition(v);
                             }
                         },
                         CameraTool::OpponentCameraEndPos, kOpponentShotSeconds)
            .SetId(SequenceTweenId);
    }
    co_yield engine::WaitForSeconds{kOpponentShotSeconds};
    if (engine::Camera* cam = _mainCamera.get(); cam != nullptr && oldParent) {
        cam->transform()->SetParent(oldParent.get(), false);
        cam->transform()->set_localEulerAngles(CameraTool::OpponentCameraEndRot);
    }
}

void CompetitionSceneManager::ShowObstacleAndRole(bool show) {
    if (TrackManager) {
        if (show) {
            TrackManager->ShowAllObstacle();
        } else {
            TrackManager->HideObstacle();
        }
    }
    if (CompetitionPlayerMoveControl* rider = playerMoveControl.get()) {
        if (show) {
            rider->ShowRole();
        } else {
            rider->HideRole();
        }
    }
}

// Works only in the PrepareStart state and while the entrance is running. It stops everything the
// entrance started that could still move the rider or the camera before starting CloseupView, or
// the old and the new sequence would both drive them.
void CompetitionSceneManager::DoSkipCameraAnim() {
    if (_curGameStatus != GameStatus::PrepareStart || !_inCameraAnim) {
        return;
    }
    StopCoroutine("PrepareBeginGame");
    StopCoroutine("PlayerAdmission");
    // Only the sequence's own tweens: a popup opening meanwhile keeps its entrance (and its input).
    tween::Tween::Kill(SequenceTweenId);
    // The music fades are tweens on the audio sources and do not go by the sequence id, so they
    // are killed by source.
    for (engine::GameObject* holder : {_bgmTRK.get(), _tempCheer.get()}) {
        if (engine::AudioSource* source = SourceOf(holder)) {
            tween::Tween::Kill(source);
        }
    }
    GameCameraAniControl::StopAll();
    StartCoroutine(CloseupView(), "PrepareBeginGame");
}

// Hands the rider's present speed back as its special speed, so the slow-down begins without a
// jump.
void CompetitionSceneManager::DoCompleteAnim() {
    CompetitionPlayerMoveControl* rider = playerMoveControl.get();
    if (rider == nullptr) {
        return;
    }
    const float v = rider->GetCurSpeed();
    rider->SetSpecialSpeed(v);
    StartCoroutine(FinishSlowDown(v), "FinishSlowDown");
}

// Lowers the speed in a straight line to zero over two seconds and moves the rider itself. From a
// speed of 10 it is 7.5 after half a second and 2.5 after one and a half, and the rider covers
// roughly 10 units in all.
engine::Routine CompetitionSceneManager::FinishSlowDown(float fromSpeed) {
    float elapsed = 0.0f;
    while (elapsed < kFinishSlowDownSeconds) {
        const float dt = engine::Time::deltaTime();
        elapsed += dt;
        // The last frame can carry elapsed past the limit. At 2.01 seconds the factor would be
        // -0.005 and the rider would step backwards, so it is held at 0.
        const float speed = fromSpeed * std::max(0.0f, 1.0f - elapsed / kFinishSlowDownSeconds);
        if (CompetitionPlayerMoveControl* rider = playerMoveControl.get()) {
            rider->SetSpecialSpeed(speed);
            engine::Transform* root = rider->transform();
            root->set_position(root->position() + root->forward() * (speed * dt));
        }
        co_yield nullptr;
    }
    if (CompetitionPlayerMoveControl* rider = playerMoveControl.get()) {
        rider->DoStandby();
    }
}

// Moves to the award view and picks the music by ranking: third place still gets the winning cue
// and the award effect, fourth gets the losing cue. The follow-up music waits two seconds so the
// cue is heard first.
void CompetitionSceneManager::OnScoreShowFinish() {
    studio::MirraAudio::StopBGOnTarget(_bgmTRK.get());
    if (engine::Camera* camera = _mainCamera.get()) {
        engine::Transform* cam = camera->transform();
        engine::Ref<engine::Transform> camRef(cam);
        tween::Tween::To([camRef] { return camRef ? camRef->position() : engine::Vector3::zero(); },
                         [camRef](engine::Vector3 v) {
                             if (camRef) {
                                 camRef->set_position(v);
                             }
                         },
                         CameraTool::AwardCameraPos, 0.6f)
            .SetId(SequenceTweenId);
        // The rotation is set at once while the position glides for 0.6 seconds, so the camera
        // already faces its final direction during the move.
        cam->set_eulerAngles(CameraTool::AwardCameraRot);
    }
    if (OpponentControl* place = OpponentSlot(0)) {
        place->SetResult(SceneData->CurLevelRanking);
    }
    if (SceneData->CurLevelRanking > 3) {
        studio::MirraAudio::PlayOnTarget(gameObject(), "lose_que");
        StartCoroutine(DelayedCall(2.0f, [this] { PlayBGM2(); }), "LoseMusic");
    } else {
        studio::MirraAudio::PlayOnTarget(gameObject(), "win_que");
        if (CompetitionUIControl* ui = _uiControl.get()) {
            ui->ShowAwardEffect();
        }
        StartCoroutine(DelayedCall(2.0f, [this] { PlayAfterScoreSound(); }), "AfterScoreMusic");
    }
}

// Uses the same limit as OnScoreShowFinish: a ranking above 3 goes straight to the map and none of
// the award setup runs.
void CompetitionSceneManager::SwitchToAward() {
    if (SceneData->CurLevelRanking > 3) {
        EnterMap();
        return;
    }
    _curGameStatus = GameStatus::Awards;
    if (_podium) {
        _podium->gameObject()->SetActive(true);
    }
    if (CompetitionPlayerMoveControl* rider = playerMoveControl.get()) {
        // The rider is posed first because its rotation is read further down to turn both the
        // camera parent and the clip root. Moving this later would aim the award shots by the
        // rider's pose from the race.
        rider->transform()->set_localPosition({0.35f, 0.42f, 0.0f});
        rider->transform()->set_localEulerAngles({0.0f, 90.0f, 0.0f});
        rider->ShowRole();
        rider->DoLandStandby(SceneData->CurLevelRanking);
    }
    if (TrackManager) {
        TrackManager->HideObstacle();
    }
    if (CompetitionUIControl* ui = _uiControl.get()) {
        ui->HideAllPlane();
    }
    CompetitionPlayerMoveControl* rider = playerMoveControl.get();
    if (_camParent) {
        _camParent->set_position(engine::Vector3::zero());
        if (rider != nullptr) {
            _camParent->set_rotation(rider->transform()->rotation());
        }
    }
    if (engine::Camera* camera = _mainCamera.get()) {
        camera->transform()->set_localPosition(engine::Vector3::zero());
        camera->transform()->set_localRotation(engine::Quaternion::identity());
    }
    if (_cameraAnimRoot) {
        _cameraAnimRoot->set_localPosition(engine::Vector3::zero());
        if (rider != nullptr) {
            _cameraAnimRoot->set_localRotation(rider->transform()->localRotation());
        }
    }
    StartCoroutine(AwardCameraAnim(), "AwardCameraAnim");
    // The delayed call holds a checked reference because the interface may be gone a tenth of a
    // second later. The delay also puts the award panels after the HideAllPlane call above.
    engine::Ref<CompetitionUIControl> ui = _uiControl;
    StartCoroutine(DelayedCall(0.1f,
                               [ui] {
                                   if (ui) {
                                       ui->ShowUIPlane(GameStatus::Awards);
                                   }
                               }),
                   "AwardPlanes");
}

// Plays two shots one after the other and then starts a loop that it does not wait for, so the
// routine ends while the loop goes on playing. The shared camera is set again first, since
// ReleaseCameraClips may have cleared it.
engine::Routine CompetitionSceneManager::AwardCameraAnim() {
    GameCameraAniControl::set_mainCamera(_mainCamera.get());
    engine::Ref<GameCameraAniControl> first(GameCameraAniControl::CreateCameraAnim(
        CameraTool::AwardAnim_01, _cameraAnimRoot.get(), engine::AnimatorUpdateMode::Normal));
    engine::Routine firstShot = PlayClipToEnd(first, CameraTool::AwardAnim_01);
    co_yield std::move(firstShot);
    engine::Ref<GameCameraAniControl> second(GameCameraAniControl::CreateCameraAnim(
        CameraTool::AwardAnim_02, _cameraAnimRoot.get(), engine::AnimatorUpdateMode::Normal));
    engine::Routine secondShot = PlayClipToEnd(second, CameraTool::AwardAnim_02);
    co_yield std::move(secondShot);
    if (second) {
        second->Stop();
    }
    if (GameCameraAniControl* loop = GameCameraAniControl::CreateCameraAnim(
            CameraTool::AwardAnim_loop, _cameraAnimRoot.get(), engine::AnimatorUpdateMode::Normal)) {
        loop->Play();
    }
}

// Attaches the camera to the end flag and tweens position and rotation for as long as the wait
// below. Without a camera or flag the three seconds still pass, so the caller's timing stays the
// same.
engine::Routine CompetitionSceneManager::FinishLineAnim() {
    engine::Camera* camera = _mainCamera.get();
    engine::GameObject* flag = TrackManager ? TrackManager->EndFlag() : nullptr;
    engine::Ref<engine::Transform> oldParent;
    if (camera != nullptr && flag != nullptr) {
        engine::Transform* cam = camera->transform();
        oldParent = cam->parent();
        cam->SetParent(flag->transform(), false);
        cam->set_localPosition(CameraTool::FinishCameraStartPos);
        cam->set_localEulerAngles(CameraTool::FinishCameraStartRot);
        engine::Ref<engine::Transform> camRef(cam);
        tween::Tween::To([camRef] { return camRef ? camRef->localPosition() : engine::Vector3::zero(); },
                         [camRef](engine::Vector3 v) {
                             if (camRef) {
                                 camRef->set_localPosition(v);
                             }
                         },
                         CameraTool::FinishCameraEndPos, kFinishShotSeconds)
            .SetId(SequenceTweenId);
        tween::Tween::To([camRef] { return camRef ? camRef->localRotation() : engine::Quaternion::identity(); },
                         [camRef](engine::Quaternion q) {
                             if (camRef) {
                                 camRef->set_localRotation(q);
                             }
                         },
                         engine::Quaternion::Euler(CameraTool::FinishCameraEndRot), kFinishShotSeconds)
            .SetId(SequenceTweenId);
    }
    co_yield engine::WaitForSeconds{kFinishShotSeconds};
    if (engine::Camera* cam = _mainCamera.get(); cam != nullptr && oldParent) {
        cam->transform()->SetParent(oldParent.get(), false);
    }
}

// Sets the rider back from the start of the track and walks it in. The clip root is aligned with
// the pose from InitState before the rider is moved back, so the camera frames the starting place
// and not the point where the walk begins.
engine::Routine CompetitionSceneManager::MoveToStartPos() {
    InitState();
    CompetitionPlayerMoveControl* rider = playerMoveControl.get();
    if (rider != nullptr && _cameraAnimRoot) {
        _cameraAnimRoot->set_localPosition(rider->transform()->localPosition());
        _cameraAnimRoot->set_localRotation(rider->transform()->localRotation());
    }
    if (rider != nullptr && TrackManager) {
        const engine::Vector3 start = TrackManager->GetPoint(0.0f);
        engine::Vector3 dir = TrackManager->GetPoint(0.01f) - start;
        // The direction comes from two points close together on the track. If they coincide the
        // difference has no length and cannot be normalized, so plain forward is used.
        dir = dir.sqrMagnitude() > 0.0f ? dir.normalized() : engine::Vector3::forward();
        // With a start at the origin and the track running along z, the rider is placed at z = -4.
        // The loop below then moves it 0.917 * 4, about 3.67 units, to roughly z = -0.33.
        rider->transform()->set_position(start - dir * kWalkInDistance);
        rider->transform()->set_forward(dir);
        rider->DoAdmission(kWalkInAdmissionStart);
    }
    GameCameraAniControl::set_mainCamera(_mainCamera.get());
    engine::Ref<GameCameraAniControl> clip(GameCameraAniControl::CreateCameraAnim(
        CameraTool::AroundAnim_Start, _cameraAnimRoot.get(), engine::AnimatorUpdateMode::Normal));
    if (clip) {
        clip->Play();
    }
    float walked = 0.0f;
    while (walked < kWalkInSeconds) {
        const float dt = engine::Time::deltaTime();
        walked += dt;
        if (CompetitionPlayerMoveControl* r = playerMoveControl.get()) {
            engine::Transform* root = r->transform();
            root->set_position(root->position() + root->forward() * (kAdmissionSpeed * dt));
        }
        co_yield nullptr;
    }
    GameCameraAniControl::DestroyClip(clip.get());
    if (CompetitionPlayerMoveControl* r = playerMoveControl.get()) {
        r->DoStandby();
    }
}

void CompetitionSceneManager::PlayShake() {
    if (isInShake) {
        return;
    }
    StartCoroutine(ShakeCamera(), "ShakeCamera");
}

// Slips _cameraTempRoot between the camera and its parent, lets the clip shake the camera there,
// and then restores the old parent and local pose. The guard is repeated here because the routine
// may be started without PlayShake, and a second run during a shake would record the temporary
// root as the old parent.
engine::Routine CompetitionSceneManager::ShakeCamera() {
    engine::Camera* camera = _mainCamera.get();
    if (isInShake || camera == nullptr || !_cameraTempRoot) {
        co_return;
    }
    isInShake = true;
    engine::Transform* cam = camera->transform();
    engine::Ref<engine::Transform> oldParent(cam->parent());
    const engine::Vector3 localPosition = cam->localPosition();
    const engine::Quaternion localRotation = cam->localRotation();
    // The root takes over the camera's world pose before the camera is attached, so the picture
    // does not jump when the parent changes.
    _cameraTempRoot->set_position(cam->position());
    _cameraTempRoot->set_rotation(cam->rotation());
    cam->SetParent(_cameraTempRoot.get(), true);
    GameCameraAniControl::set_mainCamera(camera);
    // The clip is created once and kept for later shakes, with its half turn applied at that time.
    // ReleaseCameraClips destroys it and empties the reference, so the next shake makes a new one.
    if (!shakeAnim) {
        shakeAnim = GameCameraAniControl::CreateCameraAnim(CameraTool::ShakeAnim, _cameraTempRoot.get(),
                                                           engine::AnimatorUpdateMode::Normal);
        if (shakeAnim) {
            shakeAnim->transform()->set_localEulerAngles({0.0f, 180.0f, 0.0f});
        }
    }
    float length = DefaultClipSeconds;
    if (GameCameraAniControl* clip = shakeAnim.get()) {
        clip->Play();
        length = clip->Length();
    }
    // The shake root keeps the camera's place on its moving parent (the rig follows the rider), so
    // the camera shakes where it would be and goes back to that place.
    float elapsed = 0.0f;
    while (elapsed < length) {
        if (engine::Transform* parent = oldParent.get(); parent != nullptr && _cameraTempRoot) {
            // For a parent at (10, 0, 0) without rotation or scaling and a saved local position of
            // (0, 2, -5), the root is put at (10, 2, -5), and it follows as the parent moves. If
            // the parent is gone the root stays where it is.
            _cameraTempRoot->set_position(parent->TransformPoint(localPosition));
            _cameraTempRoot->set_rotation(parent->rotation() * localRotation);
        }
        co_yield nullptr;
        elapsed += engine::Time::deltaTime();
    }
    if (engine::Camera* c = _mainCamera.get()) {
        c->transform()->SetParent(oldParent.get(), false);
        // The saved local pose is written back explicitly, since the clip may have left the camera
        // slightly off when it ended.
        c->transform()->set_localPosition(localPosition);
        c->transform()->set_localRotation(localRotation);
    }
    if (shakeAnim) {
        shakeAnim->Stop();
    }
    isInShake = false;
}

// Ignores a press that landed on the interface, so using a button does not also skip the entrance.
// DoSkipCameraAnim makes no such check itself.
void CompetitionSceneManager::SkipCameraAnim() {
    if (!pointerOnUI) {
        DoSkipCameraAnim();
    }
}

} // namespace game
