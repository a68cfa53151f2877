/*
 * Maps the injected flag to a mute or unmute of every layer for the LMK caller.
 */
#include "studio/core/audio/MirraAudioMuteCommand.h"

#include "studio/core/audio/MirraAudio.h"

namespace studio {

void MirraAudioMuteCommand::Execute() {
    if (mute) {
        MirraAudio::MuteAllSoundLayers(MirraAudio::MUTE_CALLER_LMK);
    } else {
        MirraAudio::UnMuteAllSoundLayers(MirraAudio::MUTE_CALLER_LMK);
    }
}

} // namespace studio
