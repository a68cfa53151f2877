/*
 * Keeps the running match in one stored record and moves its results into the longer-lived models
 * when it ends. Starting a match replaces the players with a fresh local one, stores level and
 * seed, and seeds the random generator; while it runs, the setters change the local player's entry
 * in place. Ending it fixes the result first, because the analytics report, the progress update
 * and the level update that follow all read it from that entry. The injected models, signals and
 * services are checked before use, so a missing one only skips its part.
 */
#include "framework/net/MatchStateModel.h"

#include "runtime/base/Format.h"
#include "runtime/engine/core/Debug.h"

#include <charconv>
#include <cmath>

namespace fw {

namespace {

// Gives "[a, b]", or "[]" for an empty list; T needs a ToString() that returns a string.
template <class T> std::string ClockListText(const std::vector<T>& values) {
    std::string text = "[";
    for (std::size_t i = 0; i < values.size(); ++i) {
        text += (i ? ", " : "") + values[i].ToString();
    }
    return text + "]";
}

std::string PlayerText(const PlayerMatchData& player) {
    return "[PlayerMatchData: PlayerId=" + player.playerProfile.playerId +
           ", Type=" + std::to_string(static_cast<int>(player.playerType)) +
           ", Score=" + std::to_string(player.score) + ", XpGained=" + std::to_string(player.xpGained) +
           ", Status=" + MatchStatusName(player.matchStatus) +
           ", CurrenciesEarned=" + ClockListText(player.currenciesEarned) +
           ", Progress=" + ClockListText(player.progress) + "]";
}

std::optional<int> WholeNumber(const std::string& text) {
    int value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // The whole text must be one int: "12" gives 12, while "12a" stops before the end, " 5" does
    // not start with a digit, and a number too large for int sets ec, so these give none.
    if (text.empty() || ec != std::errc() || ptr != end) {
        return std::nullopt;
    }
    return value;
}

} // namespace

std::string LevelMatchData::ToString() const {
    return base::Format("[LevelMatchData: LevelConfigId={0}, Seed={1}]", levelConfigId.value_or(""), seed);
}

PlayerMatchData PlayerMatchData::Clone() const {
    PlayerMatchData copy = *this;
    copy.playerProfile = playerProfile.Clone();
    // The action list is cleared after the full copy, so a field added to the struct is cloned
    // without a change here.
    copy.actions.clear();
    return copy;
}

std::string MatchStateData::ToLogString() const {
    std::string players = "[";
    for (std::size_t i = 0; i < playersMatchData.size(); ++i) {
        players += (i ? ", " : "") + PlayerText(playersMatchData[i]);
    }
    players += "]";
    return base::Format("MatchStateData: LevelData:{0}, Players:{1}",
                        levelMatchData ? levelMatchData->ToString() : std::string("null"), players);
}

MatchStateData MatchStateData::Clone() const {
    MatchStateData copy;
    // Players are cloned one by one so that the rule of PlayerMatchData::Clone holds here too: a
    // plain copy of the vector would carry the actions along.
    for (const auto& player : playersMatchData) {
        copy.playersMatchData.push_back(player.Clone());
    }
    if (levelMatchData) {
        copy.levelMatchData = levelMatchData->Clone();
    }
    return copy;
}

void MatchStateModel::SetLeadingProgressType(const std::string& progressKey) {
    _leadingProgressType = progressKey;
}

void MatchStateModel::StartMatch() { StartMatchInLevelWithSeed(RandomSeed, NoLevel); }

void MatchStateModel::StartMatchInLevel(int levelConfigId) { StartMatchInLevel(std::to_string(levelConfigId)); }

void MatchStateModel::StartMatchInLevel(const std::string& levelConfigId) {
    StartMatchInLevelWithSeed(RandomSeed, levelConfigId);
}

void MatchStateModel::StartMatchWithSeed(int seed) { StartMatchInLevelWithSeed(seed, NoLevel); }

void MatchStateModel::StartMatchInLevelWithSeed(int seed, const std::string& levelConfigId) {
    if (seed == RandomSeed) {
        std::random_device device;
        // Masking off the top bit keeps the drawn seed within 0 to 2147483647, so it fits an int.
        // It is stored with the level below, so the same match can be repeated from its record.
        seed = static_cast<int>(device() & 0x7fffffffu);
    }
    if (!HasRecord()) {
        engine::Debug::LogError(
            "Cannot Start Match - Match data is empty, this means serialisation failed. Check the data in the DB");
    }
    MatchStateData& data = Data();
    // A match still being played is only reported: its entry is dropped below without passing
    // through EndMatch, so what it earned does not reach the progress or level models.
    for (const auto& player : data.playersMatchData) {
        if (player.playerType == PlayerType::Local && player.matchStatus == MatchStatus::Playing) {
            engine::Debug::LogError(base::Format(
                "MatchStateModel: Starting a match when the current match status is {0}, StartMatch was "
                "called multiple times without calling EndMatch",
                MatchStatusName(MatchStatus::Playing)));
            break;
        }
    }
    // Remote players of the previous match go as well; the new match begins with the local player
    // alone.
    data.playersMatchData.clear();
    PlayerMatchData local;
    if (inventoryStateModel) {
        local.itemsInUse = inventoryStateModel->GetItemsInUse();
    }
    if (socialStateModel) {
        local.playerProfile = socialStateModel->GetState();
    }
    local.matchStatus = MatchStatus::Playing;
    data.playersMatchData.push_back(std::move(local));

    LevelMatchData level;
    // Without a level the id stays none rather than holding NoLevel, and GetLevel passes that none
    // on to its callers.
    if (levelConfigId != NoLevel) {
        level.levelConfigId = levelConfigId;
    }
    level.seed = seed;
    data.levelMatchData = level;
    // Seeded before the start signal, so a listener that draws random values already gets the
    // sequence of this match.
    _random.seed(static_cast<std::mt19937::result_type>(seed));
    if (matchStartSignal) {
        matchStartSignal->Dispatch(data.Clone());
    }
}

void MatchStateModel::EndMatch(MatchStatus result) {
    PlayerMatchData& player = Player();
    // Blocks a second end of the same match, which would add its experience and progress twice. An
    // entry that Player() had to create is refused too, since its status starts as Lost.
    if (player.matchStatus != MatchStatus::Playing && player.matchStatus != MatchStatus::Pause) {
        engine::Debug::LogError(
            "Tried to end a match when status isnt Playing or Paused, make sure a match has been started.");
        return;
    }
    player.matchStatus = result;
    // Before the progress moves, so that the first-time and first-win flags see the old values.
    ReportLevelSummaryToAnalytics();
    UpdatePlayerProgress();
    UpdateLevelState();
    // Raised after the models are updated, so listeners read the new progress and level state.
    if (matchEndSignal) {
        matchEndSignal->Dispatch();
    }
    if (SyncDataOnMatchEnd && syncService) {
        syncService->SyncData();
    }
    Save();
}

// The reference points into the players vector: adding a player or starting a match can invalidate
// it, so fetch it again afterwards.
PlayerMatchData& MatchStateModel::Player() {
    auto& players = Data().playersMatchData;
    for (auto& player : players) {
        if (player.playerType == PlayerType::Local) {
            return player;
        }
    }
    // Only remote players (or none): the local player joins.
    players.emplace_back();
    return players.back();
}

bool MatchStateModel::SetScore(int score) {
    PlayerMatchData& player = Player();
    // An unchanged score raises no signal. Going from 10 to 15 stores 15 and dispatches 10, so a
    // listener can work out the gain.
    if (player.score != score) {
        const int previous = player.score;
        player.score = score;
        if (matchScoreUpdateSignal) {
            matchScoreUpdateSignal->Dispatch(previous);
        }
    }
    return true;
}

int MatchStateModel::GetScore(const std::string& profileId) {
    // An empty id means the local player; an id that matches nobody scores 0.
    if (profileId.empty()) {
        return Player().score;
    }
    auto player = GetPlayer(profileId);
    return player ? player->score : 0;
}

bool MatchStateModel::IncreaseXp(int amount) {
    PlayerMatchData& player = Player();
    player.xpGained = GameElementData::SaturatedSum(player.xpGained, amount, "xpGained");
    return true;
}

bool MatchStateModel::IncreaseCurrencyEarned(CurrenciesType key, int value) {
    const GameElementData earned = GameElementData::CreateCurrency(CurrenciesTypeName(key), value);
    if (currencyStateModel) {
        // The currency is credited at once, and the list below only records what this match
        // brought. UpdatePlayerProgress therefore leaves currencies out; adding them there would
        // pay twice.
        currencyStateModel->IncreaseCurrency(earned);
    }
    auto& list = Player().currenciesEarned;
    for (auto& element : list) {
        if (element.key == earned.key) {
            element += earned;
            return true;
        }
    }
    list.push_back(earned);
    return true;
}

GameElementData MatchStateModel::GetProgress(const std::string& key) {
    for (const auto& element : Player().progress) {
        if (element.key == key) {
            return element.Clone();
        }
    }
    // A key not seen yet reads as 0 and is not added to the list, which lets IncreaseProgress
    // start from 0.
    return GameElementData::CreateState(key, 0);
}

bool MatchStateModel::SetProgress(const std::string& key, int value, bool setOnlyIfHigher) {
    auto& list = Player().progress;
    for (auto& element : list) {
        if (element.key == key) {
            // Only a lower value is turned down; an equal one is written and counts as success. A
            // key without an entry takes its first value whatever it is.
            if (setOnlyIfHigher && value < element.value) {
                return false;
            }
            element = GameElementData::CreateState(key, value);
            return true;
        }
    }
    list.push_back(GameElementData::CreateState(key, value));
    return true;
}

bool MatchStateModel::IncreaseProgress(const std::string& key, int amount) {
    const int current = GetProgress(key).value;
    return SetProgress(key, GameElementData::SaturatedSum(current, amount, key), false);
}

std::optional<std::string> MatchStateModel::GetLevel() {
    const auto& level = Data().levelMatchData;
    return level ? level->levelConfigId : std::nullopt;
}

std::optional<LevelMatchData> MatchStateModel::GetLevelData() {
    const auto& level = Data().levelMatchData;
    return level ? std::optional<LevelMatchData>(level->Clone()) : std::nullopt;
}

int MatchStateModel::MatchSeed() {
    const auto& level = Data().levelMatchData;
    return level ? level->seed : 0;
}

std::optional<PlayerMatchData> MatchStateModel::GetPlayer(const std::string& profileId) {
    for (const auto& player : Data().playersMatchData) {
        if (player.playerProfile.playerId == profileId) {
            return player.Clone();
        }
    }
    return std::nullopt;
}

std::vector<PlayerMatchData> MatchStateModel::GetPlayers() {
    std::vector<PlayerMatchData> players;
    for (const auto& player : Data().playersMatchData) {
        players.push_back(player.Clone());
    }
    return players;
}

bool MatchStateModel::SetPlayer(const PlayerMatchData& player) {
    for (auto& entry : Data().playersMatchData) {
        // When the caller passes the stored entry itself, its changes are already in place, and
        // assigning its clone would wipe its actions.
        if (&entry == &player) {
            return true;
        }
        if (entry.playerProfile.playerId == player.playerProfile.playerId) {
            entry = player.Clone();
            return true;
        }
    }
    return false;
}

double MatchStateModel::NextDouble() {
    // 53 random bits from two draws: the same sequence for a seed on every platform.
    const std::uint64_t high = _random() >> 5;
    // The shifts leave 27 and 26 bits, and high * 2^26 + low over 2^53 lies from 0 up to but not
    // including 1: high = 2^26 with low = 0 gives 0.5. The two draws stay separate statements
    // because their order decides the result.
    const std::uint64_t low = _random() >> 6;
    return static_cast<double>(high * 67108864ull + low) / 9007199254740992.0;
}

float MatchStateModel::GetRandValue() { return static_cast<float>(NextDouble()); }

int MatchStateModel::GetRandValue(int min, int max) {
    // Widening max to double first keeps the subtraction from overflowing int. With 0.5 drawn, 1
    // to 4 gives 2.5 and so 2; for -3 to 0 it gives -1.5, which floor takes to -2 where a plain
    // cast would give -1.
    const double value = NextDouble() * (static_cast<double>(max) - min) + min;
    return static_cast<int>(std::floor(static_cast<float>(value)));
}

float MatchStateModel::GetRandValue(float min, float max) {
    return static_cast<float>(NextDouble() * (static_cast<double>(max) - min) + min);
}

// None without a level and also for an id that is not a plain number, so such levels never reach
// ReportLevel.
std::optional<int> MatchStateModel::LevelNumber() {
    auto level = GetLevel();
    return level ? WholeNumber(*level) : std::nullopt;
}

void MatchStateModel::ReportLevelSummaryToAnalytics() {
    const std::string levelId = GetLevel().value_or("");
    const int levelNumber = LevelNumber().value_or(0);
    const PlayerMatchData& player = Player();
    const bool won = player.matchStatus == MatchStatus::Won;
    // A stored score of 0 counts as not played before, and so does a missing level model.
    const bool firstTime = !levelStateModel || levelStateModel->GetLevel(levelId).score == 0;
    // With a highest level of 4, winning level 5 is a first win and winning level 4 again is not.
    const bool firstWin = won && progressStateModel && progressStateModel->GetMaxLevel() < levelNumber;
    if (analyticsService) {
        analyticsService->LevelReport(levelId, won, firstTime, firstWin, player.score);
    }
}

void MatchStateModel::UpdatePlayerProgress() {
    if (!progressStateModel) {
        return;
    }
    // Works on a copy, so the values reported stay the same even if one of the calls below leads
    // back into this model.
    const PlayerMatchData player = Player().Clone();
    if (auto level = LevelNumber(); level && player.matchStatus == MatchStatus::Won) {
        progressStateModel->ReportLevel(*level);
    }
    // Score, experience and progress count whatever the result; only the level itself needs a win.
    progressStateModel->ReportScore(player.score, true);
    progressStateModel->IncreaseXp(player.xpGained);
    for (const auto& element : player.progress) {
        progressStateModel->IncreaseProgress(element);
    }
}

void MatchStateModel::UpdateLevelState() {
    const std::string levelId = GetLevel().value_or("");
    if (levelId.empty() || !levelStateModel) {
        return;
    }
    LevelStateData level = levelStateModel->GetLevel(levelId);
    const PlayerMatchData& player = Player();
    if (_leadingProgressType) {
        const int matchValue = GetProgress(*_leadingProgressType).value;
        const int storedValue = levelStateModel->GetLevelProgress(levelId, *_leadingProgressType).value;
        // The leading progress decides and the score only breaks a tie: progress 4 against a
        // stored 3 wins even with 500 points against 900, while 3 against 3 with those scores
        // leaves the record alone.
        const bool better = matchValue > storedValue || (matchValue == storedValue && player.score >= level.score);
        if (!better) {
            return;
        }
    } else if (player.score < level.score) {
        return;
    }
    // The fields are replaced together, so the record describes one single match and not the best
    // of several; its score can therefore drop when the leading progress rose.
    level.id = levelId;
    level.score = player.score;
    level.xpGained = player.xpGained;
    level.itemsInUse = player.itemsInUse;
    level.status = player.matchStatus;
    level.progress = player.progress;
    level.properties = player.properties;
    level.currenciesEarned = player.currenciesEarned;
    levelStateModel->SetLevel(level);
}

} // namespace fw
