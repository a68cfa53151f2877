#pragma once
// CompetitionData: the data object of one obstacle-competition visit. This slice holds what the
// rest of the game asks of it: the number of competition levels and a level's localised name
// (class-wide), and the run's award and ranking. The competition scene binds the run's object in
// the game context; whoever binds it owns it.

#include <string>
#include <vector>

namespace game {

class CompetitionData {
public:
    // The number of competition levels; levels run from 1 to MaxLevel.
    static constexpr int MaxLevel = 28;

    // The localised text of "txt_competion_name_{0:D2}" with the level number.
    static std::string GetNameByLanguage(int level);

    // The run's award: experience, coins, gems.
    std::vector<int> AwardList = {0, 0, 0};
    // The player's place in the run, 0 for the first.
    int CurLevelRanking = 0;
};

} // namespace game
