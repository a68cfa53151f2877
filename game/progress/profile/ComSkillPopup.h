#pragma once
// ComSkillPopup: the three skills and the style of the clothes being worn or tried on, opened from
// the dress scene and the competition style panel. The style is summed over the clothes lists that
// Create fills: the saved clothes of the girl and the horse, replaced by what the given avatars wear
// now. Owned by the engine while shown.

#include "game/ui/ComPopupBase.h"
#include "runtime/engine/math/Color.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class Slider;
class Text;
} // namespace engine

namespace game {

class GameRoleControl;

class ComSkillPopup : public ComPopupBase {
    HF_COMPONENT(ComSkillPopup, "game::ComSkillPopup")
public:
    static constexpr const char* kTemplatePath = "ComSkillPopup";

    ComSkillPopup() = default;
    ComSkillPopup(const ComSkillPopup& other) = default;

    // Opens the popup with the clothes lists of the roles (null entries are skipped); null when the
    // popup could not be shown.
    static ComSkillPopup* Create(const std::vector<GameRoleControl*>& roles);
    // Opens the popup over the others (nothing is hidden) with the saved clothes of the girl and
    // the horse; the role type it shows first comes from initRoleType, a choice goes to
    // onSelectRoleType. Null when the popup could not be shown.
    static ComSkillPopup* CreateOverOthers(std::function<int()> initRoleType,
                                           std::function<void(int)> onSelectRoleType);
    // The player picks the role whose skills show; the owner hears of it through OnSelectRoleType.
    void SelectRoleType(int roleType);
    int curRoleType() const { return _curRoleType; }
    // Sum of the catalogue style of every listed cloth; unknown ids count 0.
    int StyleSum() const;

    std::vector<std::string> girlClothesList;
    std::vector<std::string> horseClothesList;
    engine::Ref<engine::Text> skillJumpLvText, skillJumpXpText;
    engine::Ref<engine::Slider> skillJumpBar;
    engine::Ref<engine::Text> skillSpeedLvText, skillSpeedXpText;
    engine::Ref<engine::Slider> skillSpeedBar;
    engine::Ref<engine::Text> skillStaminaLvText, skillStaminaXpText;
    engine::Ref<engine::Slider> skillStaminaBar;
    engine::Ref<engine::Text> styleText;
    engine::Color toColor{1.0f, 1.0f, 1.0f, 0.5f};
    // The role type shown first (asked when the popup starts) and the listener of a choice.
    std::function<int()> InitRoleType;
    std::function<void(int)> OnSelectRoleType;

protected:
    void Init() override;

private:
    void FillSavedClothes();
    int _curRoleType = 0;
};

} // namespace game
