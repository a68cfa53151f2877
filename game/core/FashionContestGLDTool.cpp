/*
 * Flattens the contest table into one name-to-value map, which Init then applies to the settings
 * object member by member, and logs values that do not parse. No map at all means the table did
 * not load, while an empty map means it held no usable pair.
 */
#include "game/core/FashionContestGLDTool.h"

#include "game/core/GameGLDBase.h"
#include "runtime/engine/core/Debug.h"

namespace game {

std::optional<FashionContestGLDTool::ValueMap> FashionContestGLDTool::ReadValues(const std::string& tableName) {
    BaseGLDData table;
    table.InitGLD(GameGLDDefine::GetGLDResourcePath(GameGLDDefine::GLD_NAME_FashionContest), "");
    if (!table.isLoaded()) {
        engine::Debug::LogError("FashionContestGLDTool->Init: the table \"" +
                                std::string(GameGLDDefine::GLD_NAME_FashionContest) + "\" for " + tableName +
                                " is missing; the settings keep their values");
        return std::nullopt;
    }
    ValueMap values;
    for (const GLDRow& row : table.all()) {
        // The bound drops an unpaired last cell: a row of 5 gives the pairs (0, 1) and (2, 3).
        for (std::size_t i = 0; i + 1 < row.size(); i += 2) {
            const std::string& name = row[i];
            const std::string& value = row[i + 1];
            if (name.empty() || value.empty()) {
                continue;
            }
            // emplace leaves an existing entry untouched, and the map spans all rows, so repeats
            // in different rows are caught too.
            if (!values.emplace(name, value).second) {
                engine::Debug::LogError("FashionContestGLDTool->Init: \"" + name + "\" is given twice in " +
                                        tableName + "; the first value " + values[name] + " is kept");
            }
        }
    }
    return values;
}

void FashionContestGLDTool::ReportBadValue(const std::string& name, const std::string& value, const char* what) {
    engine::Debug::LogError("FashionContestGLDTool->SetValue: \"" + value + "\" is no value for " + name + ": " +
                            what);
}

} // namespace game
