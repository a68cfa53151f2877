/*
 * Keeps a list of playing sources and moves them on once per frame through a hook on the engine
 * that was current at construction. Sources join through Track; each Advance steps them, then
 * drops those that were destroyed or have nothing left scheduled. Objects handed to OwnObject live
 * in the engine's registry and are remembered here only by handle, so that the destructor can free
 * them.
 */
#include "runtime/engine/audio/AudioSystem.h"

#include "runtime/engine/audio/AudioSource.h"
#include "runtime/engine/core/Engine.h"
#include "runtime/engine/time/Time.h"

#include <algorithm>
#include <stdexcept>

namespace engine {

AudioSystem::AudioSystem() : engine_(Engine::Current()) {
    if (engine_ != nullptr) {
        hook_ = engine_->AddPhaseHook(Engine::Phase::FrameStart,
                                      [this] { Advance(static_cast<double>(Time::unscaledDeltaTime())); });
    }
}

AudioSystem::~AudioSystem() {
    if (engine_ == nullptr) {
        return;
    }
    engine_->RemovePhaseHook(hook_);
    ObjectRegistry& registry = engine_->registry();
    for (ObjectHandle h : owned_) {
        // An owned object may already have been freed elsewhere; its handle then resolves to null
        // and is skipped.
        if (registry.Resolve(h) != nullptr) {
            registry.Free(h);
        }
    }
}

AudioSystem& AudioSystem::Get() {
    Engine* engine = Engine::Current();
    if (engine == nullptr) {
        throw std::logic_error(
            "AudioSystem: audio sources and listeners need an Engine; create the engine first");
    }
    return engine->Service<AudioSystem>();
}

AudioSystem* AudioSystem::Find() {
    Engine* engine = Engine::Current();
    return engine != nullptr ? engine->FindService<AudioSystem>() : nullptr;
}

void AudioSystem::Track(AudioSource* source) {
    if (std::find(playing_.begin(), playing_.end(), source) == playing_.end()) {
        playing_.emplace_back(source);
    }
}

void AudioSystem::Advance(double dt) {
    // Steps through a copy, so playing_ can change during the pass without breaking the loop.
    const auto snapshot = playing_;
    for (const Ref<AudioSource>& ref : snapshot) {
        if (AudioSource* source = ref.get()) {
            source->Advance(dt, listenerPaused_);
        }
    }
    std::erase_if(playing_, [](const Ref<AudioSource>& r) {
        const AudioSource* s = r.get();
        return s == nullptr || !s->isScheduled();
    });
}

Object* AudioSystem::OwnObject(std::unique_ptr<Object> object) {
    if (engine_ == nullptr) {
        throw std::logic_error("AudioSystem: an audio object was made without an engine");
    }
    Object* o = engine_->registry().Add(std::move(object));
    owned_.push_back(o->handle());
    return o;
}

} // namespace engine
