#include "game/store/core/MirraStoreModule.h"

#include "runtime/engine/core/ComponentType.h"

HF_REGISTER_COMPONENT(game::MirraStoreModule)
