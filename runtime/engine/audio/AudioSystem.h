#pragma once
// AudioSystem: the engine's silent sound device, one per engine (Engine::Service<AudioSystem>()).
// Nothing is heard: at the start of every frame it moves the playback position of every playing
// AudioSource on by the frame's unscaled time (audio ignores timeScale), so a clip stops playing
// once its length has passed. It holds the listener's pause and volume and owns the mixer groups
// that mixers make, freeing them at shutdown.

#include "runtime/engine/core/Ref.h"

#include <memory>
#include <vector>

namespace engine {

class AudioSource;
class Engine;

class AudioSystem {
public:
    AudioSystem();
    ~AudioSystem();
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    // The current engine's audio; throws std::logic_error without an engine.
    static AudioSystem& Get();
    static AudioSystem* Find();

    // A source that started playing; it is advanced each frame until it stops.
    void Track(AudioSource* source);
    // Moves every tracked source on by dt seconds (the FrameStart phase does it).
    void Advance(double dt);

    bool listenerPaused() const { return listenerPaused_; }
    void set_listenerPaused(bool paused) { listenerPaused_ = paused; }
    float listenerVolume() const { return listenerVolume_; }
    void set_listenerVolume(float volume) { listenerVolume_ = volume; }

    // Adds the object to the current registry and frees it at shutdown if it still exists.
    template <class T> T* Own(std::unique_ptr<T> object) {
        return static_cast<T*>(OwnObject(std::move(object)));
    }

private:
    Object* OwnObject(std::unique_ptr<Object> object);

    Engine* engine_ = nullptr;
    int hook_ = 0;
    std::vector<Ref<AudioSource>> playing_;
    std::vector<ObjectHandle> owned_;
    bool listenerPaused_ = false;
    float listenerVolume_ = 1.0f;
};

} // namespace engine
