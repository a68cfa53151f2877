/*
 * Builds the trail list and takes a tapped trail through the checks that lead to a paid ride.
 * Start creates the entries; OnItemButton passes a tap to DoEnterScene, which tests level assets,
 * busy buildings, satisfaction, goods capacity and energy in that order. OnEnergyChecked then
 * takes the payment, and EnterAfter waits briefly before the scene changes. Across these steps
 * isClickBtn blocks a second tap, so each path that gives up has to clear it, while
 * isEneterFrerRide marks a ride already paid for.
 */
#include "game/training/SelectPathPopup.h"

#include "framework/data/LooseCommit.h"
#include "game/core/ComAssetsNotReadyPopup.h"
#include "game/core/GameGoodsControl.h"
#include "game/core/GameRecordStateModel.h"
#include "game/core/PlayerAction.h"
#include "game/map/BuildingStateManager.h"
#include "game/map/ComBuildingBusyPopup.h"
#include "game/map/GameBuildingEffectTools.h"
#include "game/progress/hud/SatisfactionManager.h"
#include "game/progress/hud/UiEnergyControl.h"
#include "game/progress/missions/ActivityMission.h"
#include "game/training/FreeRideGLDData.h"
#include "game/training/SelctPathItemControl.h"
#include "game/training/SelectPathItemEnableControl.h"
#include "game/ui/PopupTemplates.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Templates.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/math/AnimationCurve.h"
#include "runtime/engine/routines/YieldValue.h"
#include "runtime/engine/ui/CanvasGroup.h"
#include "runtime/engine/ui/Image.h"
#include "runtime/engine/ui/RectTransform.h"
#include "runtime/engine/ui/ScrollRect.h"
#include "runtime/engine/ui/Text.h"
#include "studio/core/MirraMainController.h"
#include "studio/core/modules/MirraRoot.h"
#include "studio/ui/MirraUINormalButton.h"

#include <utility>
#include "studio/core/scenes/MirraSceneID.h"

HF_REGISTER_COMPONENT(game::SelectPathPopup)

namespace game {

namespace {

// Clones the registered template, or makes a bare object named after the path when none is
// registered. The bare object lacks the component, so it is added at the end; its text and image
// references are then unbound, which is why callers test them.
template <class T> T* CreateEntry(const char* path, engine::Transform* parent) {
    engine::GameObject* object = nullptr;
    if (engine::GameObject* original = engine::Templates::Load(path)) {
        object = engine::Object::Instantiate(original, parent);
    } else {
        object = engine::GameObject::Create(path);
        object->transform()->SetParent(parent, false);
    }
    T* entry = object->GetComponent<T>();
    return entry != nullptr ? entry : object->AddComponent<T>();
}

// A missing record counts as level 1, so the list can still be built.
int PlayerLevel() {
    auto record = studio::MirraRoot::TryGetInstance<GameRecordStateModel>();
    return record ? record->level() : 1;
}

} // namespace

void SelectPathPopup::Start() {
    ComPopupBase::Start();
    engine::Transform* parent = Grid ? Grid.get() : transform();
    const auto& trails = FreeRideGLDData::Instance().TrackDataList;
    const int level = PlayerLevel();
    for (std::size_t i = 0; i < trails.size(); ++i) {
        // The row may be null for this level. The entry then still shows its trail's name, but
        // InitItem is skipped, and for the first trail the empty tempElement makes DoEnterScene
        // refuse the ride.
        const TrailElement* row = trails[i].GetTrailData(level);
        // Only the first trail gets the rideable entry and so itemList never holds more than one;
        // the later trails get the locked kind.
        if (i == 0) {
            auto* item = CreateEntry<SelctPathItemControl>(SelctPathItemControl::kTemplatePath, parent);
            if (engine::Text* title = item->titleName.get()) {
                title->set_text(trails[i].TrailName);
            }
            if (row != nullptr) {
                item->InitItem(*row);
            }
            if (auto* button = item->GetComponentInChildren<studio::MirraUINormalButton>(true)) {
                button->set_ButtonKey("item1");
            }
            itemList.emplace_back(item);
        } else {
            auto* item =
                CreateEntry<SelectPathItemEnableControl>(SelectPathItemEnableControl::kTemplatePath, parent);
            if (engine::Text* title = item->titleName.get()) {
                title->set_text(trails[i].TrailName);
            }
            if (row != nullptr) {
                item->InitItem(*row);
            }
            itemEnableList.emplace_back(item);
        }
    }
    LayOutEntries();
    // EnterFreeRideScene builds its mission from the same three arguments; keep the two in step.
    ActivityMission mission("A14", "TrailRiding", ActivityType::TrailRiding);
    mission.BeginContext();
}

// Places the grid's children in a row by hand, from left to right. Without a Grid, Start puts the
// entries under the popup itself and they are left where they are.
void SelectPathPopup::LayOutEntries() {
    engine::Transform* grid = Grid.get();
    if (grid == nullptr) {
        return;
    }
    float left = kEntryGap;
    for (int i = 0; i < grid->childCount(); ++i) {
        auto* entry = grid->GetChild(i)->gameObject()->GetComponent<engine::RectTransform>();
        if (entry == nullptr) {
            continue;
        }
        entry->set_anchorMin({0.0f, 0.5f});
        entry->set_anchorMax({0.0f, 0.5f});
        // The anchor is the grid's left edge and the position is the entry's centre, hence half
        // the width. With a gap of 20 and entries 300 wide, the first centre is at 170, left moves
        // on to 340 and the second centre is at 490.
        entry->set_anchoredPosition({left + entry->sizeDelta().x / 2.0f, 0.0f});
        left += entry->sizeDelta().x + kEntryGap;
    }
}

// Unrestricted movement keeps the scroll view from pulling its content back while the popup is
// hidden; ResetGridAtEndOfFrame restores Elastic after the next show.
void SelectPathPopup::HideUis() {
    if (engine::ScrollRect* scroll = scrollRect.get()) {
        scroll->set_movementType(engine::ScrollRect::MovementType::Unrestricted);
    }
    ComPopupBase::HideUis();
}

// Once the ride is paid the popup is on its way out, so a request to show it again is ignored.
void SelectPathPopup::ShowUis() {
    if (isEneterFrerRide) {
        return;
    }
    ComPopupBase::ShowUis();
    StartCoroutine(ResetGridAtEndOfFrame(), "ResetGrid");
}

// Waits until the frame's own updates are over, then moves the grid back to x = 0, leaving y and z
// alone. Elastic is switched on last, so the scroll view resumes its pull from the reset position.
engine::Routine SelectPathPopup::ResetGridAtEndOfFrame() {
    co_yield engine::WaitForEndOfFrame{};
    if (engine::Transform* grid = Grid.get()) {
        engine::Vector3 position = grid->localPosition();
        position.x = 0.0f;
        grid->set_localPosition(position);
    }
    if (engine::ScrollRect* scroll = scrollRect.get()) {
        scroll->set_movementType(engine::ScrollRect::MovementType::Elastic);
    }
}

// Accepts "item1" to "item4" and ignores other keys. Start gives out "item1" only.
void SelectPathPopup::OnItemButton(const std::string& key) {
    for (int n = 1; n <= 4; ++n) {
        if (key == "item" + std::to_string(n)) {
            DoEnterScene(n);
            return;
        }
    }
}

// Builds the answer callback for the popups that can interrupt a ride. It holds a Ref rather than
// a bare pointer because the answer may come after this popup is gone. Any answer releases the tap
// guard; a positive one repeats the whole check from the start.
std::function<void(bool)> SelectPathPopup::RetryAfter(int index) {
    engine::Ref<SelectPathPopup> self(this);
    return [self, index](bool ok) {
        if (SelectPathPopup* popup = self.get()) {
            popup->isClickBtn = false;
            if (!ok) {
                return;
            }
            engine::GameObject* go = popup->gameObject();
            if (go != nullptr && go->activeInHierarchy()) {
                popup->DoEnterScene(index);
            } else {
                // The popup is hidden at this moment, so the retry is parked for OnReShow.
                popup->pendingRetryIndex = index;
            }
        }
    };
}

void SelectPathPopup::OnReShow() {
    // The index is taken and cleared before the retry runs, so a new one parked during
    // DoEnterScene is not wiped. -1 means nothing is waiting.
    const int index = std::exchange(pendingRetryIndex, -1);
    if (index >= 0) {
        DoEnterScene(index);
    }
}

// The index serves only the retries; the row and the cost come from the first entry whatever its
// value.
void SelectPathPopup::DoEnterScene(int index) {
    if (isClickBtn) {
        return;
    }
    // Set before the first check, since several checks answer later through callbacks. It stays
    // set after a successful payment, so a tap during the delay cannot pay twice.
    isClickBtn = true;
    SelctPathItemControl* item = itemList.empty() ? nullptr : itemList.front().get();
    if (item == nullptr || !item->tempElement) {
        engine::Debug::LogError("SelectPathPopup: the first trail has no row for the player; no ride");
        isClickBtn = false;
        return;
    }
    engine::Ref<SelectPathPopup> self(this);
    auto buildings = studio::MirraRoot::TryGetInstance<BuildingStateManager>();
    if (const BuildingStateStruct* trail = buildings ? buildings->GetBuildingStateStruct(BuildingType::TrailRiding) : nullptr) {
        if (const std::string pack = GameBuildingEffectTools::MissingLevelPack(*trail); !pack.empty()) {
            // A null result means no popup opened and no answer will come, so the guard is
            // released here. Otherwise RetryAfter's callback releases it.
            if (ComAssetsNotReadyPopup::ShowPopup({pack}, RetryAfter(index)) == nullptr) {
                isClickBtn = false;
            }
            return;
        }
    }
    if (buildings) {
        // One busy building is reported at a time, the horse's first. A retry passes through here
        // again, so the girl's is found on the next round.
        BuildingStateStruct* busy = buildings->HorseWorkBuilding();
        if (busy == nullptr) {
            busy = buildings->GirlWorkBuilding();
        }
        if (busy != nullptr) {
            // The busy popup answers once however it ends; the guard must clear on a plain close
            // too, or the popup would never take a tap again.
            if (ComBuildingBusyPopup::Create(std::nullopt, *busy, RetryAfter(index)) == nullptr) {
                isClickBtn = false;
            }
            return;
        }
    }
    // A refusal releases the guard at once, as no retry is registered with this check; its
    // callback only closes the popup when the player chooses to go.
    if (SatisfactionManager* satisfaction = SatisfactionManager::Instance();
        satisfaction != nullptr && !satisfaction->DoCheckEnough(studio::MirraSceneID::FreeRide, [self](bool go) {
            if (SelectPathPopup* popup = self.get(); popup != nullptr && go) {
                popup->ClosePopup();
            }
        })) {
        isClickBtn = false;
        return;
    }
    if (GameGoodsControl* goods = GameGoodsControl::Instance(); goods != nullptr && !goods->CheckEnoughCapacity()) {
        isClickBtn = false;
        return;
    }
    const int cost = item->energyCost;
    if (UiEnergyControl* energy = UiEnergyControl::instance()) {
        // Read before the check starts, because the entry's Update recomputes the flag every frame
        // and it may have changed when the answer arrives.
        const bool wasShort = item->isRedColor;
        energy->CheckHaveEnoughValue(
            cost,
            [self, cost, wasShort](int result) {
                if (SelectPathPopup* popup = self.get()) {
                    popup->OnEnergyChecked(result, cost, wasShort);
                }
            },
            true);
        return;
    }
    // Without the energy control the record decides directly: energy 30 for a cost of 30 gives 1,
    // energy 29 or no record gives 0.
    auto record = studio::MirraRoot::TryGetInstance<GameRecordStateModel>();
    OnEnergyChecked(record && record->energy() >= cost ? 1 : 0, cost, false);
}

// Only the result 1 goes on to the payment; any other value ends the attempt and lets the player
// tap again.
void SelectPathPopup::OnEnergyChecked(int result, int cost, bool wasShort) {
    if (result != 1) {
        isClickBtn = false;
        return;
    }
    auto record = studio::MirraRoot::TryGetInstance<GameRecordStateModel>();
    SatisfactionManager* satisfaction = SatisfactionManager::Instance();
    // The energy and the satisfaction the ride uses reach the file together.
    const fw::LooseCommit ride("with no satisfaction to spend, the energy buys only the ride on the screen");
    // The satisfaction point is taken inside the payment's callback, which answers true even
    // without a satisfaction manager, so a missing manager does not block the ride. A missing
    // record or a failed payment releases the guard and starts nothing.
    if (!record || !PayTogether("free ride", record, {PayCurrency::Energy, cost}, [satisfaction] {
            if (satisfaction != nullptr) {
                satisfaction->DoReduceActivityPoint(true);
            }
            return true;
        })) {
        isClickBtn = false;
        return;
    }
    // Set only after the payment has gone through and before the delay, so that ShowUis already
    // refuses during the wait.
    isEneterFrerRide = true;
    if (wasShort) {
        if (engine::Graphic* gray = grayBg.get()) {
            gray->gameObject()->SetActive(false);
        }
    }
    if (satisfaction != nullptr) {
        satisfaction->SendReduceEventDDNA("FreeRideStart");
    }
    // A player who was short of energy waits 0.5 s, others 1 s. The cost travels along by value
    // because EnterFreeRideScene reports it.
    StartCoroutine(EnterAfter(wasShort ? 0.5f : 1.0f, cost), "EnterFreeRide");
}

engine::Routine SelectPathPopup::EnterAfter(float seconds, int cost) {
    co_yield engine::WaitForSeconds{seconds};
    EnterFreeRideScene(cost);
}

void SelectPathPopup::EnterFreeRideScene(int cost) {
    // The result is set ahead of ClosePopup, so it is in place when the popup closes.
    m_DDNAPopupResult = analytics::DDNAPopupResult::GO;
    ActivityMission mission("A14", "TrailRiding", ActivityType::TrailRiding);
    const ActivityMission::Parameters spend = {{"energySpend", cost}};
    mission.SendStarted(&spend);
    engine::Debug::Log("SelectPathPopup: entering the free ride for " + std::to_string(cost) + " energy");
    studio::MirraMainController::EnterScene(studio::MirraSceneID::FreeRide);
    ClosePopup();
}

} // namespace game

namespace {

engine::Image* SelectPathIcon(const char* name, engine::Transform* parent) {
    auto* icon = engine::GameObject::Create(name, parent)->AddComponent<engine::Image>();
    // The entry takes the tap, not its pictures and words.
    icon->set_raycastTarget(false);
    return icon;
}

engine::Text* SelectPathText(const char* name, engine::Transform* parent) {
    engine::Text* text = engine::GameObject::Create(name, parent)->AddComponent<engine::Text>();
    text->set_supportRichText(true);
    text->set_raycastTarget(false);
    return text;
}

} // namespace

// Builds the popup in code and binds the references its methods use: grayBg, scaleCanvas, Grid and
// scrollRect. The grid starts empty; Start fills it.
HF_TEMPLATE("SelectPathPopup", [] {
    auto* root = engine::GameObject::Create("SelectPathPopup");
    auto* popup = root->AddComponent<game::SelectPathPopup>();
    game::PopupTemplates::EnsureRect(root);
    // A dimmed background over the map, then the body that grows in with the trails and the close
    // button at its top right.
    auto* grayObject = engine::GameObject::Create("GrayBg", root->transform());
    game::PopupTemplates::EnsureRect(grayObject);
    auto* gray = grayObject->AddComponent<engine::Image>();
    gray->set_color(engine::Color(0.0f, 0.0f, 0.0f, 0.6f));
    popup->grayBg = engine::Ref<engine::Graphic>(gray);
    auto* bodyObject = engine::GameObject::Create("Body", root->transform());
    bodyObject->AddComponent<engine::RectTransform>()->set_sizeDelta(game::SelectPathPopup::kBodySize);
    popup->scaleCanvas = engine::Ref<engine::CanvasGroup>(bodyObject->AddComponent<engine::CanvasGroup>());
    // The trails stand side by side in a view at the body's centre.
    auto* view = engine::GameObject::Create("Scroll View", bodyObject->transform());
    view->AddComponent<engine::RectTransform>()->set_sizeDelta(game::SelectPathPopup::kViewSize);
    auto* scroll = view->AddComponent<engine::ScrollRect>();
    // Scrolling is sideways only, matching the single row LayOutEntries makes.
    scroll->set_vertical(false);
    auto* grid = engine::GameObject::Create("Grid", view->transform());
    game::PopupTemplates::EnsureRect(grid);
    popup->Grid = engine::Ref<engine::Transform>(grid->transform());
    popup->scrollRect = engine::Ref<engine::ScrollRect>(scroll);
    game::PopupTemplates::AddCloseButton(*popup);
    return root;
})

HF_TEMPLATE("FreeRidePopItem", [] {
    // The button has no key yet; SelectPathPopup::Start assigns it after cloning. The names bound
    // here are the ones InitItem and RefreshCost fill.
    auto* root = engine::GameObject::Create("FreeRidePopItem");
    auto* item = root->AddComponent<game::SelctPathItemControl>();
    // The entry is its own button: its picture is what a touch hits.
    root->AddComponent<engine::RectTransform>()->set_sizeDelta(game::SelectPathPopup::kEntrySize);
    root->AddComponent<engine::Image>();
    root->AddComponent<studio::MirraUINormalButton>()->set_requiresContext(false);
    item->titleName = engine::Ref<engine::Text>(SelectPathText("Title", root->transform()));
    item->highChange01 = engine::Ref<engine::Image>(SelectPathIcon("HighChange01", root->transform()));
    item->highChange02 = engine::Ref<engine::Image>(SelectPathIcon("HighChange02", root->transform()));
    item->highChange03 = engine::Ref<engine::Image>(SelectPathIcon("HighChange03", root->transform()));
    item->EnergyCostText = engine::Ref<engine::Text>(SelectPathText("EnergyCost", root->transform()));
    return root;
})

HF_TEMPLATE("FreeRidePopItemEnable", [] {
    // Unlike the rideable entry this one has no button, so it sends no item key.
    auto* root = engine::GameObject::Create("FreeRidePopItemEnable");
    root->AddComponent<engine::RectTransform>()->set_sizeDelta(game::SelectPathPopup::kEntrySize);
    auto* item = root->AddComponent<game::SelectPathItemEnableControl>();
    item->titleName = engine::Ref<engine::Text>(SelectPathText("Title", root->transform()));
    item->highChange01 = engine::Ref<engine::Image>(SelectPathIcon("HighChange01", root->transform()));
    item->highChange02 = engine::Ref<engine::Image>(SelectPathIcon("HighChange02", root->transform()));
    item->highChange03 = engine::Ref<engine::Image>(SelectPathIcon("HighChange03", root->transform()));
    item->EnergyCostLevel = engine::Ref<engine::Text>(SelectPathText("Level", root->transform()));
    // Scaled by the 40 degrees in ShakeUi, the keys turn the object to 40, -40, 20 and back to 0.
    // Starting and ending at 0 leaves it upright after the shake.
    item->shakeCurve = std::make_shared<engine::AnimationCurve>(engine::AnimationCurve{
        {0.0f, 0.0f}, {0.25f, 1.0f}, {0.5f, -1.0f}, {0.75f, 0.5f}, {1.0f, 0.0f}});
    return root;
})
