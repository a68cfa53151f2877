#pragma once
// SkillUpgradePopup: tells the player which building trains a skill a competition level asks for
// and what to do there (template "SkillUpgradePopup"); "go" returns to the map with that building
// highlighted. The level-select screen opens it from a level's requirement list. Owned by the
// engine; it lives on the popup stack.

#include "game/core/BuildingType.h"
#include "game/core/RoleSkillType.h"
#include "game/ui/ComPopupBase.h"
#include "runtime/base/FreshOnCopy.h"

#include <string>

namespace engine {
class Image;
class RectTransform;
class Text;
} // namespace engine

namespace game {

// What the SkillUpgradePopup holds once it runs; a clone of its template starts without it.
struct SkillUpgradePopupRun {
    int tipIndex = 0;
    BuildingType relevanceBuilding = BuildingType::None;
    bool ChangeScene = false;
};

class SkillUpgradePopup : public ComPopupBase, public base::FreshOnCopyFields<SkillUpgradePopupRun> {
    HF_COMPONENT(SkillUpgradePopup, "game::SkillUpgradePopup")
public:
    static constexpr const char* kTemplatePath = "SkillUpgradePopup";
    static constexpr const char* guideKey = "SkillUpgradeKey";
    static constexpr float normalHeight = 410.0f;

    SkillUpgradePopup() = default;
    SkillUpgradePopup(const SkillUpgradePopup& other);

    // Tip index: 1 build, 2 repair, 3 train, 4 under construction, 5 upgrade the building.
    static SkillUpgradePopup* Create(RoleSkillType type, int requiredPoints, int tipIndex);
    // The building that trains the skill (None for a skill no building trains).
    static BuildingType TrainingBuilding(RoleSkillType type);
    // The tip text of the tip index for the building and the skill.
    static std::string TipText(int tip, BuildingType building, RoleSkillType type);

    engine::Ref<engine::Image> _skillIcon;
    engine::Ref<engine::Text> _needText;
    engine::Ref<engine::Text> _tipText;
    engine::Ref<engine::Text> _titleText;
    engine::Ref<engine::RectTransform> _mainBg;
    engine::Ref<engine::GameObject> _goButton;

    void InitUI(RoleSkillType type, int requiredPoints, int tip);
    void SwitchToMap();
    void ClickChildBtn(const std::string& buttonName) override;
    void ClosePopup() override;
};

} // namespace game
