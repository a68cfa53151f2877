#pragma once
// DrawTipModelControl: one shape the trick prompt shows, added to an instantiated shape model. Over
// the first quarter of the prompt's time the pattern traces itself (texture offset) and a tracing
// particle effect brightens; over the rest the shape fades out. The shape display creates and
// destroys it; owned by the engine with its model.

#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/core/Ref.h"
#include "runtime/engine/math/Color.h"

#include <string>
#include <vector>

namespace engine {
class GameObject;
class MeshRenderer;
class Renderer;
class Transform;
} // namespace engine

namespace game {

class DrawTipModelControl : public engine::MonoBehaviour {
    HF_COMPONENT(DrawTipModelControl, "game::DrawTipModelControl")

public:
    static constexpr const char* kParticlePath = "particle_tracing_line_01";

    DrawTipModelControl() = default;
    DrawTipModelControl(const DrawTipModelControl&) = default;

    engine::Ref<engine::MeshRenderer> m_Render;
    engine::Ref<engine::GameObject> m_Particle;
    std::vector<engine::Ref<engine::Renderer>> m_ParticleRenderers;
    std::string m_ModelName;
    float m_OffsetPercent = 0.0f;
    float m_PrePercent = 0.0f;
    engine::Color m_TipColor = engine::Color::white();
    std::vector<engine::Color> m_ParticleColors;

    // Instantiates the shape model at path under parent (local placement kept) and makes it a shape
    // of that key; null (logged) when the resource is missing.
    static DrawTipModelControl* Create(const std::string& path, const std::string& key, engine::Transform* parent);

    void Init(const std::string& key);
    void AddParticle();
    // t: the fraction (0 to 1) of the prompt's time gone.
    void SetIconState(float t);
    void SetTextureOffset(float t);
    void SetTextureAlpha(float t);
    void ShowFinished() { m_OffsetPercent = 1.0f; }
    // The pattern has traced itself completely.
    bool Finished() const { return m_OffsetPercent >= 1.0f; }

private:
    bool ParticlesActive() const;
};

} // namespace game
