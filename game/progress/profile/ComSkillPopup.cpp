#include "game/progress/profile/ComSkillPopup.h"

#include "game/core/GameAssetsControl.h"
#include "game/core/GameRecordStateModel.h"
#include "game/progress/profile/ProfileSkillRows.h"
#include "game/ui/ComPopupManager.h"
#include "game/world/GameRoleControl.h"
#include "runtime/base/Format.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Templates.h"
#include "runtime/engine/ui/Slider.h"
#include "runtime/engine/ui/Text.h"
#include "studio/core/modules/MirraRoot.h"

namespace game {

namespace {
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
    popup->FillSavedClothes();
    for (GameRoleControl* role : roles) {
        if (role == nullptr) {
            continue;
        }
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
    _curRoleType = roleType;
    if (OnSelectRoleType) {
        OnSelectRoleType(roleType);
    }
}

int ComSkillPopup::StyleSum() const {
    int sum = 0;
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
    if (InitRoleType) {
        _curRoleType = InitRoleType();
    }
    auto record = studio::MirraRoot::TryGetInstance<GameRecordStateModel>();
    if (record) {
        for (const ProfileSkillRow& row : ProfileSkillRows::Read(*record)) {
            engine::Ref<engine::Text>* lv[] = {&skillJumpLvText, &skillSpeedLvText, &skillStaminaLvText};
            engine::Ref<engine::Text>* xp[] = {&skillJumpXpText, &skillSpeedXpText, &skillStaminaXpText};
            engine::Ref<engine::Slider>* bar[] = {&skillJumpBar, &skillSpeedBar, &skillStaminaBar};
            const auto i = static_cast<std::size_t>(row.skill);
            SetSkillText(*lv[i], base::Format("{0}", row.level));
            SetSkillText(*xp[i], base::Format("{0}/{1}", row.curXp, row.need));
            if (engine::Slider* slider = bar[i]->get()) {
                slider->set_value(row.Fill());
            }
        }
    }
    SetSkillText(styleText, base::Format("{0}", StyleSum()));
}

} // namespace game

HF_REGISTER_COMPONENT(game::ComSkillPopup)

HF_TEMPLATE(game::ComSkillPopup::kTemplatePath, [] {
    auto* root = engine::GameObject::Create(game::ComSkillPopup::kTemplatePath);
    auto* popup = root->AddComponent<game::ComSkillPopup>();
    auto text = [root](const char* name) {
        return engine::Ref<engine::Text>(engine::GameObject::Create(name, root->transform())->AddComponent<engine::Text>());
    };
    auto bar = [root](const char* name) {
        return engine::Ref<engine::Slider>(
            engine::GameObject::Create(name, root->transform())->AddComponent<engine::Slider>());
    };
    popup->skillJumpLvText = text("JumpLv");
    popup->skillJumpXpText = text("JumpXp");
    popup->skillJumpBar = bar("JumpBar");
    popup->skillSpeedLvText = text("SpeedLv");
    popup->skillSpeedXpText = text("SpeedXp");
    popup->skillSpeedBar = bar("SpeedBar");
    popup->skillStaminaLvText = text("StaminaLv");
    popup->skillStaminaXpText = text("StaminaXp");
    popup->skillStaminaBar = bar("StaminaBar");
    popup->styleText = text("Style");
    return root;
})
