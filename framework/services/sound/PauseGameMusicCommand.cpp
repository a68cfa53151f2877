/*
 * Takes or lifts one named hold per sound layer, as the injected flag says; without a sound
 * manager it only logs.
 */
#include "framework/services/sound/PauseGameMusicCommand.h"

namespace fw {

void PauseGameMusicCommand::Execute() {
    Log("PauseGameMusicCommand executed!");
    if (!soundManager) {
        return;
    }
    if (mute) {
        Log("PauseGameMusicCommand - Attempting to mute game sounds");
        for (SoundLayer layer : kSoundLayers) {
            soundManager->MuteSoundLayerFor(kCaller, layer);
        }
    } else {
        Log("PauseGameMusicCommand - Attempting to unmute game sounds");
        // Only this caller's hold goes; a layer stays silent while another mute stands.
        for (SoundLayer layer : kSoundLayers) {
            soundManager->UnMuteSoundLayerFor(kCaller, layer);
        }
    }
}

} // namespace fw
