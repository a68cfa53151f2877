// The building panel's tips: the upgrade and care tips, the list of buildings with news and the
// pointing hand of a mission.

#include "game/map/MainSceneBuildingUiInfo.h"

#include "game/map/GameBuildingEffectTools.h"
#include "game/map/MainSceneBuildingTag.h"
#include "game/map/MainSceneBuildingUiInfoShared.h"
#include "game/core/MissionData.h"
#include "game/progress/missions/UiMissionControl.h"
#include "runtime/base/ElapsedTime.h"
#include "runtime/base/Format.h"
#include "runtime/engine/anim/Animator.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/render/Camera.h"
#include "runtime/engine/ui/Canvas.h"
#include "runtime/engine/ui/Image.h"
#include "runtime/engine/ui/Slider.h"
#include "runtime/engine/ui/Text.h"
#include "runtime/tween/Tween.h"
#include "studio/core/util/MirraLoad.h"

namespace game {

namespace {

using Status = BuildingState::Status;
using building_ui_info::Record;
using building_ui_info::SatisfactionLow;
using building_ui_info::Missions;

constexpr const char* kHandTip = "HandTipPrefab";

} // namespace

// Gives both upgrade marks the same answer, as one sits on the upgrade button and the other on the
// build button of a building without a level. Level and resources must both suffice; a missing
// state hides both marks.
void MainSceneBuildingUiInfo::ProcessUpgradeTip() {
    const BuildingStateStruct* state = buildingState();
    const bool can = state != nullptr &&
                     GameBuildingEffectTools::GetBuildingHasEnoughLevelToUpgrade(*state) &&
                     GameBuildingEffectTools::GetBuildingHasEnoughResourcesToUpgrade(*state);
    SetShown(upgradeTipUi, can);
    SetShown(upgradeTipUi_cannotEnter, can);
}

// Chooses between the normal buttons and the care tip. The tip is considered only while the
// building cools and neither work nor an upgrade is going on or waiting to be collected.
void MainSceneBuildingUiInfo::CheckTipUi() {
    const BuildingStateStruct* state = buildingState();
    if (state == nullptr) {
        return;
    }
    // This branch hides the tip but does not show normalUiParent again; that is left to the
    // caller.
    if (!IsCooling() || state->NormalState.State != Status::Idle ||
        state->UpgradeState.State != Status::Idle) {
        SetShown(activeTipUiParent, false);
        return;
    }
    SetShown(normalUiParent, false);
    if (state->Level == 0) {
        return;
    }
    auto record = Record();
    const UiMissionControl* missions = Missions();
    bool tip = false;
    switch (buildingType()) {
    case BuildingType::FeedingHouse:
        // The two reasons are independent: with power left, a satisfaction in the red band still
        // raises the tip. The record check guards only the power, so a missing record does not
        // suppress the satisfaction reason.
        tip = (record && record->horsePower() == 0) || SatisfactionLow();
        break;
    case BuildingType::CleaningCenter:
        tip = (missions != nullptr && missions->haveWashMission) || SatisfactionLow();
        break;
    case BuildingType::Stable:
        tip = (missions != nullptr && missions->haveStableMission) || SatisfactionLow();
        break;
    case BuildingType::Picnic:
        tip = record && record->riderPower() == 0;
        break;
    case BuildingType::GreenHouse:
        // Needs no further reason: a cooling, idle greenhouse with a level shows its tip.
        tip = true;
        break;
    default:
        break;
    }
    SetShown(activeTipUiParent, tip);
}

// Puts this building on the saved list of buildings with news. It only adds; an entry leaves the
// list in GetScreenView, once the building comes into view.
void MainSceneBuildingUiInfo::SetTipStatus() {
    const BuildingStateStruct* state = buildingState();
    auto record = Record();
    if (state == nullptr || !record) {
        return;
    }
    // News is finished work, a finished upgrade, or a cooling building with nothing going on. Work
    // at Finish counts even while the upgrade state is Idle.
    const bool news = state->NormalState.State == Status::Finish ||
                      state->UpgradeState.State == Status::Finish ||
                      (IsCooling() && !state->IsBusying() && state->NormalState.State == Status::Idle &&
                       state->UpgradeState.State == Status::Idle);
    const int type = static_cast<int>(buildingType());
    std::vector<int>& tips = record->tipBuildings();
    // A type is added only when it is not listed yet. GetScreenView erases a single entry and
    // relies on that, and it also keeps repeated calls from saving and raising the event again.
    if (!news || std::find(tips.begin(), tips.end(), type) != tips.end()) {
        return;
    }
    tips.push_back(type);
    record->SaveState();
    // Raised after the list is changed and saved, so listeners already find the new entry.
    MainSceneBuildingTag::tipBuildingEvent().Invoke();
}

// Tells on which side of the view a building with news lies: 1 for right, -1 for left, 0 for no
// pointer. It is not a plain query: a listed building that is in view is taken off the list and
// the record is saved.
int MainSceneBuildingUiInfo::GetScreenView() {
    auto record = Record();
    const MainSceneBuildingTag* tag = buildingTag.get();
    engine::Camera* main = mainCam_.get();
    if (!record || tag == nullptr || main == nullptr || !tag->uiPoint) {
        return 0;
    }
    std::vector<int>& tips = record->tipBuildings();
    auto found = std::find(tips.begin(), tips.end(), static_cast<int>(buildingType()));
    if (found == tips.end()) {
        return 0;
    }
    // Viewport coordinates run from 0 to 1 across the screen. The z test is needed because a point
    // behind the camera can also project into that range. A view of (0.5, 0.5, 10) is visible;
    // (1.2, 0.5, 10) is not.
    const engine::Vector3 view = main->WorldToViewportPoint(tag->uiPoint->position());
    if (view.z > 0.0f && view.x >= 0.0f && view.x <= 1.0f && view.y >= 0.0f && view.y <= 1.0f) {
        tips.erase(found);
        record->SaveState();
        return 0;
    }
    // The side is taken in the space of the camera's parent, or of the camera when it has none,
    // because viewport x is misleading for points behind the camera. A local x of 3 gives 1; -3
    // gives -1, and so does exactly 0.
    const engine::Transform* rig =
        main->transform()->parent() != nullptr ? main->transform()->parent() : main->transform();
    const engine::Vector3 local = rig->InverseTransformPoint(tag->uiPoint->position());
    return local.x > 0.0f ? 1 : -1;
}

bool MainSceneBuildingUiInfo::HandShows() const {
    return upgradeTip.get() != nullptr;
}

// Does not look for a hand already showing, so callers must ask HandShows first; otherwise
// upgradeTip would forget the earlier hand and RemoveHandTip could not destroy it. upgradeTip is
// set only on success, so a failed load leaves the next event free to try again.
void MainSceneBuildingUiInfo::ShowHand(engine::Transform* parent, engine::Vector3 localPosition,
                                       engine::GameObject* holder) {
    (void)holder;
    engine::GameObject* hand =
        studio::MirraLoad::InstantiateOrCreate(kHandTip, parent, studio::MirraLoad::TransStayOption::Non);
    if (hand != nullptr) {
        hand->transform()->set_localPosition(localPosition);
        upgradeTip = engine::Ref<engine::GameObject>(hand);
    }
}

void MainSceneBuildingUiInfo::RemoveHandTip() {
    if (engine::GameObject* hand = upgradeTip.get()) {
        engine::Object::Destroy(hand);
    }
    // Cleared at once, so HandShows answers false right away and a new hand may be shown.
    upgradeTip = {};
}

// Shows the pointing hand for this panel's building, one at a time. While a hand shows, further
// events are dropped, not queued.
void MainSceneBuildingUiInfo::OnShowTipEvent(BuildingType pType, const MissionData* pData) {
    if (pType != buildingType() || HandShows()) {
        return;
    }
    // The truck is handled before the null check on pData because it needs no mission data. Its
    // hand hangs on the panel itself, and only while the truck is not busy.
    if (pType == BuildingType::Truck) {
        const BuildingStateStruct* state = buildingState();
        if (state != nullptr && !state->IsBusying()) {
            ShowHand(transform(), engine::Vector3(0.0f, -35.0f, 0.0f), nullptr);
        }
        return;
    }
    if (pData == nullptr) {
        return;
    }
    const engine::Ref<engine::GameObject>* target = pData->id == "N14"  ? &upgradeBtn
                                                    : pData->id == "N4" ? &enterBtn_canotUpgrade
                                                                        : nullptr;
    if (target != nullptr && *target) {
        engine::Transform* button = (*target)->transform();
        // The hand becomes a sibling of the button, so the button's local position holds for it
        // too: a button at x 90 gets its hand at x 125.
        ShowHand(button->parent(), button->localPosition() + engine::Vector3(35.0f, 0.0f, 0.0f), nullptr);
    }
}

} // namespace game
