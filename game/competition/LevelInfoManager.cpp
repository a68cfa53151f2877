#include "game/competition/LevelInfoManager.h"

#include "game/core/GameGLDDefine.h"
#include "runtime/base/Number.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/resources/Resources.h"
#include "runtime/engine/resources/TextAsset.h"

namespace game {

namespace {

constexpr std::size_t kFirstLevelRow = 3;

const std::string& Cell(const GLDRow& row, std::size_t column) {
    static const std::string kEmpty;
    return column < row.size() ? row[column] : kEmpty;
}

} // namespace

void LevelInfoManager::Awake() {
    auto* asset = engine::Resources::Load<engine::TextAsset>(
        GameGLDDefine::GetGLDResourcePath(GameGLDDefine::GLD_NAME_LevelRequirement));
    if (asset == nullptr) {
        engine::Debug::LogError("LevelInfoManager->Awake: no design table LevelRequirement; no level data");
        return;
    }
    LoadLevelDatas(CsvParser2::Parse(asset->text()));
}

void LevelInfoManager::LoadLevelDatas(const GLDRows& rows) {
    _levelDataMap.clear();
    for (std::size_t r = kFirstLevelRow; r < rows.size(); ++r) {
        const GLDRow& row = rows[r];
        LevelData data;
        if (!base::TryParseInt(Cell(row, 0), data.LevelIndex)) {
            engine::Debug::LogError(Cell(row, 0) + "----------");
            data.LevelIndex = 0;
        }
        data.CompetitionName = Cell(row, 1);
        data.LeveName = Cell(row, 2);
        data.CostEnergyNum = GameGLDDefine::TextToInt(Cell(row, 7));
        data.ReplayCostEnergyNum = GameGLDDefine::TextToInt(Cell(row, 8));
        if (!_levelDataMap.emplace(data.LevelIndex, data).second) {
            engine::Debug::LogError("LevelInfoManager->LoadLevelDatas: level " +
                                    std::to_string(data.LevelIndex) +
                                    " is listed twice in LevelRequirement; its first row is kept");
        }
    }
}

} // namespace game

HF_REGISTER_COMPONENT(game::LevelInfoManager)
