/*
 * Shows one skill need and routes its get button. SetData stores the need, SetState compares the
 * player's value with it and switches tick, button and text colour, and a tap runs EnterScene.
 * EnterScene asks GetSkillLogic whether the building behind the skill can raise it: Pass enters a
 * scene, any other result goes to the skill-upgrade popup as the reason. The templates for both
 * row kinds are built at the end from one builder.
 */
#include "game/competition/NeedItem.h"

#include "game/competition/SkillUpgradePopup.h"
#include "game/core/ActivityType.h"
#include "game/core/GameAssetsControl.h"
#include "game/core/GameGlobalData.h"
#include "game/map/BuildingStateManager.h"
#include "game/core/BuildingStateStruct.h"
#include "game/progress/hud/UiJumpControl.h"
#include "game/progress/hud/UiSpeedControl.h"
#include "game/progress/hud/UiStaminaControl.h"
#include "game/training/RoleSKillTypeExtend.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Random.h"
#include "runtime/engine/core/Templates.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/render/Sprite.h"
#include "runtime/engine/resources/Resources.h"
#include "runtime/engine/ui/Button.h"
#include "runtime/engine/ui/Image.h"
#include "runtime/engine/ui/Text.h"
#include "studio/core/MirraMainController.h"
#include "studio/core/modules/MirraRoot.h"

#include <string>

namespace game {

namespace {

// Style and other types without a bar here are never at their maximum, and neither is a skill
// whose bar has no instance at the moment. In both cases this check does not stand in the way of a
// Pass.
bool NeedItemSkillAtMax(RoleSkillType skill) {
    UiSkillBarBase* bar = nullptr;
    switch (skill) {
    case RoleSkillType::Jump:
        bar = UiJumpControl::instance();
        break;
    case RoleSkillType::Speed:
        bar = UiSpeedControl::instance();
        break;
    case RoleSkillType::Stamina:
        bar = UiStaminaControl::instance();
        break;
    default:
        return false;
    }
    return bar != nullptr && bar->IsMaxLevel();
}

} // namespace

NeedItem::NeedItem(const NeedItem&) = default;

void NeedItem::Awake() {
    if (engine::Button* get = _getButton.get()) {
        // The listener holds a Ref and tests it on each tap, because the item may be destroyed
        // when its row is refilled.
        engine::Ref<NeedItem> self(this);
        get->onClick().AddListener([self] {
            if (NeedItem* item = self.get()) {
                item->EnterScene();
            }
        });
    }
}

// Stores the need without judging it: the tick, button and colour stay as they were until SetState
// runs. If no sprite loads for the type, the image keeps the one it has.
void NeedItem::SetData(RoleSkillType type, int value) {
    _itemSkillType = type;
    _skillNeedNum = value;
    if (engine::Text* text = _valueText.get()) {
        text->set_text(std::to_string(value));
    }
    if (engine::Image* icon = _iconImage.get()) {
        if (auto* sprite = engine::Resources::Load<engine::Sprite>(RoleSKillTypeExtend::GetIconPath(type))) {
            icon->set_sprite(sprite);
        }
    }
}

void NeedItem::SetState(int current) {
    // Reaching the need exactly is enough: with a need of 5, a value of 4 is unmet and 5 is met.
    // Tick and get button are opposites, so one of them shows at a time.
    _isMatch = current >= _skillNeedNum;
    if (engine::GameObject* tick = _matchTip.get()) {
        tick->SetActive(_isMatch);
    }
    if (engine::Button* get = _getButton.get()) {
        get->gameObject()->SetActive(!_isMatch);
    }
    if (engine::Text* text = _valueText.get()) {
        text->set_color(_isMatch ? _normalTextColor : _notMatchTextColor);
    }
}

void NeedItem::SetPosIndex(int index) {
    if (engine::Transform* bg = _bgRoot ? _bgRoot.get()->transform() : nullptr) {
        engine::Vector3 scale = bg->localScale();
        // Index 0 and 2 give 1, index 1 and 3 give -1. Only x is replaced, so the template's y and
        // z scale survive, but an x scale other than 1 or -1 does not.
        scale.x = index % 2 == 1 ? -1.0f : 1.0f;
        bg->set_localScale(scale);
    }
}

void NeedItem::ShowGuide() {
    if (engine::GameObject* hand = _tipHandObj.get()) {
        hand->SetActive(true);
    }
}

void NeedItem::HideGuide() {
    if (engine::GameObject* hand = _tipHandObj.get()) {
        hand->SetActive(false);
    }
}

// The order of the checks decides which reason the player sees, the first obstacle winning. A
// level 0 building gives MustBuild or MustRepair whatever its timers say. An idle level 3 building
// with upgrades enabled gives SkillAtMax if the skill's bar is full, else Pass. The null test has
// to stay first, as the later checks read the state.
int NeedItem::SkillLogicFor(const BuildingStateStruct* state, GameBuildFixState fixState, bool skillAtMax) {
    if (state == nullptr || state->Level < 1) {
        return fixState == GameBuildFixState::Construct ? MustBuild : MustRepair;
    }
    // Its work timer must be idle (no training running or waiting to be collected), then its
    // upgrade timer (no upgrade running or waiting).
    if (state->NormalState.State != BuildingState::Status::Idle) {
        return Busy;
    }
    if (!state->UpgradeEnable()) {
        return UpgradeClosed;
    }
    return skillAtMax ? SkillAtMax : Pass;
}

// Without a building manager the state is null and the building counts as not built; without the
// upgrades table the fix state falls back to Construct. With both absent the answer is therefore
// MustBuild.
int NeedItem::GetSkillLogic(BuildingType building, RoleSkillType skill) {
    auto buildings = studio::MirraRoot::TryGetInstance<BuildingStateManager>();
    const BuildingStateStruct* state = buildings ? buildings->GetBuildingStateStruct(building) : nullptr;
    GameUpgradesGLD* upgrades = GameAssetsControl::gameUpgradesGLD();
    const GameBuildFixState fix = upgrades != nullptr ? upgrades->GetBuildFixState(static_cast<int>(building))
                                                      : GameBuildFixState::Construct;
    return SkillLogicFor(state, fix, NeedItemSkillAtMax(skill));
}

void NeedItem::EnterScene() {
    auto global = studio::MirraRoot::TryGetInstance<GameGlobalData>();
    switch (_itemSkillType) {
    case RoleSkillType::Style: {
        const int rider = GetSkillLogic(BuildingType::RiderHouse, RoleSkillType::Style);
        const int horse = GetSkillLogic(BuildingType::HorseHouse, RoleSkillType::Style);
        // Two buildings can raise style, so each one that passes adds its activity and one is
        // drawn at random. A single candidate is always the one chosen.
        std::vector<ActivityType> candidates;
        if (rider == Pass) {
            candidates.push_back(ActivityType::DressGirl);
        }
        if (horse == Pass) {
            candidates.push_back(ActivityType::DressHorse);
        }
        if (candidates.empty()) {
            // Both buildings are blocked here, but the popup takes one reason, the rider house's:
            // with rider Busy and horse MustBuild it gets Busy.
            SkillUpgradePopup::Create(_itemSkillType, _skillNeedNum, rider);
            return;
        }
        // The draw relies on Range leaving out its upper bound: with two candidates the index must
        // be 0 or 1.
        const ActivityType activity = candidates[engine::Random::Range(0, static_cast<int>(candidates.size()))];
        // The activity is stored before the scene is entered, so it is already in place when the
        // dress scene is requested.
        if (global) {
            global->curActivityType = activity;
        }
        studio::MirraMainController::EnterScene(studio::MirraSceneID::Dress);
        return;
    }
    case RoleSkillType::Jump:
    case RoleSkillType::Stamina: {
        const int ring = GetSkillLogic(BuildingType::HorseRing, _itemSkillType);
        if (ring == Pass) {
            studio::MirraMainController::EnterScene(studio::MirraSceneID::Training);
        } else {
            SkillUpgradePopup::Create(_itemSkillType, _skillNeedNum, ring);
        }
        return;
    }
    case RoleSkillType::Speed: {
        const int center = GetSkillLogic(BuildingType::RidingCenter, _itemSkillType);
        if (center == Pass) {
            studio::MirraMainController::EnterScene(studio::MirraSceneID::TrainingGirl);
        } else {
            SkillUpgradePopup::Create(_itemSkillType, _skillNeedNum, center);
        }
        return;
    }
    default:
        return;
    }
}

} // namespace game

HF_REGISTER_COMPONENT(game::NeedItem)

namespace {

// Builds the object tree and hands each part to the component's fields, which the item's methods
// reach instead of searching for children by name.
engine::GameObject* BuildNeedItemTemplate(const char* name) {
    auto* root = engine::GameObject::Create(name);
    auto* item = root->AddComponent<game::NeedItem>();
    auto* bg = engine::GameObject::Create("Bg", root->transform());
    item->_bgRoot = engine::Ref<engine::GameObject>(bg);
    item->_bgImages.emplace_back(bg->AddComponent<engine::Image>());
    item->_iconImage =
        engine::Ref<engine::Image>(engine::GameObject::Create("Icon", root->transform())->AddComponent<engine::Image>());
    item->_valueText =
        engine::Ref<engine::Text>(engine::GameObject::Create("Value", root->transform())->AddComponent<engine::Text>());
    auto* tick = engine::GameObject::Create("Match", root->transform());
    // Tick and hand start hidden while the get button stays active, which matches the unmet state
    // a new item begins in.
    tick->SetActive(false);
    item->_matchTip = engine::Ref<engine::GameObject>(tick);
    auto* get = engine::GameObject::Create("GetButton", root->transform());
    item->_getButton = engine::Ref<engine::Button>(get->AddComponent<engine::Button>());
    auto* hand = engine::GameObject::Create("Hand", root->transform());
    hand->SetActive(false);
    item->_tipHandObj = engine::Ref<engine::GameObject>(hand);
    return root;
}

} // namespace

// Both names use the same builder, so the two templates differ in nothing but the name of their
// root object.
HF_TEMPLATE(game::NeedItem::kTemplatePath, [] { return BuildNeedItemTemplate(game::NeedItem::kTemplatePath); })
HF_TEMPLATE(game::NeedItem::kSingleTemplatePath,
            [] { return BuildNeedItemTemplate(game::NeedItem::kSingleTemplatePath); })
