/*
 * Builds two tables of hooks that forward to ScriptedPlayer. Both carry tap, failed, direct and
 * enter; the free ride's adds drag and seeThrough. The hooks keep no state, being plain functions
 * or lambdas without captures.
 */
#include "app/roads/TrainingRoadPlayers.h"

#include "app/ScriptedPlayer.h"

#include <utility>

namespace app {

namespace {

// Gives the tap hook a function of exactly two parameters whose address can be stored, whatever
// else Tap accepts.
engine::Routine TapControl(std::string what, std::function<engine::GameObject*()> find) {
    return ScriptedPlayer::Tap(std::move(what), std::move(find));
}

} // namespace

FreeRideRoad::Player TrainingRoadPlayers::FreeRide() {
    FreeRideRoad::Player player;
    player.tap = &TapControl;
    player.failed = &ScriptedPlayer::Failed;
    player.drag = [](std::string what, engine::Vector2 from, engine::Vector2 to, int steps) {
        return ScriptedPlayer::Drag(std::move(what), from, to, steps);
    };
    player.seeThrough = [](std::string what, game::ComPopupBase* popup) {
        return ScriptedPlayer::SeeThrough(std::move(what), popup);
    };
    player.direct = &ScriptedPlayer::DirectCall;
    player.enter = &ScriptedPlayer::EnterBuilding;
    return player;
}

TrainingRoad::Player TrainingRoadPlayers::Training() {
    TrainingRoad::Player player;
    player.tap = &TapControl;
    player.failed = &ScriptedPlayer::Failed;
    player.direct = &ScriptedPlayer::DirectCall;
    player.enter = &ScriptedPlayer::EnterBuilding;
    return player;
}

} // namespace app
