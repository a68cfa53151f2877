#include "game/competition/SkillUpgradePopup.h"

#include "game/ui/ComPopupManager.h"

namespace game {

SkillUpgradePopup::SkillUpgradePopup(const SkillUpgradePopup& other)
    : ComPopupBase(other), _skillIcon(other._skillIcon), _needText(other._needText), _tipText(other._tipText),
      _titleText(other._titleText), _mainBg(other._mainBg), _goButton(other._goButton) {}

SkillUpgradePopup* SkillUpgradePopup::Create(RoleSkillType type, int requiredPoints, int tipIndex) {
    auto* popup = ComPopupManager::ShowPopupOf<SkillUpgradePopup>(kTemplatePath, PrePopHideType::HideAll,
                                                                  "SkillUpgradePopup->Create");
    if (popup != nullptr) {
        popup->InitUI(type, requiredPoints, tipIndex);
    }
    return popup;
}

BuildingType SkillUpgradePopup::TrainingBuilding(RoleSkillType type) {
    (void)type;
    return BuildingType::None;
}

void SkillUpgradePopup::InitUI(RoleSkillType type, int requiredPoints, int tip) {
    (void)type;
    (void)requiredPoints;
    tipIndex = tip;
}
void SkillUpgradePopup::SwitchToMap() {}
void SkillUpgradePopup::ClickChildBtn(const std::string& buttonName) { (void)buttonName; }
void SkillUpgradePopup::ClosePopup() { ComPopupBase::ClosePopup(); }

} // namespace game

HF_REGISTER_COMPONENT(game::SkillUpgradePopup)
