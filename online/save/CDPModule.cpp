#include "online/save/CDPModule.h"

#include "runtime/engine/core/ComponentType.h"

HF_REGISTER_COMPONENT(online::CDPModule)
