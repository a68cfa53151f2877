// The competition scene manager's music and crowd: the arena's two tunes, the score and obstacle
// sounds and the fades between them.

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

// True when the game's own caller has muted the Music layer. The four tune methods ask this before
// they start a track.
bool MusicMuted() {
    return studio::MirraAudio::IsMutedBy(studio::MirraAudio::MUTE_CALLER_GAME, fw::SoundLayer::Music);
}

} // namespace

engine::AudioSource* CompetitionSceneManager::SourceOf(engine::GameObject* holder) {
    return holder != nullptr ? holder->GetComponent<engine::AudioSource>() : nullptr;
}

void CompetitionSceneManager::PlayBGM1() {
    // Stopped before the mute test, so the previous tune ends even when the new one may not start.
    studio::MirraAudio::StopBgMusic();
    if (MusicMuted()) {
        return;
    }
    studio::MirraAudio::PlayBGOnTarget(_bgmTRK.get(), "Contest_start_music");
    studio::MirraAudio::PlayOnTarget(_tempCheer.get(), "medium_arena_cheer_loop_1", true);
    // Silenced as soon as it starts, so the loop is not heard at another volume before its
    // two-second rise from 0 to 0.2.
    GameSoundControl::SetVolume(_tempCheer.get(), 0.0f);
    GameSoundControl::Cross(_tempCheer.get(), 0.0f, 0.2f, 2.0f);
}

void CompetitionSceneManager::PlayBGM2() {
    studio::MirraAudio::StopBgMusic();
    if (MusicMuted()) {
        return;
    }
    // Falls from 0.2, the level where the rise in PlayBGM1 ends. The fade takes one second and the
    // stop below waits the same second, so the loop is cut once it has faded.
    GameSoundControl::Cross(_tempCheer.get(), 0.2f, 0.0f, 1.0f);
    // The delayed call holds its own reference and tests it, because the cheer object may be gone
    // when the second is over.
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
    // The scoring tunes share the _bgmTRK holder with the arena tunes, so the volume is set to
    // full here whatever level it had before.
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

// Only the exact combos 1, 3 and 5 trigger a sound, so a growing streak adds each loop once: at 3
// the second loop joins the first, which nothing here stops, while 2, 4 or 6 change nothing.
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

// The name counts only when the holder has no AudioSource yet; otherwise the source already there
// is played. Either way the volume climbs from 0 to 1 in 1.5 seconds.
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

// The ramp starts at 1.0, the level where FadeIn ends.
void CompetitionSceneManager::FadeOut(engine::GameObject* holder, float time) {
    GameSoundControl::Cross(holder, 1.0f, 0.0f, time);
}

// Plays the holder's sound without a ramp; unlike FadeIn it sets no volume.
void CompetitionSceneManager::ResumeTRK(engine::GameObject* holder) {
    if (holder != nullptr) {
        studio::MirraAudio::PlayTargetSound(holder, true);
    }
}

// Covers just the three combo loops; the tune holder and _tempCheer are left as they are.
void CompetitionSceneManager::HideSound() {
    FadeOut(_cheerTRK1.get(), 1.0f);
    FadeOut(_cheerTRK2.get(), 1.0f);
    FadeOut(_cheerTRK3.get(), 1.0f);
}

} // namespace game
