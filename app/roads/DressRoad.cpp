/*
 * Plays a visit to the dress scene: in from the map, one priced item tried on, out by the back
 * button, the pay popup answered with Remove, and back to the map. Run does the steps in order and
 * DressTrialItem searches the categories for an item to try. Both are coroutines that live across
 * scene switches, so results travel through shared pointers and scene objects are looked up again
 * or held in Refs. The wallet is read before the item is tried and again on the map, and the
 * difference is logged.
 */
#include "app/roads/DressRoad.h"
#include "app/roads/RoadWait.h"
#include "app/ScriptedPlayer.h"

#include "app/StudioScenes.h"
#include "game/core/BuildingType.h"
#include "game/core/GameGlobalData.h"
#include "game/core/GameRecordStateModel.h"
#include "game/dress/DressCategoryBtn.h"
#include "game/dress/DressItemBtn.h"
#include "game/dress/DressNeedPayPopup.h"
#include "game/dress/DressSceneManager.h"
#include "game/core/GameDressStateModel.h"
#include "game/ui/ScreenTouch.h"
#include "game/world/GameRoleControl.h"
#include "runtime/base/Format.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/scenes/SceneManager.h"
#include "studio/core/MirraMainController.h"
#include "studio/core/modules/MirraRoot.h"

#include <functional>
#include <memory>

namespace app {

namespace {

// The limit for Run's three scene waits: the map at the start, the dress scene, and the map again
// at the end.
constexpr float kDressWaitLimit = 30.0f;

void DressLog(const std::string& text) {
    engine::Debug::Log("DressRoad: " + text);
}

// Looked up at each call, since the manager belongs to a scene that is loaded and left during the
// run.
game::DressSceneManager* DressScene() {
    return engine::Object::FindObjectOfType<game::DressSceneManager>();
}

// Lists the ids in the order the role holds them, separated by commas. A scene without a role and
// a role without clothes both give "nothing".
std::string DressWorn(const game::DressSceneManager& scene) {
    std::string text;
    if (const game::GameRoleControl* role = scene.curRoleControl.get()) {
        for (const auto& item : role->dressedClothList) {
            text += (text.empty() ? "" : ", ") + item->id;
        }
    }
    return text.empty() ? std::string("nothing") : text;
}

// The first listed item that would be worn on trial (priced, not owned, within the level), trying
// every category of the column; none when the catalogue offers nothing to try.
// Looks through the categories (the one shown first) for a priced item not tried yet that shows on
// the screen once the list has settled; `found` answers it, or the first such item off the screen
// when none shows, or none.
engine::Routine DressTrialItem(engine::Ref<game::DressSceneManager> scene, std::shared_ptr<engine::Ref<game::DressItemBtn>> found,
                               std::shared_ptr<bool> onScreen) {
    *onScreen = false;
    // Without a grid the count is 0, and the loop still makes its first pass over the list already
    // shown.
    engine::Transform* grid = scene ? scene->categoryGrid.get() : nullptr;
    const int count = grid != nullptr ? grid->childCount() : 0;
    // Pass -1 looks at the list as it stands, without a tap; the later passes go through the
    // grid's children. Three children give the passes -1, 0, 1 and 2.
    for (int i = -1; i < count && scene; ++i) {
        if (i >= 0) {
            // A child that is not a category button is passed over, with neither a tap nor a wait.
            auto* category = grid->GetChild(i)->gameObject()->GetComponent<game::DressCategoryBtn>();
            if (category == nullptr) {
                continue;
            }
            // The category already selected is not tapped again, but its list is still given the
            // wait below and searched once more.
            if (!category->isSelected()) {
                engine::Ref<game::DressCategoryBtn> ref(category);
                engine::Routine tap = ScriptedPlayer::Tap(
                    "the category button \"" + category->gameObject()->name() + "\"",
                    [ref]() -> engine::GameObject* { return ref ? ref->gameObject() : nullptr; });
                co_yield std::move(tap);
                if (ScriptedPlayer::Failed()) {
                    co_return;
                }
            }
            // The column moves to its worn item.
            co_yield engine::WaitForSeconds{1.0f};
        }
        // The scene may have gone during the tap or the wait, and its item list is read next.
        if (!scene) {
            co_return;
        }
        for (const auto& ref : scene->allItemBtns) {
            game::DressItemBtn* button = ref.get();
            // Only items in the TryFirst state count; the rest are passed over whatever their
            // price.
            if (button == nullptr || button->itemStatus != game::DressItemStatus::TryFirst) {
                continue;
            }
            // The first match is kept as a fallback and a pressable one replaces it. If item A is
            // found off the screen and item B later shows, `found` ends as B with `onScreen` true;
            // if none shows, it stays A with `onScreen` false.
            if (!*found) {
                *found = engine::Ref<game::DressItemBtn>(button);
            }
            if (game::ScreenTouch::Pressable(button->gameObject())) {
                *found = engine::Ref<game::DressItemBtn>(button);
                *onScreen = true;
                // Stopping here leaves the item's category open, so the caller can tap the item
                // where it was found.
                co_return;
            }
        }
    }
}

} // namespace

engine::Routine DressRoad::Run() {
    // WaitFor is given the raw pointer, so the flag must outlive each wait; the shared pointer in
    // this routine's frame keeps it alive. The same flag serves all three waits and is read after
    // each one.
    auto reached = std::make_shared<bool>(false);
    engine::Routine onMap = WaitFor([] { return SettledIn(kMapSceneName); }, kDressWaitLimit, reached.get());
    co_yield std::move(onMap);
    auto global = studio::MirraRoot::TryGetInstance<game::GameGlobalData>();
    auto record = studio::MirraRoot::TryGetInstance<game::GameRecordStateModel>();
    if (!*reached || !global || !record) {
        ScriptedPlayer::Fail("enter the dress scene from the map", "the map is not shown");
        co_return;
    }
    DressLog("the map's rider house");
    // EnterBuilding reports through this flag whether it got in by a real tap. Ending without a
    // failure and without a tap is a valid outcome, handled below.
    bool tapped = false;
    {
        engine::Routine enter =
            ScriptedPlayer::EnterBuilding(static_cast<int>(game::BuildingType::RiderHouse), "rider house", &tapped);
        co_yield std::move(enter);
    }
    if (ScriptedPlayer::Failed()) {
        co_return;
    }
    if (!tapped) {
        ScriptedPlayer::DirectCall("enter the dress scene", "the rider house's panel on the map shows no enter button now");
        // The activity is set before the scene is requested, so that it is already in place while
        // the dress scene loads.
        global->curActivityType = game::ActivityType::DressGirl;
        studio::MirraMainController::EnterScene(studio::MirraSceneID::Dress);
    }
    engine::Routine arrive = WaitFor(
        [] {
            // A loaded scene is not enough: the manager must exist and have started, because its
            // role and item buttons are read straight after this wait.
            game::DressSceneManager* scene = DressScene();
            return SettledIn("Dress") && scene != nullptr && scene->started;
        },
        kDressWaitLimit, reached.get());
    co_yield std::move(arrive);
    game::DressSceneManager* scene = DressScene();
    if (!*reached || scene == nullptr) {
        ScriptedPlayer::Fail("enter the dress scene", "the dress scene did not open");
        co_return;
    }
    DressLog(base::Format("arrived; the rider wears {0}; style {1}", DressWorn(*scene), scene->style.saved));
    // The wallet is noted before anything is tried on, as the starting point for the sums logged
    // at the end.
    const int coins = record->coinNum();
    const int gems = record->diamond();
    auto found = std::make_shared<engine::Ref<game::DressItemBtn>>();
    auto onScreen = std::make_shared<bool>(false);
    {
        engine::Routine look = DressTrialItem(engine::Ref<game::DressSceneManager>(scene), found, onScreen);
        co_yield std::move(look);
    }
    // The search took many frames, so the scene is looked up again instead of trusting the earlier
    // pointer.
    scene = DressScene();
    engine::Ref<game::DressItemBtn> trial = *found;
    if (!trial || scene == nullptr) {
        DressLog("nothing to try on at this level");
    } else {
        // The id and prices are copied now because the log line below needs them after the tap,
        // when the button may no longer exist.
        const std::string id = trial->selfData->id;
        const int coin = trial->selfData->coin;
        const int diamond = trial->selfData->diamond;
        if (*onScreen) {
            engine::Routine tap = ScriptedPlayer::Tap("the priced item " + id, [trial]() -> engine::GameObject* {
                return trial ? trial->gameObject() : nullptr;
            });
            co_yield std::move(tap);
            if (ScriptedPlayer::Failed()) {
                co_return;
            }
        } else {
            ScriptedPlayer::DirectCall("try the priced item on", "no priced item shows in the column without a swipe");
            // An item off the screen cannot be tapped, so its click handler is called directly,
            // and the log says so first.
            trial->OnClick();
        }
        DressLog(base::Format("tried on {0} ({1} coins, {2} gems)", id, coin, diamond));
    }
    co_yield engine::WaitForSeconds{1.0f};
    {
        engine::Routine tap = ScriptedPlayer::TapInScenes("the scene button \"BackBtn\"", "DressUi", "Buttons/BackBtn");
        co_yield std::move(tap);
    }
    if (ScriptedPlayer::Failed()) {
        co_return;
    }
    co_yield engine::WaitForSeconds{0.5f};
    // The popup may or may not come up after the back button, and both cases lead on to the wait
    // for the map.
    if (auto* popup = engine::Object::FindObjectOfType<game::DressNeedPayPopup>()) {
        DressLog(base::Format("the pay popup asks {0} coins and {1} gems; the player removes the items",
                              popup->totalPrice, popup->totalGem));
        engine::Ref<game::DressNeedPayPopup> pay(popup);
        engine::Routine step =
            ScriptedPlayer::Tap("the pay popup's Remove button", [pay]() -> engine::GameObject* {
                // Until the popup accepts input the finder answers null, so the Remove button is
                // not offered to the tap too early.
                return pay && pay->handleBackEvent ? game::ScreenTouch::Find(pay->transform(), "Body/RemoveBtn")
                                                   : nullptr;
            });
        co_yield std::move(step);
        if (ScriptedPlayer::Failed()) {
            co_return;
        }
    } else {
        DressLog("no pay popup: nothing worn on trial");
    }
    engine::Routine map = WaitFor([] { return SettledIn(kMapSceneName); }, kDressWaitLimit, reached.get());
    co_yield std::move(map);
    std::string saved;
    if (record->girl0()) {
        for (const std::string& id : record->girl0()->curCloths) {
            saved += (saved.empty() ? "" : ", ") + id;
        }
    }
    // The sums are the amounts before minus the amounts now: 1200 coins before and 1000 after log
    // 200 spent, and a gain would show as a negative number. The line is written before the map
    // check, so it appears even when the return fails.
    DressLog(base::Format("the rider's saved look: {0}; spent {1} coins and {2} gems", saved,
                          coins - record->coinNum(), gems - record->diamond()));
    if (!*reached) {
        ScriptedPlayer::Fail("go back to the map from the dress scene", "the map did not load");
        co_return;
    }
    DressLog("back on the map");
}

} // namespace app
