#pragma once
// CompetitionData: the data object of one obstacle-competition visit. This slice holds what the
// rest of the game asks of it class-wide: the number of competition levels and a level's localised
// name.

#include <string>

namespace game {

class CompetitionData {
public:
    // The number of competition levels; levels run from 1 to MaxLevel.
    static constexpr int MaxLevel = 28;

    // The localised text of "txt_competion_name_{0:D2}" with the level number.
    static std::string GetNameByLanguage(int level);
};

} // namespace game
