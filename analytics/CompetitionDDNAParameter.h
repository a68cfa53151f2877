#pragma once
// CompetitionDDNAParameter: what the "competition" event reports of one dressage duel: its status
// ("started", "abandoned", ...), result, medals won, leaderboard place and competition id. Held by
// the competition scene that reports it; a plain value.

#include <string>

namespace analytics {

struct CompetitionDDNAParameter {
    std::string Status = "NA";
    std::string Result = "NA";
    int MedalsResult = 0;
    int LeaderboardPlace = -1;
    std::string CompetitionID;
};

} // namespace analytics
