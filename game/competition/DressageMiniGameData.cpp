/*
 * Holds the numbers of one dressage duel: the league's rules, a randomly drawn opponent and both
 * sides' click results and scores. ParseTables turns table rows into Tables, falling back to
 * built-in values where cells are bad, and Prepare copies them into the object and draws the
 * opponent. During play JudgePin grades a pin position, and ClickEndSetResultValue books the
 * player's grade together with the opponent's answer to it. The score getters then compute from
 * those running totals, so Prepare must run before a duel's first click.
 */
#include "game/competition/DressageMiniGameData.h"

#include "framework/kernel/boot/BuildSettings.h"
#include "game/competition/DressageCompetitionDataManager.h"
#include "game/competition/DressageRankControl.h"
#include "game/core/GameAssetsControl.h"
#include "game/core/GameGLDBase.h"
#include "game/core/GameRecordStateModel.h"
#include "runtime/base/Format.h"
#include "runtime/base/Random.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/Random.h"
#include "studio/core/localization/MirraLocalization.h"
#include "studio/core/modules/MirraRoot.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

namespace game {

namespace {

// Takes the green, yellow and red shares separately but stores them as running sums, the form
// JudgePin expects. Bronze's 30, 25 and 15 become 30, 55 and 70, while grey keeps its own share of
// 30.
DressageScoreLeagueGLDData League(const char* name, float g, float y, float r, float grey, float pin, float cg,
                                  float cy, float cr, float cgrey, float random) {
    DressageScoreLeagueGLDData row;
    row.LeagueName = name;
    row.GreenPercentValue = g;
    row.YellowPercentValue = g + y;
    row.RedPercentValue = g + y + r;
    row.GreyPercentValue = grey;
    row.PinMoveTime = pin;
    row.GreenClickValue = cg;
    row.YellowClickValue = cy;
    row.RedClickValue = cr;
    row.GreyClickValue = cgrey;
    row.ClickValueRandomValue = random;
    return row;
}

// Built once on first use and kept for the rest of the program, so callers may hold the reference.
// It must not become empty: front() and back() are taken from it unchecked.
const std::vector<DressageScoreLeagueGLDData>& ShippedLeagues() {
    static const std::vector<DressageScoreLeagueGLDData> leagues = {
        League("Bronze", 30, 25, 15, 30, 1.6f, 3.0f, 2.0f, 1.0f, 0, 10),
        League("Silver", 26, 23, 14, 37, 1.4f, 3.5f, 2.3f, 1.2f, 0, 15),
        League("Gold", 22, 21, 13, 44, 1.2f, 4.0f, 2.6f, 1.4f, 0, 20),
        League("Platinum", 18, 19, 12, 51, 1.0f, 4.5f, 2.9f, 1.6f, 0, 25),
        League("Diamond", 14, 17, 11, 58, 0.8f, 5.0f, 3.2f, 1.8f, 0, 30)};
    return leagues;
}

// A number cell ("1.5", "30%"); none when it is not one.
std::optional<float> Number(const GLDRow& row, std::size_t column) {
    if (column >= row.size()) {
        return std::nullopt;
    }
    std::string text;
    // A percent sign is dropped without dividing, so "30%" reads as 30 and not 0.3. Spaces and
    // carriage returns go wherever they stand in the cell.
    for (char c : row[column]) {
        if (c != '%' && c != '\r' && c != ' ') {
            text.push_back(c);
        }
    }
    float value = 0;
    const char* begin = text.data();
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(begin, end, value);
    // The whole text must be consumed, so "12abc" is refused instead of read as 12. The finite
    // check is needed because from_chars also accepts "inf" and "nan".
    if (text.empty() || ec != std::errc() || ptr != end || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

// Strips spaces and carriage returns from the end only. A leading space stays and keeps a cell
// from matching in Find.
std::string DressageMiniGameDataTrimmed(std::string text) {
    while (!text.empty() && (text.back() == '\r' || text.back() == ' ')) {
        text.pop_back();
    }
    return text;
}

// The index of the row whose first cell is the name, or -1.
int Find(const GLDRows& rows, const std::string& name) {
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (!rows[i].empty() && DressageMiniGameDataTrimmed(rows[i][0]) == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void LogBad(const char* table, const std::string& what) {
    engine::Debug::LogError(std::string("DressageMiniGameData: table \"") + table + "\": " + what +
                            " missing or malformed; the shipped value is used");
}

// Reads `count` number cells of the row at `index` from column `first` into out; false when any fails.
bool ReadCells(const GLDRows& rows, int index, std::size_t first, std::size_t count, float* out) {
    // Accepts the -1 that Find gives for a missing row, so a Find result can be passed straight
    // in. A caller that adds an offset must test for -1 first, or the sum would point at a real
    // row.
    if (index < 0 || index >= static_cast<int>(rows.size())) {
        return false;
    }
    for (std::size_t c = 0; c < count; ++c) {
        auto value = Number(rows[static_cast<std::size_t>(index)], first + c);
        if (!value) {
            return false;
        }
        // Cells are written as they are read, so a failure at a later column leaves the earlier
        // ones already changed. Callers may use out only after a true result, or must reset it.
        out[c] = *value;
    }
    return true;
}

// Serves as the end test for the row loops: a row past the table, without cells or with a blank
// first cell ends the block.
bool RowHasName(const GLDRows& rows, int index) {
    return index >= 0 && index < static_cast<int>(rows.size()) &&
           !rows[static_cast<std::size_t>(index)].empty() &&
           !DressageMiniGameDataTrimmed(rows[static_cast<std::size_t>(index)][0]).empty();
}

// Finds each section by its heading, so sections may move within the sheet, but the offsets below
// a heading are fixed. A value that cannot be read is logged and keeps what out already held or,
// for a league, the built-in numbers.
void ParseScore(const GLDRows& score, DressageScoreGLDData& out) {
    const char* table = "DressageScore";
    float value = 0;
    const int du = Find(score, "DU score");
    // This value stands in the row below its heading, unlike the dance move score, which shares
    // its heading's row. Without the du >= 0 test a missing heading would give row 0 and read an
    // unrelated cell.
    if (du >= 0 && ReadCells(score, du + 1, 1, 1, &value)) {
        out.StylePointValue = value;
    } else {
        LogBad(table, "\"DU score\"");
    }
    if (ReadCells(score, Find(score, "Dance Move Score"), 1, 1, &value)) {
        out.DanceMoveScore = std::trunc(value);
    } else {
        LogBad(table, "\"Dance Move Score\"");
    }
    const int difficulty = Find(score, "Mini game difficulty");
    const int multiplier = Find(score, "Mini game score multiplier");
    const auto& shipped = ShippedLeagues();
    out.LeagueDataList.clear();
    // League rows start two below the heading and run to the first row without a name, so the
    // sheet decides how many leagues there are.
    for (int league = 0; difficulty >= 0 && RowHasName(score, difficulty + 2 + league); ++league) {
        const int dRow = difficulty + 2 + league;
        const std::size_t s = static_cast<std::size_t>(league);
        // Start from the built-in league at the same position so that a bad half of the row still
        // leaves usable numbers. Leagues beyond the built-in list start from its last entry: a
        // sixth one begins with Diamond's values.
        DressageScoreLeagueGLDData row = s < shipped.size() ? shipped[s] : shipped.back();
        row.LeagueName = DressageMiniGameDataTrimmed(score[static_cast<std::size_t>(dRow)][0]);
        float cells[5];
        // The pin's move time must be above zero; otherwise the whole difficulty row is refused,
        // not just that cell.
        if (ReadCells(score, dRow, 1, 5, cells) && cells[4] > 0) {
            // Shares are truncated before they are summed: cells of 30.9, 25.9 and 15 give limits
            // of 30, 55 and 70.
            const float g = std::trunc(cells[0]), y = std::trunc(cells[1]), r = std::trunc(cells[2]);
            row.GreenPercentValue = g;
            row.YellowPercentValue = g + y;
            row.RedPercentValue = g + y + r;
            row.GreyPercentValue = std::trunc(cells[3]);
            row.PinMoveTime = cells[4];
        } else {
            LogBad(table, "difficulty of league " + std::to_string(league + 1));
        }
        // Multiplier rows are matched to leagues by position, not by name, so both sections must
        // list the leagues in the same order.
        if (multiplier >= 0 && ReadCells(score, multiplier + 2 + league, 1, 5, cells)) {
            row.GreenClickValue = cells[0];
            row.YellowClickValue = cells[1];
            row.RedClickValue = cells[2];
            row.GreyClickValue = cells[3];
            // Kept at zero or above because Prepare draws from minus this value up to plus this
            // value.
            row.ClickValueRandomValue = std::max(0.0f, cells[4]);
        } else {
            LogBad(table, "score multiplier of league " + std::to_string(league + 1));
        }
        out.LeagueDataList.push_back(row);
    }
    if (out.LeagueDataList.empty()) {
        LogBad(table, "\"Mini game difficulty\"");
        out.LeagueDataList = shipped;
    }
}

// Reads three sections, each with the rows lower, same and higher directly below its heading. That
// order fixes the indices Prepare later uses for the chances and the value pairs. A row that fails
// is logged and leaves the numbers already in out.
void ParseOpponent(const GLDRows& opponent, DressageOpponentGLDData& out) {
    const char* table = "DressageOpponent";
    const char* levels[3] = {"Lower", "Same", "Higher"};
    const int styleChance = Find(opponent, "Chance for opponent DU style value");
    const int styleValue = Find(opponent, "Oppnent possible DU style value");
    const int clickChance = Find(opponent, "Chance for opponent mini game score");
    float* clicks[3] = {&out.LowerThanPlayerMiniGameScore, &out.SameAsPlayerMiniGameScore,
                        &out.HigherThanPlayerMiniGameScore};
    for (int level = 0; level < 3; ++level) {
        const std::size_t l = static_cast<std::size_t>(level);
        float cells[2];
        if (styleChance >= 0 && ReadCells(opponent, styleChance + 1 + level, 1, 2, cells)) {
            // Column 1 holds the chances against a player in regular items only, column 2 those
            // against a player with at least one premium item.
            out.OpponetDUStyleDic[UserDUStyleType::OnlyRegularItems][l] = cells[0];
            out.OpponetDUStyleDic[UserDUStyleType::AtLastOnePremiunItem][l] = cells[1];
        } else {
            LogBad(table, std::string("style chance \"") + levels[level] + "\"");
        }
        // A pair whose first number is larger than its second is refused, since the two become the
        // bounds of a random draw.
        if (styleValue >= 0 && ReadCells(opponent, styleValue + 1 + level, 1, 2, cells) && cells[0] <= cells[1]) {
            out.OppnentPossibleDUStyleValuePairList[l] = {cells[0], cells[1]};
        } else {
            LogBad(table, std::string("style value \"") + levels[level] + "\"");
        }
        if (clickChance >= 0 && ReadCells(opponent, clickChance + 1 + level, 1, 1, cells)) {
            *clicks[level] = cells[0];
        } else {
            LogBad(table, std::string("score chance \"") + levels[level] + "\"");
        }
    }
}

// Returns one pair per league, in sheet order, because Prepare picks by league index. Without the
// heading the list is empty and Prepare uses its own default range.
std::vector<std::pair<int, int>> ParseRanges(const GLDRows& rank) {
    std::vector<std::pair<int, int>> ranges;
    const int header = Find(rank, "League Info");
    for (int row = header + 1; header >= 0 && RowHasName(rank, row); ++row) {
        float cells[2];
        if (!ReadCells(rank, row, 2, 2, cells)) {
            LogBad("DressageRankData", "medal range of league " + std::to_string(row - header));
            // Both cells are reset because ReadCells may have filled the first before failing. The
            // zero pair is still added below; skipping the row would shift every later league onto
            // the wrong range.
            cells[0] = cells[1] = 0;
        }
        ranges.emplace_back(static_cast<int>(cells[0]), static_cast<int>(cells[1]));
    }
    return ranges;
}

// The names the opponent is drawn from: rows 3 to 49 below "Opponent ID" (the column row and the
// first rider are skipped), column 1.
std::vector<std::string> ParseNames(const GLDRows& opponents) {
    std::vector<std::string> names;
    const int header = Find(opponents, "Opponent ID");
    for (int k = 1; header >= 0 && k <= 47; ++k) {
        const int row = header + k + 2;
        if (row >= static_cast<int>(opponents.size()) || opponents[static_cast<std::size_t>(row)].size() < 2) {
            // The first row that is missing or lacks column 1 ends the list, so a gap also cuts
            // off the names after it.
            break;
        }
        const std::string& cell = opponents[static_cast<std::size_t>(row)][1];
        // Keeps the part before the first '&'. Without one, find returns npos and substr keeps the
        // whole cell.
        names.push_back(DressageMiniGameDataTrimmed(cell.substr(0, cell.find('&'))));
    }
    return names;
}

} // namespace

// An index outside the list is clamped to its nearest end, so with five leagues index 7 gives the
// fifth. The reference may point into this Tables object and must not outlive it.
const DressageScoreLeagueGLDData& DressageMiniGameData::Tables::League(int index) const {
    const auto& list = score.LeagueDataList.empty() ? ShippedLeagues() : score.LeagueDataList;
    return list[static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(list.size()) - 1))];
}

DressageMiniGameData::Tables DressageMiniGameData::ParseTables(const GLDRows& score, const GLDRows& opponent,
                                                               const GLDRows& rank,
                                                               const GLDRows& opponents) {
    Tables t;
    // Built-in values replace both tables at once only when both are empty. If just one is empty,
    // its parser still runs and logs each value it misses. Medal ranges and names are read in
    // either case.
    if (score.empty() && opponent.empty()) {
        engine::Debug::LogError(
            "DressageMiniGameData: the tables \"DressageScore\" and \"DressageOpponent\" are not "
            "loaded; the shipped values are used");
        t.score.LeagueDataList = ShippedLeagues();
    } else {
        ParseScore(score, t.score);
        ParseOpponent(opponent, t.opponent);
    }
    t.leagueMedalRanges = ParseRanges(rank);
    t.opponentNames = ParseNames(opponents);
    return t;
}

// A table that is not loaded is passed on as empty rows, so ParseTables alone decides the
// fallback.
DressageMiniGameData::Tables DressageMiniGameData::LoadedTables() {
    static const GLDRows none;
    GameGLDBase* score = GameAssetsControl::dressageScoreGLD();
    GameGLDBase* opponent = GameAssetsControl::dressageOpponentGLD();
    GameGLDBase* opponents = GameAssetsControl::GetTable("OpponentsData");
    return ParseTables(score != nullptr ? score->all() : none, opponent != nullptr ? opponent->all() : none,
                       DressageRankControl::Current().Table(), opponents != nullptr ? opponents->all() : none);
}

// Gives the object a valid league before Prepare has run, so the score getters and click values
// have numbers to work with.
DressageMiniGameData::DressageMiniGameData() {
    scoreGLD.LeagueDataList = ShippedLeagues();
    CurDressageScoreLeagueGLDData = ShippedLeagues().front();
}

// Gathers the live inputs for Prepare, which itself takes tables, league, level and random source
// as arguments. Without a game record the player counts as level 1.
void DressageMiniGameData::InitDressageData(bool firstRun, int unlockLevel, UserDUStyleType styleType,
                                            int stylePoints) {
    const int league = DressageCompetitionDataManager::CurLeagueIndex();
    int level = 1;
    if (auto record = studio::MirraRoot::TryGetInstance<GameRecordStateModel>()) {
        level = record->level();
    }
    // Seeded from the engine's source, so a seeded run replays its duels.
    base::Random random(engine::Random::Range(0, 1 << 30));
    Prepare(LoadedTables(), league, level, firstRun, unlockLevel, styleType, stylePoints, random);
}

// Resets the object for a new duel and draws everything random about it. The order matters twice:
// the rolls read the flags, levels and chances set before them, and all draws share one generator,
// so adding, removing or moving a draw changes every later result for the same seed.
void DressageMiniGameData::Prepare(const Tables& tables, int league, int playerLevel, bool firstRun,
                                   int unlockLevel, UserDUStyleType styleType, int stylePoints,
                                   base::Random& random) {
    FTUE = firstRun;
    DressageCompetitionUnlockLevel = unlockLevel;
    StyleType = static_cast<int>(styleType);
    PlayerDUStylePoint = std::max(0, stylePoints);
    _playerLevel = playerLevel;
    OpponentRoleData = RoleData{};
    OpponentHorseRoleData = RoleData{};
    playerClicks.clear();
    opponentClicks.clear();

    // Table data.
    scoreGLD = tables.score;
    opponentGLD = tables.opponent;
    auto chances = opponentGLD.OpponetDUStyleDic.find(styleType);
    if (chances == opponentGLD.OpponetDUStyleDic.end()) {
        engine::Debug::LogError("DressageMiniGameData: no opponent chances for style type " +
                                std::to_string(StyleType) + "; those of regular items are used");
        // A style type without its own chances uses those of regular items; if these are missing
        // too, the fixed 40, 40 and 20 below apply.
        chances = opponentGLD.OpponetDUStyleDic.find(UserDUStyleType::OnlyRegularItems);
    }
    const std::array<float, 3> chance =
        chances != opponentGLD.OpponetDUStyleDic.end() ? chances->second : std::array<float, 3>{40, 40, 20};
    lowerThanPlayerDUValue = chance[0];
    sameAsPlayerDUValue = chance[1];
    higherThanPlayerDUValue = chance[2];

    // League data.
    leagueIndex = std::max(0, league);
    engine::Debug::LogError("DressageRankControl.curLeagueIndex " + std::to_string(leagueIndex));
    // A copy, so the changes to the name and medal range below leave the tables as they are.
    CurDressageScoreLeagueGLDData = tables.League(leagueIndex);
    // The name read from the table gives way to the localized one. Keys count from 1, so league
    // index 0 uses "txt_dressage_title_league_1".
    CurDressageScoreLeagueGLDData.LeagueName =
        studio::MirraLocalization::Get(base::Format("txt_dressage_title_league_{0}", leagueIndex + 1));
    const std::size_t rangeIndex = static_cast<std::size_t>(leagueIndex);
    CurDressageScoreLeagueGLDData.MedalPair =
        rangeIndex < tables.leagueMedalRanges.size() ? tables.leagueMedalRanges[rangeIndex] : std::pair{0, 50};
    const float spread = CurDressageScoreLeagueGLDData.ClickValueRandomValue;
    // Truncation drops the fraction, and the extra 1 on the upper bound gives the top whole number
    // room to come up: with a spread of 10, a draw of 10.7 becomes 10.
    playerCompetitionScoreRandomValue = std::trunc(random.Range(-spread, spread + 1));
    opponentCompetitionScoreRandomValue = std::trunc(random.Range(-spread, spread + 1));
    if (FTUE) {
        // In a first run both sides get the same random amount, so it cannot decide the duel.
        opponentCompetitionScoreRandomValue = playerCompetitionScoreRandomValue;
    }

    // Opponent data.
    OpponentClickValueList.clear();
    OpponentClickTotalValue = 0;
    OpponentName.clear();
    if (!tables.opponentNames.empty()) {
        // k counts from 1 and indexes the list as k - 1, so it must not exceed the number of
        // names; this relies on Range leaving out its upper bound. With no names nothing is drawn
        // and OpponentName stays empty.
        const int k = random.Range(1, std::min(47, static_cast<int>(tables.opponentNames.size())) + 1);
        OpponentName = tables.opponentNames[static_cast<std::size_t>(k - 1)];
    }
    OpponentLeagueName = CurDressageScoreLeagueGLDData.LeagueName;
    // A reference, so a raised upper end is also stored in the current league's data, not only
    // used for the draw below.
    std::pair<int, int>& medals = CurDressageScoreLeagueGLDData.MedalPair;
    if (medals.second >= 422) {
        medals.second = 999;
    }
    engine::Debug::LogError(base::Format("DressageMiniGameData: opponent medals {0} - {1}", medals.first,
                                         medals.second));
    OpponentMedalCount = random.Range(medals.first, medals.second);

    // Random data.
    playTrotMode = 1;
    RollOpponentStyleValueTypeAndLevel(random);
    RollOpponentClickValueList(random);
    const auto& pairs = opponentGLD.OppnentPossibleDUStyleValuePairList;
    // Turns the rolled type into the table's row order: -1 is the lower pair at 0, 0 the same pair
    // at 1, and 1 the higher pair at 2. The style roll above must therefore come first.
    const std::size_t pairIndex = OpponentDUStyleValueType == 1 ? 2 : OpponentDUStyleValueType == 0 ? 1 : 0;
    const std::pair<float, float> pair = pairIndex < pairs.size() ? pairs[pairIndex] : std::pair{1.0f, 1.0f};
    OpponentDUStylePointRandomValue = random.Range(pair.first, pair.second);
    // The opponent's style points are the player's times the drawn factor, with the fraction
    // dropped: 51 points and a factor of 0.5 give 25. A player without style points meets an
    // opponent without any.
    OpponentDUStylePoint =
        static_cast<int>(OpponentDUStylePointRandomValue * static_cast<float>(PlayerDUStylePoint));
    engine::Debug::LogError(base::Format("DressageMiniGameData: opponent style pair {0} - {1}, factor {2}",
                                         pair.first, pair.second, OpponentDUStylePointRandomValue));
    OpponentTrotList.clear();
    for (int i = 0; i < 3; ++i) {
        // Three independent draws, so the opponent may repeat a trot, while the player gets one of
        // two fixed orders without repeats.
        OpponentTrotList.push_back(random.Range(1, 4));
    }
    OpponentCameraList = OpponentTrotList;
    PlayerTrotList = random.Range(1, 3) == 1 ? std::vector<int>{2, 3, 4} : std::vector<int>{3, 2, 4};
    PlayerCameraList = PlayerTrotList;

    // Player data.
    PlayerResultValueList.clear();
    playerResultTotalValue = 0;
    PlayerLeagueName = CurDressageScoreLeagueGLDData.LeagueName;
    InitDebug();
}

// Compares one draw with the running sum of the chances. With 40, 40 and 20, a draw of 39 gives a
// lower opponent, 40 to 79 an equal one and 80 upwards a higher one. The third chance is never
// read here: whatever the first two leave over counts as higher.
void DressageMiniGameData::RollOpponentStyleValueTypeAndLevel(base::Random& random) {
    const int a = random.Range(0, 100);
    const int b = random.Range(1, 3);
    if (lowerThanPlayerDUValue > static_cast<float>(a)) {
        OpponentDUStyleValueType = -1;
        // The opponent's level does not drop below the unlock level: player level 6, a gap of 2
        // and an unlock level of 5 give 5, not 4.
        OpponentLevel = std::max(_playerLevel - b, DressageCompetitionUnlockLevel);
    } else if (lowerThanPlayerDUValue + sameAsPlayerDUValue > static_cast<float>(a)) {
        OpponentDUStyleValueType = 0;
        OpponentLevel = _playerLevel;
    } else {
        OpponentDUStyleValueType = 1;
        OpponentLevel = _playerLevel + b;
    }
    // A first run forces the weaker style only after the draws, so it uses up as many random
    // numbers as any other run. OpponentLevel keeps the value rolled above.
    if (FTUE) {
        OpponentDUStyleValueType = -1;
    }
}

// Draws one tendency for each of three clicks: -1 answers worse than the player, 0 the same, 1
// better. The chances add up as in the style roll, and a first run makes all three -1.
void DressageMiniGameData::RollOpponentClickValueList(base::Random& random) {
    OpponentClickRandomValueList.clear();
    for (int i = 0; i < 3; ++i) {
        const float a = static_cast<float>(random.Range(0, 100));
        const float lower = opponentGLD.LowerThanPlayerMiniGameScore;
        const float same = opponentGLD.SameAsPlayerMiniGameScore;
        OpponentClickRandomValueList.push_back(lower > a ? -1 : lower + same > a ? 0 : 1);
    }
    if (FTUE) {
        OpponentClickRandomValueList.assign(3, -1);
    }
    // The working list loses an entry with each click; the copy keeps the full roll.
    OpponentClickRandomValueListCopy = OpponentClickRandomValueList;
}

// Rolls again from a fresh seed, using the chances and levels that Prepare stored.
void DressageMiniGameData::GetRandomOpponentStyleValueTypeAndLevel() {
    base::Random random(engine::Random::Range(0, 1 << 30));
    RollOpponentStyleValueTypeAndLevel(random);
}

// Replaces the remaining tendencies with three new ones; clicks already booked keep their values.
void DressageMiniGameData::GetOpponentClickValueList() {
    base::Random random(engine::Random::Range(0, 1 << 30));
    RollOpponentClickValueList(random);
}

// One grade down, with miss as the floor; pass, miss and none all end as miss.
ClickResultType DressageMiniGameData::OpponetLowerThanPlayerGetResultType(ClickResultType t) {
    switch (t) {
    case ClickResultType::Perfect:
        return ClickResultType::Good;
    case ClickResultType::Good:
        return ClickResultType::pass;
    default:
        return ClickResultType::miss;
    }
}

// One grade up, with Perfect as the ceiling. A result of none is not raised and becomes a miss.
ClickResultType DressageMiniGameData::OpponetMoreThanPlayerGetResultType(ClickResultType t) {
    switch (t) {
    case ClickResultType::miss:
        return ClickResultType::pass;
    case ClickResultType::pass:
        return ClickResultType::Good;
    case ClickResultType::Good:
    case ClickResultType::Perfect:
        return ClickResultType::Perfect;
    default:
        return ClickResultType::miss;
    }
}

ClickResultType DressageMiniGameData::OpponentAnswer(ClickResultType t, int tendency) {
    switch (tendency) {
    case 0:
        return t;
    case -1:
        return OpponetLowerThanPlayerGetResultType(t);
    case 1:
        return OpponetMoreThanPlayerGetResultType(t);
    default:
        return ClickResultType::none;
    }
}

// Takes the next tendency off the list, so each call uses one up and must match one real click.
// Once the list is empty, the opponent misses whatever the player does.
ClickResultType DressageMiniGameData::GetOpponentClickValueFromPlayerClickResult(ClickResultType t) {
    if (OpponentClickRandomValueList.empty()) {
        return ClickResultType::miss;
    }
    const int tendency = OpponentClickRandomValueList.front();
    OpponentClickRandomValueList.erase(OpponentClickRandomValueList.begin());
    return OpponentAnswer(t, tendency);
}

float DressageMiniGameData::GetResultValueFromClickResultType(ClickResultType t) const {
    const DressageScoreLeagueGLDData& l = CurDressageScoreLeagueGLDData;
    switch (t) {
    case ClickResultType::Perfect:
        return l.GreenClickValue;
    case ClickResultType::Good:
        return l.YellowClickValue;
    case ClickResultType::pass:
        return l.RedClickValue;
    default:
        // Both miss and none are worth the grey value.
        return l.GreyClickValue;
    }
}

// Call once per finished click. It adds one entry to each side's lists, so equal indices belong to
// the same click, and keeps the totals in step. In Bronze with tendency -1, a Good adds 2.0 for
// the player and turns into a pass worth 1.0 for the opponent.
void DressageMiniGameData::ClickEndSetResultValue(ClickResultType t) {
    const float value = GetResultValueFromClickResultType(t);
    playerClicks.push_back(t);
    PlayerResultValueList.push_back(value);
    playerResultTotalValue += value;
    const ClickResultType answer = GetOpponentClickValueFromPlayerClickResult(t);
    const float answerValue = GetResultValueFromClickResultType(answer);
    opponentClicks.push_back(answer);
    OpponentClickValueList.push_back(answerValue);
    OpponentClickTotalValue += answerValue;
}

// Grades a pin position from 0 to 1, with the bands centred on 0.5. The arguments are the running
// sums, each a full width in percent, hence the division by 200 for half a width. Bronze's 30, 55
// and 70 give green 0.35 to 0.65, yellow 0.225 to 0.775 and red 0.15 to 0.85.
ClickResultType DressageMiniGameData::JudgePin(float p, float green, float yellow, float red) {
    const float g = std::trunc(green), y = std::trunc(yellow), r = std::trunc(red);
    const float greenMin = 0.5f - g / 200, greenMax = 0.5f + g / 200;
    const float yellowMin = 0.5f - y / 200, yellowMax = 0.5f + y / 200;
    const float redMin = 0.5f - r / 200, redMax = 0.5f + r / 200;
    // Tested from the inside out, and the order counts: the ranges share edges and overlap, so the
    // better grade must be tried first. In Bronze 0.7 is Good and 0.8 is a pass.
    if (greenMin <= p && p <= greenMax) {
        return ClickResultType::Perfect;
    }
    if ((yellowMin <= p && p <= greenMin) || (greenMax <= p && p <= yellowMax)) {
        return ClickResultType::Good;
    }
    if ((redMin <= p && p <= yellowMin) || (greenMax <= p && p < redMax)) {
        return ClickResultType::pass;
    }
    return ClickResultType::miss;
}

int DressageMiniGameData::GetPlayerStyleScore() const {
    return static_cast<int>(scoreGLD.StylePointValue * static_cast<float>(PlayerDUStylePoint));
}

int DressageMiniGameData::GetOpponentStyleScore() const {
    return static_cast<int>(scoreGLD.StylePointValue * static_cast<float>(OpponentDUStylePoint));
}

int DressageMiniGameData::GetPlayerDanceMoveScore() const {
    return static_cast<int>(scoreGLD.DanceMoveScore);
}

// The click total multiplies the style score, then the random amount is added. With a style score
// of 200, Bronze clicks of Perfect, Good and pass total 6.0, and a random amount of -4 gives 1196.
// Before the first click only the random amount remains, which can be negative.
int DressageMiniGameData::GetPlayerCompetitionScore() const {
    return static_cast<int>(playerResultTotalValue * static_cast<float>(GetPlayerStyleScore()) +
                            playerCompetitionScoreRandomValue);
}

int DressageMiniGameData::GetOpponentCompetitionScore() const {
    // The debug popup's change counts in development builds only.
    const int debug = fw::BuildSettings::IsDevelopmentBuild() ? DebugOpponentScoreChange : 0;
    return static_cast<int>(OpponentClickTotalValue * static_cast<float>(GetOpponentStyleScore()) +
                            opponentCompetitionScoreRandomValue + static_cast<float>(debug));
}

// The style score counts twice, once on its own and once as the factor inside the competition
// score. Each part is cut to a whole number before the sum: 200, 50 for the dance move and 1196
// make 1446.
int DressageMiniGameData::PlayerTotalScore() const {
    return GetPlayerStyleScore() + GetPlayerDanceMoveScore() + GetPlayerCompetitionScore();
}

int DressageMiniGameData::OpponentTotalScore() const {
    return GetOpponentStyleScore() + GetOpponentDanceMoveScore() + GetOpponentCompetitionScore();
}

// Derived from the player's style points and the league's spread only, so it stays the same while
// clicks are booked. With 10 style points worth 10 each, x is 120, the bracket 264, and Bronze's
// spread of 10 makes 274.
int DressageMiniGameData::GetScoreBarMaxValue() const {
    const float x = static_cast<float>(PlayerDUStylePoint) * 1.2f * scoreGLD.StylePointValue;
    return static_cast<int>(CurDressageScoreLeagueGLDData.ClickValueRandomValue + (x + x * 1.2f));
}

} // namespace game
