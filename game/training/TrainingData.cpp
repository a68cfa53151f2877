/*
 * Keeps the training settings in one struct per engine world and fills part of them from a design
 * table row. The accessors hand out references into that struct, so a write through one is seen by
 * every later reader. A level row is fetched with SetData and then passed to ApplyLevelRow, which
 * changes nothing while test mode is on.
 */
#include "game/training/TrainingData.h"

#include "runtime/base/Number.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/resources/Resources.h"
#include "runtime/engine/resources/TextAsset.h"
#include "studio/core/singleton/SingletonWorld.h"

#include <string>

namespace game {

namespace {

// The initialisers here are the only place the defaults are written down; ResetSettings reads them
// from a fresh instance.
struct TrainingSettings {
    inject::Signal<> trainingFail;
    inject::Signal<> trainingWin;
    std::int32_t tapsRequired = 4;
    std::int32_t numberOfDirections = 1;
    float spaceBetweenActionTaps = 1.0f;
    std::int32_t tamingXP = 5;
    std::int32_t maxOfMoves = 5;
    float intervalTime = 2.0f;
    float timePerGesture = 2.0f;
    float totalScoreToPass = 0.8f;
    std::int32_t XPReward = 5;
    bool isTestMode = true;
    std::array<float, 8> gesturePercent{0.3f, 0.2f, 0.5f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f};
};

TrainingSettings& Settings() {
    return studio::detail::World<TrainingSettings>();
}

bool TrainingCell(const GLDRow& row, std::size_t index, std::string& text) {
    if (index >= row.size()) {
        return false;
    }
    text = row[index];
    return true;
}

// Parses into a local and assigns only on success, so a short row or a bad cell leaves the target
// as it was. The log names the row by its first cell, which is read only when the row has one.
void TrainingReadInt(const GLDRow& row, std::size_t index, std::int32_t& target) {
    std::string text;
    int value = 0;
    if (!TrainingCell(row, index, text) || !base::TryParseInt(text, value)) {
        engine::Debug::LogError(std::string("[TrainingData] ") + TrainingData::kTablePath + " row " +
                                (row.empty() ? std::string() : row[0]) + " cell " + std::to_string(index) +
                                " is not a whole number; the setting is kept");
        return;
    }
    target = value;
}

void TrainingReadFloat(const GLDRow& row, std::size_t index, float& target) {
    std::string text;
    float value = 0.0f;
    if (!TrainingCell(row, index, text) || !base::TryParseFloat(text, value)) {
        engine::Debug::LogError(std::string("[TrainingData] ") + TrainingData::kTablePath + " row " +
                                (row.empty() ? std::string() : row[0]) + " cell " + std::to_string(index) +
                                " is not a number; the setting is kept");
        return;
    }
    target = value;
}

} // namespace

inject::Signal<>& TrainingData::TrainingFailSignal() { return Settings().trainingFail; }
inject::Signal<>& TrainingData::TrainingWinSignal() { return Settings().trainingWin; }
std::int32_t& TrainingData::tapsRequired() { return Settings().tapsRequired; }
std::int32_t& TrainingData::numberOfDirections() { return Settings().numberOfDirections; }
float& TrainingData::spaceBetweenActionTaps() { return Settings().spaceBetweenActionTaps; }
std::int32_t& TrainingData::tamingXP() { return Settings().tamingXP; }
std::int32_t& TrainingData::maxOfMoves() { return Settings().maxOfMoves; }
float& TrainingData::intervalTime() { return Settings().intervalTime; }
float& TrainingData::timePerGesture() { return Settings().timePerGesture; }
float& TrainingData::totalScoreToPass() { return Settings().totalScoreToPass; }
std::int32_t& TrainingData::XPReward() { return Settings().XPReward; }
bool& TrainingData::isTestMode() { return Settings().isTestMode; }
std::array<float, 8>& TrainingData::gesturePercent() { return Settings().gesturePercent; }

// Copies field by field and leaves the two signals alone, so that their subscribers survive a
// reset. A setting added to the struct needs its own line here.
void TrainingData::ResetSettings() {
    TrainingSettings& settings = Settings();
    const TrainingSettings defaults;
    settings.tapsRequired = defaults.tapsRequired;
    settings.numberOfDirections = defaults.numberOfDirections;
    settings.spaceBetweenActionTaps = defaults.spaceBetweenActionTaps;
    settings.tamingXP = defaults.tamingXP;
    settings.maxOfMoves = defaults.maxOfMoves;
    settings.intervalTime = defaults.intervalTime;
    settings.timePerGesture = defaults.timePerGesture;
    settings.totalScoreToPass = defaults.totalScoreToPass;
    settings.XPReward = defaults.XPReward;
    settings.isTestMode = defaults.isTestMode;
    settings.gesturePercent = defaults.gesturePercent;
}

// The first matching row wins. Rows that are empty or start with text, such as a heading, fail the
// parse and are passed over.
std::optional<GLDRow> TrainingData::FindRow(const GLDRows& rows, std::int32_t level) {
    for (const GLDRow& row : rows) {
        int first = 0;
        if (!row.empty() && base::TryParseInt(row[0], first) && first == level) {
            return row;
        }
    }
    return std::nullopt;
}

std::optional<GLDRow> TrainingData::SetData(std::int32_t level) {
    auto* asset = engine::Resources::Load<engine::TextAsset>(kTablePath);
    if (asset == nullptr) {
        engine::Debug::LogError(std::string("[TrainingData] no design table ") + kTablePath);
        return std::nullopt;
    }
    // The parsed table is a temporary that ends with this statement, which is why FindRow returns
    // a copy of the row and not a pointer into it.
    std::optional<GLDRow> row = FindRow(CsvParser2::Parse(asset->text()), level);
    if (!row) {
        engine::Debug::LogWarning(std::string("[TrainingData] ") + kTablePath + " has no row for level " +
                                  std::to_string(level));
    }
    return row;
}

void TrainingData::ApplyLevelRow(const GLDRow& row) {
    // Test mode is on by default, so rows take effect only after isTestMode() has been set to
    // false.
    if (isTestMode()) {
        return;
    }
    TrainingSettings& settings = Settings();
    TrainingReadInt(row, 1, settings.maxOfMoves);
    TrainingReadFloat(row, 2, settings.intervalTime);
    TrainingReadFloat(row, 3, settings.timePerGesture);
    TrainingReadFloat(row, 4, settings.totalScoreToPass);
    // The weights sit in two blocks of four: i = 2 reads cell 7 into weight 2 and cell 13 into
    // weight 6. Cells 9 and 10 are not read. As each cell is handled alone, one bad cell does not
    // stop the rest of the row.
    for (std::size_t i = 0; i < 4; ++i) {
        TrainingReadFloat(row, 5 + i, settings.gesturePercent[i]);
        TrainingReadFloat(row, 11 + i, settings.gesturePercent[4 + i]);
    }
}

} // namespace game
