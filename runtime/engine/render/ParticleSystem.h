#pragma once
// ParticleSystem: an emitter of particles. Nothing is simulated or drawn here; the system keeps its
// modules' settings, its play state and the particles the game emits or sets, and its clock runs in
// game time (scaled, or unscaled with main().useUnscaledTime) times the simulation speed. A
// non-looping system stops playing once its duration and the particles' lifetime have passed.
// Play, Stop, Pause and Clear reach the child systems too unless told otherwise. Modules are
// reached by reference: `ps->main().duration = 2.0f`. Owned like every component by the engine's
// registry.

#include "runtime/engine/core/Component.h"
#include "runtime/engine/math/Color32.h"
#include "runtime/engine/math/Vector3.h"

#include <cstdint>
#include <span>
#include <vector>

namespace engine {

enum class ParticleSystemStopBehavior { StopEmittingAndClear = 0, StopEmitting = 1 };

class ParticleSystem : public Component {
    HF_COMPONENT(ParticleSystem, "engine::ParticleSystem")
public:
    struct MainModule {
        float duration = 5.0f;
        bool loop = true;
        bool prewarm = false;
        float startDelay = 0.0f;
        float startLifetime = 5.0f;
        float startSpeed = 5.0f;
        float startSize = 1.0f;
        float startRotation = 0.0f;
        Color startColor = Color::white();
        float gravityModifier = 0.0f;
        float simulationSpeed = 1.0f;
        bool useUnscaledTime = false;
        bool playOnAwake = true;
        int maxParticles = 1000;
    };
    struct EmissionModule {
        bool enabled = true;
        float rateOverTime = 10.0f;
        float rateOverDistance = 0.0f;
    };
    struct Particle {
        Vector3 position;
        Vector3 velocity;
        float startLifetime = 5.0f;
        float remainingLifetime = 5.0f;
        float startSize = 1.0f;
        Color32 startColor{255, 255, 255, 255};
        float rotation = 0.0f;
        std::uint32_t randomSeed = 0;
    };

    ParticleSystem() = default;
    ParticleSystem(const ParticleSystem&) = default;

    void Awake() override;

    MainModule& main() { return main_; }
    const MainModule& main() const { return main_; }
    EmissionModule& emission() { return emission_; }
    const EmissionModule& emission() const { return emission_; }

    void Play(bool withChildren = true);
    void Stop(bool withChildren = true,
              ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
    void Pause(bool withChildren = true);
    // Removes every particle; the play state stays.
    void Clear(bool withChildren = true);
    // Adds up to count particles with the start settings (never beyond maxParticles).
    void Emit(int count);

    bool isPlaying() const;
    bool isPaused() const { return state_ == State::Paused; }
    bool isStopped() const { return !isPlaying() && !isPaused(); }
    // Playing and still inside the duration (or looping) with emission on.
    bool isEmitting() const;
    // Seconds since Play, at the simulation speed.
    float time() const;
    int particleCount() const { return static_cast<int>(particles_.size()); }

    // Copies up to out.size() particles; returns how many.
    int GetParticles(std::span<Particle> out) const;
    // Replaces the particles with the first `size` of them (capped at maxParticles).
    void SetParticles(std::span<const Particle> particles, int size);
    void SetParticles(std::span<const Particle> particles) {
        SetParticles(particles, static_cast<int>(particles.size()));
    }

private:
    enum class State { Stopped, Playing, Paused };
    double Now() const;
    std::vector<ParticleSystem*> Targets(bool withChildren);
    void PlaySelf();
    void StopSelf(ParticleSystemStopBehavior behavior);
    void PauseSelf();

    MainModule main_;
    EmissionModule emission_;
    std::vector<Particle> particles_;
    State state_ = State::Stopped;
    double elapsed_ = 0.0;   // simulated seconds up to resumedAt_
    double resumedAt_ = 0.0; // game time of the last Play
};

} // namespace engine
