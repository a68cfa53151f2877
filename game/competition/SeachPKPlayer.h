#pragma once
// SeachPKPlayer: the searching indicator of the duel's match popup. Its image stays hidden until the
// popup starts the search. Owned by the engine as part of the popup.

#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/core/Ref.h"

namespace engine {
class GameObject;
} // namespace engine

namespace game {

class SeachPKPlayer : public engine::MonoBehaviour {
    HF_COMPONENT(SeachPKPlayer, "game::SeachPKPlayer")
public:
    SeachPKPlayer() = default;
    SeachPKPlayer(const SeachPKPlayer& other) = default;

    // The searching animation image.
    engine::Ref<engine::GameObject> image;

    // Shows the searching image.
    void StartSeach();
    bool searching() const;

    void Start() override;
};

} // namespace game
