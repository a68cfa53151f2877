#pragma once
// CompetitionEnvironmentContent: what the arena scene "CompetitionEnvironment" holds: the track
// manager with its parents, and the ground the rider is put on (layer 9). Placed on the arena
// scene's root object; when it wakes it builds the content there, so that the competition scene
// finds the track manager once the arena scene has loaded. Building again adds nothing that is
// already there. Owned by the engine.

#include "runtime/engine/core/MonoBehaviour.h"

namespace engine {
class GameObject;
}

namespace game {

class TrackManager;

class CompetitionEnvironmentContent : public engine::MonoBehaviour {
    HF_COMPONENT(CompetitionEnvironmentContent, "game::CompetitionEnvironmentContent")
public:
    CompetitionEnvironmentContent() = default;
    CompetitionEnvironmentContent(const CompetitionEnvironmentContent&) = default;

    static constexpr int GroundLayer = 9;

    // Builds the content under root and answers its track manager.
    static TrackManager* Build(engine::GameObject* root);

protected:
    void Awake() override;
};

} // namespace game
