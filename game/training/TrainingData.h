#pragma once
// TrainingData: the settings of the taming and trick-drawing games and the run state the trick game
// shares with the training scene. The settings are process-wide (they belong to the running
// engine's world and keep their defaults until the debug editor or a level row changes them); the
// run state is a plain instance the training scene module binds for each training scene.

#include "game/core/CsvParser2.h"
#include "runtime/inject/Signal.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace game {

class TrainingData {
public:
    static constexpr const char* kTablePath = "GLD/MGTrainingData";

    // --- Run state, bound per training scene ---
    float trainingTimeScale = 1.0f;
    std::int32_t stepCount = 50;
    bool isGamePause = false;
    float allScoreValue = 0.0f;

    // --- Process-wide settings ---
    static inject::Signal<>& TrainingFailSignal();
    // Declared for the games; nothing raises it yet.
    static inject::Signal<>& TrainingWinSignal();
    // Taming: arrows per round (1 to 5), distinct directions per round (1 to 4), seconds per arrow,
    // progress per correct press.
    static std::int32_t& tapsRequired();
    static std::int32_t& numberOfDirections();
    static float& spaceBetweenActionTaps();
    static std::int32_t& tamingXP();
    // Trick drawing.
    static std::int32_t& maxOfMoves();
    static float& intervalTime();
    static float& timePerGesture();
    static float& totalScoreToPass();
    static std::int32_t& XPReward();
    // While set, the level rows are not copied into the settings.
    static bool& isTestMode();
    static std::array<float, 8>& gesturePercent();
    // Every setting back to its default (a new world starts with them).
    static void ResetSettings();

    // The row of the level table whose first cell is the level; none without such a row or without
    // the table (logged).
    static std::optional<GLDRow> SetData(std::int32_t level);
    // The same lookup in given rows.
    static std::optional<GLDRow> FindRow(const GLDRows& rows, std::int32_t level);
    // Copies a level row into the trick-game settings: cell 1 the moves, cells 2 to 4 the interval,
    // the time per gesture and the score to pass, cells 5 to 8 and 11 to 14 the eight gesture
    // weights. A missing or unreadable cell keeps its setting (logged). Does nothing in test mode.
    static void ApplyLevelRow(const GLDRow& row);
};

} // namespace game
