#pragma once
// HorseConfig: the tuning of the rider's movement in a competition run, before the player's skill
// bonuses: jump height, move speed and base stamina. The competition data holds the base tuning
// and the tutorial's ("HorseBaseConfig", "HorseFtueConfig").

namespace game {

struct HorseConfig {
    float JumpHeight = 1.6f;
    float MoveSpeed = 8.0f;
    int Stamina = 100;
};

} // namespace game
