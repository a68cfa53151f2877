#include "online/liveops/FestivalControl.h"

#include "runtime/engine/core/ComponentType.h"

HF_REGISTER_COMPONENT(online::FestivalControl)
