#include "game/ui/ComAnimTool.h"

#include "runtime/engine/core/ComponentType.h"

HF_REGISTER_COMPONENT(game::ComAnimTool)
