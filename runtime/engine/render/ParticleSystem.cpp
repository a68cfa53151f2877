/*
 * Keeps a play clock and a particle list without stepping either per frame. The clock is elapsed_
 * plus, while Playing, the scaled time since resumedAt_, so time, isPlaying and isEmitting are
 * worked out when asked. The public controls gather their targets and apply the matching Self
 * method or clear to each.
 */
#include "runtime/engine/render/ParticleSystem.h"

#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/time/Time.h"

#include <algorithm>

HF_REGISTER_COMPONENT(engine::ParticleSystem)

namespace engine {

void ParticleSystem::Awake() {
    if (main_.playOnAwake) {
        PlaySelf();
    }
}

double ParticleSystem::Now() const {
    return main_.useUnscaledTime ? static_cast<double>(Time::unscaledTime()) : Time::timeAsDouble();
}

float ParticleSystem::time() const {
    double t = elapsed_;
    if (state_ == State::Playing) {
        // With elapsed_ 2, resumed 3 seconds ago at speed 2, this gives 2 + 3 * 2 = 8.
        t += (Now() - resumedAt_) * static_cast<double>(main_.simulationSpeed);
    }
    return static_cast<float>(t);
}

bool ParticleSystem::isPlaying() const {
    if (state_ != State::Playing) {
        return false;
    }
    // state_ stays Playing after a non-looping run ends; only this test tells. With the defaults
    // and loop off, emitting ends at 5 seconds and playing at 10, when the last particles would
    // have expired.
    return main_.loop || time() < main_.startDelay + main_.duration + main_.startLifetime;
}

bool ParticleSystem::isEmitting() const {
    return state_ == State::Playing && emission_.enabled &&
           (main_.loop || time() < main_.startDelay + main_.duration);
}

std::vector<ParticleSystem*> ParticleSystem::Targets(bool withChildren) {
    // Without a game object there is no hierarchy to search, so the system acts on itself alone.
    if (!withChildren || gameObject() == nullptr) {
        return {this};
    }
    return GetComponentsInChildren<ParticleSystem>(true);
}

void ParticleSystem::PlaySelf() {
    if (state_ == State::Playing && isPlaying()) {
        return;
    }
    // Only a paused system resumes from its kept time; a stopped one, or one that ran out while
    // still marked Playing, restarts at zero.
    if (state_ != State::Paused) {
        elapsed_ = 0.0;
    }
    state_ = State::Playing;
    resumedAt_ = Now();
}

void ParticleSystem::StopSelf(ParticleSystemStopBehavior behavior) {
    // The time must be read before state_ changes, since time() adds the running span only while
    // Playing.
    elapsed_ = time();
    state_ = State::Stopped;
    if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear) {
        particles_.clear();
    }
}

void ParticleSystem::PauseSelf() {
    if (state_ == State::Playing) {
        elapsed_ = time();
        state_ = State::Paused;
    }
}

void ParticleSystem::Play(bool withChildren) {
    for (ParticleSystem* ps : Targets(withChildren)) {
        ps->PlaySelf();
    }
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior behavior) {
    for (ParticleSystem* ps : Targets(withChildren)) {
        ps->StopSelf(behavior);
    }
}

void ParticleSystem::Pause(bool withChildren) {
    for (ParticleSystem* ps : Targets(withChildren)) {
        ps->PauseSelf();
    }
}

void ParticleSystem::Clear(bool withChildren) {
    for (ParticleSystem* ps : Targets(withChildren)) {
        ps->particles_.clear();
    }
}

void ParticleSystem::Emit(int count) {
    // Room is fixed before the loop grows the list: with 995 of 1000 particles, Emit(10) adds 5. A
    // negative count adds none.
    const int room = std::max(0, main_.maxParticles - particleCount());
    const Vector3 origin = transform() != nullptr ? transform()->position() : Vector3::zero();
    for (int i = 0; i < std::min(count, room); ++i) {
        Particle p;
        p.position = origin;
        p.startLifetime = p.remainingLifetime = main_.startLifetime;
        p.startSize = main_.startSize;
        p.startColor = Color32(main_.startColor);
        p.rotation = main_.startRotation;
        p.randomSeed = static_cast<std::uint32_t>(particles_.size() + 1);
        particles_.push_back(p);
    }
}

int ParticleSystem::GetParticles(std::span<Particle> out) const {
    const std::size_t n = std::min(out.size(), particles_.size());
    std::copy_n(particles_.begin(), n, out.begin());
    return static_cast<int>(n);
}

void ParticleSystem::SetParticles(std::span<const Particle> particles, int size) {
    // A negative size becomes 0 before the cast, which would otherwise wrap it to a huge unsigned
    // value.
    std::size_t n = std::min(particles.size(), static_cast<std::size_t>(std::max(0, size)));
    n = std::min(n, static_cast<std::size_t>(std::max(0, main_.maxParticles)));
    particles_.assign(particles.begin(), particles.begin() + static_cast<std::ptrdiff_t>(n));
}

} // namespace engine
