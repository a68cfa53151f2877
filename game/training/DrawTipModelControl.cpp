/*
 * Builds the shape and tracing-effect templates in code and animates one instantiated shape by
 * writing to its materials. Create loads a template and runs Init, which keeps the shape's
 * original colour, sets the starting look and hangs the hidden effect below it. After that
 * SetIconState takes the elapsed fraction and passes it to the offset and alpha setters. The
 * original colours stay stored, so a write starts from them and not from the result of the write
 * before.
 */
#include "game/training/DrawTipModelControl.h"

#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/render/Material.h"
#include "runtime/engine/render/MeshRenderer.h"
#include "runtime/engine/render/ParticleSystem.h"
#include "runtime/engine/render/Shader.h"
#include "runtime/engine/core/Templates.h"
#include "runtime/engine/resources/Resources.h"

#include <algorithm>
#include <fmt/format.h>

HF_REGISTER_COMPONENT(game::DrawTipModelControl)

namespace {

engine::GameObject* BuildTipShape(const char* name) {
    auto* root = engine::GameObject::Create(name);
    auto* renderer = root->AddComponent<engine::MeshRenderer>();
    renderer->set_sharedMaterial(engine::Material::Create(engine::Shader::Find("Custom/DrawTip")));
    return root;
}

// The particle system sits on the root and the glow's renderer on a child, so AddParticle reaches
// both by searching the children.
engine::GameObject* BuildTracingLine() {
    auto* root = engine::GameObject::Create("particle_tracing_line_01");
    root->AddComponent<engine::ParticleSystem>();
    auto* glow = engine::GameObject::Create("Glow", root->transform());
    glow->AddComponent<engine::MeshRenderer>()->set_sharedMaterial(
        engine::Material::Create(engine::Shader::Find("Particles/Additive")));
    return root;
}

} // namespace

// These names are the paths that Resources::Load is asked for. The last one equals kParticlePath,
// so the two have to change together.
HF_TEMPLATE("drawn/Pattern_stop", [] { return BuildTipShape("Pattern_stop"); })
HF_TEMPLATE("drawn/Pattern_stand_on_two_feet", [] { return BuildTipShape("Pattern_stand_on_two_feet"); })
HF_TEMPLATE("drawn/Pattern_bow", [] { return BuildTipShape("Pattern_bow"); })
HF_TEMPLATE("drawn/Pattern_Jump", [] { return BuildTipShape("Pattern_Jump"); })
HF_TEMPLATE("drawn/Pattern_trot", [] { return BuildTipShape("Pattern_trot"); })
HF_TEMPLATE("drawn/Pattern_run", [] { return BuildTipShape("Pattern_run"); })
HF_TEMPLATE("drawn/Pattern_walk_backward", [] { return BuildTipShape("Pattern_walk_backward"); })
HF_TEMPLATE("drawn/Pattern_double_jump", [] { return BuildTipShape("Pattern_double_jump"); })
HF_TEMPLATE("particle_tracing_line_01", [] { return BuildTracingLine(); })

namespace game {

namespace {
constexpr const char* kTintColor = "_TintColor";
constexpr float kTraceQuarter = 0.25f;
} // namespace

DrawTipModelControl* DrawTipModelControl::Create(const std::string& path, const std::string& key,
                                                 engine::Transform* parent) {
    auto* templ = engine::Resources::Load<engine::GameObject>(path);
    if (!templ) {
        engine::Debug::LogError(fmt::format("DrawTipModelControl: no shape model \"{}\"", path));
        return nullptr;
    }
    auto* model = engine::Object::Instantiate(templ, parent, false);
    auto* control = model->AddComponent<DrawTipModelControl>();
    control->Init(key);
    return control;
}

void DrawTipModelControl::Init(const std::string& key) {
    m_ModelName = key;
    // Looked up before AddParticle hangs the effect below this transform, so the search cannot
    // land on the glow's renderer.
    m_Render = engine::Ref<engine::MeshRenderer>(GetComponentInChildren<engine::MeshRenderer>(true));
    if (engine::MeshRenderer* render = m_Render.get()) {
        if (engine::Material* material = render->material()) {
            m_TipColor = material->GetColor("_Color");
        }
    }
    // An argument of 0 to SetTextureAlpha means fully opaque, since t is clamped up to 0.25 and
    // gives alpha 1. Both calls need m_TipColor and m_Render set first, and they touch only the
    // shape because the effect does not exist yet.
    SetTextureOffset(0.0f);
    SetTextureAlpha(0.0f);
    AddParticle();
}

void DrawTipModelControl::AddParticle() {
    auto* templ = engine::Resources::Load<engine::GameObject>(kParticlePath);
    if (!templ) {
        engine::Debug::LogWarning(fmt::format("DrawTipModelControl: no tracing effect \"{}\"", kParticlePath));
        return;
    }
    auto* particle = engine::Object::Instantiate(templ, transform(), false);
    m_Particle = engine::Ref<engine::GameObject>(particle);
    m_ParticleRenderers.clear();
    m_ParticleColors.clear();
    // The two lists are filled in step, so index i means the same renderer in both. A renderer
    // without a material still gets a white entry to keep them aligned.
    for (engine::Renderer* renderer : particle->GetComponentsInChildren<engine::Renderer>(true)) {
        m_ParticleRenderers.emplace_back(renderer);
        engine::Material* material = renderer->material();
        m_ParticleColors.push_back(material ? material->GetColor(kTintColor) : engine::Color::white());
    }
    // The effect shows from a quarter of the time on.
    particle->SetActive(false);
    for (engine::ParticleSystem* system : particle->GetComponentsInChildren<engine::ParticleSystem>(true)) {
        system->Clear(false);
        system->Play(false);
    }
}

// False also when the effect could not be loaded or its object is gone, so the tint loops need no
// check of their own.
bool DrawTipModelControl::ParticlesActive() const {
    const engine::GameObject* particle = m_Particle.get();
    return particle && particle->activeSelf();
}

// The effect is switched on by the step that crosses a quarter: from 0.2 to 0.3 it activates, from
// 0.3 to 0.4 nothing more happens, and exactly 0.25 is still too early. Activation comes before
// the two setters so that they already tint the effect in the same call.
void DrawTipModelControl::SetIconState(float t) {
    if (m_PrePercent <= kTraceQuarter && t > kTraceQuarter) {
        if (engine::GameObject* particle = m_Particle.get()) {
            particle->SetActive(true);
        }
    }
    m_PrePercent = t;
    SetTextureOffset(t);
    SetTextureAlpha(t);
}

// Maps the first quarter to a full shift of the texture: t = 0.1 gives offset -0.4 and
// m_OffsetPercent 0.4. From 0.25 on they stay at -1 and exactly 1, which is what Finished tests.
void DrawTipModelControl::SetTextureOffset(float t) {
    const float u = std::clamp(t, 0.0f, kTraceQuarter);
    m_OffsetPercent = 4.0f * u;
    if (engine::MeshRenderer* render = m_Render.get()) {
        if (engine::Material* material = render->material()) {
            material->set_mainTextureOffset(engine::Vector2(-4.0f * u, 0.0f));
        }
    }
    if (ParticlesActive()) {
        for (engine::Ref<engine::Renderer>& ref : m_ParticleRenderers) {
            if (engine::Renderer* renderer = ref.get(); renderer && renderer->material()) {
                renderer->material()->SetColor(kTintColor, engine::Color(1.0f, 1.0f, 1.0f, 2.0f * u));
            }
        }
    }
}

// Stays at 1 up to a quarter, then falls in a straight line: t = 0.625 gives 1 - 0.375 / 0.75 =
// 0.5, and t = 1 gives 0.
void DrawTipModelControl::SetTextureAlpha(float t) {
    const float v = std::clamp(t, kTraceQuarter, 1.0f);
    const float alpha = 1.0f - (v - kTraceQuarter) / (1.0f - kTraceQuarter);
    if (engine::MeshRenderer* render = m_Render.get()) {
        if (engine::Material* material = render->material()) {
            engine::Color c = m_TipColor;
            c.a = alpha;
            material->SetColor("_Color", c);
        }
    }
    if (ParticlesActive()) {
        for (std::size_t i = 0; i < m_ParticleRenderers.size() && i < m_ParticleColors.size(); ++i) {
            if (engine::Renderer* renderer = m_ParticleRenderers[i].get(); renderer && renderer->material()) {
                engine::Color c = m_ParticleColors[i];
                // The effect fades only from 0.5 to 0.25 while the shape goes from 1 to 0, so it
                // is still faintly tinted at the end.
                c.a = 0.25f * alpha + 0.25f;
                renderer->material()->SetColor(kTintColor, c);
            }
        }
    }
}

} // namespace game
