/*
 * Registers the table class with the design-data registry as "ChristmasGLD".
 */
#include "online/liveops/GameChristmasGLD.h"

#include "game/core/GameAssetsControl.h"

HF_REGISTER_GLD_TABLE(online::GameChristmasGLD, "ChristmasGLD")
