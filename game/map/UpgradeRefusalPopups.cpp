// The popups the building upgrade flow opens when it refuses: the player's level is too low, the
// greenhouse still grows crops, or the building's production queue still runs. Each tells the player
// why, and its OK and close buttons close it.
#include "game/map/GameBuildingEffectTools.h"
#include "game/ui/ComPopupBase.h"
#include "game/ui/PopupTemplates.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Templates.h"

namespace game {

namespace {

// A popup whose OK button closes it like its close button.
class UpgradeRefusalPopup : public ComPopupBase {
    HF_COMPONENT(UpgradeRefusalPopup, "game::UpgradeRefusalPopup")
public:
    UpgradeRefusalPopup() = default;
    UpgradeRefusalPopup(const UpgradeRefusalPopup&) = default;

    void ClickChildBtn(const std::string& buttonName) override {
        if (buttonName == "OkBtn") {
            CloseBtnClick();
        }
    }
};

engine::GameObject* BuildRefusal(const char* name, const char* titleKey, const char* contentKey) {
    auto* root = engine::GameObject::Create(name);
    auto* popup = root->AddComponent<UpgradeRefusalPopup>();
    popup->m_DDNAPopupName = name;
    PopupTemplates::AddFrame(*popup, titleKey, contentKey);
    PopupTemplates::AddButton(*popup, "OkBtn", "txt_upgrade_refused_ok");
    PopupTemplates::AddCloseButton(*popup);
    return root;
}

} // namespace

} // namespace game

HF_REGISTER_COMPONENT(game::UpgradeRefusalPopup)

HF_TEMPLATE(game::GameBuildingEffectTools::kNeedLevelPopup, [] {
    return game::BuildRefusal(game::GameBuildingEffectTools::kNeedLevelPopup, "txt_upgrade_need_level_title",
                              "txt_upgrade_need_level_content");
})

HF_TEMPLATE(game::GameBuildingEffectTools::kGreenHouseGrowingPopup, [] {
    return game::BuildRefusal(game::GameBuildingEffectTools::kGreenHouseGrowingPopup,
                              "txt_upgrade_greenhouse_growing_title", "txt_upgrade_greenhouse_growing_content");
})

HF_TEMPLATE(game::GameBuildingEffectTools::kQueBusyPopup, [] {
    return game::BuildRefusal(game::GameBuildingEffectTools::kQueBusyPopup, "txt_upgrade_queue_busy_title",
                              "txt_upgrade_queue_busy_content");
})
