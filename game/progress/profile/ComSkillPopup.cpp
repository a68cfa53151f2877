/*
 * Shows the player's three skills and the summed style of the clothes worn by the girl and the
 * horse. Two entry points open the popup and fill its clothes lists, first from the saved record
 * and then, in Create, from live avatars. Init turns the record's skill rows and those lists into
 * texts and bars, once. The template at the end builds the widgets and stores them in the popup's
 * references, which Init writes through.
 */
#include "game/progress/profile/ComSkillPopup.h"

#include "game/core/GameAssetsControl.h"
#include "game/core/GameRecordStateModel.h"
#include "game/progress/profile/ProfileSkillRows.h"
#include "game/ui/ComPopupManager.h"
#include "game/ui/PopupTemplates.h"
#include "game/world/GameRoleControl.h"
#include "runtime/base/Format.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Templates.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/ui/RectTransform.h"
#include "runtime/engine/ui/Slider.h"
#include "runtime/engine/ui/Text.h"
#include "studio/core/modules/MirraRoot.h"

namespace game {

namespace {
// A reference that holds no text is skipped, so a layout may leave out a label.
void SetSkillText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (engine::Text* t = text.get()) {
        t->set_text(value);
    }
}
} // namespace

ComSkillPopup* ComSkillPopup::Create(const std::vector<GameRoleControl*>& roles) {
    ComSkillPopup* popup = ComPopupManager::ShowPopupOf<ComSkillPopup>(kTemplatePath, PrePopHideType::HideAll, "ComSkillPopup.Create");
    if (popup == nullptr) {
        return nullptr;
    }
    // The saved clothes go in first as the fallback: a girl or horse missing from roles keeps its
    // saved list, while one that is present replaces it below.
    popup->FillSavedClothes();
    for (GameRoleControl* role : roles) {
        if (role == nullptr) {
            continue;
        }
        // The list is built anew for each role and assigned whole, so an avatar wearing nothing
        // empties the saved list instead of keeping it. Of two roles of the same type the later
        // one wins, and a role that is neither Girl_0 nor Horse_0 has its list dropped.
        std::vector<std::string> worn;
        for (const ClothesDataPtr& cloth : role->dressedClothList) {
            if (cloth) {
                worn.push_back(cloth->id);
            }
        }
        if (role->selfRoleData.roleType == RoleType::Girl_0) {
            popup->girlClothesList = std::move(worn);
        } else if (role->selfRoleData.roleType == RoleType::Horse_0) {
            popup->horseClothesList = std::move(worn);
        }
    }
    return popup;
}

ComSkillPopup* ComSkillPopup::CreateOverOthers(std::function<int()> initRoleType,
                                               std::function<void(int)> onSelectRoleType) {
    // NotHide leaves the popups underneath visible, where Create uses HideAll. No avatars are
    // passed on this path, so the style comes from the saved clothes alone.
    ComSkillPopup* popup =
        ComPopupManager::ShowPopupOf<ComSkillPopup>(kTemplatePath, PrePopHideType::NotHide, "ComSkillPopup.CreateOverOthers");
    if (popup == nullptr) {
        return nullptr;
    }
    popup->InitRoleType = std::move(initRoleType);
    popup->OnSelectRoleType = std::move(onSelectRoleType);
    popup->FillSavedClothes();
    return popup;
}

// Without a game record, or without the girl or horse in it, the matching list stays as it was.
void ComSkillPopup::FillSavedClothes() {
    if (auto record = studio::MirraRoot::TryGetInstance<GameRecordStateModel>()) {
        if (record->girl0()) {
            girlClothesList = record->girl0()->curCloths;
        }
        if (record->horse0()) {
            horseClothesList = record->horse0()->curCloths;
        }
    }
}

void ComSkillPopup::SelectRoleType(int roleType) {
    // Stored before the listener is called, so a listener that asks curRoleType() already gets the
    // new choice. The texts and bars are not rewritten here.
    _curRoleType = roleType;
    if (OnSelectRoleType) {
        OnSelectRoleType(roleType);
    }
}

int ComSkillPopup::StyleSum() const {
    int sum = 0;
    // Both lists add into one sum, and an id listed twice counts twice. For example, girl clothes
    // with styles 10 and 15 and a horse cloth with style 5 give 30.
    for (const auto* list : {&girlClothesList, &horseClothesList}) {
        for (const std::string& id : *list) {
            if (ClothesDataPtr cloth = GameAssetsControl::getClothData(id)) {
                sum += cloth->style;
            }
        }
    }
    return sum;
}

void ComSkillPopup::Init() {
    ComPopupBase::Init();
    // Asked only when a callback was set, as CreateOverOthers does; otherwise the role type keeps
    // its default of 0.
    if (InitRoleType) {
        _curRoleType = InitRoleType();
    }
    auto record = studio::MirraRoot::TryGetInstance<GameRecordStateModel>();
    if (record) {
        for (const ProfileSkillRow& row : ProfileSkillRows::Read(*record)) {
            // The three arrays share one order: jump, speed, stamina. The numeric value of
            // row.skill indexes all of them, so it must stay within 0 to 2 and follow this order;
            // a new skill needs an entry in each array. They hold pointers so that the popup's own
            // references are used, not copies.
            engine::Ref<engine::Text>* lv[] = {&skillJumpLvText, &skillSpeedLvText, &skillStaminaLvText};
            engine::Ref<engine::Text>* xp[] = {&skillJumpXpText, &skillSpeedXpText, &skillStaminaXpText};
            engine::Ref<engine::Slider>* bar[] = {&skillJumpBar, &skillSpeedBar, &skillStaminaBar};
            const auto i = static_cast<std::size_t>(row.skill);
            SetSkillText(*lv[i], base::Format("{0}", row.level));
            // Experience reads as current over needed: curXp 30 with need 100 shows "30/100".
            SetSkillText(*xp[i], base::Format("{0}/{1}", row.curXp, row.need));
            if (engine::Slider* slider = bar[i]->get()) {
                slider->set_value(row.Fill());
            }
        }
    }
    // Written even without a record, as the style depends on the clothes lists only. The sum is
    // taken once, so changing a list after this point does not update the text.
    SetSkillText(styleText, base::Format("{0}", StyleSum()));
}

} // namespace game

HF_REGISTER_COMPONENT(game::ComSkillPopup)

// The three skills in rows (level, experience and bar) with the style below them, and the close
// button at the body's top right.
HF_TEMPLATE(game::ComSkillPopup::kTemplatePath, [] {
    auto* root = engine::GameObject::Create(game::ComSkillPopup::kTemplatePath);
    auto* popup = root->AddComponent<game::ComSkillPopup>();
    game::PopupTemplates::AddFrame(*popup, "txt_skill_popup_title");
    engine::Transform* body = game::PopupTemplates::Body(*popup);
    // Texts are created empty; Init supplies their content.
    auto text = [body](const char* name, engine::Vector2 at) {
        return engine::Ref<engine::Text>(game::PopupTemplates::AddText(body, name, "", {300.0f, 80.0f}, at));
    };
    auto bar = [body](const char* name, float y) {
        auto* go = engine::GameObject::Create(name, body);
        auto* rect = go->AddComponent<engine::RectTransform>();
        rect->set_sizeDelta({700.0f, 40.0f});
        rect->set_anchoredPosition({0.0f, y});
        return engine::Ref<engine::Slider>(go->AddComponent<engine::Slider>());
    };
    constexpr float kRowStep = 220.0f;
    constexpr float kFirstRowY = 300.0f;
    // Builds one skill row and hands its widgets back through the reference parameters, which are
    // the popup's own fields. Row i sits at 300 - 220 * i, giving 300, 80 and -140, with its bar
    // 80 below the texts.
    auto row = [&](int i, const char* lv, const char* xp, const char* barName,
                   engine::Ref<engine::Text>& lvText, engine::Ref<engine::Text>& xpText,
                   engine::Ref<engine::Slider>& barRef) {
        const float y = kFirstRowY - kRowStep * static_cast<float>(i);
        lvText = text(lv, {-200.0f, y});
        xpText = text(xp, {200.0f, y});
        barRef = bar(barName, y - 80.0f);
    };
    row(0, "JumpLv", "JumpXp", "JumpBar", popup->skillJumpLvText, popup->skillJumpXpText,
        popup->skillJumpBar);
    row(1, "SpeedLv", "SpeedXp", "SpeedBar", popup->skillSpeedLvText, popup->skillSpeedXpText,
        popup->skillSpeedBar);
    row(2, "StaminaLv", "StaminaXp", "StaminaBar", popup->skillStaminaLvText, popup->skillStaminaXpText,
        popup->skillStaminaBar);
    // The style takes the place of a fourth row, at 300 - 660 = -360.
    popup->styleText = text("Style", {0.0f, kFirstRowY - kRowStep * 3.0f});
    game::PopupTemplates::AddCloseButton(*popup);
    return root;
})
