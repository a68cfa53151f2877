#pragma once
// CompetitionResetUIControl: the dressage selection screen's panel shown while the tournament
// rests between seasons: the player's rank and medals of the season just ended, or a tip when the
// player did not take part. The dressage selection screen writes ResetTime and shows or hides it.
// Owned by the engine; it lives with that screen.

#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/core/Ref.h"

namespace engine {
class GameObject;
class Text;
} // namespace engine

namespace game {

struct DressagaRankData;

class CompetitionResetUIControl : public engine::MonoBehaviour {
    HF_COMPONENT(CompetitionResetUIControl, "game::CompetitionResetUIControl")
public:
    CompetitionResetUIControl() = default;
    CompetitionResetUIControl(const CompetitionResetUIControl& other) = default;

    engine::Ref<engine::GameObject> m_mainRoot;
    engine::Ref<engine::GameObject> m_rankLayer;
    engine::Ref<engine::GameObject> m_tipLayer;
    engine::Ref<engine::Text> m_rankCount;
    engine::Ref<engine::Text> m_medalCount;
    engine::Ref<engine::Text> ResetTime;

    // The ended season's data, or none.
    void Show(const DressagaRankData* rankData);
    void Hide();
};

} // namespace game
