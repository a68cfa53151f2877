/*
 * Holds nothing but the registration of the panel's component.
 */
#include "framework/services/store/StorePanelView.h"

HF_REGISTER_COMPONENT(fw::StorePanelView)
