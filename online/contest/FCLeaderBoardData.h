#pragma once
// FCLeaderBoardData: the wardrobe and closet leaderboards of the player on the contest server. The
// fashion-contest module creates one when it sets up its data cache and owns it. Until the contest
// server client exists the clean-up of broken leaderboard records has nothing to reach and only
// counts its runs. Main thread only.

namespace online {

class FCLeaderBoardData {
public:
    // Removes the player's leaderboard records the server holds in a broken form.
    void ClearErrorLeaderboard() { ++_clearRuns; }
    int ClearRuns() const { return _clearRuns; }

private:
    int _clearRuns = 0;
};

} // namespace online
