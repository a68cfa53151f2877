// The presentation half of the competition scene manager: the entry camera sequence and its skip,
// the countdown, the finish slow-down, the result and award poses and the arena's music and crowd.

#include "game/competition/ArenaEditorControl.h"
#include "game/competition/BillboardPopup.h"
#include "game/competition/CameraTool.h"
#include "game/competition/CompetitionData.h"
#include "game/competition/CompetitionPlayerMoveControl.h"
#include "game/competition/CompetitionSceneManager.h"
#include "game/competition/GameSoundControl.h"
#include "game/competition/TouchControl.h"
#include "game/competition/TrackManager.h"
#include "game/ui/ComPopupManager.h"
#include "game/ui/TimeCountDownPopup.h"
#include "runtime/engine/audio/AudioSource.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Random.h"
#include "runtime/engine/core/Templates.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/render/Camera.h"
#include "runtime/engine/time/Time.h"
#include "runtime/tween/Tween.h"
#include "studio/core/audio/MirraAudio.h"

namespace game {

namespace {

constexpr float kAdmissionSpeed = 0.917f;
constexpr float kCloseUpSeconds = 5.0f;
constexpr float kOpponentShotSeconds = 1.5f;
constexpr float kFinishSlowDownSeconds = 2.0f;

engine::AudioSource* SourceOf(engine::GameObject* holder) {
    return holder != nullptr ? holder->GetComponent<engine::AudioSource>() : nullptr;
}

bool MusicMuted() {
    return studio::MirraAudio::IsMutedBy(studio::MirraAudio::MUTE_CALLER_GAME, fw::SoundLayer::Music);
}

} // namespace

void CompetitionSceneManager::InitEnterAnim(SceneSize size) {
    _enterCameraAnim = size == SceneSize::Small ? CameraTool::GetSmallAnim() : CameraTool::GetMiddleAnim();
}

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

void CompetitionSceneManager::MoveCameraToScore() {
    if (engine::Camera* camera = _mainCamera.get()) {
        camera->transform()->SetParent(transform(), false);
        camera->transform()->set_localPosition(CameraTool::ScoreCameraPos);
        camera->transform()->set_localEulerAngles(CameraTool::ScoreCameraRot);
    }
}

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

engine::Routine CompetitionSceneManager::EntranceCameraAnim() {
    _inCameraAnim = true;
    InitState();
    _playerAdmissionBool = true;
    StartCoroutine(PlayerAdmission(), "PlayerAdmission");
    engine::Routine clips = ShowCameraAnimList();
    co_yield std::move(clips);
    engine::Routine girl = GirlAnim();
    co_yield std::move(girl);
    InitState();
    if (CompetitionPlayerMoveControl* rider = playerMoveControl.get(); rider != nullptr && _cameraAnimRoot) {
        _cameraAnimRoot->set_localPosition(rider->transform()->localPosition());
        _cameraAnimRoot->set_localRotation(rider->transform()->localRotation());
        rider->DoStandby();
    }
    _inCameraAnim = false;
}

engine::Routine CompetitionSceneManager::ShowCameraAnimList() {
    for (const std::string& clip : _enterCameraAnim) {
        engine::Debug::Log("CompetitionSceneManager: camera clip " + clip);
        co_yield engine::WaitForSeconds{DefaultClipSeconds};
    }
}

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
    if (engine::Camera* cam = _mainCamera.get(); cam != nullptr && oldParent) {
        cam->transform()->SetParent(oldParent.get(), false);
    }
    _playerAdmissionBool = false;
}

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

engine::Routine CompetitionSceneManager::CloseupView() {
    CompetitionPlayerMoveControl* rider = playerMoveControl.get();
    if (_inCameraAnim) {
        if (rider != nullptr) {
            rider->EndAdmission();
        }
        _playerAdmissionBool = false;
        if (engine::Camera* camera = _mainCamera.get(); camera != nullptr && _cameraParent) {
            camera->transform()->SetParent(_cameraParent.get(), false);
        }
        InitState();
        if (rider != nullptr && _cameraAnimRoot) {
            _cameraAnimRoot->set_localPosition(rider->transform()->localPosition());
            _cameraAnimRoot->set_localRotation(rider->transform()->localRotation());
            rider->DoStandby();
        }
    }
    _inCameraAnim = false;
    engine::Routine opponents = OpponentCamera();
    co_yield std::move(opponents);

    if (BillboardPopup* shown = BillboardPopup::Create()) {
        engine::Ref<BillboardPopup> board(shown);
        engine::WaitWhile open{[board] { return static_cast<bool>(board); }};
        co_yield std::move(open);
    }

    ShowObstacleAndRole(true);
    if (_opponentRoot) {
        _opponentRoot->SetActive(false);
    }
    engine::Debug::Log(std::string("CompetitionSceneManager: camera clip ") + CameraTool::AroundAnim);
    if (SourceOf(_bgmTRK.get()) != nullptr) {
        GameSoundControl::Cross(_bgmTRK.get(), 1.0f, 0.0f, DefaultClipSeconds);
    }
    co_yield engine::WaitForSeconds{DefaultClipSeconds};
    PlayBGM2();
    if (SourceOf(_bgmTRK.get()) != nullptr) {
        GameSoundControl::Cross(_bgmTRK.get(), 0.0f, 1.0f, 1.0f);
    }
    co_yield engine::WaitForSeconds{1.0f};

    if (ComPopupManager* popups = ComPopupManager::Instance();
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

void CompetitionSceneManager::DoSkipCameraAnim() {
    if (_curGameStatus != GameStatus::PrepareStart || !_inCameraAnim) {
        return;
    }
    StopCoroutine("PrepareBeginGame");
    StopCoroutine("PlayerAdmission");
    // Only the sequence's own tweens: a popup opening meanwhile keeps its entrance (and its input).
    tween::Tween::Kill(SequenceTweenId);
    for (engine::GameObject* holder : {_bgmTRK.get(), _tempCheer.get()}) {
        if (engine::AudioSource* source = SourceOf(holder)) {
            tween::Tween::Kill(source);
        }
    }
    StartCoroutine(CloseupView(), "PrepareBeginGame");
}

void CompetitionSceneManager::DoCompleteAnim() {
    CompetitionPlayerMoveControl* rider = playerMoveControl.get();
    if (rider == nullptr) {
        return;
    }
    const float v = rider->GetCurSpeed();
    rider->SetSpecialSpeed(v);
    StartCoroutine(FinishSlowDown(v), "FinishSlowDown");
}

engine::Routine CompetitionSceneManager::FinishSlowDown(float fromSpeed) {
    float elapsed = 0.0f;
    while (elapsed < kFinishSlowDownSeconds) {
        const float dt = engine::Time::deltaTime();
        elapsed += dt;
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
        cam->set_eulerAngles(CameraTool::AwardCameraRot);
    }
    if (SceneData->CurLevelRanking > 3) {
        studio::MirraAudio::PlayOnTarget(gameObject(), "lose_que");
        StartCoroutine(DelayedCall(2.0f, [this] { PlayBGM2(); }), "LoseMusic");
    } else {
        studio::MirraAudio::PlayOnTarget(gameObject(), "win_que");
        StartCoroutine(DelayedCall(2.0f, [this] { PlayAfterScoreSound(); }), "AfterScoreMusic");
    }
}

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
        rider->transform()->set_localPosition({0.35f, 0.42f, 0.0f});
        rider->transform()->set_localEulerAngles({0.0f, 90.0f, 0.0f});
        rider->ShowRole();
    }
    if (TrackManager) {
        TrackManager->HideObstacle();
    }
}

// --- Music and crowd ---

void CompetitionSceneManager::PlayBGM1() {
    studio::MirraAudio::StopBgMusic();
    if (MusicMuted()) {
        return;
    }
    studio::MirraAudio::PlayBGOnTarget(_bgmTRK.get(), "Contest_start_music");
    studio::MirraAudio::PlayOnTarget(_tempCheer.get(), "medium_arena_cheer_loop_1", true);
    GameSoundControl::SetVolume(_tempCheer.get(), 0.0f);
    GameSoundControl::Cross(_tempCheer.get(), 0.0f, 0.2f, 2.0f);
}

void CompetitionSceneManager::PlayBGM2() {
    studio::MirraAudio::StopBgMusic();
    if (MusicMuted()) {
        return;
    }
    GameSoundControl::Cross(_tempCheer.get(), 0.2f, 0.0f, 1.0f);
    engine::Ref<engine::GameObject> cheer = _tempCheer;
    StartCoroutine(DelayedCall(1.0f,
                               [cheer] {
                                   if (cheer) {
                                       studio::MirraAudio::StopOnTarget(cheer.get());
                                   }
                               }),
                   "StopTempCheer");
    studio::MirraAudio::PlayBGOnTarget(_bgmTRK.get(), "medium_arena_ambiance_loop", true);
}

void CompetitionSceneManager::PlayScoreSound() {
    studio::MirraAudio::StopBgMusic();
    if (MusicMuted()) {
        return;
    }
    studio::MirraAudio::PlayBGOnTarget(_bgmTRK.get(), "scoring_music_loop", true);
    GameSoundControl::SetVolume(_bgmTRK.get(), 1.0f);
}

void CompetitionSceneManager::PlayAfterScoreSound() {
    studio::MirraAudio::StopBgMusic();
    if (MusicMuted()) {
        return;
    }
    studio::MirraAudio::PlayBGOnTarget(_bgmTRK.get(), "after_scoring_music_loop", true);
    GameSoundControl::SetVolume(_bgmTRK.get(), 1.0f);
}

void CompetitionSceneManager::PlayPassObstacleSound() {
    switch (_combo) {
    case 1:
        FadeIn(_cheerTRK1.get(), "medium_arena_cheer_loop_1");
        studio::MirraAudio::PlaySound("medium_arena_cheer_1");
        break;
    case 3:
        FadeIn(_cheerTRK2.get(), "medium_arena_cheer_loop_2");
        studio::MirraAudio::PlaySound("medium_arena_cheer_2");
        break;
    case 5:
        FadeIn(_cheerTRK3.get(), "medium_arena_cheer_loop_3");
        studio::MirraAudio::PlaySound("medium_arena_cheer_3");
        break;
    default:
        break;
    }
}

void CompetitionSceneManager::FadeIn(engine::GameObject* holder, const std::string& name) {
    if (holder == nullptr) {
        return;
    }
    if (SourceOf(holder) != nullptr) {
        studio::MirraAudio::PlayTargetSound(holder, true);
    } else {
        studio::MirraAudio::PlayOnTarget(holder, name, true);
    }
    GameSoundControl::Cross(holder, 0.0f, 1.0f, 1.5f);
}

void CompetitionSceneManager::FadeOut(engine::GameObject* holder, float time) {
    GameSoundControl::Cross(holder, 1.0f, 0.0f, time);
}

void CompetitionSceneManager::HideSound() {
    FadeOut(_cheerTRK1.get(), 1.0f);
    FadeOut(_cheerTRK2.get(), 1.0f);
    FadeOut(_cheerTRK3.get(), 1.0f);
}

} // namespace game
