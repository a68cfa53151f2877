/*
 * Shows the player why an activity was refused and carries out the choice to go. Create opens the
 * popup and fills its text through ContentText for the refused scene. The go button leads through
 * ClickChildBtn to SwitchScene, which records the choice in shouldGo and either closes the popup
 * on the map or enters the map scene. ClosePopup then reads that flag: it answers the waiting
 * callback, moves the camera to a building if the player chose to go, and hands over to the base
 * class last.
 */
#include "game/progress/hud/SatisfactionTipPopup.h"

#include "game/map/BuildingStateManager.h"
#include "game/map/MainSceneBuildingTag.h"
#include "game/ui/ComPopupManager.h"
#include "game/ui/PopupTemplates.h"
#include "runtime/base/Format.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Random.h"
#include "runtime/engine/core/Templates.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/ui/Text.h"
#include "studio/core/MirraMainController.h"
#include "studio/core/localization/GameLocalization.h"
#include "studio/core/modules/MirraRoot.h"
#include "studio/core/scenes/IMirraSceneGlobalData.h"

namespace game {

SatisfactionTipPopup* SatisfactionTipPopup::Create(bool pHideBeforePopup, studio::MirraSceneID sceneId) {
    auto* popup = ComPopupManager::ShowPopupOf<SatisfactionTipPopup>(
        kTemplatePath, pHideBeforePopup ? PrePopHideType::HideAll : PrePopHideType::HideGrayBg,
        "SatisfactionTipPopup->Create");
    if (popup == nullptr) {
        return nullptr;
    }
    popup->_targetSceneId = sceneId;
    if (engine::Text* text = popup->contentText.get()) {
        text->set_text(ContentText(sceneId));
    }
    return popup;
}

// Only the three scenes below supply a word. Any other id, None included, leaves it empty, and the
// sentence is still formatted around it.
std::string SatisfactionTipPopup::ContentText(studio::MirraSceneID sceneId) {
    std::string word;
    switch (sceneId) {
    case studio::MirraSceneID::FreeRide: word = studio::GameLocalization::Get("txt_satisfaction_pop_ride"); break;
    case studio::MirraSceneID::Competition:
        word = studio::GameLocalization::Get("txt_satisfaction_pop_compete");
        break;
    case studio::MirraSceneID::Training: word = studio::GameLocalization::Get("txt_skill_pop_btn_train"); break;
    default: break;
    }
    return base::Format(studio::GameLocalization::Get("txt_satisfaction_pop_content"), word);
}

// Answers false as well when no scene data is registered, so SwitchScene then takes the route that
// enters the map.
bool SatisfactionTipPopup::OnMap() {
    auto scenes = studio::MirraRoot::TryGetInstance<studio::IMirraSceneGlobalData>();
    return scenes && scenes->CurSceneID() == studio::MirraSceneID::Map;
}

void SatisfactionTipPopup::ClickChildBtn(const std::string& buttonName) {
    if (buttonName == "GoBtn" || buttonName == "goBtn") {
        SwitchScene();
        return;
    }
    ComPopupBase::ClickChildBtn(buttonName);
}

// The flag and the analytics result are set before anything closes, because ClosePopup passes
// shouldGo to the callback and decides the camera move by it.
void SatisfactionTipPopup::SwitchScene() {
    shouldGo = true;
    m_DDNAPopupResult = analytics::DDNAPopupResult::GO;
    if (OnMap()) {
        CloseBtnClick();
    } else {
        studio::MirraMainController::EnterScene(studio::MirraSceneID::Map);
    }
}

void SatisfactionTipPopup::ClosePopup() {
    // A popup that is already closed returns here, so a repeated close neither answers the
    // callback nor moves the camera again.
    if (isClosed()) {
        return;
    }
    if (closeResultEvet) {
        // The callback is taken out of the field before it runs, so it can be answered once at
        // most, even if it leads back into ClosePopup.
        auto action = std::move(closeResultEvet);
        closeResultEvet = nullptr;
        action(shouldGo);
    }
    if (OnMap() && shouldGo) {
        if (auto buildings = studio::MirraRoot::TryGetInstance<BuildingStateManager>()) {
            const std::vector<BuildingType> candidates = buildings->GetAvailableSatisfyScenes();
            if (!candidates.empty()) {
                // The pick is used as an index, so the upper bound has to be exclusive: three
                // candidates give 0, 1 or 2. The empty list is ruled out above.
                const int pick = engine::Random::Range(0, static_cast<int>(candidates.size()));
                MainSceneBuildingTag::centerCameraEvent().Invoke(candidates[pick]);
            }
        }
    }
    ComPopupBase::ClosePopup();
}

} // namespace game

HF_REGISTER_COMPONENT(game::SatisfactionTipPopup)

HF_TEMPLATE(game::SatisfactionTipPopup::kTemplatePath, [] {
    auto* root = engine::GameObject::Create(game::SatisfactionTipPopup::kTemplatePath);
    auto* popup = root->AddComponent<game::SatisfactionTipPopup>();
    game::PopupTemplates::AddFrame(*popup, "txt_satisfaction_tip_title", "txt_satisfaction_tip_content");
    // AddFrame has to run first, and the body needs a child named "Content", since the result of
    // Find is used directly. Create later replaces this text with the scene's sentence.
    popup->contentText = game::PopupTemplates::Body(*popup)->Find("Content")->GetComponent<engine::Text>();
    // The name has to match one that ClickChildBtn compares with; under another name the click
    // would go to the base class and SwitchScene would not run.
    game::PopupTemplates::AddButton(*popup, "GoBtn", "txt_com_btn_go");
    game::PopupTemplates::AddCloseButton(*popup);
    return root;
})
