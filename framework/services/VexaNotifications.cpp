/*
 * Registers the in-memory notification component with the engine; its methods are inline in the
 * header.
 */
#include "framework/services/VexaNotifications.h"

HF_REGISTER_COMPONENT(fw::VexaNotifications)
