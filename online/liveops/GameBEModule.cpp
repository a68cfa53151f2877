/*
 * Registers the module component; its code is inline in the header.
 */
#include "online/liveops/GameBEModule.h"

#include "runtime/engine/core/ComponentType.h"

HF_REGISTER_COMPONENT(online::GameBEModule)
