#pragma once
// FCUpdateRoleSingal: raised with the clothes the girl now wears when the fashion contest changes her
// outfit; the map re-dresses its girl with them. Bound by the fashion-contest module; listeners find
// it in the game context.

#include "game/core/ClothesData.h"
#include "runtime/inject/Signal.h"

#include <vector>

namespace game {

class FCUpdateRoleSingal : public inject::Signal<std::vector<ClothesData>> {};

} // namespace game
