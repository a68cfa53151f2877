// The rival league of the dressage tournament: its riders, the contenders and the medals they win
// at every refresh tick; pure over the save, the parameters and the draws it is given.
#include "framework/data/GameElementData.h"
#include "game/competition/DressageCompetitionDataManager.h"

#include "game/competition/ComMathfTool.h"
#include "runtime/base/Number.h"
#include "runtime/base/Random.h"
#include "runtime/engine/core/Debug.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace game {

// The closures keep a reference to random, so the draws must not outlive the generator. Both draw
// from that one sequence, so adding, dropping or reordering a draw changes every later result of a
// replay.
DressageCompetitionDataManager::LeagueDraws DressageCompetitionDataManager::LeagueDraws::From(base::Random& random) {
    LeagueDraws draws;
    draws.uniform = [&random](float min, float max) { return random.Range(min, max); };
    draws.normal = [&random](float mean, float deviation) {
        // Box-Muller over two draws of (0, 1].
        const double u1 = 1.0 - static_cast<double>(random.Range(0.0f, 0.9999999f));
        const double u2 = static_cast<double>(random.value());
        // u1 never reaches 0, which keeps the logarithm finite; its smallest value, about 1.2e-7,
        // limits z to roughly 5.65 deviations either side of the mean.
        const double z = std::sqrt(-2.0 * std::log(u1)) * std::cos(2.0 * 3.14159265358979323846 * u2);
        return static_cast<float>(mean + deviation * z);
    };
    return draws;
}

int DressageCompetitionDataManager::GetPlayerRank(const std::vector<OpponentData>& riders, int playerMedals) {
    // Counting the riders with at least the player's medals gives the place without sorting.
    // Riders at 30, 20, 20 and 10 put a player with 20 at place 3; an empty league gives 0.
    return static_cast<int>(std::count_if(riders.begin(), riders.end(),
                                          [playerMedals](const OpponentData& r) { return r.TrophiesNum >= playerMedals; }));
}

namespace {

// The medals left spread over the ticks left at t seconds since the season start.
float MeanGainPerStep(const TempRefreshParameter& p, float t) {
    const float T = p.TotalCompTime;
    const float left = T - t;
    if (T <= 0.0f || left <= 0.0f || p.SecsToRefresh <= 0) {
        return 0.0f;
    }
    // With T 1000, target 100, SecsToRefresh 100 and t 250, 75 medals are left over ceil(7.5) = 8
    // ticks, a mean of 9.375. The guard above keeps left positive, so ticksLeft is at least 1.
    const float medalsLeft = std::ceil(left * static_cast<float>(p.target) / T);
    const float ticksLeft = std::ceil(left / static_cast<float>(p.SecsToRefresh));
    return medalsLeft / ticksLeft;
}

} // namespace

float DressageCompetitionDataManager::MeanGain(const TempRefreshParameter& p, float t) {
    const float T = p.TotalCompTime;
    const float left = T - t;
    // The test is needed here as well as in MeanGainPerStep, because left / T is computed below: a
    // zero T would divide by zero, and a negative base can make pow return NaN.
    if (T <= 0.0f || left <= 0.0f || p.SecsToRefresh <= 0) {
        return 0.0f;
    }
    // The discount is InitialDiscountRate alone at t = 0, then follows the share of the season
    // left: with three quarters left and an exponent of 2 the mean is scaled by a further 0.5625.
    return MeanGainPerStep(p, t) * p.InitialDiscountRate * std::pow(left / T, p.ActuralDiscountRateFactor);
}

double DressageCompetitionDataManager::NormalQuantile(double probability, double mean, double deviation) {
    return ComMathfTool::NormInv(probability, mean, deviation);
}

std::vector<int> DressageCompetitionDataManager::DrawContenders(const TempRefreshParameter& p, int riderCount,
                                                                base::Random& random) {
    std::vector<int> pool;
    for (int i = 0; i < riderCount; ++i) {
        pool.push_back(i);
    }
    std::vector<int> contenders;
    if (p.ContenderBoostsAndRates.size() > pool.size()) {
        engine::Debug::LogError("DressageCompetitionDataManager->DrawContenders: " +
                                std::to_string(p.ContenderBoostsAndRates.size()) + " contenders asked of " +
                                std::to_string(riderCount) + " riders; every rider contends");
    }
    for (std::size_t i = 0; i < p.ContenderBoostsAndRates.size() && !pool.empty(); ++i) {
        // The drawn value indexes the pool directly, so it has to stay below the pool's size.
        // Erasing the pick is what keeps riders distinct: from 0, 1, 2, 3 a draw of 1 takes rider
        // 1, and a second draw of 1 takes rider 2.
        const int at = random.Range(0, static_cast<int>(pool.size()));
        contenders.push_back(pool[static_cast<std::size_t>(at)]);
        pool.erase(pool.begin() + at);
    }
    return contenders;
}

void DressageCompetitionDataManager::RunTick(const TempRefreshParameter& p, int tick, std::vector<OpponentData>& riders,
                                             const std::vector<int>& contenders, const LeagueDraws& draws) {
    const float T = p.TotalCompTime;
    const float t = static_cast<float>(tick) * static_cast<float>(p.SecsToRefresh);
    const double mean = MeanGain(p, t);
    engine::Debug::Log("RefreshPlayerDataAAA " + base::ToInvariant(t) + " " +
                       base::ToInvariant(static_cast<float>(mean)) + " " +
                       base::ToInvariant(MeanGainPerStep(p, t)));
    // Every call uses up one uniform draw. The bounds stay clear of 0 and 1, where the normal
    // quantile is infinite.
    const auto quantile = [&]() {
        return NormalQuantile(draws.uniform(0.0001f, 0.9999f), mean, p.OppsPerStandardDev);
    };
    // A negative quantile counts as no gain, and fractions round up: factor 1.5 with quantile 2.3
    // gives ceil(3.45) = 4 medals.
    const auto raisedGain = [&](double factor) {
        return static_cast<int>(std::ceil(factor * std::max(quantile(), 0.0)));
    };
    for (std::size_t i = 0; i < riders.size(); ++i) {
        OpponentData& rider = riders[i];
        int gain = 0;
        auto contender = std::find(contenders.begin(), contenders.end(), static_cast<int>(i));
        if (contender != contenders.end()) {
            // A contender's position in the list, not its rider index, selects its pair, so the
            // list must keep its order between ticks and never be longer than
            // ContenderBoostsAndRates.
            const auto& [boost, rate] =
                p.ContenderBoostsAndRates[static_cast<std::size_t>(contender - contenders.begin())];
            // The rate is the chance of gaining nothing: at 0.3 a contender gains in about 70% of
            // ticks. Tick 0 skips the test and its draw.
            if (tick == 0 || draws.uniform(0.0f, 1.0f) > rate) {
                gain = raisedGain(boost);
            }
        } else if (tick == 0) {
            // The deviation here is 1, not StartTimeStandardDev, so a first-tick start is likely
            // only when MeanStartTime * T is near 0; at a mean of 3 about one rider in 740 starts.
            if (draws.normal(p.MeanStartTime * T, 1.0f) <= 0.0f) {
                gain = static_cast<int>(std::ceil(quantile()));
            }
        } else if (rider.TrophiesNum > 0 && draws.uniform(0.0f, 1.0f) > p.SleepRate) {
            // A rider with medals whose draw does not exceed SleepRate is not finished for this
            // tick: it goes on to the start-time test below.
            gain = raisedGain(1.0);
        } else if (t >= draws.normal(p.MeanStartTime * T, p.StartTimeStandardDev)) {
            // The start time is drawn anew each tick and not stored, so the chance of passing
            // grows with t and is one half when t equals the mean.
            gain = raisedGain(1.0);
        }
        // Added as drawn: a starter's first-step gain may be a loss.
        rider.TrophiesNum = fw::GameElementData::SaturatedSum(rider.TrophiesNum, gain, "trophies");
    }
}

int DressageCompetitionDataManager::RunDueTicks(const TempRefreshParameter& p, float elapsedSeconds, int& refreshCount,
                                                std::vector<OpponentData>& riders, const std::vector<int>& contenders,
                                                const LeagueDraws& draws) {
    if (elapsedSeconds < 0.0f || p.SecsToRefresh <= 0) {
        return 0;
    }
    // The cap stops ticks at or beyond the season's end, however long the absence was.
    const float elapsed = std::min(elapsedSeconds, p.TotalCompTime);
    int ran = 0;
    while (ran < kMaxTicksPerRefresh &&
           static_cast<double>(refreshCount) * static_cast<double>(p.SecsToRefresh) < elapsed) {
        // With SecsToRefresh 600 and 1500 seconds elapsed, ticks 0, 1 and 2 run (0, 600 and 1200
        // are below 1500) and refreshCount ends at 3, where the next call resumes.
        RunTick(p, refreshCount, riders, contenders, draws);
        ++refreshCount;
        ++ran;
    }
    return ran;
}

bool DressageCompetitionDataManager::InitPlayerData(DressageCompetiitonSaveData& save,
                                                    const std::vector<std::string>& names,
                                                    const TempRefreshParameter& p) {
    if (!save.PlayerDataList().empty()) {
        return false;
    }
    std::vector<OpponentData> riders;
    for (const std::string& name : names) {
        if (riders.size() == 49) {
            break;
        }
        riders.push_back({name, p.startValue});
    }
    save.set_PlayerDataList(riders);
    // The count restarts together with the riders because RunTick has separate starting rules for
    // tick 0.
    save.set_curRefreshCount(0);
    return true;
}

std::vector<std::string> DressageCompetitionDataManager::LeagueRiderNames(const GLDRows& opponentsTable) {
    std::vector<std::string> names;
    std::size_t r = 0;
    // The empty-row test must come first, since it protects the read of cell 0.
    while (r < opponentsTable.size() && (opponentsTable[r].empty() || opponentsTable[r][0] != "Opponent ID")) {
        ++r;
    }
    if (r == opponentsTable.size()) {
        engine::Debug::LogError("DressageCompetitionDataManager->LeagueRiderNames: OpponentsData has no section "
                                "\"Opponent ID\"; the league has no riders");
        return names;
    }
    // Names are in the second cell; the first row that is too short or has that cell empty ends
    // the section.
    for (r += 2; r < opponentsTable.size() && names.size() < 49; ++r) {
        const GLDRow& row = opponentsTable[r];
        if (row.size() < 2 || row[1].empty()) {
            break;
        }
        names.push_back(row[1]);
    }
    return names;
}

bool DressageCompetitionDataManager::RefreshLeague(DressageCompetiitonSaveData& save, const TempRefreshParameter& p,
                                                   float elapsedSeconds, base::Random& random) {
    // Riders and contenders are local copies, so changes reach the save only through the setters
    // below.
    std::vector<OpponentData> riders = save.PlayerDataList();
    std::vector<int> contenders = save.SpecialPlayerList();
    bool drawn = false;
    if (contenders.empty() && !p.ContenderBoostsAndRates.empty()) {
        contenders = DrawContenders(p, static_cast<int>(riders.size()), random);
        save.set_SpecialPlayerList(contenders);
        drawn = !contenders.empty();
    }
    // A saved list that no longer fits the riders or the pairs is drawn again.
    if (contenders.size() > p.ContenderBoostsAndRates.size() ||
        std::any_of(contenders.begin(), contenders.end(),
                    [&](int i) { return i < 0 || i >= static_cast<int>(riders.size()); })) {
        // RunTick would otherwise read past the pairs, or leave a saved index without a rider. A
        // list shorter than the pairs is accepted.
        engine::Debug::LogError("DressageCompetitionDataManager->RefreshLeague: the saved contenders do not fit the "
                                "league; they are drawn again");
        contenders = DrawContenders(p, static_cast<int>(riders.size()), random);
        save.set_SpecialPlayerList(contenders);
        drawn = true;
    }
    int count = save.curRefreshCount();
    const int ran = RunDueTicks(p, elapsedSeconds, count, riders, contenders, LeagueDraws::From(random));
    save.set_curRefreshCount(count);
    // A fresh contender draw counts as a change even when no tick was due, so the caller learns
    // that the save was altered.
    if (ran == 0 && !drawn) {
        return false;
    }
    save.set_PlayerDataList(riders);
    const int place = GetPlayerRank(riders, save.curMedalCount());
    // The old CurRank must be copied before it is overwritten. Moving from place 10 to 7 gives
    // LastRank 10, CurRank 7 and RankChanged -3, so a negative change is a climb.
    save.set_LastRank(save.CurRank());
    save.set_CurRank(place);
    save.set_RankChanged(place - save.LastRank());
    return true;
}

} // namespace game
