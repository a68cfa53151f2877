/*
 * Plays one wash of the horse, from the map and back: it opens the cleaning centre's panel, enters
 * the washing scene, drags the brush over the horse with a simulated finger and waits for the map.
 * Experience, energy and water are read before and after so that the log can show the differences.
 * The loops that wait for a scene count frames, not seconds, and look for a moment when no scene
 * switch is running. An unbuilt centre ends the road quietly, while a step that does not work is
 * reported through ScriptedPlayer::Fail.
 */
#include "app/roads/WashingRoad.h"
#include "app/ScriptedPlayer.h"

#include "game/care/CleanSceneManager.h"
#include "game/care/ShowerItemControl.h"
#include "game/core/GameGoodsControl.h"
#include "game/core/GameRecordStateModel.h"
#include "game/map/BuildingStateManager.h"
#include "game/map/MainSceneBuildingTag.h"
#include "game/map/MainSceneBuildingUiInfo.h"
#include "game/map/MainSceneManager.h"
#include "runtime/base/Format.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/input/InputSimulator.h"
#include "runtime/engine/render/Camera.h"
#include "studio/core/MirraMainController.h"
#include "studio/core/modules/MirraRoot.h"

#include <cmath>

namespace app {

namespace {

using game::BuildingType;
using Status = game::BuildingState::Status;

// The goods are looked up by this name, so reading the stock and adding to it must use the same
// one.
constexpr const char* kWater = "Water";

void Log(const std::string& text) {
    engine::Debug::Log("WashingRoad: " + text);
}

// The remaining time is the timer's end minus the record's own clock, rounded to the nearest
// minute: 29.6 minutes shows as 30, and 0.4 as 0 although the centre is still resting.
std::string TimerText(game::GameRecordStateModel& record, const game::BuildingStateStruct* state) {
    if (state == nullptr) {
        return "no state";
    }
    const Status s = state->NormalState.State;
    if (s == Status::Progress) {
        const double minutes = (state->NormalState.CountDownEndTime - record.nowTime()).TotalMinutes();
        return base::Format("level {0}, resting for {1} more minutes", state->Level,
                            static_cast<int>(std::lround(minutes)));
    }
    return base::Format("level {0}, {1}", state->Level, s == Status::Idle ? "idle" : "rest finished");
}

// Looked up anew after yields instead of being kept, because the panel belongs to the map and a
// stored pointer could outlive it.
game::MainSceneBuildingUiInfo* CentrePanel() {
    return ScriptedPlayer::BuildingPanel(BuildingType::CleaningCenter);
}

// Gives 0 both for an empty stock and for a missing goods entry; Run checks for the entry itself
// before it adds water.
int WaterHeld() {
    game::GameGoodsControl* goods = game::GameGoodsControl::Instance();
    game::GameGoodsEntry* entry = goods != nullptr ? goods->GetGoodsByName(kWater) : nullptr;
    return entry != nullptr ? entry->count : 0;
}

} // namespace

engine::Routine WashingRoad::Run() {
    // On the map, settled: no scene switch running.
    for (int i = 0; i < 1200; ++i) {
        // All three must hold in the same frame. Running out of frames is not reported here; the
        // null checks after the loop deal with a map or panel that never came.
        if (studio::MirraMainController::sceneSwitchControl() == nullptr &&
            engine::Object::FindObjectOfType<game::MainSceneManager>() != nullptr && CentrePanel() != nullptr) {
            break;
        }
        co_yield nullptr;
    }
    co_yield engine::WaitForSeconds{1.0f};
    auto record = studio::MirraRoot::TryGetInstance<game::GameRecordStateModel>();
    auto buildings = studio::MirraRoot::TryGetInstance<game::BuildingStateManager>();
    game::MainSceneBuildingUiInfo* panel = CentrePanel();
    if (!record || !buildings || panel == nullptr || panel->buildingState() == nullptr) {
        Log("no game record, building manager or cleaning centre panel: nothing to wash");
        co_return;
    }
    if (panel->buildingState()->Level < 1) {
        Log("the cleaning centre is not built: nothing to wash");
        co_return;
    }
    co_yield ScriptedPlayer::MakeBuildingIdle(static_cast<int>(BuildingType::CleaningCenter),
                                              "cleaning centre");
    if (ScriptedPlayer::Failed()) {
        co_return;
    }
    Log("cleaning centre before the wash: " + TimerText(*record, CentrePanel()->buildingState()));

    // Taken after the centre has been made idle and before the washing scene opens, so the
    // differences logged later cover the wash and not that preparation.
    const int xpBefore = record->xp();
    const int energyBefore = record->energy();
    co_yield ScriptedPlayer::OpenPanel(CentrePanel(), "cleaning centre");
    if (ScriptedPlayer::Failed()) {
        co_return;
    }
    co_yield ScriptedPlayer::PressPanelButton(CentrePanel(), "enterBtn", ScriptedPlayer::EnterButtonPaths());
    if (ScriptedPlayer::Failed()) {
        co_return;
    }
    game::CleanSceneManager* wash = nullptr;
    // Yields before it looks, and accepts the scene's manager only once the switch is over, so the
    // scene is not touched halfway through a change.
    for (int i = 0; i < 600 && wash == nullptr; ++i) {
        co_yield nullptr;
        if (studio::MirraMainController::sceneSwitchControl() == nullptr) {
            wash = engine::Object::FindObjectOfType<game::CleanSceneManager>();
        }
    }
    if (wash == nullptr) {
        ScriptedPlayer::Fail("enter the washing", "the washing scene did not open");
        co_return;
    }
    // Held as a Ref because the scene can close during the yields below, and the scrubbing loop
    // has to notice that.
    const engine::Ref<game::CleanSceneManager> scene(wash);
    co_yield engine::WaitForSeconds{1.5f};
    if (!scene || !scene->brushControl) {
        ScriptedPlayer::Fail("scrub the horse", "the washing scene has no brush");
        co_return;
    }
    const int need = scene->WaterNeed;
    const int waterBefore = WaterHeld();
    Log(base::Format("in the washing scene: the wash costs {0} water, {1} held", need, waterBefore));
    if (waterBefore < need) {
        // The pump's water is not played here: the run brings what the wash needs, as the pump
        // would have made it.
        game::GameGoodsControl* goods = game::GameGoodsControl::Instance();
        // Without a goods entry there is nothing to add water to, so the road leaves by the back
        // button. This counts as an early end, not a failure, unless the tap itself fails.
        if (goods == nullptr || goods->GetGoodsByName(kWater) == nullptr) {
            Log("short of water and no water in the goods: the brush stays on its tray; back to the map");
            {
                engine::Routine tap =
                    ScriptedPlayer::TapInScenes("the washing scene's back button", "CleanUi", "Buttons/BackBtn");
                co_yield std::move(tap);
            }
            if (ScriptedPlayer::Failed()) {
                co_return;
            }
            engine::Routine back = ScriptedPlayer::WaitToSee("the map after the washing scene's back button", [] {
                return engine::Object::FindObjectOfType<game::MainSceneManager>() != nullptr;
            }, 60.0f);
            co_yield std::move(back);
            co_return;
        }
        // Brings only the shortfall: a wash that needs 5 with 2 held gets 3.
        ScriptedPlayer::SetUpDirectly(base::Format("{0} water brought to the stock", need - waterBefore),
                                      "the pump's production is not played in this road",
                                      [&] { goods->IncreaceGoods(kWater, need - waterBefore, false); });
        Log(base::Format("the pump's water is brought: {0} -> {1}", waterBefore, WaterHeld()));
    }
    // Read again after the top-up so that the water used is the wash's own. With 2 held, 3 brought
    // and 5 spent, it counts from 5 and logs 5, where the earlier reading would give 2.
    const int waterStart = WaterHeld();

    // The finger takes the brush from its tray and scrubs back and forth over the horse.
    const engine::Vector3 brush3 = scene->brushControl->BrushScreenPoint();
    const engine::Vector2 from{brush3.x, brush3.y};
    engine::Camera* main = engine::Camera::main();
    // Without a main camera or a horse position, the target is a point 600 pixels straight above
    // the brush.
    const engine::Vector3 horse3 =
        main != nullptr && scene->HorsePos ? main->WorldToScreenPoint(scene->HorsePos->transform()->position())
                                           : engine::Vector3{from.x, from.y + 600.0f, 0.0f};
    const engine::Vector2 horse{horse3.x, horse3.y};
    engine::InputSimulator::PressFinger(0, from);
    co_yield nullptr;
    // Ten equal moves, one a frame, carry the finger to the horse. From (500, 200) to (700, 1200),
    // step 5 is at (600, 700) and step 10 lands on the target.
    for (int step = 1; step <= 10; ++step) {
        const float t = step / 10.0f;
        engine::InputSimulator::MoveFinger(0, {from.x + (horse.x - from.x) * t, from.y + (horse.y - from.y) * t});
        co_yield nullptr;
    }
    // Checked before scrubbing, since moving a finger that did not pick up the brush would clean
    // nothing. The finger is lifted on this way out too, so that it does not stay pressed for what
    // runs next.
    if (!scene->brushControl->InDrag()) {
        ScriptedPlayer::Fail("scrub with the brush", base::Format("the brush did not take the finger at ({0}, {1})", from.x, from.y));
        engine::InputSimulator::ReleaseFinger(0);
        co_return;
    }
    Log("the brush is on the horse");
    int frames = 0;
    for (; frames < 600 && scene && !scene->alreadyClean; ++frames) {
        // Swings 60 pixels to either side of the horse, so each move after the first covers 120:
        // around x = 500 the finger goes 560, 440, 560. Alternating every frame keeps the brush
        // moving while it stays on the horse.
        engine::InputSimulator::MoveFinger(0, {horse.x + (frames % 2 == 0 ? 60.0f : -60.0f), horse.y});
        co_yield nullptr;
    }
    // Lifted before the result is judged, so both outcomes leave no finger down.
    engine::InputSimulator::ReleaseFinger(0);
    if (!scene || !scene->alreadyClean) {
        ScriptedPlayer::Fail("scrub the horse clean", base::Format("still dirty after {0} frames", frames));
        co_return;
    }
    Log(base::Format("the horse is clean after {0} frames of scrubbing", frames));
    co_yield nullptr;
    Log(base::Format("rewards: experience +{0}, energy +{1}", record->xp() - xpBefore,
                     record->energy() - energyBefore));
    Log(base::Format("water used: {0} ({1} -> {2})", waterStart - WaterHeld(), waterStart, WaterHeld()));
    if (auto now = studio::MirraRoot::TryGetInstance<game::BuildingStateManager>()) {
        Log("cleaning centre: " + TimerText(*record, now->GetBuildingStateStruct(BuildingType::CleaningCenter)));
    }

    // The scene goes back to the map by itself.
    game::MainSceneManager* map = nullptr;
    // Up to 1200 frames are allowed for the return, with the same test as on entry: no switch
    // running and the new scene's manager present.
    for (int i = 0; i < 1200 && map == nullptr; ++i) {
        co_yield nullptr;
        if (studio::MirraMainController::sceneSwitchControl() == nullptr) {
            map = engine::Object::FindObjectOfType<game::MainSceneManager>();
        }
    }
    if (map == nullptr) {
        ScriptedPlayer::Fail("go back to the map from the washing", "the map did not come back");
        co_return;
    }
    co_yield engine::WaitForSeconds{1.0f};
    if (auto now = studio::MirraRoot::TryGetInstance<game::BuildingStateManager>()) {
        Log("back on the map: cleaning centre " +
            TimerText(*record, now->GetBuildingStateStruct(BuildingType::CleaningCenter)));
    }
}

} // namespace app
