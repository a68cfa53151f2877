#pragma once
// MirraSkinnedMeshEffect: particles born on the vertices of an animated skinned mesh that stay on
// their vertices while the mesh moves. It sits on a particle-system object under the mesh and
// writes the particles itself each frame: bursts during an emit period, then the particles live
// out their lifetimes, then it destroys its object or, when looping, pauses and emits again.
// Created from its template by Create; owned by the engine with its object.

#include "framework/kernel/injection/GameView.h"
#include "runtime/engine/core/Ref.h"
#include "runtime/engine/math/AnimationCurve.h"
#include "runtime/engine/render/ParticleSystem.h"

#include <vector>

namespace engine {
class Mesh;
class SkinnedMeshRenderer;
} // namespace engine

namespace studio {

class MirraSkinnedMeshEffect : public fw::GameView {
    HF_COMPONENT(MirraSkinnedMeshEffect, "studio::MirraSkinnedMeshEffect")
    HF_INJECTABLE(MirraSkinnedMeshEffect, fw::GameView);

public:
    static constexpr const char* TemplatePath = "Mirra_SkinnedMesh_Effect";

    MirraSkinnedMeshEffect() = default;
    MirraSkinnedMeshEffect(const MirraSkinnedMeshEffect&) = default;

    // Instantiates the template under the renderer's transform and hands it the renderer; null
    // when the template has no effect.
    static MirraSkinnedMeshEffect* Create(engine::SkinnedMeshRenderer* renderer);
    void SetSkinnedMeshRenderer(engine::SkinnedMeshRenderer* renderer);

    void Start() override;
    void Update() override;

    // Emits one burst (also called by the update while the emit period runs).
    void EmitParticles();
    // Ages the particles by dt and moves them with their vertices; whether any was alive.
    bool UpdateParticles(float dt);

    const std::vector<engine::ParticleSystem::Particle>& Particles() const { return mParticles; }
    const std::vector<float>& ParticleSizes() const { return mParticleSizes; }
    const std::vector<int>& ParticleVerticeIndexes() const { return mParticleVerticeIndexes; }

    bool isLooped = false;
    float loopIntervalMin = 7.0f;
    float loopIntervalMax = 14.0f;
    float mLoopInterval = 0.0f;
    float emitDurationMin = 2.0f;
    float emitDurationMax = 3.0f;
    float mEmitDuration = 0.0f;
    float emitIntervalMin = 0.0f;
    float emitIntervalMax = 1.0f;
    float mEmitInterval = 0.0f;
    float emitCountRatioMin = 0.01f;
    float emitCountRatioMax = 0.025f;
    float mEmitCount = 0.0f;
    float particleLifetimeMin = 2.0f;
    float particleLifetimeMax = 5.0f;
    float particleSizeMin = 0.1f;
    float particleSizeMax = 0.6f;
    engine::AnimationCurve particleSizeCurveOverLifetime;
    std::vector<engine::ParticleSystem::Particle> mParticles;
    std::vector<float> mParticleSizes;
    std::vector<int> mParticleVerticeIndexes;
    engine::Ref<engine::SkinnedMeshRenderer> m_SkinnedRenderer;
    int maxEmitCount = 100;

private:
    // Bakes the current pose and moves this object to its bounds centre; returns that centre.
    engine::Vector3 BakeAndCentre(engine::Mesh* baked);
    engine::ParticleSystem::Particle NewParticle(engine::Vector3 position) const;
};

} // namespace studio
