/*
 * Converts a wheel between its slots in memory and the JSON trees of the game record. Writing
 * copies whatever slots the wheel has, while reading is all or nothing: the first fault drops the
 * slots read so far, and the caller gets an empty wheel.
 */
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
    // An empty record returns without a log; in the loop below it would be reported as a missing
    // slot [0].
    if (stored.empty()) {
        return wheel;
    }
    // Read in slot order; any other key or a missing one makes a wheel the popups cannot show.
    for (int slot = 0; slot < kSpinWheelSlots; ++slot) {
        const std::string key = std::to_string(slot);
        const auto found = stored.find(key);
        if (found == stored.end()) {
            engine::Debug::LogError(std::string(caller) + ": the stored wheel has no slot [" + key +
                                    "]; the wheel is built anew");
            return {};
        }
        json::JsonResult<SpinWheelItem> item = json::FromTree<SpinWheelItem>(found->second);
        if (!item.ok()) {
            engine::Debug::LogError(std::string(caller) + ": the stored wheel slot [" + key +
                                    "] does not read; the wheel is built anew");
            return {};
        }
        wheel.insert({key, item.value()});
    }
    // The loop has found all twelve keys by now, so a differing size means extra ones, for example
    // thirteen entries with a key "12".
    if (stored.size() != wheel.size()) {
        engine::Debug::LogError(std::string(caller) + ": the stored wheel holds " + std::to_string(stored.size()) +
                                " slots, not the " + std::to_string(kSpinWheelSlots) +
                                " from [0] to [11]; the wheel is built anew");
        return {};
    }
    return wheel;
}

} // namespace game
