#pragma once
// EnvironmentWeather: the weather of a competition arena, on the arena object beside its dressing
// (ArenaEditorControl adds it the first time it is asked for). The arena owns it.

#include "runtime/engine/core/MonoBehaviour.h"

namespace game {

class EnvironmentWeather : public engine::MonoBehaviour {
    HF_COMPONENT(EnvironmentWeather, "game::EnvironmentWeather")
public:
    EnvironmentWeather() = default;
    EnvironmentWeather(const EnvironmentWeather& other) = default;
};

} // namespace game
