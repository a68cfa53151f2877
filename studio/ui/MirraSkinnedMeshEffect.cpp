/*
 * Keeps particles attached to the vertices of a skinned mesh while it animates. Update runs the
 * emission timers, EmitParticles places new particles on random vertices, and UpdateParticles
 * moves, sizes and fades the live ones and hands the whole array to the ParticleSystem. Both bake
 * the current pose through BakeAndCentre, which also moves the effect's own object. mParticles,
 * mParticleSizes and mParticleVerticeIndexes share one slot index and must keep equal lengths.
 * When no particle is alive, the effect destroys its object or, if looped, waits for the next
 * burst.
 */
#include "studio/ui/MirraSkinnedMeshEffect.h"

#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Random.h"
#include "runtime/engine/core/Templates.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/render/Mesh.h"
#include "runtime/engine/render/SkinnedMeshRenderer.h"
#include "runtime/engine/time/Time.h"
#include "studio/core/util/MirraLoad.h"

#include <algorithm>
#include <cmath>
#include <optional>

HF_REGISTER_COMPONENT(studio::MirraSkinnedMeshEffect)

// The shipped effect: a hand-driven particle system whose particles grow in and fade out.
namespace {
engine::GameObject* BuildSkinnedMeshEffect() {
    auto* root = engine::GameObject::Create("Mirra_SkinnedMesh_Effect");
    auto* system = root->AddComponent<engine::ParticleSystem>();
    // Particles are meant to come from SetParticles, so the system must not start playing by
    // itself.
    system->main().playOnAwake = false;
    auto* effect = root->AddComponent<studio::MirraSkinnedMeshEffect>();
    effect->particleSizeCurveOverLifetime =
        engine::AnimationCurve{engine::Keyframe{0.0f, 0.0f}, engine::Keyframe{0.5f, 1.0f}, engine::Keyframe{1.0f, 0.0f}};
    return root;
}
} // namespace

HF_TEMPLATE("Mirra_SkinnedMesh_Effect", &BuildSkinnedMeshEffect)

namespace studio {

namespace {

// A baked mesh lives only within the call that made it.
struct BakedMesh {
    engine::Mesh* mesh = engine::Mesh::Create();
    BakedMesh() = default;
    // A copy would hold the same mesh pointer and destroy it a second time.
    BakedMesh(const BakedMesh&) = delete;
    BakedMesh& operator=(const BakedMesh&) = delete;
    ~BakedMesh() { engine::Object::DestroyImmediate(mesh); }
};

// A zero scale leaves the value undivided, so a flattened axis gives no infinite position.
float SafeDivide(float a, float b) { return b != 0.0f ? a / b : a; }

} // namespace

MirraSkinnedMeshEffect* MirraSkinnedMeshEffect::Create(engine::SkinnedMeshRenderer* renderer) {
    if (renderer == nullptr) {
        return nullptr;
    }
    auto* effect =
        MirraLoad::Instantiate<MirraSkinnedMeshEffect>(TemplatePath, renderer->transform(), MirraLoad::TransStayOption::Non);
    if (effect != nullptr) {
        effect->SetSkinnedMeshRenderer(renderer);
    }
    return effect;
}

void MirraSkinnedMeshEffect::SetSkinnedMeshRenderer(engine::SkinnedMeshRenderer* renderer) {
    m_SkinnedRenderer = renderer;
}

void MirraSkinnedMeshEffect::Start() {
    fw::GameView::Start();
    if (m_SkinnedRenderer.get() == nullptr) {
        m_SkinnedRenderer = GetComponentInParent<engine::SkinnedMeshRenderer>();
    }
    mLoopInterval = engine::Random::Range(loopIntervalMin, loopIntervalMax);
    mEmitDuration = engine::Random::Range(emitDurationMin, emitDurationMax);
    mEmitInterval = 0.0f;
    mParticles.clear();
    mParticleSizes.clear();
    mParticleVerticeIndexes.clear();
}

void MirraSkinnedMeshEffect::Update() {
    if (m_SkinnedRenderer.get() == nullptr) {
        return;
    }
    const float dt = engine::Time::deltaTime();
    mEmitDuration -= dt;
    // Emission comes before UpdateParticles, so particles born in this frame already count as
    // alive; otherwise a non-looping effect would destroy itself on its first frame.
    if (mEmitDuration > 0.0f) {
        mEmitInterval -= dt;
        if (mEmitInterval <= 0.0f) {
            EmitParticles();
            mEmitInterval = engine::Random::Range(emitIntervalMin, emitIntervalMax);
        }
    }
    if (UpdateParticles(dt)) {
        return;
    }
    if (!isLooped) {
        engine::Object::Destroy(gameObject());
        return;
    }
    // The pause is counted only on frames without a live particle.
    mLoopInterval -= dt;
    if (mLoopInterval <= 0.0f) {
        mLoopInterval = engine::Random::Range(loopIntervalMin, loopIntervalMax);
        mEmitDuration = engine::Random::Range(emitDurationMin, emitDurationMax);
    }
}

engine::Vector3 MirraSkinnedMeshEffect::BakeAndCentre(engine::Mesh* baked) {
    m_SkinnedRenderer.get()->BakeMesh(baked);
    // The effect's object moves to the centre of the baked bounds on each bake, so positions taken
    // from that bake must subtract the returned centre. A centre of 2 under a scale of 0.5 becomes
    // a local position of 4.
    const engine::Vector3 centre = baked->bounds().center();
    const engine::Vector3 scale = transform()->lossyScale();
    // Particle positions are given relative to the centre.
    transform()->set_localPosition(engine::Vector3(SafeDivide(centre.x, scale.x), SafeDivide(centre.y, scale.y),
                                                   SafeDivide(centre.z, scale.z)));
    return centre;
}

engine::ParticleSystem::Particle MirraSkinnedMeshEffect::NewParticle(engine::Vector3 position) const {
    engine::ParticleSystem::Particle p;
    p.position = position;
    p.startLifetime = engine::Random::Range(particleLifetimeMin, particleLifetimeMax);
    p.remainingLifetime = p.startLifetime;
    p.startSize = 0.0f;
    p.rotation = engine::Random::Range(-180.0f, 180.0f);
    p.startColor = engine::Color32(255, 255, 255, 255);
    return p;
}

void MirraSkinnedMeshEffect::EmitParticles() {
    if (m_SkinnedRenderer.get() == nullptr) {
        return;
    }
    BakedMesh baked;
    const engine::Vector3 centre = BakeAndCentre(baked.mesh);
    const auto& vertices = baked.mesh->vertices();
    const int n = static_cast<int>(vertices.size());
    if (n == 0) {
        return; // nothing to sit on
    }
    // With 1000 vertices and ratios of 0.01 and 0.02 the draw lies between 10 and 20; 14.7 becomes
    // 14, and a maxEmitCount of 12 cuts it to 12. std::clamp needs maxEmitCount to be at least 0.
    int count = static_cast<int>(std::trunc(engine::Random::Range(emitCountRatioMin * n, emitCountRatioMax * n)));
    count = std::clamp(count, 0, maxEmitCount);
    // A small mesh may give 0, which is raised to 1, so each emission on a mesh with vertices
    // yields a particle.
    count = count < 1 ? 1 : std::min(count, n);

    const auto birth = [&](std::size_t slot) {
        const int v = engine::Random::Range(0, n);
        const auto particle = NewParticle(vertices[static_cast<std::size_t>(v)] - centre);
        const float size = engine::Random::Range(particleSizeMin, particleSizeMax);
        if (slot < mParticles.size()) {
            mParticles[slot] = particle;
            mParticleSizes[slot] = size;
            mParticleVerticeIndexes[slot] = v;
        } else {
            mParticles.push_back(particle);
            mParticleSizes.push_back(size);
            mParticleVerticeIndexes.push_back(v);
        }
    };
    // Dead slots are reused first, so the arrays grow only when too few are free: with 2 dead
    // slots and 5 births, 2 are reused and 3 appended.
    for (std::size_t k = 0; k < mParticles.size() && count > 0; ++k) {
        if (mParticles[k].remainingLifetime <= 0.0f) {
            birth(k);
            --count;
        }
    }
    for (; count > 0; --count) {
        birth(mParticles.size());
    }
}

bool MirraSkinnedMeshEffect::UpdateParticles(float dt) {
    bool anyAlive = false;
    std::optional<BakedMesh> baked;
    engine::Vector3 centre;
    for (std::size_t k = 0; k < mParticles.size(); ++k) {
        auto& particle = mParticles[k];
        if (particle.remainingLifetime <= 0.0f) {
            continue;
        }
        // The first live particle triggers the bake and the others share it; a frame without live
        // particles costs no bake.
        if (!anyAlive) {
            anyAlive = true;
            if (m_SkinnedRenderer.get() != nullptr) {
                baked.emplace();
                centre = BakeAndCentre(baked->mesh);
            }
        }
        const int v = mParticleVerticeIndexes[k];
        // The index was drawn from an earlier bake. If the renderer now has a mesh with too few
        // vertices for it, the particle keeps its last position.
        if (baked && v >= 0 && v < baked->mesh->vertexCount()) {
            particle.position = baked->mesh->vertices()[static_cast<std::size_t>(v)] - centre;
        }
        const float age = particle.startLifetime > 0.0f
                              ? (particle.startLifetime - particle.remainingLifetime) / particle.startLifetime
                              : 1.0f;
        const float e = particleSizeCurveOverLifetime.Evaluate(age);
        particle.startSize = e * mParticleSizes[k];
        particle.startColor = engine::Color32(engine::Color(1.0f, 1.0f, 1.0f, e));
        // Reduced after use, so a new particle is first shown at age 0, and one that expires here
        // still counts as alive for this call.
        particle.remainingLifetime -= dt;
    }
    baked.reset();
    if (anyAlive) {
        if (auto* system = GetComponent<engine::ParticleSystem>()) {
            system->SetParticles(mParticles);
        }
    }
    return anyAlive;
}

} // namespace studio
