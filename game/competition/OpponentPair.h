#pragma once
// OpponentPair: one rider-and-horse pair that stands for a competitor in a scene (the head-picture
// tool keeps the avatars it photographed as a pair for the arena's display places). The scene that
// keeps a pair owns its avatars and destroys them when it ends.

#include "runtime/engine/core/Ref.h"

namespace game {

class GameRoleControl;

struct OpponentPair {
    engine::Ref<GameRoleControl> Horse;
    engine::Ref<GameRoleControl> Girl;
};

} // namespace game
