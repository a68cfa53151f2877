#pragma once
// TriggerType: the kind of one trigger volume of an obstacle, which the rider's movement reads to
// decide between a crash, a stagger and a slow-down. A value type.

namespace game {

enum class TriggerType { None = 0, Pole = 1, PoleExclusionZone = 2, Water = 3, Trap = 4, Switch = 5, Pass = 10 };

} // namespace game
