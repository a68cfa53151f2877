#pragma once
// SeedPlantTip: the seed icon that rises over a plot and fades when a crop is planted. Create makes
// one under the parent; it destroys itself once faded. The engine owns it.

#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/core/Ref.h"
#include "runtime/engine/math/Vector3.h"

#include <string>

namespace engine {
class Image;
class Transform;
} // namespace engine

namespace game {

class SeedPlantTip : public engine::MonoBehaviour {
    HF_COMPONENT(SeedPlantTip, "game::SeedPlantTip")
public:
    static constexpr float kDuration = 1.0f; // seconds of game time
    static constexpr float kRise = 0.5f;     // local units risen over the duration

    SeedPlantTip() = default;
    SeedPlantTip(const SeedPlantTip&) = default;

    // The goods icon of the name at offset under the parent; null without a parent.
    static SeedPlantTip* Create(const std::string& goodName, engine::Transform* parent, engine::Vector3 offset);

    engine::Image* image() const { return _image.get(); }

    void Update() override;

private:
    engine::Ref<engine::Image> _image;
    engine::Vector3 _start;
    float _elapsed = 0.0f;
};

} // namespace game
