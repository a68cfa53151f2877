#pragma once
// ContestDiamondView: the 10-gem charge of a premium contest entry: takes the gems through the gem
// bar and flies a token to where they go. A component of the contest screens; the engine owns it.

#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/core/Ref.h"
#include "runtime/engine/math/Vector3.h"
#include "runtime/engine/routines/Routine.h"

#include <functional>

namespace engine {
class GameObject;
}

namespace game {

class UiDiamondControl;

class ContestDiamondView : public engine::MonoBehaviour {
    HF_COMPONENT(ContestDiamondView, "game::ContestDiamondView")
public:
    static constexpr int kPremiumCost = 10;

    ContestDiamondView() = default;
    ContestDiamondView(const ContestDiamondView&) = default;

    engine::Ref<UiDiamondControl> m_DiamondControl;
    engine::Ref<engine::GameObject> m_ConsumeTarget;

    // Takes the gems, flies the token to `endPosition`, pulses the target, then runs `end`.
    void PlayConsume(engine::GameObject* target, engine::Vector3 endPosition, std::function<void()> end);

private:
    engine::Routine PlayConsumeProgress(engine::Ref<engine::GameObject> target, engine::Vector3 endPosition,
                                        std::function<void()> end);
};

} // namespace game
