/*
 * Turns the competition section of a design table into two maps keyed by level, one for the
 * experience of each place and one for the score coefficients, and answers lookups from them.
 * Instance fills the world's table on first use through Load, and both getters bring the level
 * into range with ClampLevel before they look. Loading again replaces the former levels.
 */
#include "game/competition/AwardConstant.h"

#include "game/core/GameGLDDefine.h"
#include "runtime/base/Number.h"
#include "runtime/base/TextUtil.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/resources/Resources.h"
#include "runtime/engine/resources/TextAsset.h"
#include "studio/core/singleton/SingletonWorld.h"

#include <algorithm>

namespace game {

namespace {

constexpr const char* kSection = "Competition level";

// Rows may be shorter than the columns read here; a missing cell counts as empty, which
// PlusFreeInt then turns into 0.
std::string CellOf(const GLDRow& row, std::size_t column) {
    return column < row.size() ? row[column] : std::string();
}

// Every "+" removed and blanks trimmed, then an integer; 0 when it is not one.
int PlusFreeInt(std::string text) {
    text.erase(std::remove(text.begin(), text.end(), '+'), text.end());
    return GameGLDDefine::TextToInt(text);
}

// Unlike PlusFreeInt, this tells a cell that holds no number from a real 0, which lets Load skip
// the header row.
bool HasLevelNumber(const std::string& cell, int& level) {
    std::string text = cell;
    text.erase(std::remove(text.begin(), text.end(), '+'), text.end());
    return base::TryParseInt(base::TrimBlanks(text), level);
}

} // namespace

AwardConstant& AwardConstant::Instance() {
    AwardConstant& table = studio::detail::World<AwardConstant>();
    if (!table.loaded) {
        auto* asset = engine::Resources::Load<engine::TextAsset>(
            GameGLDDefine::GetGLDResourcePath(GameGLDDefine::GLD_NAME_activities));
        if (asset == nullptr) {
            engine::Debug::LogError("AwardConstant->Instance: no design table activities; no competition awards");
            // Marked as loaded even without data, so the error is logged once and later calls do
            // not look for the asset again.
            table.loaded = true;
        } else {
            table.Load(CsvParser2::Parse(asset->text()));
        }
    }
    return table;
}

void AwardConstant::Load(const GLDRows& rows) {
    loaded = true;
    MaxLevel = 0;
    _competitionLevelScore.clear();
    _scoreCoefficients.clear();
    std::size_t start = rows.size();
    for (std::size_t r = 0; r < rows.size(); ++r) {
        if (CellOf(rows[r], 0) == kSection) {
            start = r + 1;
            break;
        }
    }
    if (start >= rows.size()) {
        engine::Debug::LogError("AwardConstant->Load: the table has no section \"Competition level\"");
        return;
    }
    for (std::size_t r = start; r < rows.size(); ++r) {
        const GLDRow& row = rows[r];
        const std::string first = CellOf(row, 0);
        if (base::TrimBlanks(first).empty()) {
            break;
        }
        int level = 0;
        if (HasLevelNumber(first, level)) {
            _competitionLevelScore[level] = {PlusFreeInt(CellOf(row, 2)), PlusFreeInt(CellOf(row, 3)),
                                             PlusFreeInt(CellOf(row, 4)), PlusFreeInt(CellOf(row, 5))};
            _scoreCoefficients[level] = {PlusFreeInt(CellOf(row, 6)), PlusFreeInt(CellOf(row, 7)),
                                         PlusFreeInt(CellOf(row, 8))};
            MaxLevel = level;
        }
        // Tested after the row is stored: a first cell "12+" gives level 12, sets MaxLevel to 12
        // and ends the section, so level 20 later reads the row of level 12.
        if (first.find('+') != std::string::npos) {
            break;
        }
    }
}

int AwardConstant::ClampLevel(int level) const {
    // The inner max keeps the upper bound at 1 or more while nothing is loaded, since std::clamp
    // needs its low bound not to exceed the high one.
    return std::clamp(level, 1, std::max(MaxLevel, 1));
}

int AwardConstant::GetCompetitionXp(int level, int rank) const {
    if (rank < 1 || rank > 8) {
        // No place (a level without reference scores ranks nobody): no place's experience.
        engine::Debug::LogWarning("AwardConstant->GetCompetitionXp: level " + std::to_string(level) + " has no place " +
                                  std::to_string(rank) + "; no experience");
        return 0;
    }
    auto it = _competitionLevelScore.find(ClampLevel(level));
    if (it == _competitionLevelScore.end()) {
        return 0;
    }
    // Places 4 to 8 share the fourth value: rank 6 clamps to 4 and reads index 3, which came from
    // column 5.
    return it->second[static_cast<std::size_t>(std::clamp(rank, 1, 4) - 1)];
}

ScoreCoefficient AwardConstant::GetScoreCoefficient(int level) const {
    auto it = _scoreCoefficients.find(ClampLevel(level));
    return it == _scoreCoefficients.end() ? ScoreCoefficient{} : it->second;
}

} // namespace game
