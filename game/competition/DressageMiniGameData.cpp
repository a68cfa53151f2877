#include "game/competition/DressageMiniGameData.h"

#include "game/competition/DressageCompetitionDataManager.h"
#include "game/competition/DressageRankControl.h"
#include "game/core/GameAssetsControl.h"
#include "game/core/GameGLDBase.h"
#include "runtime/base/Format.h"
#include "runtime/base/Random.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/Random.h"
#include "studio/core/localization/MirraLocalization.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

namespace game {

namespace {

const std::vector<DressageMiniGameData::LeagueValues>& ShippedLeagues() {
    static const std::vector<DressageMiniGameData::LeagueValues> leagues = {
        {30, 55, 70, 30, 1.6f, 3.0f, 2.0f, 1.0f, 0, 10},
        {26, 49, 63, 37, 1.4f, 3.5f, 2.3f, 1.2f, 0, 15},
        {22, 43, 56, 44, 1.2f, 4.0f, 2.6f, 1.4f, 0, 20},
        {18, 37, 49, 51, 1.0f, 4.5f, 2.9f, 1.6f, 0, 25},
        {14, 31, 42, 58, 0.8f, 5.0f, 3.2f, 1.8f, 0, 30}};
    return leagues;
}

// A number cell ("1.5", "30%"); none when it is not one.
std::optional<float> Number(const GLDRow& row, std::size_t column) {
    if (column >= row.size()) {
        return std::nullopt;
    }
    std::string text = row[column];
    while (!text.empty() && (text.back() == '%' || text.back() == '\r' || text.back() == ' ')) {
        text.pop_back();
    }
    float value = 0;
    const char* begin = text.data();
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(begin, end, value);
    if (text.empty() || ec != std::errc() || ptr != end || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

// The index of the row whose first cell is the name, or -1.
int Find(const GLDRows& rows, const std::string& name) {
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (!rows[i].empty() && rows[i][0] == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void LogBad(const char* table, const std::string& what) {
    engine::Debug::LogError(std::string("DressageMiniGameData: table \"") + table + "\": " + what +
                            " missing or malformed; the shipped value is used");
}

// Reads `count` number cells of the row at `index` from column 1 into out; false when any fails.
bool ReadCells(const GLDRows& rows, int index, std::size_t count, float* out) {
    if (index < 0 || index >= static_cast<int>(rows.size())) {
        return false;
    }
    for (std::size_t c = 0; c < count; ++c) {
        auto value = Number(rows[static_cast<std::size_t>(index)], c + 1);
        if (!value) {
            return false;
        }
        out[c] = *value;
    }
    return true;
}

} // namespace

const DressageMiniGameData::LeagueValues& DressageMiniGameData::Tables::League(int index) const {
    const auto& list = leagues.empty() ? ShippedLeagues() : leagues;
    return list[static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(list.size()) - 1))];
}

DressageMiniGameData::Tables DressageMiniGameData::ParseTables(const GLDRows& score,
                                                               const GLDRows& opponent) {
    Tables t;
    if (score.empty() && opponent.empty()) {
        engine::Debug::LogError(
            "DressageMiniGameData: the tables \"DressageScore\" and \"DressageOpponent\" are not "
            "loaded; the shipped values are used");
        t.leagues = ShippedLeagues();
        return t;
    }
    const char* scoreName = "DressageScore";
    float value = 0;
    if (ReadCells(score, Find(score, "Style point"), 1, &value)) {
        t.StylePointValue = value;
    } else {
        LogBad(scoreName, "\"Style point\"");
    }
    if (ReadCells(score, Find(score, "Dance Move Score"), 1, &value)) {
        t.DanceMoveScore = static_cast<int>(value);
    } else {
        LogBad(scoreName, "\"Dance Move Score\"");
    }
    // One row per league below each section's unit row, up to the next empty row.
    const int difficulty = Find(score, "Mini game difficulty");
    const int multiplier = Find(score, "Mini game score multiplier");
    const auto& shipped = ShippedLeagues();
    for (std::size_t league = 0;; ++league) {
        const int dRow = difficulty < 0 ? -1 : difficulty + 2 + static_cast<int>(league);
        if (dRow < 0 || dRow >= static_cast<int>(score.size()) ||
            score[static_cast<std::size_t>(dRow)].empty() ||
            score[static_cast<std::size_t>(dRow)][0].empty()) {
            break;
        }
        LeagueValues row = league < shipped.size() ? shipped[league] : shipped.back();
        float cells[5];
        if (ReadCells(score, dRow, 5, cells)) {
            row.green = cells[0];
            row.yellow = cells[0] + cells[1];
            row.red = cells[0] + cells[1] + cells[2];
            row.grey = cells[3];
            row.pinMoveTime = cells[4] > 0 ? cells[4] : row.pinMoveTime;
        } else {
            LogBad(scoreName, "difficulty of league " + std::to_string(league + 1));
        }
        const int mRow = multiplier < 0 ? -1 : multiplier + 2 + static_cast<int>(league);
        if (ReadCells(score, mRow, 5, cells)) {
            row.clickGreen = cells[0];
            row.clickYellow = cells[1];
            row.clickRed = cells[2];
            row.clickGrey = cells[3];
            row.ClickValueRandomValue = std::max(0.0f, cells[4]);
        } else {
            LogBad(scoreName, "score multiplier of league " + std::to_string(league + 1));
        }
        t.leagues.push_back(row);
    }
    if (t.leagues.empty()) {
        LogBad(scoreName, "\"Mini game difficulty\"");
        t.leagues = shipped;
    }

    const char* opponentName = "DressageOpponent";
    const char* levels[3] = {"Lower", "Same", "Higher"};
    const int styleChance = Find(opponent, "Chance for opponent DU style value");
    const int styleValue = Find(opponent, "Oppnent possible DU style value");
    const int clickChance = Find(opponent, "Chance for opponent mini game score");
    for (int level = 0; level < 3; ++level) {
        float cells[2];
        if (styleChance >= 0 && ReadCells(opponent, styleChance + 1 + level, 2, cells)) {
            t.opponent.styleChance[level][0] = static_cast<int>(cells[0]);
            t.opponent.styleChance[level][1] = static_cast<int>(cells[1]);
        } else {
            LogBad(opponentName, std::string("style chance \"") + levels[level] + "\"");
        }
        if (styleValue >= 0 && ReadCells(opponent, styleValue + 1 + level, 2, cells)) {
            t.opponent.styleFactor[level][0] = cells[0];
            t.opponent.styleFactor[level][1] = cells[1];
        } else {
            LogBad(opponentName, std::string("style value \"") + levels[level] + "\"");
        }
        if (clickChance >= 0 && ReadCells(opponent, clickChance + 1 + level, 1, cells)) {
            t.opponent.clickChance[level] = static_cast<int>(cells[0]);
        } else {
            LogBad(opponentName, std::string("score chance \"") + levels[level] + "\"");
        }
    }
    return t;
}

DressageMiniGameData::Tables DressageMiniGameData::LoadedTables() {
    static const GLDRows none;
    GameGLDBase* score = GameAssetsControl::dressageScoreGLD();
    GameGLDBase* opponent = GameAssetsControl::dressageOpponentGLD();
    return ParseTables(score != nullptr ? score->all() : none, opponent != nullptr ? opponent->all() : none);
}

DressageMiniGameData::DressageMiniGameData() {
    _tables.leagues = ShippedLeagues();
}

void DressageMiniGameData::InitDressageData(bool first, int unlockLevel, UserDUStyleType styleType,
                                            int stylePoints) {
    int league = 0;
    if (auto save = DressageCompetitionDataManager::CurSaveData()) {
        if (auto rank = DressageRankControl::Current().GetRankDataByMedal(save->curMedalCount())) {
            league = rank->leagueIndex;
        }
    }
    UnLockLevel = unlockLevel;
    // Seeded from the engine's source, so a seeded run replays its duels.
    base::Random random(engine::Random::Range(0, 1 << 30));
    Prepare(LoadedTables(), league, first, styleType, stylePoints, random);
}

void DressageMiniGameData::Prepare(const Tables& tables, int league, bool first, UserDUStyleType styleType,
                                   int stylePoints, base::Random& random) {
    _tables = tables;
    leagueIndex = std::max(0, league);
    firstDuel = first;
    playerStylePoints = std::max(0, stylePoints);
    playerClicks.clear();
    opponentClicks.clear();
    playerClickTotal = 0;
    opponentClickTotal = 0;
    OpponentRoleData = RoleData{};
    OpponentHorseRoleData = RoleData{};

    // Draws against cumulated percentages: index 0, 1 or 2.
    auto level = [&random](int lower, int same) {
        const int roll = random.Range(0, 100);
        return roll < lower ? 0 : roll < lower + same ? 1 : 2;
    };
    const OpponentValues& o = _tables.opponent;
    const int type = styleType == UserDUStyleType::AtLastOnePremiunItem ? 1 : 0;
    const int styleLevel = first ? 0 : level(o.styleChance[0][type], o.styleChance[1][type]);
    opponentStyleLevel = styleLevel - 1;
    const float factor = random.Range(o.styleFactor[styleLevel][0], o.styleFactor[styleLevel][1]);
    opponentStylePoints = static_cast<int>(static_cast<float>(playerStylePoints) * factor);

    opponentClickTendencies.clear();
    for (int i = 0; i < 3; ++i) {
        opponentClickTendencies.push_back(first ? -1 : level(o.clickChance[0], o.clickChance[1]) - 1);
    }
    const float spread = League().ClickValueRandomValue;
    playerRandomOffset = static_cast<int>(random.Range(-spread, spread + 1));
    opponentRandomOffset = first ? playerRandomOffset : static_cast<int>(random.Range(-spread, spread + 1));

    PlayerTrotList = random.Range(0, 2) == 0 ? std::vector<int>{2, 3, 4} : std::vector<int>{3, 2, 4};
    PlayerCameraList = PlayerTrotList;
    OpponentTrotList.clear();
    for (int i = 0; i < 3; ++i) {
        OpponentTrotList.push_back(random.Range(1, 4));
    }
    OpponentCameraList = OpponentTrotList;
}

ClickResultType DressageMiniGameData::OpponentAnswer(ClickResultType tap, int tendency) {
    const int grade = static_cast<int>(tap) + (tendency < 0 ? -1 : tendency > 0 ? 1 : 0);
    return static_cast<ClickResultType>(std::clamp(grade, 0, 3));
}

float DressageMiniGameData::ClickValue(ClickResultType tap) const {
    const LeagueValues& l = League();
    switch (tap) {
    case ClickResultType::Perfect:
        return l.clickGreen;
    case ClickResultType::Good:
        return l.clickYellow;
    case ClickResultType::pass:
        return l.clickRed;
    case ClickResultType::miss:
        break;
    }
    return l.clickGrey;
}

void DressageMiniGameData::ClickEndSetResultValue(ClickResultType tap) {
    playerClicks.push_back(tap);
    playerClickTotal += ClickValue(tap);
    ClickResultType answer = ClickResultType::miss;
    if (!opponentClickTendencies.empty()) {
        answer = OpponentAnswer(tap, opponentClickTendencies.front());
        opponentClickTendencies.erase(opponentClickTendencies.begin());
    }
    opponentClicks.push_back(answer);
    opponentClickTotal += ClickValue(answer);
}

ClickResultType DressageMiniGameData::JudgePin(float pin, float green, float yellow, float red) {
    const float distance = std::fabs(pin - 0.5f);
    if (distance <= green / 200.0f) {
        return ClickResultType::Perfect;
    }
    if (distance <= yellow / 200.0f) {
        return ClickResultType::Good;
    }
    if (distance <= red / 200.0f) {
        return ClickResultType::pass;
    }
    return ClickResultType::miss;
}

int DressageMiniGameData::PlayerStyleScore() const {
    return static_cast<int>(_tables.StylePointValue * static_cast<float>(playerStylePoints));
}

int DressageMiniGameData::OpponentStyleScore() const {
    return static_cast<int>(_tables.StylePointValue * static_cast<float>(opponentStylePoints));
}

int DressageMiniGameData::PlayerCompetitionScore() const {
    return static_cast<int>(playerClickTotal * static_cast<float>(PlayerStyleScore()) +
                            static_cast<float>(playerRandomOffset));
}

int DressageMiniGameData::OpponentCompetitionScore() const {
    return static_cast<int>(opponentClickTotal * static_cast<float>(OpponentStyleScore()) +
                            static_cast<float>(opponentRandomOffset));
}

int DressageMiniGameData::PlayerTotalScore() const {
    return PlayerStyleScore() + DanceMoveScore() + PlayerCompetitionScore();
}

int DressageMiniGameData::OpponentTotalScore() const {
    return OpponentStyleScore() + DanceMoveScore() + OpponentCompetitionScore();
}

int DressageMiniGameData::BarFullValue() const {
    return static_cast<int>(League().ClickValueRandomValue +
                            2.2f * (1.2f * static_cast<float>(playerStylePoints) * _tables.StylePointValue));
}

std::string DressageMiniGameData::LeagueName() const {
    return studio::MirraLocalization::Get(base::Format("txt_dressage_title_league_{0}", leagueIndex + 1));
}

} // namespace game
