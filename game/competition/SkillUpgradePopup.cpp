/*
 * Fills a popup for one skill and, on "go", leads the player to the map. Create shows the popup
 * and passes the skill, the points and the tip index to InitUI, which sets the texts, the icon and
 * the building. SwitchToMap hands building and tip index to the global data and marks the scene
 * change, which ClosePopup carries out after the popup has closed. The template at the end builds
 * the object tree these methods expect.
 */
#include "game/competition/SkillUpgradePopup.h"

#include "game/core/analytics/GameDDNAPopUpData.h"
#include "framework/core/extensions/RectTransformExtensions.h"
#include "game/core/ActivityType.h"
#include "game/core/GameAssetsControl.h"
#include "game/core/GameGlobalData.h"
#include "game/core/GameRecordStateModel.h"
#include "game/core/GameUpgradesGLD.h"
#include "game/map/BuildingStateManager.h"
#include "game/training/RoleSKillTypeExtend.h"
#include "game/ui/ComPopupManager.h"
#include "game/ui/PopupTemplates.h"
#include "runtime/base/Format.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Templates.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/render/Sprite.h"
#include "runtime/engine/resources/Resources.h"
#include "runtime/engine/ui/CanvasGroup.h"
#include "runtime/engine/ui/Image.h"
#include "runtime/engine/ui/RectTransform.h"
#include "runtime/engine/ui/Text.h"
#include "studio/core/MirraMainController.h"
#include "studio/core/localization/GameLocalization.h"
#include "studio/core/modules/MirraRoot.h"

namespace game {

namespace {

// Gives an empty name when the popup texts aren't loaded, so the tip still forms but without the
// building.
std::string BuildingName(BuildingType building) {
    GamePopupTextsGLD* texts = GameAssetsControl::gamePopupTextsGLD();
    return texts != nullptr ? texts->GetBuildingNameText(static_cast<int>(building)) : std::string();
}

// The training the building offers now, by its work timer's activity.
std::string CurrentTrainingText(BuildingType building) {
    auto buildings = studio::MirraRoot::TryGetInstance<BuildingStateManager>();
    const BuildingStateStruct* state = buildings ? buildings->GetBuildingStateStruct(building) : nullptr;
    if (state == nullptr) {
        return {};
    }
    // The result follows the building's current activity, not the skill the popup was opened for:
    // a building on TrainRunning gives the stamina text. Other activities give an empty string.
    switch (static_cast<ActivityType>(state->NormalState.Type)) {
    case ActivityType::TrainObstacle:
        return studio::GameLocalization::Get("txt_skill_jump");
    case ActivityType::TrainRiding:
        return studio::GameLocalization::Get("txt_skill_speed");
    case ActivityType::TrainRunning:
        return studio::GameLocalization::Get("txt_skill_stamina");
    default:
        return {};
    }
}

} // namespace

SkillUpgradePopup::SkillUpgradePopup(const SkillUpgradePopup&) = default;

// Returns null when the manager yields no popup, so callers must check before using the result.
SkillUpgradePopup* SkillUpgradePopup::Create(RoleSkillType type, int requiredPoints, int tipIndex) {
    auto* popup = ComPopupManager::ShowPopupOf<SkillUpgradePopup>(kTemplatePath, PrePopHideType::HideAll,
                                                                  "SkillUpgradePopup->Create");
    if (popup != nullptr) {
        popup->InitUI(type, requiredPoints, tipIndex);
    }
    return popup;
}

// Jump and Stamina share the HorseRing, so the building alone doesn't tell which skill was asked
// for.
BuildingType SkillUpgradePopup::TrainingBuilding(RoleSkillType type) {
    switch (type) {
    case RoleSkillType::Style:
        return BuildingType::RiderHouse;
    case RoleSkillType::Jump:
    case RoleSkillType::Stamina:
        return BuildingType::HorseRing;
    case RoleSkillType::Speed:
        return BuildingType::RidingCenter;
    default:
        return BuildingType::None;
    }
}

// Tips 1 and 2 name building and skill, 3 names only the training now on offer, 4 and 5 only the
// building. An index outside 1 to 5 gives an empty text.
std::string SkillUpgradePopup::TipText(int tip, BuildingType building, RoleSkillType type) {
    const std::string buildingName = BuildingName(building);
    const std::string skillName = RoleSKillTypeExtend::GetTxtByLanguage(type);
    switch (tip) {
    case 1:
        return studio::GameLocalization::Format("txt_competition_pop_building_build", buildingName, skillName);
    case 2:
        return studio::GameLocalization::Format("txt_competition_pop_building_fix", buildingName, skillName);
    case 3:
        return studio::GameLocalization::Format("txt_competition_pop_skill_collect", CurrentTrainingText(building));
    case 4:
        return studio::GameLocalization::Format("txt_competition_pop_building_finish", buildingName);
    case 5:
        return studio::GameLocalization::Format("txt_competition_pop_building_upgrade", buildingName);
    default:
        return {};
    }
}

// Must run before the go button is used, since SwitchToMap passes on the tipIndex and
// relevanceBuilding stored here.
void SkillUpgradePopup::InitUI(RoleSkillType type, int requiredPoints, int tip) {
    // Records and saves at once that this popup has been opened, under guideKey.
    if (auto record = studio::MirraRoot::TryGetInstance<GameRecordStateModel>()) {
        record->SetData(guideKey, true);
        record->SaveState();
    }
    tipIndex = tip;
    if (engine::Image* icon = _skillIcon.get()) {
        // If no sprite loads, the icon keeps the picture it had.
        if (auto* sprite = engine::Resources::Load<engine::Sprite>(RoleSKillTypeExtend::GetIconPath(type))) {
            icon->set_sprite(sprite);
        }
    }
    if (engine::Text* need = _needText.get()) {
        need->set_text(base::Format("{0}", requiredPoints));
    }
    // Set before the tip text is made, because TipText takes the building as input.
    relevanceBuilding = TrainingBuilding(type);
    // The analytics name depends on the skill; a type outside these four leaves the name as it
    // was.
    switch (type) {
    case RoleSkillType::Style:
        m_DDNAPopupName = "Upgrade_Style_Skill_Pop";
        break;
    case RoleSkillType::Jump:
        m_DDNAPopupName = "Upgrade_Jump_Skill_Pop";
        break;
    case RoleSkillType::Speed:
        m_DDNAPopupName = "Upgrade_Speed_Skill_Pop";
        break;
    case RoleSkillType::Stamina:
        m_DDNAPopupName = "Upgrade_Stamina_Skill_Pop";
        break;
    default:
        break;
    }
    if (engine::Text* text = _tipText.get()) {
        // The text has to be set before its preferredHeight is read. The background grows with it:
        // a tip 60 high gives 60 + 410 = 470.
        text->set_text(TipText(tip, relevanceBuilding, type));
        if (engine::RectTransform* bg = _mainBg.get()) {
            fw::RectTransformExtensions::SetHeight(bg, text->preferredHeight() + normalHeight);
        }
    }
    if (engine::Text* title = _titleText.get()) {
        title->set_text(studio::GameLocalization::Format("txt_competition_pop_skill_improve",
                                                         RoleSKillTypeExtend::GetTxtByLanguage(type)));
    }
}

void SkillUpgradePopup::ClickChildBtn(const std::string& buttonName) {
    // The name must match the one given to AddButton in the template below; other names are
    // ignored here.
    if (buttonName == "GoBtn") {
        SwitchToMap();
    }
}

void SkillUpgradePopup::SwitchToMap() {
    // A second tap on "go" does nothing once the change is under way.
    if (ChangeScene) {
        return;
    }
    if (auto global = studio::MirraRoot::TryGetInstance<GameGlobalData>()) {
        // Left in the global data because the popup itself won't outlast the change of scene.
        global->NeedForceBuild = relevanceBuilding;
        global->TipIndex = tipIndex;
    }
    // Flag and result must be set before CloseBtnClick, as ClosePopup reads the flag to decide
    // whether to enter the map.
    ChangeScene = true;
    m_DDNAPopupResult = analytics::DDNAPopupResult::GO;
    CloseBtnClick();
}

void SkillUpgradePopup::ClosePopup() {
    // Keeps a repeated close from entering the map scene twice.
    if (isClosed()) {
        return;
    }
    // Copied before the base class closes the popup, so nothing is read from the object
    // afterwards. The scene change comes last for the same reason.
    const bool change = ChangeScene;
    ComPopupBase::ClosePopup();
    if (change) {
        studio::MirraMainController::EnterScene(studio::MirraSceneID::Map);
    }
}

} // namespace game

HF_REGISTER_COMPONENT(game::SkillUpgradePopup)

HF_TEMPLATE(game::SkillUpgradePopup::kTemplatePath, [] {
    auto* root = engine::GameObject::Create("SkillUpgradePopup");
    auto* popup = root->AddComponent<game::SkillUpgradePopup>();
    // AddFrame has to come first: the code below uses scaleCanvas and looks up the "Title" child
    // without a null check.
    game::PopupTemplates::AddFrame(*popup, "txt_competition_pop_skill_improve");
    engine::Transform* body = popup->scaleCanvas->transform();
    popup->_titleText = engine::Ref<engine::Text>(body->Find("Title")->gameObject()->GetComponent<engine::Text>());
    popup->_skillIcon = engine::Ref<engine::Image>(engine::GameObject::Create("Icon", body)->AddComponent<engine::Image>());
    popup->_needText = engine::Ref<engine::Text>(engine::GameObject::Create("Need", body)->AddComponent<engine::Text>());
    popup->_tipText = engine::Ref<engine::Text>(engine::GameObject::Create("Tip", body)->AddComponent<engine::Text>());
    popup->_mainBg = engine::Ref<engine::RectTransform>(
        engine::GameObject::Create("MainBg", body)->AddComponent<engine::RectTransform>());
    game::PopupTemplates::AddButton(*popup, "GoBtn", "txt_com_go");
    popup->_goButton = engine::Ref<engine::GameObject>(body->Find("GoBtn")->gameObject());
    game::PopupTemplates::AddCloseButton(*popup);
    return root;
})
