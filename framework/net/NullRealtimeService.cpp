/*
 * Registers the do-nothing realtime multiplayer service as an engine component.
 */
#include "framework/net/NullRealtimeService.h"

HF_REGISTER_COMPONENT(fw::NullRealtimeService)
