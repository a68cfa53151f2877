#pragma once
// FashionContestBuildDebugData: the contest's debug settings group: how long after a contest ended
// the last contest is asked for again (the server needs a moment to settle its results). Per engine
// world; the debug tools may change it.

namespace online {

class FashionContestBuildDebugData {
public:
    static constexpr int kDefaultLastContestUpdateSeconds = 10;
    static int LastContestUpdateSeconds();
    static void set_LastContestUpdateSeconds(int seconds);
};

} // namespace online
