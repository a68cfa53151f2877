#pragma once
// FCAchievementPointView: the counter of the player's contest achievement points (the player's own
// contest record of the fashion-contest module). Collected points fly in as a token and are added.
// A component of the contest screens; the engine owns it.

#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/core/Ref.h"
#include "runtime/engine/routines/Routine.h"

#include <cstdint>
#include <functional>

namespace engine {
class GameObject;
class Text;
class Transform;
} // namespace engine

namespace game {

class FCAchievementPointView : public engine::MonoBehaviour {
    HF_COMPONENT(FCAchievementPointView, "game::FCAchievementPointView")
public:
    FCAchievementPointView() = default;
    FCAchievementPointView(const FCAchievementPointView&) = default;

    engine::Ref<engine::Text> m_TextCount;
    // Template of the flying token; its child text shows "X <count>".
    engine::Ref<engine::GameObject> m_CollectTarget;
    engine::Ref<engine::Transform> m_FlyEnd;

    // Shows the player's achievement points.
    void Start() override;
    std::int64_t Count() const { return m_Count; }
    // Flies "X <count>" from `start` to the counter, adds the count and runs `end`.
    void PlayCollect(int count, engine::GameObject* start, std::function<void()> end);

private:
    engine::Routine PlayCollectProgress(int count, engine::Ref<engine::GameObject> start, std::function<void()> end);
    void WriteCount();

    std::int64_t m_Count = 0;
};

} // namespace game
