#pragma once
// DressageNewTip: the "new" marker on the map's dressage building. It shows while the player has
// reached the tournament's unlock level and has not yet entered the building (the tournament
// record's DressageNewTip, set by the map on the first visit). Owned by the engine on the marker's
// building object.

#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/core/Ref.h"

namespace engine {
class GameObject;
}

namespace game {

class DressageNewTip : public engine::MonoBehaviour {
    HF_COMPONENT(DressageNewTip, "game::DressageNewTip")
public:
    DressageNewTip() = default;
    DressageNewTip(const DressageNewTip&) = default;

    // The marker; shown and hidden each frame.
    engine::Ref<engine::GameObject> m_mainRoot;

    // Whether the marker shows for a player level, the unlock level and the record's flag.
    static bool ShouldShow(int playerLevel, int unlockLevel, bool visited);

    void Update() override;
};

} // namespace game
