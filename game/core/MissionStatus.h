#pragma once
// MissionStatus: where a mission or one of its tasks stands. Stored as its number in the game
// record's missions.

namespace game {

enum class MissionStatus {
    None = 0,         // in progress
    CountDown = 1,    // a task whose action is done and whose wait runs
    Claim = 2,        // a mission whose tasks are all done; its reward is not taken yet
    Complete = 3,     // a task done; a mission claimed
    NeedShowMark = 10 // declared, never set
};

} // namespace game
