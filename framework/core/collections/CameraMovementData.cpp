/*
 * Registers the component type, which has no behaviour here.
 */
#include "framework/core/collections/CameraMovementData.h"

HF_REGISTER_COMPONENT(fw::CameraMovementData)
