/*
 * Decides whether the map shows the contest button at once or an intro popup comes first, and
 * opens the contest list on a tap. Start hides the button and, if the contest is on for the
 * player, calls AddRecommendPopup, which either shows the button or queues the intro. The
 * button-show signal later leads to ShowContestButton, which flies a copy in before FlyButtonIn
 * shows the real button. A level-up runs AddRecommendPopup again, and RequestData refreshes the
 * leaderboard and the notification list on the side.
 */
#include "game/dress/MapFashionContestControl.h"

#include "game/core/GameGlobalData.h"
#include "game/core/GameRecordStateModel.h"
#include "game/core/analytics/GameDDNAPopUpData.h"
#include "online/contest/game/FCShowContestButtonSingal.h"
#include "game/dress/FashionContestModule.h"
#include "online/contest/game/FashionContestSaveData.h"
#include "game/dress/MapFashionContestButton.h"
#include "game/dress/MapFashionContestPopup.h"
#include "game/progress/hud/UiCoinControl.h"
#include "game/progress/hud/UiDiamondControl.h"
#include "game/progress/hud/UiEnergyControl.h"
#include "game/progress/hud/UiXpControl.h"
#include "game/dress/FCCounterTweens.h"
#include "game/ui/ComPopupData.h"
#include "game/ui/SceneUiCanvas.h"
#include "online/client/BaaSWaiter.h"
#include "online/contest/game/BaaSMPBridge.h"
#include "online/contest/game/MPContestNotificationData.h"
#include "online/save/BaaSSaveBridge.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Templates.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/ui/Button.h"
#include "studio/core/modules/MirraRoot.h"
#include "studio/core/util/MirraLoad.h"

HF_REGISTER_COMPONENT(game::MapFashionContestControl)

namespace game {

namespace {

constexpr engine::Vector2 kEntryButtonSize{160.0f, 160.0f};
constexpr engine::Vector2 kEntryButtonAt{-120.0f, 0.0f};

// The type picks which bar is looked up; a bar without an instance is skipped.
template <class Bar> void MapFashionContestControlLowerBar() {
    if (Bar* bar = ComUiBarBase::InstanceOf<Bar>()) {
        bar->HideUiAtLowLayer(-1000);
    }
}

} // namespace

// Either of two flags can make the intro due. Level 2 is never due; level 3 is while hasRecommend
// is false. With hasRecommend set, levels 3 to 5 are not due, but level 6 is again until
// hasRecommendActive is set.
bool MapFashionContestControl::IsIntroDue(int level, const online::FashionContestSaveData& save) {
    return (!save.hasRecommend && level > 2) || (!save.hasRecommendActive && level >= 6);
}

// autoOpen changes only the log line and the analytics record; the same list opens either way.
MapFashionContestPopup* MapFashionContestControl::ShowFashionContestPopup(bool autoOpen) {
    engine::Debug::Log(std::string("MapFashionContestControl: the contest list opens (") +
                       (autoOpen ? "auto" : "requiredClick") + ")");
    MapFashionContestControlLowerBar<UiXpControl>();
    MapFashionContestControlLowerBar<UiCoinControl>();
    MapFashionContestControlLowerBar<UiEnergyControl>();
    MapFashionContestControlLowerBar<UiDiamondControl>();
    game::GameDDNAPopUpData::LunchDDNA("fashioncontest_main", analytics::DDNAPopupResult::Open, nullptr, autoOpen);
    return MapFashionContestPopup::Create();
}

// Can be called again without doubling a listener: an id of 0 means not registered, and only then
// is one added.
void MapFashionContestControl::AddListeners() {
    // A signal set in buttonShowSingal wins over the one from MirraRoot. If neither exists the
    // pointer stays null, and the next call looks again.
    if (!_buttonShowSingal) {
        _buttonShowSingal = buttonShowSingal ? buttonShowSingal
                                             : studio::MirraRoot::TryGetInstance<online::FCShowContestButtonSingal>();
    }
    if (_buttonShowSingal && _buttonShowListener == 0) {
        // The listener holds a Ref and not a bare this, so a signal that comes after the control
        // has gone does nothing.
        engine::Ref<MapFashionContestControl> self(this);
        _buttonShowListener = _buttonShowSingal->AddListener([self](bool show) {
            if (MapFashionContestControl* control = self.get()) {
                control->ShowContestButton(show);
            }
        });
    }
    if (_levelUpListener == 0) {
        engine::Ref<MapFashionContestControl> self(this);
        _levelUpListener = UiXpControl::LevelUpSignal().AddListener([self](int level) {
            if (MapFashionContestControl* control = self.get()) {
                control->OnLevelUp(level);
            }
        });
    }
}

void MapFashionContestControl::RemoveListeners() {
    // The id belongs to the signal that gave it, so removal goes through the kept pointer before
    // that is reset. The ids go back to 0, which lets AddListeners register afresh.
    if (_buttonShowSingal && _buttonShowListener != 0) {
        _buttonShowSingal->RemoveListener(_buttonShowListener);
    }
    _buttonShowListener = 0;
    _buttonShowSingal.reset();
    if (_levelUpListener != 0) {
        UiXpControl::LevelUpSignal().RemoveListener(_levelUpListener);
        _levelUpListener = 0;
    }
}

void MapFashionContestControl::OnDestroy() {
    // A registered view drops its listeners when it leaves its context; one without a context
    // drops them here.
    fw::GameView::OnDestroy();
    // Does nothing more if the listeners were already dropped, since both ids are then 0.
    RemoveListeners();
    FashionContestModule* module = FashionContestModule::Instance();
    // The list is a member of this control, so the module must not keep its address after this.
    // The comparison leaves the list of another control in place if that one has registered since.
    if (module != nullptr && module->PositionList == &m_PositionList) {
        module->PositionList = nullptr;
    }
}

void MapFashionContestControl::Start() {
    fw::GameView::Start();
    if (!registeredWithContext()) {
        AddListeners();
    }
    // The outfit preview slides the map's panels away while it is open.
    if (FashionContestModule* module = FashionContestModule::Instance()) {
        module->PositionList = &m_PositionList;
    }
    // Hidden until AddRecommendPopup has decided. When the contest is off for this player, the
    // return below leaves it hidden.
    SetButtonShown(false);
    if (!FashionContestModule::ABTestEnable()) {
        engine::Debug::Log("MapFashionContestControl: the contest is off for this player; no contest button");
        return;
    }
    AddRecommendPopup();
    RequestData();
    if (MapFashionContestButton* button = m_ButtonFashionContest.get()) {
        // Neither lambda captures the control, so the button's action does not depend on the
        // control's lifetime.
        button->OnClickAction = [] {
            online::BaaSSaveBridge::CheckBaaSServiceThenRun([] { ShowFashionContestPopup(false); });
        };
        engine::Debug::Log(std::string("MapFashionContestControl: contest button ") +
                           (ButtonShown() ? "shown" : "hidden until the intro closes") + ", " +
                           (button->LockShown() ? "locked below level 6" : "unlocked"));
    }
}

void MapFashionContestControl::AddRecommendPopup() {
    // Once the intro is queued, later level-ups change nothing here, and the button stays hidden
    // until the button-show signal brings it back.
    if (m_HasAddedRecommendPopup) {
        return;
    }
    FashionContestModule* module = FashionContestModule::Instance();
    auto global = module ? module->GlobalData() : nullptr;
    // Tested again although Start tests it too, because a level-up can lead here without passing
    // Start's check. A popup entry queued under this id is taken out.
    if (!FashionContestModule::ABTestEnable()) {
        if (global) {
            global->RemovePopupFromDic(kRecommendPopupId);
        }
        return;
    }
    online::FashionContestSaveData* save = module ? module->saveData() : nullptr;
    auto record = module ? module->recordStateModel() : nullptr;
    const int level = record ? record->level() : 1;
    // Without save data there is no intro to decide on, so the button simply shows. A missing
    // record counts as level 1, which is not due either.
    if (save == nullptr || !IsIntroDue(level, *save)) {
        SetButtonShown(true);
        return;
    }
    // Set before the entry is queued and not lowered again in this code, so one control queues the
    // intro at most once.
    m_HasAddedRecommendPopup = true;
    SetButtonShown(false);
    if (global) {
        ComPopupData entry(kRecommendPopupId, kRecommendPopupId, "", 1);
        global->AddPopupToDic(&entry, true);
    }
}

void MapFashionContestControl::SetButtonShown(bool shown) {
    if (MapFashionContestButton* button = m_ButtonFashionContest.get()) {
        button->gameObject()->SetActive(shown);
    }
}

void MapFashionContestControl::ShowContestButton(bool show) {
    // The real button is hidden first, so that it does not stand at the target while its copy is
    // still flying there. With show false this is all that happens.
    SetButtonShown(false);
    MapFashionContestButton* button = m_ButtonFashionContest.get();
    if (!show || button == nullptr) {
        return;
    }
    engine::GameObject* copy = nullptr;
    if (engine::Transform* root = m_UIRoot.get()) {
        copy = studio::MirraLoad::Instantiate(kFlyTemplate, root, studio::MirraLoad::TransStayOption::Local);
    }
    if (copy == nullptr) {
        // Without its fly-in the button still comes back.
        engine::Debug::LogWarning(std::string("MapFashionContestControl: no [") + kFlyTemplate +
                                  "] to fly in; the contest button shows at once");
        SetButtonShown(true);
        return;
    }
    // Local zero under m_UIRoot is where the flight starts, whatever placement the template had.
    copy->transform()->set_localPosition(engine::Vector3{0, 0, 0});
    copy->transform()->set_localRotation(engine::Quaternion::identity());
    copy->transform()->set_localScale(engine::Vector3{1, 1, 1});
    copy->SetActive(true);
    // The button's position is read once, here; the flight does not follow the button if it moves
    // afterwards. Hiding the button does not matter, as its transform keeps its position.
    FCCounterTweens::Move(engine::Ref<engine::Transform>(copy->transform()), button->transform()->position(), kFlySeconds);
    if (_fly) {
        StopCoroutine(_fly);
    }
    _fly = StartCoroutine(FlyButtonIn(engine::Ref<engine::GameObject>(copy)), "MapFashionContestControl.FlyButtonIn");
}

// Waits the same kFlySeconds as the move, so the copy goes and the real button appears in one step
// as the flight ends. The copy is held by Ref because it may have been destroyed during the wait.
engine::Routine MapFashionContestControl::FlyButtonIn(engine::Ref<engine::GameObject> copy) {
    co_yield engine::WaitForSeconds{kFlySeconds};
    if (copy) {
        engine::Object::Destroy(copy.get());
    }
    SetButtonShown(true);
}

// The two refreshes are independent: without a module or leaderboard data the notification request
// still starts.
void MapFashionContestControl::RequestData() {
    if (FashionContestModule* module = FashionContestModule::Instance()) {
        if (online::FCLeaderBoardData* leaderboard = module->LeaderBoardData()) {
            leaderboard->SyncWardrobeLeaderboard();
        }
    }
    StartCoroutine(RequestNotificationData(), "MapFashionContestControl.RequestData");
}

// Reads the object's own active flag, the one SetButtonShown sets; a hidden parent does not change
// the result.
bool MapFashionContestControl::ButtonShown() const {
    const MapFashionContestButton* button = m_ButtonFashionContest.get();
    return button != nullptr && button->gameObject()->activeSelf();
}

// The level passed in is ignored, as AddRecommendPopup reads the level from the record.
void MapFashionContestControl::OnLevelUp(int) { AddRecommendPopup(); }

engine::Routine MapFashionContestControl::RequestNotificationData() {
    // Leaves before any wait when the saved list needs no update.
    if (!online::MPContestNotificationData::GetNeedUpdate()) {
        co_return;
    }
    // The bridge is fetched only after start-up has completed, not before the wait.
    engine::WaitUntil started{[] { return MapFashionContestPopup::IsStartUpCompleted(); }};
    co_yield std::move(started);
    online::BaaSMPBridge* bridge = online::BaaSMPBridge::Instance();
    if (bridge == nullptr) {
        co_return;
    }
    async::Task<std::shared_ptr<online::ContestMenuData>> task = bridge->ContestBridge().RequestOpenContestDataAsync();
    // Shared with the callback, so that a late answer still has a place to go. It stays null when
    // no answer is delivered.
    auto menu = std::make_shared<std::shared_ptr<online::ContestMenuData>>();
    std::function<void(std::shared_ptr<online::ContestMenuData>)> end = [menu](auto answer) { *menu = answer; };
    engine::Routine wait = online::BaaSWaiter::WaitForTask<std::shared_ptr<online::ContestMenuData>>(task, end);
    co_yield std::move(wait);
    // Only a raw pointer is passed; menu keeps the data alive during the call.
    online::MPContestNotificationData::SaveContestList(menu->get());
}

// Builds the entry under root in code and returns the button's object, not the control, which sits
// on root itself.
engine::GameObject* MapFashionContestControl::BuildEntry(engine::GameObject* root) {
    SceneUiCanvas::Make(root);
    auto* buttonObject = engine::GameObject::Create("Button_fashionContest", root->transform());
    SceneUiCanvas::Place(buttonObject, kEntryButtonSize, {1.0f, 0.5f}, kEntryButtonAt);
    // Has to be on the same object as MapFashionContestButton, whose Start finds it with
    // GetComponent and listens to its click.
    buttonObject->AddComponent<engine::Button>();
    auto* button = buttonObject->AddComponent<MapFashionContestButton>();
    button->m_Lock = engine::Ref<engine::GameObject>(engine::GameObject::Create("Lock", buttonObject->transform()));
    button->m_NewTip = engine::Ref<engine::GameObject>(engine::GameObject::Create("NewTip", buttonObject->transform()));
    auto* control = root->AddComponent<MapFashionContestControl>();
    // Both references have to be set before the control's Start runs: without the button it has
    // nothing to show or wire, and without m_UIRoot the fly-in is skipped.
    control->m_ButtonFashionContest = engine::Ref<MapFashionContestButton>(button);
    control->m_UIRoot = engine::Ref<engine::Transform>(root->transform());
    return buttonObject;
}

} // namespace game

// The button's fly-in copy: the button's picture alone.
HF_TEMPLATE(game::MapFashionContestControl::kFlyTemplate,
            [] { return engine::GameObject::Create(game::MapFashionContestControl::kFlyTemplate); })
