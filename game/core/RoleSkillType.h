#pragma once
// RoleSkillType: the skills competitions demand and training and clothes raise. Jump and Stamina
// are the horse's trainable skills, Speed the rider's; Style comes from worn clothes.

namespace game {

enum class RoleSkillType { Style = 1, Coin = 2, Energy = 3, Xp = 4, Jump = 10, Speed = 11, Stamina = 12 };

} // namespace game
