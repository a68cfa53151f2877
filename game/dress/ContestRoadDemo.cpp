/*
 * Walks through the map's fashion contest entry without a player: it builds a small button and
 * control by hand, logs whether the button is shown and locked, opens the contest list, waits for
 * it to settle, logs its rows and closes it. It is a routine, so each yield lets a frame pass, and
 * objects that may vanish in between are held by Ref.
 */
#include "game/dress/ContestRoadDemo.h"

#include "game/dress/FashionContestModule.h"
#include "game/dress/MapFashionContestButton.h"
#include "game/dress/MapFashionContestControl.h"
#include "game/dress/MapFashionContestPopup.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Transform.h"

namespace game {

namespace {
void ContestLog(const std::string& text) { engine::Debug::Log("ContestRoadDemo: " + text); }
} // namespace

engine::Routine ContestRoadDemo::Run() {
    auto* root = engine::GameObject::Create("ContestRoadDemo");
    engine::Ref<engine::GameObject> rootRef(root);
    auto* buttonObject = engine::GameObject::Create("Button_fashionContest", root->transform());
    auto* button = buttonObject->AddComponent<MapFashionContestButton>();
    // The button's slots are filled before the first yield, so they are set when the following
    // frames run.
    button->m_Lock = engine::Ref<engine::GameObject>(engine::GameObject::Create("Lock", buttonObject->transform()));
    button->m_NewTip = engine::Ref<engine::GameObject>(engine::GameObject::Create("NewTip", buttonObject->transform()));
    auto* control = root->AddComponent<MapFashionContestControl>();
    control->m_ButtonFashionContest = engine::Ref<MapFashionContestButton>(button);
    control->m_UIRoot = engine::Ref<engine::Transform>(root->transform());
    // Two frames go by before the state is read, giving the new components time to settle.
    co_yield nullptr;
    co_yield nullptr;
    ContestLog(std::string("the map's contest button is ") + (control->ButtonShown() ? "shown" : "hidden") +
               (button->LockShown() ? ", locked below level 6" : ", unlocked"));
    MapFashionContestPopup* popup = MapFashionContestControl::ShowFashionContestPopup(false);
    // A list that fails to open is logged, and the run goes on to its cleanup.
    if (popup == nullptr) {
        ContestLog("the contest list did not open");
    } else {
        engine::Ref<MapFashionContestPopup> list(popup);
        // The list asks the contest server when it starts; it is settled once it shows rows or its
        // empty tip and no request is running.
        for (int frame = 0; frame < 1200 && list &&
                            (list->InRequestMenuData() || (list->Rows().empty() && !list->EmptyTipShown()));
             ++frame) {
            co_yield nullptr;
        }
        co_yield nullptr;
        if (MapFashionContestPopup* shown = list.get()) {
            ContestLog(std::string("the contest list shows ") + std::to_string(shown->Rows().size()) + " contests" +
                       (shown->EmptyTipShown() ? " and its empty tip" : ""));
            shown->CloseWithoutAnimation();
        }
    }
    // One more frame lets the close take effect before the root goes.
    co_yield nullptr;
    if (engine::GameObject* object = rootRef.get()) {
        engine::Object::Destroy(object);
    }
    ContestLog("done");
}

} // namespace game
