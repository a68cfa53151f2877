/*
 * Checks the values that materials, renderers and particle systems hold, and who owns them.
 * Materials keep properties by name or numeric id, and a renderer either shares a material or
 * makes its own copy on first request. Particle systems are driven by stepped time, so their tests
 * depend on the order of play, pause and step calls. Meshes are used to verify baking and world
 * bounds.
 */
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/render/LineRenderer.h"
#include "runtime/engine/render/Material.h"
#include "runtime/engine/render/Mesh.h"
#include "runtime/engine/render/MeshFilter.h"
#include "runtime/engine/render/MeshRenderer.h"
#include "runtime/engine/render/ParticleSystem.h"
#include "runtime/engine/render/Shader.h"
#include "runtime/engine/render/SkinnedMeshRenderer.h"
#include "runtime/engine/render/Texture2D.h"
#include "runtime/engine/time/Time.h"
#include "testing/engine/EngineFixture.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

class MaterialRendererTest : public hftest::EngineFixture {};

TEST_F(MaterialRendererTest, PropertiesAreSharedByNameAndId) {
    Shader* shader = Shader::Find("Custom/Glow");
    ASSERT_NE(shader, nullptr);
    EXPECT_EQ(Shader::Find("Custom/Glow"), shader);
    EXPECT_EQ(Shader::Find(""), nullptr);
    EXPECT_EQ(Shader::PropertyToID("_GlowPower"), Shader::PropertyToID("_GlowPower"));
    EXPECT_NE(Shader::PropertyToID("_GlowPower"), Shader::PropertyToID("_Color"));

    Material* m = Material::Create(shader);
    EXPECT_TRUE(m->HasProperty("_Color")); // declared by every shader
    EXPECT_FALSE(m->HasProperty("_GlowPower"));
    // Setting a property that the shader does not declare adds it to the material, which is what
    // makes HasProperty true afterwards.
    m->SetFloat("_GlowPower", 2.5f);
    EXPECT_TRUE(m->HasProperty(Shader::PropertyToID("_GlowPower")));
    EXPECT_EQ(m->GetFloat(Shader::PropertyToID("_GlowPower")), 2.5f);
    m->SetInt("_Stencil", 3);
    EXPECT_EQ(m->GetFloat("_Stencil"), 3.0f); // ints and floats share a store
    m->SetColor("_TintColor", Color::red());
    EXPECT_EQ(m->GetVector("_TintColor"), Vector4(1, 0, 0, 1)); // as do colours and vectors
    Texture2D* t = Texture2D::Create(4, 4);
    m->set_mainTexture(t);
    m->SetTextureOffset("_MainTex", {0.5f, 0});
    EXPECT_EQ(m->GetTexture("_MainTex"), t);
    EXPECT_EQ(m->mainTextureOffset(), Vector2(0.5f, 0));
    EXPECT_EQ(m->mainTextureScale(), Vector2(1, 1));

    m->EnableKeyword("GLOW_ON");
    // Enabling twice must not list the keyword twice, so a single disable is enough to remove it.
    m->EnableKeyword("GLOW_ON");
    m->EnableKeyword("SOFT");
    m->DisableKeyword("SOFT");
    EXPECT_EQ(m->shaderKeywords(), std::vector<std::string>{"GLOW_ON"});
    EXPECT_EQ(m->renderQueue(), 2000);
    m->set_renderQueue(3000);
    EXPECT_EQ(m->renderQueue(), 3000);
    m->SetOverrideTag("RenderType", "Transparent");
    EXPECT_EQ(m->GetTag("RenderType", false), "Transparent");
    EXPECT_EQ(m->GetTag("Queue", false, "none"), "none");
}

TEST_F(MaterialRendererTest, RendererMaterialIsAnInstanceAndSharedMaterialIsTheAsset) {
    Material* shared = Material::Create(Shader::Find("Standard"));
    shared->set_name("Horse");
    shared->set_color(Color::white());
    auto* a = GameObject::Create("A")->AddComponent<MeshRenderer>();
    auto* b = GameObject::Create("B")->AddComponent<MeshRenderer>();
    a->set_sharedMaterial(shared);
    b->set_sharedMaterial(shared);

    // The first call to material() copies the shared one and puts the copy in its place on this
    // renderer. From then on sharedMaterial() returns the copy too, and changes to it no longer
    // reach the asset or the other renderer.
    Material* own = a->material();
    ASSERT_NE(own, shared);
    EXPECT_EQ(own->name(), "Horse (Instance)");
    EXPECT_EQ(a->material(), own); // made once
    EXPECT_EQ(a->sharedMaterial(), own);
    own->set_color(Color::black());
    EXPECT_EQ(shared->color(), Color::white());
    EXPECT_EQ(b->sharedMaterial(), shared);

    // The instance goes with its renderer.
    Ref<Material> instance(own);
    Object::Destroy(a->gameObject());
    // Destroy takes effect during the frame, not at the call, so a step is needed before looking.
    // The Ref can be asked about the material after it is gone, which the raw pointer cannot.
    StepFrames(1);
    EXPECT_FALSE(instance.IsAlive());
    EXPECT_EQ(b->sharedMaterial(), shared);
}

TEST_F(MaterialRendererTest, ParticleSystemsPlayForTheirDurationAndLifetime) {
    GameObject* root = GameObject::Create("Burst");
    auto* ps = root->AddComponent<ParticleSystem>();
    EXPECT_TRUE(ps->isPlaying()); // play on awake
    ps->Stop();
    GameObject* child = GameObject::Create("Sparks", root->transform());
    auto* sparks = child->AddComponent<ParticleSystem>();
    // Both systems are stopped first, since they start by themselves. Otherwise the check that the
    // child follows Play() would pass without it.
    sparks->Stop();
    ps->main().loop = false;
    ps->main().duration = 1.0f;
    ps->main().startLifetime = 0.5f;
    ps->main().maxParticles = 3;

    ps->Play();
    EXPECT_TRUE(sparks->isPlaying()); // children follow
    StepSeconds(1.0f, 0.1f);
    // Emission ends after the duration of 1 second, but particles born near the end live 0.5
    // seconds longer, so the system still counts as playing.
    EXPECT_TRUE(ps->isPlaying());
    EXPECT_FALSE(ps->isEmitting());
    ps->Pause();
    // Far longer than the remaining half second. Paused time must not count, or the system would
    // have finished before Play() resumes it.
    StepSeconds(5.0f, 0.5f);
    EXPECT_TRUE(ps->isPaused());
    ps->Play();
    StepSeconds(0.6f, 0.1f);
    EXPECT_FALSE(ps->isPlaying());
    EXPECT_TRUE(ps->isStopped());

    // Asks for 5 but maxParticles allows 3. The buffer of 8 below is larger than needed, so the
    // return value tells how many entries are filled.
    ps->Emit(5);
    EXPECT_EQ(ps->particleCount(), 3);
    std::vector<ParticleSystem::Particle> particles(8);
    ASSERT_EQ(ps->GetParticles(particles), 3);
    particles[0].remainingLifetime = 0.25f;
    // The count of 1 takes only the first entry and drops the other live particles.
    ps->SetParticles(particles, 1);
    EXPECT_EQ(ps->particleCount(), 1);
    ps->GetParticles(particles);
    EXPECT_EQ(particles[0].remainingLifetime, 0.25f);
    ps->Clear();
    EXPECT_EQ(ps->particleCount(), 0);
}

TEST_F(MaterialRendererTest, RenderersHoldTheirValues) {
    auto* line = GameObject::Create("Line")->AddComponent<LineRenderer>();
    line->set_positionCount(3);
    line->SetPosition(2, {1, 2, 3});
    // With 3 positions the valid indices are 0 to 2. Writing index 3 is logged and ignored, and
    // does not grow the line.
    line->SetPosition(3, {9, 9, 9});
    EXPECT_EQ(line->GetPosition(2), Vector3(1, 2, 3));
    EXPECT_EQ(line->positionCount(), 3);
    ExpectLogContains("raise positionCount first");

    auto* skinned = GameObject::Create("Horse")->AddComponent<SkinnedMeshRenderer>();
    Mesh* baked = Mesh::Create();
    baked->set_vertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
    baked->set_triangles({0, 1, 2});
    // No mesh is assigned yet, so baking empties the target instead of leaving its old triangle
    // behind.
    skinned->BakeMesh(baked);
    EXPECT_EQ(baked->vertexCount(), 0);
    EXPECT_TRUE(baked->triangles().empty());
    Mesh* body = Mesh::Create();
    body->set_vertices({{0, 0, 0}, {2, 0, 0}, {0, 4, 0}, {0, 0, 6}});
    body->RecalculateBounds();
    skinned->set_sharedMesh(body);
    skinned->BakeMesh(baked);
    EXPECT_EQ(baked->vertices(), body->vertices());
    EXPECT_EQ(baked->bounds().center(), Vector3(1, 2, 3));

    GameObject* box = GameObject::Create("Box");
    box->transform()->set_position({10, 0, 0});
    box->transform()->set_localScale({2, 2, 2});
    Mesh* mesh = Mesh::Create();
    mesh->set_vertices({{-1, 0, 0}, {1, 0.5f, 0}, {0, 0, 3}});
    mesh->RecalculateBounds();
    box->AddComponent<MeshFilter>()->set_sharedMesh(mesh);
    const Bounds world = box->AddComponent<MeshRenderer>()->bounds();
    // The local bounds have centre (0, 0.25, 1.5) and size (2, 0.5, 3). Scaling by 2 doubles both,
    // and the position then moves only the centre, by 10 in x.
    EXPECT_EQ(world.center(), Vector3(10, 0.5f, 3));
    EXPECT_EQ(world.size(), Vector3(4, 1, 6));
}

} // namespace
} // namespace engine
