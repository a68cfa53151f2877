/*
 * Offers the training of one skill and starts it against payment. Create opens the popup and hands
 * the skill to InitUI, which turns it into an activity and copies the costs and duration of its
 * requirement row into members. Those members feed the display as well as the payment. A click on
 * the start button passes through ClickChildBtn to StartTraining, which only checks, and on to
 * DoStartGame, which pays and starts the building's timer in one commit, then reports, calls the
 * callback and closes.
 */
#include "game/training/TrainingSkillPopup.h"

#include "game/core/GameRecordStateModel.h"
#include "game/core/PlayerAction.h"
#include "game/map/BuildingStateManager.h"
#include "game/progress/hud/SatisfactionManager.h"
#include "game/progress/hud/UiEnergyControl.h"
#include "game/progress/hud/UiHorsePowerControl.h"
#include "game/progress/hud/UiRiderPowerControl.h"
#include "game/progress/missions/ActivityMission.h"
#include "game/training/TrainingSkillItem.h"
#include "game/ui/ComPopupManager.h"
#include "game/ui/PopupTemplates.h"
#include "runtime/base/Format.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Templates.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/render/Material.h"
#include "runtime/engine/render/Sprite.h"
#include "runtime/engine/resources/Resources.h"
#include "runtime/engine/ui/CanvasGroup.h"
#include "runtime/engine/ui/Image.h"
#include "runtime/engine/ui/RectTransform.h"
#include "runtime/engine/ui/Text.h"
#include "studio/core/localization/GameLocalization.h"
#include "studio/core/modules/MirraRoot.h"

#include <algorithm>

HF_REGISTER_COMPONENT(game::TrainingSkillPopup)

namespace game {

TrainingSkillPopup::TrainingSkillPopup(const TrainingSkillPopup&) = default;

// Returns null when no popup could be shown, and then the callback is dropped. Otherwise the
// callback is kept until DoStartGame has paid, and runs just before the popup closes.
TrainingSkillPopup* TrainingSkillPopup::Create(RoleSkillType skillType, std::function<void()> onStartTraining) {
    auto* popup = ComPopupManager::ShowPopupOf<TrainingSkillPopup>(kTemplatePath, PrePopHideType::HideAll,
                                                                   "TrainingSkillPopup->Create");
    if (popup != nullptr) {
        popup->_onStartTraining = std::move(onStartTraining);
        popup->InitUI(skillType);
    }
    return popup;
}

// Pairs a skill with the activity that trains it. An empty result makes InitUI stop after storing
// the skill and makes StartTraining do nothing, so a skill without a training can never be
// charged.
std::optional<ActivityType> TrainingSkillPopup::ActivityOf(RoleSkillType skill) {
    switch (skill) {
    case RoleSkillType::Stamina:
        return ActivityType::TrainRunning;
    case RoleSkillType::Speed:
        return ActivityType::TrainRiding;
    case RoleSkillType::Jump:
        return ActivityType::TrainObstacle;
    default:
        return std::nullopt;
    }
}

// Turns minutes into hours, minutes and a fixed "00" for the seconds: 90 gives "01:30:00" and a
// negative value gives "00:00:00". Hours stop at 100 while the minutes are still the remainder, so
// 7000 gives "100:40:00".
std::string TrainingSkillPopup::DurationText(int minutes) {
    const int total = std::max(minutes, 0);
    const int hours = std::clamp(total / 60, 0, 100);
    const int mins = std::clamp(total % 60, 0, 100);
    return base::Format("{0:D2}:{1:D2}:{2:D2}", hours, mins, 0);
}

void TrainingSkillPopup::InitUI(RoleSkillType skill) {
    _curSelectType = skill;
    if (!recordStateModel) {
        recordStateModel = studio::MirraRoot::TryGetInstance<GameRecordStateModel>();
    }
    const std::optional<ActivityType> activity = ActivityOf(skill);
    if (!activity) {
        return;
    }
    _activityType = *activity;
    // ActivityOf has let only three skills through, so the last branch can mean nothing but jump
    // here. A fourth skill added there would get the jump entry, popup name and training text
    // unless these choices are extended too.
    TrainingSkillItem* entry = skill == RoleSkillType::Stamina ? _staminaItem.get()
                               : skill == RoleSkillType::Speed ? _speedItem.get()
                                                               : _jumpItem.get();
    m_DDNAPopupName = skill == RoleSkillType::Stamina ? "Skill_level_TrainRunning"
                      : skill == RoleSkillType::Speed ? "Skill_level_TrainRiding"
                                                      : "Skill_level_TrainObstacle";
    if (skill == RoleSkillType::Speed) {
        if (engine::Image* icon = _powerIcon.get()) {
            if (auto* sprite = engine::Resources::Load<engine::Sprite>(kRiderPowerIcon)) {
                icon->set_sprite(sprite);
            } else {
                engine::Debug::LogWarning(std::string("TrainingSkillPopup->InitUI: no sprite ") + kRiderPowerIcon);
            }
        }
    }
    const char* title = skill == RoleSkillType::Jump    ? "txt_jump_title"
                        : skill == RoleSkillType::Speed ? "txt_speed_title"
                                                        : "txt_stamina_title";
    if (engine::Text* text = titleText.get()) {
        text->set_text(studio::GameLocalization::Get(title));
    }
    // Without a row the costs and the time keep the values they had, and the entry gets no
    // preview.
    _requirementStruct = TrainingRequirement::GetInstance()->GetRequirementData(_activityType);
    if (_requirementStruct) {
        _coinCostInt = _requirementStruct->CoinsCost;
        _energyCostInt = _requirementStruct->EnergyCost;
        _powerCostInt = _requirementStruct->PowerCost;
        _time = _requirementStruct->ActiveTime;
    } else {
        engine::Debug::LogError("TrainingSkillPopup->InitUI: no training row for the building's level");
    }
    if (engine::Text* text = _timeText.get()) {
        text->set_text(DurationText(_time));
    }
    if (entry != nullptr && _requirementStruct) {
        // ShowTraining works on what the entry's own Init has read. Before that the need is 0 and
        // the preview would show full.
        entry->ShowTraining(*_requirementStruct);
    }
    if (engine::Image* bg = bgImage.get()) {
        bg->set_material(engine::Ref<engine::Material>());
    }
    _canUpgrade = true;
}

// The power this training draws on, the horse's or the rider's. Without a record it counts as 0,
// so a positive cost is shown in red.
int TrainingSkillPopup::PlayerPower() const {
    if (!recordStateModel) {
        return 0;
    }
    return HorseSkill() ? recordStateModel->horsePower() : recordStateModel->riderPower();
}

// The cost is written anew each frame, so its colour follows a power that changes while the popup
// is open. It turns red only below the cost: with a cost of 10, a power of 10 stays white and 9 is
// red.
void TrainingSkillPopup::Update() {
    ComPopupBase::Update();
    if (engine::Text* text = _powerCost.get()) {
        text->set_text(base::Format("<color=#{1}>{0}</color>", _powerCostInt,
                                    PlayerPower() < _powerCostInt ? "FF0000" : "FFFFFF"));
    }
}

void TrainingSkillPopup::ClickChildBtn(const std::string& buttonName) {
    // The button is recognised by its object's name, so the object must keep the name the click
    // reports. Other names go on to the base popup.
    if (engine::GameObject* button = _trainingButton.get(); button != nullptr && button->name() == buttonName) {
        StartTraining();
        return;
    }
    ComPopupBase::ClickChildBtn(buttonName);
}

// Checks whether the training may start, without taking anything; the payment is left to
// DoStartGame.
void TrainingSkillPopup::StartTraining() {
    if (!ActivityOf(_curSelectType)) {
        return;
    }
    // The satisfaction is checked before the power is taken: a training that cannot start must not
    // cost the horse its power.
    if (HorseSkill()) {
        if (SatisfactionManager* satisfaction = SatisfactionManager::Instance()) {
            if (!satisfaction->DoCheckEnough(studio::MirraSceneID::Training)) {
                return;
            }
        }
    }
    // The two bars have different types, so both are cast to their common base for the choice.
    // When the bar does not exist, the record's power is compared directly instead.
    UiPowerBarBase* bar = HorseSkill() ? static_cast<UiPowerBarBase*>(UiHorsePowerControl::instance())
                                       : static_cast<UiPowerBarBase*>(UiRiderPowerControl::instance());
    if (bar != nullptr) {
        if (!bar->CheckHaveEnoughValue(_powerCostInt, true)) {
            return; // the bar offers the way to more power
        }
    } else if (!recordStateModel || PlayerPower() < _powerCostInt) {
        return;
    }
    DoStartGame();
}

void TrainingSkillPopup::DoStartGame() {
    if (isClosed() || !recordStateModel) {
        return; // started already, or nothing to pay from
    }
    // The power, the energy and the building's timer reach the file in one commit: a stop between
    // them would take the power for a training that never started.
    const PayCurrency power = HorseSkill() ? PayCurrency::HorsePower : PayCurrency::RiderPower;
    auto buildings = studio::MirraRoot::TryGetInstance<BuildingStateManager>();
    PlayerAction action("training " + std::to_string(static_cast<int>(_activityType)), recordStateModel);
    // Power is paid first, and energy is tried only if that succeeded. A refused payment returns
    // false before the building is touched; the popup then stays open and neither the report nor
    // the callback follows.
    const bool started = action.Commit([&] {
        if (!action.Pay({power, _powerCostInt}) || !action.Pay({PayCurrency::Energy, _energyCostInt})) {
            return false;
        }
        if (buildings) {
            // The building manager joins the action before it starts the mini game, so that the
            // timer it sets belongs to the same commit as the payment.
            buildings->TakePartIn(action);
            buildings->DoStartMiniGame(_activityType);
        }
        return true;
    });
    if (!started) {
        return;
    }
    DDNALunch();
    if (_onStartTraining) {
        _onStartTraining();
    }
    // Closing comes last, after the callback. From then on the isClosed test at the top turns away
    // another start, so a second click does not pay again.
    ClosePopup();
}

// Reports a start that has been paid. The id is chosen by skill and the name by activity, so both
// must follow the pairing in ActivityOf: stamina gives "A3" with "TrainRunning", jump "A4" with
// "TrainObstacle" and speed "A5" with "TrainRiding".
void TrainingSkillPopup::DDNALunch() {
    m_DDNAPopupResult = analytics::DDNAPopupResult::Start;
    const char* id = _curSelectType == RoleSkillType::Stamina ? "A3"
                     : _curSelectType == RoleSkillType::Jump  ? "A4"
                                                              : "A5";
    const char* name = _activityType == ActivityType::TrainRunning    ? "TrainRunning"
                       : _activityType == ActivityType::TrainObstacle ? "TrainObstacle"
                                                                      : "TrainRiding";
    ActivityMission mission(id, name, _activityType);
    const ActivityMission::Parameters spend = {
        {HorseSkill() ? "horsePowerSpend" : "girlPowerSpend", _powerCostInt}};
    mission.SendStarted(&spend);
}

} // namespace game

// The skill popup: the frame with the skill's title, the training's duration and power cost, the
// start button "TrainingBtn" and the close button.
HF_TEMPLATE(game::TrainingSkillPopup::kTemplatePath, [] {
    auto* root = engine::GameObject::Create(game::TrainingSkillPopup::kTemplatePath);
    auto* popup = root->AddComponent<game::TrainingSkillPopup>();
    // A starting value only; InitUI replaces it with the name for the chosen skill.
    popup->m_DDNAPopupName = "Skill_level_TrainRunning";
    game::PopupTemplates::AddFrame(*popup, "txt_stamina_title");
    game::PopupTemplates::AddButton(*popup, game::TrainingSkillPopup::kStartButton, "txt_level_select_start");
    game::PopupTemplates::AddCloseButton(*popup);
    // Parts are looked up and added below the scaled canvas when the frame has made one, otherwise
    // directly below the root.
    engine::Transform* body = popup->scaleCanvas ? popup->scaleCanvas->transform() : root->transform();
    // Both lookups use their result at once, so the frame and the button must have been added
    // before this point, with a child named "Title" that carries a Text and one named
    // kStartButton.
    popup->_trainingButton =
        engine::Ref<engine::GameObject>(body->Find(game::TrainingSkillPopup::kStartButton)->gameObject());
    popup->titleText =
        engine::Ref<engine::Text>(body->Find("Title")->gameObject()->GetComponent<engine::Text>());
    const auto text = [body](const char* name, engine::Vector2 at) {
        auto* go = engine::GameObject::Create(name, body);
        auto* rect = go->AddComponent<engine::RectTransform>();
        rect->set_sizeDelta({600.0f, 100.0f});
        rect->set_anchoredPosition(at);
        auto* shown = go->AddComponent<engine::Text>();
        // The labels take no part in hit tests, so they cannot catch a touch meant for a button
        // beneath them.
        shown->set_raycastTarget(false);
        return engine::Ref<engine::Text>(shown);
    };
    popup->_timeText = text("TimeText", {0.0f, 250.0f});
    popup->_powerCost = text("PowerCost", {0.0f, 120.0f});
    return root;
})
