#pragma once
// GameSoundControl: volume fades on the audio source of an object, used by the competition scene
// for its music and crowd tracks. Every operation does nothing when the object has no audio source.
// Stateless; the fades are tweens targeted at the audio source, so killing the source's tweens
// stops them.

namespace engine {
class GameObject;
}

namespace game {

class GameSoundControl {
public:
    static constexpr float m_DefaultVolume = 1.0f;

    static void SetVolume(engine::GameObject* object, float volume);
    static void ResetVolume(engine::GameObject* object);
    // Tweens the volume from `from` to `to` over `time` seconds.
    static void Cross(engine::GameObject* object, float from, float to, float time);
    static void PlayDown(engine::GameObject* object, float time) { Cross(object, 1.0f, 0.0f, time); }
    static void PlayUp(engine::GameObject* object, float time) { Cross(object, 0.0f, 1.0f, time); }
    static void SetSoundVolume(engine::GameObject* object, float volume) { SetVolume(object, volume); }
};

} // namespace game
