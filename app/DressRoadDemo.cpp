/*
 * Plays a visit to the dress scene from start to end: wait for the map, enter the scene, try on a
 * priced item, go back, answer the pay popup and log the result. Each stage waits on a polled
 * condition with a time limit, and the outcome is passed through one shared flag. The scene
 * objects are looked up again after every load, since pointers don't survive a scene change. A
 * failed arrival or a failed scripted tap ends the routine early.
 */
#include "app/DressRoadDemo.h"
#include "app/ScriptedPlayer.h"

#include "app/StudioScenes.h"
#include "game/core/GameGlobalData.h"
#include "game/core/GameRecordStateModel.h"
#include "game/dress/DressCategoryBtn.h"
#include "game/dress/DressItemBtn.h"
#include "game/dress/DressNeedPayPopup.h"
#include "game/dress/DressSceneManager.h"
#include "game/dress/GameDressStateModel.h"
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

// Seconds of requested waiting, counted in steps of a tenth, before a condition is given up.
constexpr float kDressWaitLimit = 30.0f;

void DressLog(const std::string& text) {
    engine::Debug::Log("DressRoadDemo: " + text);
}

// The active scene's name alone is not enough: the switch control must also be gone, or the script
// would act while the transition is still running.
bool DressSettledIn(const char* sceneName) {
    return engine::SceneManager::GetActiveScene().name() == sceneName &&
           studio::MirraMainController::sceneSwitchControl() == nullptr;
}

// Checks the condition before waiting, so one that already holds costs no time. A routine can't
// return a value to the code that yields it, so the result goes into reached, which is written on
// both exits. The parameters are taken by value because they have to live across the waits.
engine::Routine DressWaitFor(std::function<bool()> condition, std::shared_ptr<bool> reached) {
    float waited = 0.0f;
    while (!condition()) {
        if (waited > kDressWaitLimit) {
            *reached = false;
            co_return;
        }
        co_yield engine::WaitForSeconds{0.1f};
        waited += 0.1f;
    }
    *reached = true;
}

game::DressSceneManager* DressScene() {
    return engine::Object::FindObjectOfType<game::DressSceneManager>();
}

// Joins the item ids with commas; both a missing role and an empty outfit read as "nothing".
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
game::DressItemBtn* DressTrialItem(game::DressSceneManager& scene) {
    engine::Transform* grid = scene.categoryGrid.get();
    const int count = grid != nullptr ? grid->childCount() : 0;
    // Pass -1 looks at the items already listed, before any category is selected. With three
    // categories the passes are -1, 0, 1, 2; with no grid only the first is made. The search stops
    // at the first hit, so that item's category stays selected and the returned button is still in
    // the list.
    for (int i = -1; i < count; ++i) {
        if (i >= 0) {
            scene.SelectCategory(grid->GetChild(i)->gameObject()->GetComponent<game::DressCategoryBtn>());
        }
        for (const auto& ref : scene.allItemBtns) {
            game::DressItemBtn* button = ref.get();
            if (button != nullptr && button->itemStatus == game::DressItemStatus::TryFirst) {
                return button;
            }
        }
    }
    return nullptr;
}

} // namespace

engine::Routine DressRoadDemo::Run() {
    auto reached = std::make_shared<bool>(false);
    engine::Routine onMap = DressWaitFor([] { return DressSettledIn(kMapSceneName); }, reached);
    co_yield std::move(onMap);
    auto global = studio::MirraRoot::TryGetInstance<game::GameGlobalData>();
    auto record = studio::MirraRoot::TryGetInstance<game::GameRecordStateModel>();
    // The flag is tested along with both models, because everything below dereferences them.
    if (!*reached || !global || !record) {
        DressLog("not on the map; the dress road is skipped");
        co_return;
    }
    DressLog("the map's rider house");
    // Set before the scene is entered, so the activity is already in place while the dress scene
    // starts.
    global->curActivityType = game::ActivityType::DressGirl;
    studio::MirraMainController::EnterScene(studio::MirraSceneID::Dress);
    engine::Routine arrive = DressWaitFor(
        [] {
            // Looks the manager up on every poll, as it doesn't exist until the scene has loaded,
            // and also waits for its started flag.
            game::DressSceneManager* scene = DressScene();
            return DressSettledIn("Dress") && scene != nullptr && scene->started;
        },
        reached);
    co_yield std::move(arrive);
    game::DressSceneManager* scene = DressScene();
    if (!*reached || scene == nullptr) {
        DressLog("the dress scene did not open; the dress road ends here");
        co_return;
    }
    DressLog(base::Format("arrived; the rider wears {0}; style {1}", DressWorn(*scene), scene->style.saved));
    // Balances from before the trial; the closing log subtracts the later ones, so 500 coins now
    // and 380 then would read as 120 spent.
    const int coins = record->coinNum();
    const int gems = record->diamond();
    game::DressItemBtn* trial = DressTrialItem(*scene);
    if (trial == nullptr) {
        DressLog("nothing to try on at this level");
    } else {
        const std::string id = trial->selfData->id;
        ScriptedPlayer::DirectCall("try the priced item on",
                                   "the dress scene's item buttons have no template on the screen yet");
        trial->OnClick();
        DressLog(base::Format("tried on {0} ({1} coins, {2} gems)", id, trial->selfData->coin,
                             trial->selfData->diamond));
    }
    co_yield engine::WaitForSeconds{1.0f};
    {
        engine::Routine tap = ScriptedPlayer::TapInScenes("the scene button \"BackBtn\"", "DressUi", "Buttons/BackBtn");
        co_yield std::move(tap);
    }
    // A failed tap means the scene was not left, so waiting for the popup or the map would be
    // pointless.
    if (ScriptedPlayer::Failed()) {
        co_return;
    }
    co_yield engine::WaitForSeconds{0.5f};
    // The popup is optional: with nothing worn on trial the way back leads straight to the map
    // wait.
    if (auto* popup = engine::Object::FindObjectOfType<game::DressNeedPayPopup>()) {
        DressLog(base::Format("the pay popup asks {0} coins and {1} gems; the player removes the items",
                              popup->totalPrice, popup->totalGem));
        // The tap runs over several frames and the popup may close meanwhile, so the finder holds
        // a Ref and checks it on each call.
        engine::Ref<game::DressNeedPayPopup> pay(popup);
        engine::Routine step =
            ScriptedPlayer::Tap("the pay popup's Remove button", [pay]() -> engine::GameObject* {
                // Gives no target until handleBackEvent is set, so the Remove button is not
                // offered while the popup is still being set up.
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
    // Reuses the same flag, so from here on it tells whether the map came back and no longer
    // whether the dress scene opened.
    engine::Routine map = DressWaitFor([] { return DressSettledIn(kMapSceneName); }, reached);
    co_yield std::move(map);
    std::string saved;
    // Reads the saved outfit from the record, not from the scene, whose manager is no longer there
    // once the map has loaded. Without a rider record the text stays empty.
    if (record->girl0()) {
        for (const std::string& id : record->girl0()->curCloths) {
            saved += (saved.empty() ? "" : ", ") + id;
        }
    }
    DressLog(base::Format("the rider's saved look: {0}; spent {1} coins and {2} gems", saved,
                          coins - record->coinNum(), gems - record->diamond()));
    DressLog(*reached ? "back on the map" : "the map did not load");
}

} // namespace app
