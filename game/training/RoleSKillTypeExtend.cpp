/*
 * Maps a skill type to its English name, its icon sprite and its localised text through fixed
 * switches. Name is the root of the text key: TxtKey lowers it and adds the prefix, and
 * GetTxtByLanguage looks that key up.
 */
#include "game/training/RoleSKillTypeExtend.h"

#include "studio/core/localization/GameLocalization.h"

#include <algorithm>
#include <cctype>

namespace game {

namespace {

// The lambda takes unsigned char because std::tolower is undefined for a negative char.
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
    // Reached by a value outside the cases; TxtKey relies on this empty string to fall back to the
    // number.
    return {};
}

std::string RoleSKillTypeExtend::GetIconPath(RoleSkillType type) {
    switch (type) {
    case RoleSkillType::Style:
        return "icon_style_thinner";
    case RoleSkillType::Coin:
        return "icon_Coin";
    case RoleSkillType::Energy:
        return "icon_energy";
    case RoleSkillType::Xp:
        return "icon_xp";
    case RoleSkillType::Jump:
        return "icon_obstacle_orange";
    case RoleSkillType::Speed:
        return "icon_speed";
    case RoleSkillType::Stamina:
        return "icon_heart";
    }
    return {};
}

std::string RoleSKillTypeExtend::TxtKey(RoleSkillType type) {
    const std::string name = Name(type);
    // Jump gives "txt_training_jump"; an unnamed value 42 gives "txt_training_42".
    return "txt_training_" + (name.empty() ? std::to_string(static_cast<int>(type)) : Lower(name));
}

std::string RoleSKillTypeExtend::GetTxtByLanguage(RoleSkillType type) {
    return studio::GameLocalization::Get(TxtKey(type));
}

} // namespace game
