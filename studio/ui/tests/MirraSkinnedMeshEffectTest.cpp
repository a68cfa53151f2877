// The skinned-mesh particle effect: burst sizes against the mesh's vertex count, reuse of dead
// particles, particles following their vertices, sizes and fading from the curve, and the effect
// removing itself once its particles are gone.
#include "studio/ui/MirraSkinnedMeshEffect.h"

#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/render/Mesh.h"
#include "runtime/engine/render/ParticleSystem.h"
#include "runtime/engine/render/SkinnedMeshRenderer.h"
#include "testing/engine/EngineFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using engine::Vector3;
using studio::MirraSkinnedMeshEffect;

class SkinnedEffectTest : public hftest::EngineFixture {
protected:
    // A horse whose mesh has `vertices` vertices along the x axis, and the effect created on it.
    MirraSkinnedMeshEffect* NewEffect(int vertices) {
        mesh_ = engine::Mesh::Create();
        std::vector<Vector3> points;
        for (int i = 0; i < vertices; ++i) {
            points.emplace_back(static_cast<float>(i), 1.0f, 0.0f);
        }
        mesh_->set_vertices(points);
        mesh_->RecalculateBounds();
        horse_ = engine::GameObject::Create("Horse");
        renderer_ = horse_->AddComponent<engine::SkinnedMeshRenderer>();
        renderer_->set_sharedMesh(mesh_);
        return MirraSkinnedMeshEffect::Create(renderer_);
    }
    engine::Mesh* mesh_ = nullptr;
    engine::GameObject* horse_ = nullptr;
    engine::SkinnedMeshRenderer* renderer_ = nullptr;
};

TEST_F(SkinnedEffectTest, BurstSizeFollowsTheVertexCountWithinItsLimits) {
    struct Case {
        int vertices;
        int maxEmitCount;
        int least;
        int most;
    } cases[] = {
        {1000, 100, 10, 25},
        {20, 100, 1, 1},
        {10000, 5, 5, 5},
        {3, 100, 1, 1},
    };
    for (const Case& c : cases) {
        for (int draw = 0; draw < 20; ++draw) {
            auto* effect = NewEffect(c.vertices);
            ASSERT_NE(effect, nullptr);
            effect->maxEmitCount = c.maxEmitCount;
            effect->EmitParticles();
            const int n = static_cast<int>(effect->Particles().size());
            EXPECT_GE(n, c.least) << c.vertices;
            EXPECT_LE(n, c.most) << c.vertices;
            EXPECT_EQ(effect->ParticleSizes().size(), effect->Particles().size());
            for (const auto& p : effect->Particles()) {
                EXPECT_EQ(p.startSize, 0.0f);
                EXPECT_EQ(p.remainingLifetime, p.startLifetime);
                EXPECT_GE(p.startLifetime, 2.0f);
                EXPECT_LE(p.startLifetime, 5.0f);
            }
            engine::Object::DestroyImmediate(horse_);
        }
    }
}

TEST_F(SkinnedEffectTest, ParticlesSitOnTheirVerticesAndDeadOnesAreReused) {
    auto* effect = NewEffect(100);
    ASSERT_EQ(effect->transform()->parent(), horse_->transform());
    effect->maxEmitCount = 3;
    effect->emitCountRatioMin = effect->emitCountRatioMax = 0.03f;
    effect->EmitParticles();
    ASSERT_EQ(effect->Particles().size(), 3u);
    // Positions are relative to the bounds centre (49.5, 1, 0), where the effect object moved.
    EXPECT_EQ(effect->transform()->localPosition(), Vector3(49.5f, 1, 0));
    for (std::size_t k = 0; k < 3; ++k) {
        const int v = effect->ParticleVerticeIndexes()[k];
        EXPECT_EQ(effect->Particles()[k].position, Vector3(static_cast<float>(v) - 49.5f, 0, 0));
    }
    // The mesh moves up: every particle follows its vertex.
    std::vector<Vector3> moved = mesh_->vertices();
    for (auto& p : moved) {
        p.y += 2;
    }
    mesh_->set_vertices(moved);
    mesh_->RecalculateBounds();
    effect->UpdateParticles(0.1f);
    EXPECT_EQ(effect->transform()->localPosition(), Vector3(49.5f, 3, 0));
    const Vector3 kept = effect->Particles()[0].position;
    EXPECT_FLOAT_EQ(effect->Particles()[0].remainingLifetime, effect->Particles()[0].startLifetime - 0.1f);
    // A vertex that no longer exists: the particle stays where it was but still ages.
    mesh_->set_vertices({});
    mesh_->RecalculateBounds();
    effect->UpdateParticles(0.1f);
    EXPECT_EQ(effect->Particles()[0].position, kept);
    EXPECT_FLOAT_EQ(effect->Particles()[0].remainingLifetime, effect->Particles()[0].startLifetime - 0.2f);

    // Dead particles take the next burst before the list grows.
    mesh_->set_vertices(moved);
    mesh_->RecalculateBounds();
    auto particles = effect->Particles();
    effect->mParticles[1].remainingLifetime = 0;
    effect->EmitParticles();
    EXPECT_EQ(effect->Particles().size(), 5u) << "one reused, two appended";
    EXPECT_EQ(effect->Particles()[0].startLifetime, particles[0].startLifetime);
    EXPECT_GT(effect->Particles()[1].remainingLifetime, 0.0f);
}

TEST_F(SkinnedEffectTest, SizeAndAlphaFollowTheCurveOverTheParticlesAge) {
    auto* effect = NewEffect(50);
    effect->particleSizeMin = effect->particleSizeMax = 0.4f;
    effect->particleLifetimeMin = effect->particleLifetimeMax = 2.0f;
    effect->EmitParticles();
    effect->UpdateParticles(1.0f); // age 0: the curve is 0 there
    EXPECT_EQ(effect->Particles()[0].startSize, 0.0f);
    EXPECT_EQ(effect->Particles()[0].startColor.a, 0);
    effect->UpdateParticles(0.5f); // age 0.5: the curve's peak
    EXPECT_FLOAT_EQ(effect->Particles()[0].startSize, 0.4f);
    EXPECT_EQ(effect->Particles()[0].startColor.a, 255);
    auto* system = effect->GetComponent<engine::ParticleSystem>();
    EXPECT_EQ(system->particleCount(), static_cast<int>(effect->Particles().size()));
}

TEST_F(SkinnedEffectTest, AnEffectThatDoesNotLoopRemovesItselfOnceItsParticlesAreGone) {
    auto* effect = NewEffect(100);
    effect->emitDurationMin = effect->emitDurationMax = 0.25f;
    effect->emitIntervalMin = effect->emitIntervalMax = 0.1f;
    effect->particleLifetimeMin = effect->particleLifetimeMax = 0.5f;
    engine::Ref<MirraSkinnedMeshEffect> ref(effect);
    bool sawParticles = false;
    int frames = 0;
    while (ref.get() != nullptr && frames < 200) {
        const bool alive = !ref->Particles().empty() && ref->Particles()[0].remainingLifetime > 0;
        sawParticles = sawParticles || alive;
        StepFrames(1, 0.05f);
        ++frames;
    }
    EXPECT_TRUE(sawParticles);
    EXPECT_EQ(ref.get(), nullptr);
    // Emitting ends at 0.25 s and the last burst (at 0.2 s) lives 0.5 s.
    EXPECT_GE(frames, 14);
    EXPECT_LE(frames, 16);
    EXPECT_NE(horse_->transform(), nullptr) << "only the effect goes";
}

TEST_F(SkinnedEffectTest, ALoopingEffectPausesAndStartsAgain) {
    auto* effect = NewEffect(100);
    effect->isLooped = true;
    effect->emitDurationMin = effect->emitDurationMax = 0.1f;
    effect->emitIntervalMin = effect->emitIntervalMax = 1.0f;
    effect->particleLifetimeMin = effect->particleLifetimeMax = 0.2f;
    effect->loopIntervalMin = effect->loopIntervalMax = 0.5f;
    engine::Ref<MirraSkinnedMeshEffect> ref(effect);
    StepFrames(1, 0.05f); // the first burst comes at once
    const auto firstBirth = ref->Particles()[0].startLifetime;
    EXPECT_EQ(firstBirth, 0.2f);
    StepFrames(30, 0.05f);
    ASSERT_NE(ref.get(), nullptr);
    // A second emit period has begun and its burst reused the dead particles.
    EXPECT_GT(ref->mEmitDuration, -1.0f);
    EXPECT_LE(ref->Particles().size(), 3u);
}

} // namespace
