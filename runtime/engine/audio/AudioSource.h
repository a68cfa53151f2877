#pragma once
// AudioSource: plays audio clips from its object. Silent here: it keeps its settings, a playback
// position that the engine's AudioSystem moves on each frame by unscaled time times |pitch|, and a
// record of the calls made on it (calls()), which tests read back. isPlaying turns false once the
// clip's length has passed (never while looping); a PlayDelayed source counts as playing during
// its delay, and PlayOneShot sounds keep it playing until they end. Pausing (the source, or the
// listener unless ignoreListenerPause) stops time for it. Disabling the source stops it; enabling
// it with playOnAwake and a clip plays the clip. Owned like every component by the registry.

#include "runtime/engine/core/Behaviour.h"
#include "runtime/engine/core/Ref.h"
#include "runtime/engine/resources/AudioClip.h"

#include <string>
#include <vector>

namespace engine {

class AudioMixerGroup;

// One recorded call: "Play", "PlayDelayed" (value: delay), "PlayOneShot" (value: volume scale),
// "Stop", "Pause", "UnPause"; clip is the clip's name or empty.
struct AudioSourceCall {
    std::string method;
    std::string clip;
    float value = 0.0f;
    bool operator==(const AudioSourceCall&) const = default;
};

class AudioSource : public Behaviour {
    HF_COMPONENT(AudioSource, "engine::AudioSource")
public:
    AudioSource() = default;
    // A copy plays nothing yet and has no calls recorded.
    AudioSource(const AudioSource& other);

    void OnEnable() override;
    void OnDisable() override;

    AudioClip* clip() const { return clip_.get(); }
    // A new clip stops the old one.
    void set_clip(AudioClip* clip);
    bool loop() const { return loop_; }
    void set_loop(bool v) { loop_ = v; }
    // Clamped to 0..1.
    float volume() const { return volume_; }
    void set_volume(float v);
    float pitch() const { return pitch_; }
    void set_pitch(float v) { pitch_ = v; }
    bool mute() const { return mute_; }
    void set_mute(bool v) { mute_ = v; }
    bool playOnAwake() const { return playOnAwake_; }
    void set_playOnAwake(bool v) { playOnAwake_ = v; }
    // 0 = 2D .. 1 = 3D, clamped.
    float spatialBlend() const { return spatialBlend_; }
    void set_spatialBlend(float v);
    float minDistance() const { return minDistance_; }
    void set_minDistance(float v) { minDistance_ = v; }
    float maxDistance() const { return maxDistance_; }
    void set_maxDistance(float v) { maxDistance_ = v; }
    int priority() const { return priority_; }
    void set_priority(int p) { priority_ = p; }
    bool ignoreListenerPause() const { return ignoreListenerPause_; }
    void set_ignoreListenerPause(bool v) { ignoreListenerPause_ = v; }
    bool ignoreListenerVolume() const { return ignoreListenerVolume_; }
    void set_ignoreListenerVolume(bool v) { ignoreListenerVolume_ = v; }
    AudioMixerGroup* outputAudioMixerGroup() const;
    void set_outputAudioMixerGroup(AudioMixerGroup* group);

    bool isPlaying() const;
    // Seconds into the clip; setting it is clamped to the clip's length.
    float time() const { return static_cast<float>(position_); }
    void set_time(float seconds);

    // Plays the clip from the start (nothing without a clip, but the call is recorded).
    void Play();
    void PlayDelayed(float delay);
    // A clip on top of the current one; a null clip is logged and ignored.
    void PlayOneShot(AudioClip* clip, float volumeScale = 1.0f);
    // Stops the clip and every one-shot.
    void Stop();
    void Pause();
    void UnPause();

    const std::vector<AudioSourceCall>& calls() const { return calls_; }
    void ClearCalls() { calls_.clear(); }

    // --- For the AudioSystem ---
    // Moves playback on by dt seconds of unscaled time.
    void Advance(double dt, bool listenerPaused);
    // Something is playing or waiting to play.
    bool isScheduled() const { return playing_ || !oneShots_.empty(); }

private:
    struct OneShot {
        Ref<AudioClip> clip;
        double remaining;
    };
    void Record(std::string method, const AudioClip* clip, float value = 0.0f);
    void StartMain(double delay);

    Ref<AudioClip> clip_;
    bool loop_ = false;
    float volume_ = 1.0f;
    float pitch_ = 1.0f;
    bool mute_ = false;
    bool playOnAwake_ = true;
    float spatialBlend_ = 0.0f;
    float minDistance_ = 1.0f;
    float maxDistance_ = 500.0f;
    int priority_ = 128;
    bool ignoreListenerPause_ = false;
    bool ignoreListenerVolume_ = false;
    Ref<AudioMixerGroup> output_;

    bool playing_ = false;
    bool paused_ = false;
    double delay_ = 0.0;
    double position_ = 0.0;
    std::vector<OneShot> oneShots_;
    std::vector<AudioSourceCall> calls_;
};

} // namespace engine
