#pragma once
// GameDDNATutorialStepData: the "tutorialStep" event of a first-time guide step, sent once per
// player and step: the sent steps are kept in the game record (the stored preferences while there
// is no record), so neither a second call nor a restart sends a step again. A static entry point;
// GameDDNATutorial is the list of steps.

#include "game/core/analytics/GameDDNADataBase.h"

#include <string>

namespace game {

enum class GameDDNATutorial {
    Enter_Start_page = -1,
    Feeding_start = 7,
    Feeding_bucket_full = 8,
    Feeding_complete = 9,
    Competition_tutorial_display = 12,
    Competition_tutorial_close = 13,
    Competition_score_display = 14,
    Competition_score_close = 15,
    Competition_leaderboard_display = 16,
    Competition_leaderboard_close = 17,
    Mission_tutorial_display = 24,
    Mission_claim_display = 25,
    Mission_claim_clicked = 26,
    Skip_timer_display = 31,
    Skip_timer_clicked = 32,
};

// The step's name ("Skip_timer_display"); the number for a value without a name.
std::string GameDDNATutorialName(GameDDNATutorial step);

class GameDDNATutorialStepData : public GameDDNADataBase {
public:
    GameDDNATutorialStepData() : GameDDNADataBase("tutorialStep") {}

    // "tutorialName" (the step's name without its last word), "stepType" (that word),
    // "tutorialStepID" (the number), "tutorialStepName", the amounts received and the player values.
    // Answers whether the event went out (false for a step sent before).
    static bool LunchDDNA(GameDDNATutorial step, int gems = 0, int coins = 0, int energy = 0);

    // Whether the step was sent for this player.
    static bool WasSent(GameDDNATutorial step);
    // The stored key of a sent step.
    static std::string SentKey(GameDDNATutorial step);
};

} // namespace game
