#pragma once
// StoreRoad: what the headless run shows of the store: the in-game store opened on its gem
// tab, one gem pack bought while the billing stand-in delivers the purchase twice (it is granted
// once), the daily wheel spun, and one VIP store pack bought by a tap on its tile inside a VIP
// window the run adds to the calendar for that step. Each step logs what it saw.

#include "runtime/engine/routines/Routine.h"

namespace game {
class GameRecordStateModel;
} // namespace game

namespace app {

class StoreRoad {
public:
    static engine::Routine Run();

private:
    static engine::Routine VipStoreStep(game::GameRecordStateModel& record);
};

} // namespace app
