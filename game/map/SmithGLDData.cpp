/*
 * Turns the rows of the "Smith Activity" section into FodderData recipes. AllSmith walks the table
 * once and does the parsing; the other lookups search its result, so they share one numbering and
 * one set of checks. A missing table or section gives an empty list, which the lookups pass on as
 * no product or an empty name.
 */
#include "game/map/SmithGLDData.h"

#include "game/core/GameGLDBase.h"
#include "game/core/GameGLDDefine.h"
#include "runtime/engine/core/Debug.h"

#include <algorithm>
#include <cctype>

namespace game {

namespace {

constexpr const char* kSmithGLDDataSection = "Smith Activity";

// The characters go through unsigned char because std::tolower is undefined for negative values,
// which a plain char may hold for non-ASCII text.
std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

} // namespace

std::vector<FodderData> SmithGLDData::AllSmith() {
    std::vector<FodderData> all;
    GameGLDBase* table = FodderGLDData::ActivitiesTable("SmithGLDData");
    if (table == nullptr) {
        return all;
    }
    const int s = table->GetStartIndexByName(kSmithGLDDataSection);
    if (s < 0) {
        return all;
    }
    // The clamp keeps the index inside the table when the section title is its last row; the loop
    // below then has no rows to read.
    const GLDRow& header = table->row(std::min(s + 1, table->RowCount() - 1));
    // The first empty name cell ends the section, so a product row after a gap is not read.
    for (int r = s + 2; r < table->RowCount() && !table->CellOrEmpty(r, 0).empty(); ++r) {
        FodderData data;
        // The number comes from the products read so far: the third row becomes HorseShoe + 2.
        // Moving or inserting rows therefore changes which activity a product belongs to.
        data.activity = static_cast<int>(ActivityType::HorseShoe) + static_cast<int>(all.size());
        data.name = table->CellOrEmpty(r, 0);
        data.CostTime = std::max(0, GameGLDDefine::TextToInt(table->CellOrEmpty(r, 1)));
        for (int c = 2; c < static_cast<int>(header.size()); ++c) {
            const std::string column = header[c];
            if (column.empty()) {
                continue;
            }
            const int value = GameGLDDefine::TextToInt(table->CellOrEmpty(r, c));
            // The unlock column is found by its name in any letter case and may stand anywhere
            // from column 2 on; the other named columns are goods. A goods count of 0 adds
            // nothing.
            if (Lower(column) == "unlock level") {
                data.UnlockLevel = std::max(value, 0);
            } else if (value > 0) {
                data.needGoods.emplace_back(column, value);
            } else if (value < 0) {
                engine::Debug::LogError("SmithGLDData: [" + data.name + "] needs a negative count of [" + column +
                                        "]; it is left out");
            }
        }
        all.push_back(std::move(data));
    }
    return all;
}

std::optional<FodderData> SmithGLDData::GetFodderData(ActivityType activity) {
    for (FodderData& data : AllSmith()) {
        if (data.activity == static_cast<int>(activity)) {
            // The list belongs to this call alone, so the match can be moved out instead of
            // copied.
            return std::move(data);
        }
    }
    return std::nullopt;
}

std::optional<FodderData> SmithGLDData::GetFodderData(const std::string& name) {
    for (FodderData& data : AllSmith()) {
        if (data.name == name) {
            return std::move(data);
        }
    }
    return std::nullopt;
}

std::string SmithGLDData::GetConnectFodder(ActivityType activity) {
    auto data = GetFodderData(activity);
    return data ? data->name : std::string();
}

} // namespace game
