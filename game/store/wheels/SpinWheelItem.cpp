#include "game/store/wheels/SpinWheelItem.h"

#include "runtime/engine/core/Debug.h"

namespace game {

SpinWheelRecord ToRecord(const SpinWheelData& wheel) {
    SpinWheelRecord stored;
    for (const auto& [key, item] : wheel) {
        stored.insert({key, json::ToTree(item)});
    }
    return stored;
}

SpinWheelData FromRecord(const SpinWheelRecord& stored, const char* caller) {
    SpinWheelData wheel;
    for (const auto& [key, tree] : stored) {
        json::JsonResult<SpinWheelItem> item = json::FromTree<SpinWheelItem>(tree);
        if (!item.ok()) {
            engine::Debug::LogError(std::string(caller) + ": the stored wheel slot [" + key +
                                    "] does not read; the wheel is built anew");
            return {};
        }
        wheel.insert({key, item.value()});
    }
    return wheel;
}

} // namespace game
