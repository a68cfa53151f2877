#include "game/training/RoleSKillTypeExtend.h"

#include "studio/core/localization/GameLocalization.h"

#include <algorithm>
#include <cctype>

namespace game {

namespace {

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

} // namespace

std::string RoleSKillTypeExtend::Name(RoleSkillType type) {
    switch (type) {
    case RoleSkillType::Style:
        return "Style";
    case RoleSkillType::Coin:
        return "Coin";
    case RoleSkillType::Energy:
        return "Energy";
    case RoleSkillType::Xp:
        return "Xp";
    case RoleSkillType::Jump:
        return "Jump";
    case RoleSkillType::Speed:
        return "Speed";
    case RoleSkillType::Stamina:
        return "Stamina";
    }
    return {};
}

std::string RoleSKillTypeExtend::GetIconPath(RoleSkillType type) {
    return "UI/icon_skill_" + Lower(Name(type));
}

std::string RoleSKillTypeExtend::GetTxtByLanguage(RoleSkillType type) {
    return studio::GameLocalization::Get("txt_training_" + Lower(Name(type)));
}

} // namespace game
