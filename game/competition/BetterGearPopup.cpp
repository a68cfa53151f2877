/*
 * Compares a competition's skill requirements with the player's points, words the message for
 * whoever falls short and sends the player to the dress scene. Create shows the popup and then
 * hands it the needs through Init, which passes them to the requirement element and calls
 * UpdateContent. The dress button leads to GoDressScene, which leaves the level in a per-world
 * record for the screen that opens on return.
 */
#include "game/competition/BetterGearPopup.h"

#include "game/competition/NeedElement.h"
#include "game/core/ActivityType.h"
#include "game/core/GameGlobalData.h"
#include "game/ui/ComPopupManager.h"
#include "game/ui/PopupTemplates.h"
#include "runtime/base/Format.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Templates.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/ui/CanvasGroup.h"
#include "runtime/engine/ui/Text.h"
#include "studio/core/MirraMainController.h"
#include "studio/core/modules/MirraRoot.h"
#include "studio/core/singleton/SingletonWorld.h"

namespace game {

namespace {

// Lives in the engine world rather than in the popup, because the popup is closed before the
// player comes back.
struct BetterGearReturn {
    int level = 0;
};

} // namespace

int BetterGearPopup::ReturnLevelAfterDress() {
    return studio::detail::World<BetterGearReturn>().level;
}

void BetterGearPopup::set_ReturnLevelAfterDress(int level) {
    studio::detail::World<BetterGearReturn>().level = level;
}

BetterGearPopup* BetterGearPopup::Create(const Needs& needs, int level) {
    auto* popup = ComPopupManager::ShowPopupOf<BetterGearPopup>(kTemplatePath, PrePopHideType::HideAll,
                                                                "BetterGearPopup->Create");
    if (popup != nullptr) {
        popup->Init(needs, level);
    }
    return popup;
}

std::string BetterGearPopup::ContentText(bool horseShort, bool riderShort) {
    const char* who = horseShort && riderShort ? "rider and horse's" : riderShort ? "rider's" : horseShort ? "horse's" : "";
    return base::Format("Upgrade your {0} skill to qualify this competition.", who);
}

void BetterGearPopup::Init(const Needs& needs, int level) {
    _need = needs;
    _curSelectID = level;
    // The element gets the needs before UpdateContent reports a state for each of them.
    if (NeedElement* row = _needElement.get()) {
        row->InitData(needs);
    }
    UpdateContent();
}

void BetterGearPopup::UpdateContent() {
    auto global = studio::MirraRoot::TryGetInstance<GameGlobalData>();
    bool horseShort = false;
    bool riderShort = false;
    for (const auto& [type, required] : _need) {
        // Without the global data the points count as 0, so every requirement above 0 reads as
        // unmet.
        const int points = global ? global->getSkillPoint(type) : 0;
        if (NeedElement* row = _needElement.get()) {
            row->UpdateState(type, points);
        }
        // Meeting a need exactly is enough: 30 Speed points against 30 required set no flag, 29
        // set riderShort. A skill outside the three tested below is still marked in the element
        // but does not change the message.
        if (points >= required) {
            continue;
        }
        if (type == RoleSkillType::Stamina || type == RoleSkillType::Jump) {
            horseShort = true;
        } else if (type == RoleSkillType::Speed) {
            riderShort = true;
        }
    }
    if (engine::Text* text = _contentText.get()) {
        text->set_text(ContentText(horseShort, riderShort));
    }
}

void BetterGearPopup::ClickChildBtn(const std::string& buttonName) {
    if (buttonName == "DressBtn") {
        GoDressScene();
    }
}

void BetterGearPopup::GoDressScene() {
    // The level is noted and the activity set before the scene change is asked for, so both are in
    // place when the dress scene starts.
    set_ReturnLevelAfterDress(_curSelectID);
    if (auto global = studio::MirraRoot::TryGetInstance<GameGlobalData>()) {
        global->curActivityType = ActivityType::DressHorse;
    }
    studio::MirraMainController::EnterScene(studio::MirraSceneID::Dress);
    CloseBtnClick();
}

} // namespace game

HF_REGISTER_COMPONENT(game::BetterGearPopup)

HF_TEMPLATE(game::BetterGearPopup::kTemplatePath, [] {
    auto* root = engine::GameObject::Create("NeedBetterGearPopup");
    auto* popup = root->AddComponent<game::BetterGearPopup>();
    popup->m_DDNAPopupName = "Need_Better_Gear_Pop";
    game::PopupTemplates::AddFrame(*popup, "txt_competition_gear_title", "txt_competition_gear_title");
    engine::Transform* body = popup->scaleCanvas->transform();
    // The result of Find is used unchecked, so AddFrame must have made a child named Content by
    // now.
    popup->_contentText = engine::Ref<engine::Text>(body->Find("Content")->gameObject()->GetComponent<engine::Text>());
    popup->_needElement = engine::Ref<game::NeedElement>(
        engine::GameObject::Create("NeedElement", body)->AddComponent<game::NeedElement>());
    game::PopupTemplates::AddButton(*popup, "DressBtn", "txt_competition_gear_go");
    game::PopupTemplates::AddCloseButton(*popup);
    return root;
})
