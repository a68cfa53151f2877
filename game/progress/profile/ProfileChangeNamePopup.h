#pragma once
// ProfileChangeNamePopup: lets the player rename the rider girl or the horse, typed or drawn from
// the "RoleNames" table. Opened from the profile popup's name buttons, which set the global data's
// current role type and name first. Owned by the engine while shown.
//
// Names are cleaned before they are saved or sent (CleanName): trimmed, bounded in length and
// limited to letters, digits, spaces and a little punctuation, so no markup reaches a text that
// renders rich text, here or on other players' screens.

#include "game/core/RoleNameText.h"
#include "game/ui/ComPopupBase.h"
#include "game/ui/RoleData.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class GameObject;
class InputField;
class Text;
} // namespace engine

namespace game {

class GameGlobalData;
class GameRecordStateModel;

class ProfileChangeNamePopup : public ComPopupBase {
    HF_COMPONENT(ProfileChangeNamePopup, "game::ProfileChangeNamePopup")
public:
    static constexpr const char* kTemplatePath = "ProfileChangeNamePopup";
    static constexpr const char* kNamesTable = "RoleNames";
    // In characters (code points), after trimming.
    static constexpr std::size_t kMaxNameLength = RoleNameText::kMaxNameLength;

    ProfileChangeNamePopup() = default;
    ProfileChangeNamePopup(const ProfileChangeNamePopup& other) = default;

    engine::Ref<engine::Text> m_Text;
    engine::Ref<engine::InputField> m_InputField;
    engine::Ref<engine::GameObject> m_ButtonImage;
    RoleData curRoleData;
    std::vector<std::string> randomNames;
    bool onValueEmpty = false;

    // The name as it may be stored and shown (RoleNameText::Clean).
    static std::string CleanName(std::string_view text);
    // The record key marking that the player chose a name for the role.
    static std::string NameChangeKey(RoleType type);

    void ClickChildBtn(const std::string& buttonName) override;

protected:
    void Start() override;

private:
    void OnValueChanged(const std::string& text);
    void DrawRandomName();
    void SaveName();
};

} // namespace game
