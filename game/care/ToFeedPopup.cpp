/*
 * Opens the popup that sends a player to the scene where missing power is earned. Create stores
 * the target scene and calls InitUI, which finds the scene's row in a fixed table and fills in the
 * words, the picture and the build tip. The go button later acts on that stored tip: with a tip it
 * opens a second popup, without one it enters the scene. The template at the end builds the object
 * that Create shows.
 */
#include "game/care/ToFeedPopup.h"

#include "game/core/GameGlobalData.h"
#include "game/core/BuildingType.h"
#include "game/ui/ComPopupManager.h"
#include "game/ui/CommonPopTip.h"
#include "game/ui/CommonPopView.h"
#include "game/ui/PopupTemplates.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Templates.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/ui/Image.h"
#include "runtime/engine/ui/RectTransform.h"
#include "runtime/engine/ui/Text.h"
#include "studio/core/MirraMainController.h"
#include "studio/core/localization/GameLocalization.h"
#include "studio/core/modules/MirraRoot.h"
#include "studio/ui/MirraSprite.h"

namespace game {

namespace {

// One row per scene the popup can lead to. title and content are localization keys, not finished
// text.
struct PowerTarget {
    studio::MirraSceneID scene;
    const char* title;
    const char* content;
    // Empty: the picture placed in the template stays.
    const char* sprite;
    // Becomes m_DDNAPopupName, so the two kinds of missing power are told apart by name.
    const char* popupName;
    BuildingType building;
};

// InitUI takes the first row whose scene matches, so each scene should appear once. A new target
// needs a row here, or its popup opens unfilled.
constexpr PowerTarget kTargets[] = {
    {studio::MirraSceneID::Feeding, "txt_tip_power_no_horse", "txt_tip_power_cant_start", "",
     "NotEnoughHorsePower", BuildingType::FeedingHouse},
    {studio::MirraSceneID::Picnic, "txt_tip_power_no_girl", "txt_picnic_build", "icon_Fruit",
     "NotEnoughRiderPower", BuildingType::Picnic},
};

} // namespace

ToFeedPopup* ToFeedPopup::Create(bool pHideBeforePopup, studio::MirraSceneID sceneId) {
    auto* popup = ComPopupManager::ShowPopupOf<ToFeedPopup>(
        kTemplatePath, pHideBeforePopup ? PrePopHideType::HideAll : PrePopHideType::HideGrayBg,
        "ToFeedPopup->Create");
    if (popup != nullptr) {
        popup->globalData = studio::MirraRoot::TryGetInstance<GameGlobalData>();
        // Must be set before InitUI, which picks the row by it; the default None matches no row.
        popup->_targetSceneId = sceneId;
        popup->InitUI();
    }
    return popup;
}

void ToFeedPopup::InitUI() {
    for (const PowerTarget& target : kTargets) {
        if (target.scene != _targetSceneId) {
            continue;
        }
        if (engine::Text* title = _title.get()) {
            title->set_text(studio::GameLocalization::Get(target.title));
        }
        if (engine::Text* content = _content.get()) {
            content->set_text(studio::GameLocalization::Get(target.content));
        }
        if (target.sprite[0] != '\0' && _icon) {
            studio::MirraSprite::SetSprite(_icon.get(), target.sprite);
        }
        m_DDNAPopupName = target.popupName;
        // The building is checked once, while the popup is being filled. SwitchScene reads this
        // stored result and does not ask again.
        _enterTip = CommonPopTip::CheckBuild(target.building);
        return;
    }
}

// The tip opens on top and the scene is not entered, so this popup is still there afterwards.
void ToFeedPopup::SwitchScene() {
    if (!_enterTip.empty()) {
        CommonPopView::Create(_enterTip);
        return;
    }
    studio::MirraMainController::EnterScene(_targetSceneId);
}

// Only the go button is handled here; other names go on to the base class.
void ToFeedPopup::ClickChildBtn(const std::string& buttonName) {
    if (buttonName == kGoButton) {
        SwitchScene();
        return;
    }
    ComPopupBase::ClickChildBtn(buttonName);
}

} // namespace game

HF_REGISTER_COMPONENT(game::ToFeedPopup)

HF_TEMPLATE(game::ToFeedPopup::kTemplatePath, [] {
    // Uses the same path constant as Create, which is how the popup finds this template.
    auto* root = engine::GameObject::Create(game::ToFeedPopup::kTemplatePath);
    auto* popup = root->AddComponent<game::ToFeedPopup>();
    game::PopupTemplates::AddFrame(*popup, "txt_to_feed_title", "txt_to_feed_content");
    engine::Transform* body = game::PopupTemplates::Body(*popup);
    // AddFrame has to run first: Title and Content are looked up by name in the body and used
    // directly.
    popup->_title = body->Find("Title")->GetComponent<engine::Text>();
    popup->_content = body->Find("Content")->GetComponent<engine::Text>();
    // The popup writes its own words for the animal it sends the player to.
    popup->_title->set_text("");
    popup->_content->set_text("");
    auto* icon = engine::GameObject::Create("Icon", body);
    auto* iconRect = icon->AddComponent<engine::RectTransform>();
    iconRect->set_sizeDelta({200.0f, 200.0f});
    popup->_icon = icon->AddComponent<engine::Image>();
    // The picture is decoration and takes no pointer hits.
    popup->_icon->set_raycastTarget(false);
    game::PopupTemplates::AddButton(*popup, game::ToFeedPopup::kGoButton, "txt_com_btn_go");
    game::PopupTemplates::AddCloseButton(*popup);
    return root;
})
