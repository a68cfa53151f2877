#pragma once
// FarmEconomyRoad: what the run shows of the farm's economy on the start page: the goods inventory
// as the start refreshed it, with the silo's used room. A log line only; nothing is granted.

namespace app {

class FarmEconomyRoad {
public:
    static void LogInventory();
};

} // namespace app
