#pragma once
// DressageCompetitionDataManager::TempRefreshParameter: the numbers that shape the simulated
// dressage league, read from the rank design table "DressageRankData" (column 1 of the row named
// after each value). The data manager makes one the first time its league is set up.
//
// The table can come from a download: a missing or malformed row keeps the shipped table's value
// (logged), so a broken copy never stops the league.

#include "game/core/CsvParser2.h"

#include <string>
#include <utility>
#include <vector>

namespace game {

struct TempRefreshParameter {
    int target = 300;            // "NeedMedalMin"
    int startValue = 0;          // "StartMedal"
    float TotalCompTime = 604800.0f; // "TotalTime", seconds
    int SecsToRefresh = 3600;    // "SecSecsToRefresh"
    float InitialDiscountRate = 1.0f;
    float ActuralDiscountRateFactor = 0.5f;
    float MeanStartTime = 0.1f;
    float StartTimeStandardDev = 7200.0f;
    float OppsPerStandardDev = 2.0f;
    std::vector<std::pair<float, float>> ContenderBoostsAndRates; // "Contenders boost": boost, rate
    float SleepRate = 0.3f;      // "FallAsleepDefault"

    // The least refresh interval a table may give; a shorter one reads as this (logged).
    static constexpr int kMinSecsToRefresh = 60;

    // The values of the rows; each missing or malformed one keeps the fallback's value (logged).
    static TempRefreshParameter Read(const GLDRows& rows, const TempRefreshParameter& fallback);
    // The shipped table's values (the built-in ones where even it lacks a row).
    static TempRefreshParameter Shipped();
    // "boost,rate;boost,rate": empty pieces skipped; false when a piece is malformed.
    static bool ParseContenders(const std::string& text, std::vector<std::pair<float, float>>& pairs);
};

} // namespace game
