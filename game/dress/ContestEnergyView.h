#pragma once
// ContestEnergyView: the counter of the contest's blue energy, which pays a normal entry and is
// earned by voting. It shows the wallet of the multiplayer bridge and animates a spend (a token flies
// out) and an earned point (a token flies in). A component of the contest screens; the engine owns it.

#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/core/Ref.h"
#include "runtime/engine/routines/Routine.h"

#include <functional>
#include <string>

namespace engine {
class GameObject;
class Text;
class Transform;
} // namespace engine

namespace game {

class ContestEnergyView : public engine::MonoBehaviour {
    HF_COMPONENT(ContestEnergyView, "game::ContestEnergyView")
public:
    ContestEnergyView() = default;
    ContestEnergyView(const ContestEnergyView&) = default;

    engine::Ref<engine::Text> m_TextCount;
    engine::Ref<engine::GameObject> m_ConsumeTarget;
    engine::Ref<engine::GameObject> m_AddFlyTemplate;
    engine::Ref<engine::Transform> m_FlyRoot;
    engine::Ref<engine::Transform> m_AddFlyEnd;

    void Start() override;

    // Reads the bridge's blue energy and shows it.
    void UpdateText();
    bool ConsumeEnable() const { return m_EnergyCount > 0; }
    int EnergyCount() const { return m_EnergyCount; }
    // Spends 1 blue energy for an entry the server accepted (contestId names it in the log when the
    // wallet refuses), flies the token to the target, then runs `end`.
    void PlayConsume(engine::GameObject* target, std::function<void()> end, const std::string& contestId = {});
    // Flies a token in from `start` and then counts one more point.
    void PlayAdd(engine::GameObject* start);

private:
    engine::Routine PlayConsumeProgress(engine::Ref<engine::GameObject> target, std::function<void()> end,
                                        std::string contestId);
    engine::Routine PlayAddProgress(engine::Ref<engine::GameObject> start);
    void WriteCount(int count);

    int m_EnergyCount = 0;
};

} // namespace game
