#include "game/care/PicnicModule.h"

#include "runtime/engine/core/ComponentType.h"

HF_REGISTER_COMPONENT(game::PicnicModule)
