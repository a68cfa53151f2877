/*
 * Models playback as numbers moved by elapsed time. The play calls are recorded first, then start
 * something only if the source is active, and register it with the AudioSystem through Track.
 * Advance uses up the delay, moves the position and counts down the one-shots. Stopping or
 * disabling clears this progress but keeps the recorded calls.
 */
#include "runtime/engine/audio/AudioSource.h"

#include "runtime/engine/audio/AudioMixerGroup.h"
#include "runtime/engine/audio/AudioSystem.h"
#include "runtime/engine/core/Debug.h"

#include <algorithm>
#include <cmath>

HF_REGISTER_COMPONENT(engine::AudioSource)

namespace engine {

// Copies the settings but not the playback state, one-shots or recorded calls, so a copy starts
// idle. A new setting has to be added to this list by hand.
AudioSource::AudioSource(const AudioSource& other)
    : Behaviour(other), clip_(other.clip_), loop_(other.loop_), volume_(other.volume_), pitch_(other.pitch_),
      mute_(other.mute_), playOnAwake_(other.playOnAwake_), spatialBlend_(other.spatialBlend_),
      minDistance_(other.minDistance_), maxDistance_(other.maxDistance_), priority_(other.priority_),
      ignoreListenerPause_(other.ignoreListenerPause_), ignoreListenerVolume_(other.ignoreListenerVolume_),
      output_(other.output_) {}

void AudioSource::OnEnable() {
    if (playOnAwake_ && clip() != nullptr) {
        Play();
    }
}

void AudioSource::OnDisable() {
    playing_ = false;
    paused_ = false;
    position_ = 0.0;
    delay_ = 0.0;
    oneShots_.clear();
}

void AudioSource::set_clip(AudioClip* clip) {
    // Setting the same clip again does not interrupt it; another clip stops the main playback,
    // while one-shots run on.
    if (clip != clip_.get()) {
        playing_ = false;
        position_ = 0.0;
        delay_ = 0.0;
    }
    clip_ = clip;
}

void AudioSource::set_volume(float v) {
    volume_ = std::isnan(v) ? 0.0f : std::clamp(v, 0.0f, 1.0f);
}

void AudioSource::set_spatialBlend(float v) {
    spatialBlend_ = std::isnan(v) ? 0.0f : std::clamp(v, 0.0f, 1.0f);
}

AudioMixerGroup* AudioSource::outputAudioMixerGroup() const {
    return output_.get();
}

void AudioSource::set_outputAudioMixerGroup(AudioMixerGroup* group) {
    output_ = group;
}

bool AudioSource::isPlaying() const {
    return !paused_ && isScheduled();
}

void AudioSource::set_time(float seconds) {
    const AudioClip* c = clip();
    const double length = c != nullptr ? static_cast<double>(c->length()) : 0.0;
    // Kept between 0 and the clip's length; without a clip the position is always 0.
    position_ = std::isnan(seconds) ? 0.0 : std::clamp(static_cast<double>(seconds), 0.0, length);
}

void AudioSource::Record(std::string method, const AudioClip* clip, float value) {
    calls_.push_back({std::move(method), clip != nullptr ? clip->name() : std::string(), value});
}

void AudioSource::StartMain(double delay) {
    // Cleared before the checks, so a call that cannot start anything still lifts a pause.
    paused_ = false;
    if (clip() == nullptr || !isActiveAndEnabled()) {
        return;
    }
    playing_ = true;
    position_ = 0.0;
    delay_ = delay > 0.0 ? delay : 0.0;
    AudioSystem::Get().Track(this);
}

void AudioSource::Play() {
    Record("Play", clip());
    StartMain(0.0);
}

void AudioSource::PlayDelayed(float delay) {
    Record("PlayDelayed", clip(), delay);
    StartMain(std::isnan(delay) ? 0.0 : static_cast<double>(delay));
}

void AudioSource::PlayOneShot(AudioClip* clip, float volumeScale) {
    if (clip == nullptr) {
        Debug::LogError(
            "AudioSource.PlayOneShot on '" + name() + "' was given no clip; pass the clip to play", this);
        return;
    }
    // A null clip has returned by now and leaves no record, while a call on an inactive source is
    // recorded but not played.
    Record("PlayOneShot", clip, volumeScale);
    if (!isActiveAndEnabled()) {
        return;
    }
    oneShots_.push_back({Ref<AudioClip>(clip), static_cast<double>(clip->length())});
    AudioSystem::Get().Track(this);
}

void AudioSource::Stop() {
    Record("Stop", clip());
    playing_ = false;
    paused_ = false;
    position_ = 0.0;
    delay_ = 0.0;
    oneShots_.clear();
}

void AudioSource::Pause() {
    Record("Pause", clip());
    if (isScheduled()) {
        paused_ = true;
    }
}

void AudioSource::UnPause() {
    Record("UnPause", clip());
    paused_ = false;
}

void AudioSource::Advance(double dt, bool listenerPaused) {
    if (paused_ || !isActiveAndEnabled() || dt <= 0.0 || (listenerPaused && !ignoreListenerPause_)) {
        return;
    }
    // Only the size of the pitch counts: -1 moves forward like 1, and 0 stands still.
    const double rate = std::fabs(static_cast<double>(pitch_));
    if (playing_) {
        double step = dt;
        // The delay runs in unscaled time and the rest of the step is played at once: delay 0.3,
        // step 0.5 and pitch 2 give position 0.4.
        if (delay_ > 0.0) {
            const double wait = std::min(delay_, step);
            delay_ -= wait;
            step -= wait;
        }
        const AudioClip* c = clip();
        const double length = c != nullptr ? static_cast<double>(c->length()) : 0.0;
        position_ += step * rate;
        if (c == nullptr) {
            playing_ = false;
            position_ = 0.0;
        } else if (position_ >= length) {
            // A looping clip of 2 seconds at position 2.5 goes on from 0.5, so no time is lost.
            // Zero length is kept out because fmod by 0 gives NaN.
            if (loop_ && length > 0.0) {
                position_ = std::fmod(position_, length);
            } else if (!loop_) {
                playing_ = false;
                position_ = 0.0;
            } else {
                position_ = 0.0;
            }
        }
    }
    for (OneShot& shot : oneShots_) {
        shot.remaining -= dt * rate;
    }
    // Drops finished one-shots and those whose clip is gone.
    std::erase_if(oneShots_, [](const OneShot& s) { return s.remaining <= 0.0 || !s.clip.IsAlive(); });
}

} // namespace engine
