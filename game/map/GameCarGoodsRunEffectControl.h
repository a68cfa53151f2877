#pragma once
// GameCarGoodsRunEffectControl: the dust and smoke of the truck's drive, made from
// "_Car/CarRunEffect" at the truck model's box bone. Driving away: small smoke, big smoke as well
// after 7.5 s, all stopped 10 s later. Coming back: big smoke for 10 s, then small smoke for 10 s.
// A new sequence stops the one running. Owned by the engine with the truck model.

#include "runtime/base/FreshOnCopy.h"
#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/core/Ref.h"
#include "runtime/engine/routines/Coroutine.h"
#include "runtime/engine/routines/Routine.h"

#include <vector>

namespace engine {
class ParticleSystem;
}

namespace game {

// What a GameCarGoodsRunEffectControl holds once it runs; a clone of its template starts without it.
struct GameCarGoodsRunEffectControlHeld {
    engine::Coroutine running_;
};

class GameCarGoodsRunEffectControl : public engine::MonoBehaviour,
                                     private base::FreshOnCopyFields<GameCarGoodsRunEffectControlHeld> {
    HF_COMPONENT(GameCarGoodsRunEffectControl, "game::GameCarGoodsRunEffectControl")

public:
    GameCarGoodsRunEffectControl() = default;
    GameCarGoodsRunEffectControl(const GameCarGoodsRunEffectControl&) = default;

    static constexpr const char* kEffectPath = "_Car/CarRunEffect";

    std::vector<engine::Ref<engine::ParticleSystem>> m_BigSomkes;
    std::vector<engine::Ref<engine::ParticleSystem>> m_SmillSomkes;
    std::vector<engine::Ref<engine::ParticleSystem>> m_Stones;

    // The effect at the box bone of the truck model under the root; none without a model tag.
    static GameCarGoodsRunEffectControl* Create(engine::Transform* root);

    void PlayOutEffect();
    void PlayInEffect();
    void Stop();
    void PlayBigSmoke();
    void PlaySmallSmkoe();
    engine::Routine PlayOut();
    engine::Routine PlayIn();
};

} // namespace game
