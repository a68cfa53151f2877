/*
 * Plays one visit to the stable, from the map and back to it, as a chain of coroutines. Run gives
 * Play to RoadHost; Play checks that the stable is built, idles it, tops up the horseshoes, enters
 * through the panel, then runs Horseshoes and WheatPacks and taps its way out. The activities
 * share the scene manager through an engine::Ref, which is tested again after waits because the
 * scene can close meanwhile. Failed steps are reported through ScriptedPlayer, so its Failed state
 * is read before going on to what depends on them. The wheat packs wait until no horseshoe
 * activity is open.
 */
#include "app/roads/StableRoad.h"
#include "app/roads/RoadWait.h"
#include "app/ScriptedPlayer.h"

#include "app/roads/RoadHost.h"

#include "game/care/StableClevisDragTool.h"
#include "game/care/StableProgressFile.h"
#include "game/care/StableSceneManager.h"
#include "game/care/WheatStackDragTool.h"
#include "game/care/StackItemControl.h"
#include "game/core/GameActivitiesGLD.h"
#include "game/core/GameAssetsControl.h"
#include "game/core/GameGoodsControl.h"
#include "game/core/GameRecordStateModel.h"
#include "game/map/BuildingStateManager.h"
#include "game/map/MainSceneBuildingTag.h"
#include "game/map/MainSceneBuildingUiInfo.h"
#include "game/map/MainSceneManager.h"
#include "game/ui/ScreenTouch.h"
#include "runtime/base/Format.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/physics/Collider.h"
#include "runtime/engine/physics/Physics.h"
#include "runtime/engine/render/Camera.h"
#include "runtime/engine/input/InputSimulator.h"
#include "runtime/engine/time/Time.h"
#include "studio/core/MirraMainController.h"
#include "studio/core/modules/MirraRoot.h"
#include "studio/ui/MirraUIButtonID.h"

#include <optional>
#include <string>

namespace app {

namespace {

using game::BuildingType;
using Status = game::BuildingState::Status;

void Log(const std::string& text) { engine::Debug::Log("StableRoad: " + text); }

game::StableSceneManager* Stable() { return engine::Object::FindObjectOfType<game::StableSceneManager>(); }

// Counts one kind of goods. A missing control and a name the stock does not know both give 0, so
// callers can compare counts without null checks.
int Goods(const char* name) {
    game::GameGoodsControl* goods = game::GameGoodsControl::Instance();
    game::GameGoodsEntry* entry = goods != nullptr ? goods->GetGoodsByName(name) : nullptr;
    return entry != nullptr ? entry->count : 0;
}

std::string Timer() {
    auto buildings = studio::MirraRoot::TryGetInstance<game::BuildingStateManager>();
    const game::BuildingStateStruct* state =
        buildings ? buildings->GetBuildingStateStruct(BuildingType::Stable) : nullptr;
    if (state == nullptr) {
        return "no stable";
    }
    if (state->NormalState.State != Status::Progress) {
        return "stable idle";
    }
    return "stable resting until " + state->NormalState.CountDownEndTime.ToString("HH:mm:ss");
}

std::string Rewards() {
    auto record = studio::MirraRoot::TryGetInstance<game::GameRecordStateModel>();
    return record ? base::Format("level {0}, xp {1}", record->level(), record->xp()) : "no record";
}

// The finger moves from `from` to `to` in `steps` frames (pressed all the while).
engine::Routine MoveFinger(engine::Vector2 from, engine::Vector2 to, int steps) {
    // Steps count from 1, so the first frame already leaves `from` and the last, with t = 1, lands
    // on `to`. From y 100 to y 140 in 4 steps the finger stands at 110, 120, 130 and 140.
    for (int step = 1; step <= steps; ++step) {
        // The casts matter: integer division would give 0 until the last step, and the finger
        // would jump.
        const float t = static_cast<float>(step) / static_cast<float>(steps);
        engine::InputSimulator::MoveFinger(0, {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
        co_yield nullptr;
    }
}

// Taps the horseshoe activity open, then shoes the first hoof on the scene's list until the list
// is empty. Each pass is a full press, lift, hold and drop, and is judged by the horseshoe count.
// After an early return Play decides by isStartGame what may follow.
engine::Routine Horseshoes(engine::Ref<game::StableSceneManager> stable) {
    {
        engine::Routine tap = ScriptedPlayer::TapInScenes("the scene button \"horseShoe\"", "StableUI", "Buttons/horseShoe");
        co_yield std::move(tap);
    }
    if (ScriptedPlayer::Failed()) {
        co_return;
    }
    co_yield engine::WaitForSeconds{1.5f};
    if (!stable) {
        co_return;
    }
    Log(base::Format("horseshoes: {0} hooves to shoe, {1} horseshoes owned",
                     static_cast<int>(stable->horseShoesDic[stable->requireKey].size()), Goods("Horseshoe")));
    // Caps the passes at 8, so a list that does not shrink cannot hold the run. The count drops
    // last in the condition, and running out ends the loop without a failure.
    int guard = 8;
    while (stable && !stable->horseShoesDic[stable->requireKey].empty() && guard-- > 0) {
        engine::Ref<game::StableClevisDragTool> tool(stable->dragTool.get());
        if (!tool) {
            ScriptedPlayer::Fail("shoe the horse", "the stable shows no horseshoe tool");
            co_return;
        }
        const int hoof = stable->horseShoesDic[stable->requireKey].front();
        const int owned = Goods("Horseshoe");
        // The finger presses the tool (the camera turns to the hoof and the horse lifts it), lifts the
        // icon a little and holds it until the hoof is up, then carries it onto the hoof.
        engine::Vector2 from;
        {
            engine::Routine find = ScriptedPlayer::PressPoint("the horseshoe tool", engine::Ref<engine::GameObject>(tool->gameObject()), &from);
            co_yield std::move(find);
        }
        if (ScriptedPlayer::Failed() || !tool) {
            co_return;
        }
        const engine::Vector2 lifted{from.x, from.y + 40.0f};
        Log(base::Format("the finger presses the horseshoe tool at ({0}, {1}) and lifts its icon", from.x, from.y));
        engine::InputSimulator::PressFinger(0, from);
        co_yield nullptr;
        co_yield MoveFinger(from, lifted, 4);
        bool ready = false;
        // enableChecking is taken as the tool's sign that the hoof is up. The wait gives it 3
        // seconds; carrying on earlier would bring the horseshoe to a hoof that is not ready.
        engine::Routine step1 = WaitFor([tool] { return tool && tool->enableChecking(); }, 3.0f, &ready);
        co_yield std::move(step1);
        // A tool that vanished, a wait that ran out and a missing drop point end alike. The finger
        // is released first, since the simulated press would otherwise stay down for whatever runs
        // next.
        if (!ready || !tool || !tool->triggerTrans) {
            engine::InputSimulator::ReleaseFinger(0);
            co_yield nullptr;
            ScriptedPlayer::Fail("shoe hoof " + std::to_string(hoof), "the hoof was not lifted for the held tool");
            co_return;
        }
        const std::optional<engine::Rect> hoofRect = game::ScreenTouch::ScreenRect(tool->triggerTrans->gameObject());
        if (!hoofRect) {
            engine::InputSimulator::ReleaseFinger(0);
            ScriptedPlayer::Fail("shoe hoof " + std::to_string(hoof), "the hoof's drop point is not on the screen");
            co_return;
        }
        const engine::Vector2 hoofAt = hoofRect->center();
        Log(base::Format("the hoof is up: the finger carries the horseshoe to ({0}, {1})", hoofAt.x, hoofAt.y));
        co_yield MoveFinger(lifted, hoofAt, 12);
        engine::InputSimulator::ReleaseFinger(0);
        co_yield nullptr;
        co_yield engine::WaitForSeconds{1.2f};
        // Exactly one horseshoe must be gone: with 4 owned before, 3 passes, while 4 (the drop
        // missed) or 2 (spent twice) fails.
        if (Goods("Horseshoe") != owned - 1) {
            ScriptedPlayer::Fail("shoe hoof " + std::to_string(hoof), "the horseshoe dropped on the hoof was not spent");
            co_return;
        }
        Log(base::Format("hoof {0} shod; {1} horseshoes left", hoof, Goods("Horseshoe")));
    }
    // The activity ends with its reward flight; the next one starts from the selection screen.
    bool back = false;
    // Also ends when the scene is gone, as isStartGame can no longer be read then. Running out of
    // time is no failure here; Play reads isStartGame itself.
    engine::Routine step2 = WaitFor([stable] { return !stable || !stable->isStartGame; }, 12.0f, &back);
    co_yield std::move(step2);
    Log("horseshoes done: " + Rewards() + "; " + Timer());
}

engine::Routine WheatPacks(engine::Ref<game::StableSceneManager> stable) {
    {
        engine::Routine tap = ScriptedPlayer::TapInScenes("the scene button \"stable\"", "StableUI", "Buttons/stable");
        co_yield std::move(tap);
    }
    if (ScriptedPlayer::Failed()) {
        co_return;
    }
    co_yield engine::WaitForSeconds{1.0f};
    if (!stable) {
        co_return;
    }
    Log(base::Format("stable cleaning: {0} empty slots, {1} wheat owned", static_cast<int>(stable->stackIndexList.size()),
                     Goods("Wheat")));
    // Wheat for all empty slots at once: 6 slots at 5 wheat each need 30, and with 12 owned the
    // step below adds the missing 18.
    const int wheatNeeded = static_cast<int>(stable->stackIndexList.size()) *
                            game::GameAssetsControl::gameActicitiesGLD()->GetStableNeedWheat();
    if (game::GameGoodsControl* goods = game::GameGoodsControl::Instance(); goods && Goods("Wheat") < wheatNeeded) {
        ScriptedPlayer::SetUpDirectly(base::Format("the fields give {0} wheat", wheatNeeded - Goods("Wheat")),
                                      "the fields' harvest is not played in this road", [&] {
                                          goods->IncreaceGoods(game::WheatStackDragTool::kGoods,
                                                               wheatNeeded - Goods("Wheat"), false);
                                      });
        Log(base::Format("the fields gave wheat: {0} owned for {1} needed", Goods("Wheat"), wheatNeeded));
    }
    // The finger carries a pack from the tool onto an empty slot, aimed at the middle of the slot's
    // top as the camera shows it; a pack paid over a slot on the way lands there. A slot that takes
    // no pack is left for the next; a round that lays nothing fails.
    std::size_t next = 0;
    int missed = 0;
    // Three passes a slot over the whole cleaning, hits and misses together; for 6 slots that is
    // 18.
    int guard = 3 * game::StableProgressFile::kSlotCount;
    while (stable && !stable->stackIndexList.empty() && guard-- > 0) {
        engine::Ref<game::WheatStackDragTool> tool(stable->stableDragTool.get());
        engine::Camera* cam = stable->mainCam.get();
        // The remainder keeps `next` inside a list that shrinks. With `next` at 2, the list {1, 4,
        // 7} gives slot 7; once it is {1, 4}, 2 % 2 = 0 gives slot 1. The loop condition has ruled
        // out an empty list, so the division is defined.
        const int index = stable->stackIndexList[next % stable->stackIndexList.size()];
        if (!tool || cam == nullptr || index >= static_cast<int>(stable->stackList.size())) {
            co_return;
        }
        engine::Transform* slot = stable->stackList[index]->transform();
        engine::Vector3 top = slot->position();
        // Extents are half sizes, so the centre plus extents().y is the middle of the top face:
        // centre y 1.0 and extent 0.25 give 1.25. A slot without a collider is aimed at by its
        // position.
        if (const auto* box = slot->gameObject()->GetComponent<engine::Collider>()) {
            top = box->bounds().center() + engine::Vector3{0.0f, box->bounds().extents().y, 0.0f};
        }
        const engine::Vector3 at = cam->WorldToScreenPoint(top);
        engine::Vector2 from;
        {
            engine::Routine find = ScriptedPlayer::PressPoint("the wheat-pack tool", engine::Ref<engine::GameObject>(tool->gameObject()), &from);
            co_yield std::move(find);
        }
        if (ScriptedPlayer::Failed() || !stable) {
            co_return;
        }
        const std::size_t emptyBefore = stable->stackIndexList.size();
        {
            engine::Routine drag = ScriptedPlayer::Drag("a wheat pack onto slot " + std::to_string(index), from,
                                                        {at.x, at.y}, 12);
            co_yield std::move(drag);
        }
        co_yield engine::WaitForSeconds{0.3f};
        if (!stable) {
            co_return;
        }
        // Compared by size alone, whichever slot took the pack: 5 empty before and 4 after is a
        // laid pack, 5 and 5 is a miss.
        if (stable->stackIndexList.size() >= emptyBefore) {
            engine::RaycastHit hit;
            // Serves the log message alone. The ray is cast with the tool class's own length and
            // layer mask, so that it tests the slot layer and names the object in front.
            const bool covered = engine::Physics::Raycast(cam->ScreenPointToRay(at), hit, game::WheatStackDragTool::kRayLength,
                                                          game::WheatStackDragTool::kSlotLayerMask) &&
                                 hit.collider != nullptr;
            Log(base::Format("the pack let go over slot {0} was not laid: the finger's point there meets {1}", index,
                             covered ? game::ScreenTouch::PathOf(hit.collider->gameObject()) : std::string("nothing")));
            // Moves on only after a miss. After a laid pack the index stays, because the shorter
            // list brings another slot to it.
            ++next;
            // With `next` going up by one per miss and the list unchanged, misses in a row visit
            // different slots; with 3 empty slots the third miss means that all were tried.
            if (++missed >= static_cast<int>(stable->stackIndexList.size())) {
                ScriptedPlayer::Fail("lay a wheat pack", "no empty slot took a pack let go over it");
                co_return;
            }
            continue;
        }
        missed = 0;
        Log(base::Format("pack laid; {0} wheat left, {1} slots empty", Goods("Wheat"),
                         static_cast<int>(stable->stackIndexList.size())));
        // The pack rises over its slot and drops into place; until then it stands in front of the
        // slots behind it.
        co_yield engine::WaitForSeconds{1.0f};
    }
    bool back = false;
    engine::Routine step3 = WaitFor([stable] { return !stable || !stable->isStartGame; }, 16.0f, &back);
    co_yield std::move(step3);
    Log("stable cleaning done: " + Rewards() + "; " + Timer());
}

engine::Routine Play();

} // namespace

engine::Routine StableRoad::Run() {
    engine::Routine road = RoadHost::Run("StableRoad", [] { return Play(); });
    co_yield std::move(road);
}

namespace {

engine::Routine Play() {
    co_yield engine::WaitForSeconds{0.5f};
    game::MainSceneBuildingUiInfo* panel = ScriptedPlayer::BuildingPanel(BuildingType::Stable);
    auto buildings = studio::MirraRoot::TryGetInstance<game::BuildingStateManager>();
    const game::BuildingStateStruct* state =
        buildings ? buildings->GetBuildingStateStruct(BuildingType::Stable) : nullptr;
    // Level 0 is a stable not built yet. A map without one is logged and not counted as a failure.
    if (panel == nullptr || state == nullptr || state->Level == 0) {
        Log("no built stable on the map: nothing to show");
        co_return;
    }
    co_yield ScriptedPlayer::MakeBuildingIdle(static_cast<int>(BuildingType::Stable), "stable");
    if (ScriptedPlayer::Failed()) {
        co_return;
    }
    if (game::GameGoodsControl* goods = game::GameGoodsControl::Instance()) {
        // Fewer than a full set triggers the set-up, which sets the count instead of adding to it:
        // with a set of 4, 1 owned becomes 4, not 5.
        if (Goods("Horseshoe") < game::StableProgressFile::kHoofCount) {
            // The smith's products are not among the stock's configured goods; the road puts a
            // smith's batch in the stock itself, and the record keeps it.
            ScriptedPlayer::SetUpDirectly(
                base::Format("the smith makes {0} horseshoes", game::StableProgressFile::kHoofCount),
                "the smith's work is not played in this road", [&] {
                    // Indexing the stock makes the entry when it is not there yet, which is why
                    // the name is written as well as the count.
                    game::GameGoodsEntry& shoes = goods->GetGoods()[game::StableClevisDragTool::kGoods];
                    shoes.name = game::StableClevisDragTool::kGoods;
                    shoes.count = game::StableProgressFile::kHoofCount;
                    if (auto record = studio::MirraRoot::TryGetInstance<game::GameRecordStateModel>()) {
                        record->SaveState();
                    }
                });
            Log("the smith has made horseshoes: " + std::to_string(Goods("Horseshoe")));
        }
    }
    Log("entering the stable: " + Rewards() + "; " + Timer());
    co_yield ScriptedPlayer::OpenPanel(panel, "stable");
    if (ScriptedPlayer::Failed()) {
        co_return;
    }
    co_yield ScriptedPlayer::PressPanelButton(panel, "enterBtn", ScriptedPlayer::EnterButtonPaths());
    if (ScriptedPlayer::Failed()) {
        co_return;
    }
    bool entered = false;
    engine::Routine step4 = WaitFor([] { return Stable() != nullptr; }, 10.0f, &entered);
    co_yield std::move(step4);
    if (!entered) {
        ScriptedPlayer::Fail("enter the stable", "the stable scene did not open");
        co_return;
    }
    co_yield engine::WaitForSeconds{1.5f};
    engine::Ref<game::StableSceneManager> stable(Stable());
    // `buildings` needs no null check: had it been null, `state` would be null too and the road
    // would have ended above.
    const game::BuildingStateStruct* smith = buildings->GetBuildingStateStruct(BuildingType::Smith);
    if (smith != nullptr && smith->Level > 0) {
        engine::Routine step5 = Horseshoes(stable);
        co_yield std::move(step5);
    } else {
        Log("the smith is not built: the horseshoe tool stays locked");
    }
    // A horseshoe activity that failed or ran out of time can still be open, and the cleaning's
    // button belongs to the selection screen, so it is not tried then.
    if (stable && stable->isStartGame) {
        Log("the horseshoes did not finish; the stable cleaning waits for another visit");
    } else if (stable) {
        engine::Routine step6 = WheatPacks(stable);
        co_yield std::move(step6);
    }
    if (stable) {
        Log("back to the map");
        // An activity left open shows the way back to the selection; the way to the map is there.
        if (game::ScreenTouch::FindInScenes("StableUI", "Buttons/BackToMap") == nullptr &&
            game::ScreenTouch::FindInScenes("StableUI", "Buttons/BackToSelect") != nullptr) {
            engine::Routine tap =
                ScriptedPlayer::TapInScenes("the scene's back-to-selection button", "StableUI", "Buttons/BackToSelect");
            co_yield std::move(tap);
            // The scene goes back to its selection, or (in this state) straight to the map.
            engine::Routine seen = ScriptedPlayer::WaitToSee(
                "the stable's selection or the map", [] {
                    // Three signs end the wait: the stable is gone, a scene switch is under way,
                    // or the button to the map is on show. Without the first two, a return
                    // straight to the map would run out the 10 seconds and count as a failure.
                    return Stable() == nullptr || studio::MirraMainController::sceneSwitchControl() != nullptr ||
                           game::ScreenTouch::FindInScenes("StableUI", "Buttons/BackToMap") != nullptr;
                },
                10.0f);
            co_yield std::move(seen);
            if (ScriptedPlayer::Failed()) {
                co_return;
            }
        }
        // Asked afresh, since the step above may already have led out; a tap during a switch would
        // aim at a button that is going away.
        if (Stable() != nullptr && studio::MirraMainController::sceneSwitchControl() == nullptr) {
            engine::Routine tap = ScriptedPlayer::TapInScenes("the scene's back button", "StableUI", "Buttons/BackToMap");
            co_yield std::move(tap);
            if (ScriptedPlayer::Failed()) {
                co_return;
            }
        }
    }
    bool onMap = false;
    engine::Routine step7 = WaitFor([] { return engine::Object::FindObjectOfType<game::MainSceneManager>() != nullptr; }, 10.0f, &onMap);
    co_yield std::move(step7);
    if (!onMap) {
        ScriptedPlayer::Fail("go back to the map from the stable", "the map did not come back");
        co_return;
    }
    Log("on the map again: " + Timer());
}

} // namespace

} // namespace app

