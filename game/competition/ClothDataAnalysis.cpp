#include "game/competition/ClothDataAnalysis.h"

namespace game {

// The catalogue is analysed by the competition operations that need it; creating the instance at
// start only puts it in place.
void ClothDataAnalysis::Init() {}

} // namespace game
