#include "game/progress/hud/UiSkillBarBase.h"

#include <algorithm>

namespace game {

float UiSkillBarBase::GetBouns(int pLv) {
    const std::map<int, SkillLevelData>* levels = LevelTable();
    if (levels == nullptr) {
        return 0.0f;
    }
    auto it = levels->find(pLv);
    if (it == levels->end()) {
        it = levels->find(maxLv);
    }
    return it == levels->end() ? 0.0f : it->second.bonus;
}

void UiSkillBarBase::AddValueForSave(int pValue) {
    if (pValue >= 0) {
        ComUiBarBase::AddValueForSave(pValue);
    }
}

int UiSkillBarBase::CurXp(const json::Tree& skill) {
    if (!skill.is_object()) {
        return 0;
    }
    auto it = skill.find("curXp");
    return it != skill.end() && it->is_number_integer() ? it->get<int>() : 0;
}

void UiSkillBarBase::SetCurXp(json::Tree& skill, int xp) {
    if (!skill.is_object()) {
        skill = json::Tree{{"level", 0}, {"curXp", 0}, {"maxLv", 15}};
    }
    skill["curXp"] = std::max(xp, 0);
}

} // namespace game
