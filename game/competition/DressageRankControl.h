#pragma once
// DressageRankControl: the dressage tournament's season results. The map's start-up asks it once
// per visit whether a finished season has a reward waiting. For now it only reports the request;
// the season reward popup comes with the tournament's ranking. One per engine world (Current()).

namespace game {

class DressageRankControl {
public:
    static DressageRankControl& Current();

    // Queues or drops the season reward popup; at present logs the request and changes nothing.
    void CheckSeasonReward();
};

} // namespace game
