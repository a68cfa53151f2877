#pragma once
// RoleSKillTypeExtend: the icon and the localised name of a skill type, for the screens that name
// a skill. Static and stateless.

#include "game/core/RoleSkillType.h"

#include <string>

namespace game {

class RoleSKillTypeExtend {
public:
    // The type's name ("Jump", "Style"...); empty for a value without a name.
    static std::string Name(RoleSkillType type);
    // The sprite of the skill's icon; empty for a value without a name.
    static std::string GetIconPath(RoleSkillType type);
    // The localised text of "txt_training_{name in lower case}" (the number for a value without a name).
    static std::string GetTxtByLanguage(RoleSkillType type);
    // "txt_training_{name in lower case}".
    static std::string TxtKey(RoleSkillType type);
};

} // namespace game
