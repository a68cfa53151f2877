#pragma once
// GameStatus: the state of a competition run or of a care activity while it is played.

namespace game {

enum class GameStatus {
    PrepareStart = 0,
    Restart = 1,
    Play = 2,
    Revival = 4,
    End = 5,
    Lose = 6,
    Win = 7,
    Awards = 8
};

} // namespace game
