/*
 * Turns the food mill section of the activities table into recipe records and looks them up by
 * activity or mill level. AllFodder does the reading, and the three lookups go through it, so the
 * rows are parsed again at each call and no result is kept. When the table is not loaded or the
 * section is missing, the list is empty and the lookups answer with nothing.
 */
#include "game/map/FodderGLDData.h"

#include "game/core/GameActivitiesGLD.h"
#include "game/core/GameAssetsControl.h"
#include "game/core/GameGLDDefine.h"
#include "runtime/base/TextUtil.h"
#include "runtime/engine/core/Debug.h"

namespace game {

namespace {

constexpr const char* kSection = "Food Mill Activity";

} // namespace

GameGLDBase* FodderGLDData::ActivitiesTable(const char* who) {
    GameGLDBase* table = GameAssetsControl::gameActicitiesGLD();
    // A missing table and one that is not loaded yet are treated alike; who only labels the log
    // line.
    if (table == nullptr || !table->isLoaded()) {
        engine::Debug::LogError(std::string(who) + ": the activities table is not loaded");
        return nullptr;
    }
    return table;
}

std::vector<GameGoodsData> FodderGLDData::ParseNeedGoods(const std::string& text) {
    std::vector<GameGoodsData> goods;
    std::size_t from = 0;
    // An end position equal to the size is allowed, since substr accepts it and gives an empty
    // item. For "A:2;B" the passes start at 0 and 4, then from becomes 6 and the loop ends; "A;"
    // yields one empty last item, which is skipped.
    while (from <= text.size()) {
        const std::size_t end = std::min(text.find(';', from), text.size());
        const std::string item = base::Trimmed(text.substr(from, end - from));
        from = end + 1;
        if (item.empty()) {
            continue;
        }
        const std::size_t colon = item.find(':');
        // Without a colon, find gives npos and substr takes the whole item as the name, with the
        // count left at 1 and nothing logged.
        std::string name = base::Trimmed(item.substr(0, colon));
        int count = 1;
        if (colon != std::string::npos) {
            count = GameGLDDefine::TextToInt(item.substr(colon + 1));
            if (count < 1) {
                engine::Debug::LogError("FodderGLDData->ParseNeedGoods: the count of [" + name +
                                        "] is not a positive number; 1 is used");
                count = 1;
            }
        }
        // An item such as ":3" has no name and is dropped.
        if (!name.empty()) {
            goods.emplace_back(std::move(name), count);
        }
    }
    return goods;
}

std::vector<FodderData> FodderGLDData::AllFodder() {
    std::vector<FodderData> all;
    GameGLDBase* table = ActivitiesTable("FodderGLDData");
    if (table == nullptr) {
        return all;
    }
    // This is the section's heading row; the recipes start one row below and run until a row with
    // an empty first cell.
    const int s = table->GetStartIndexByName(kSection);
    if (s < 0) {
        return all;
    }
    // Five recipes at most: one per activity Fodder1 .. Fodder5.
    for (int r = s + 1; r < table->RowCount() && !table->CellOrEmpty(r, 0).empty() && all.size() < 5; ++r) {
        FodderData data;
        // The number of recipes already read gives the activity: the first row gets Fodder1, the
        // third Fodder1 + 2. Inserting or moving a row therefore changes the activity of the rows
        // after it.
        data.activity = static_cast<int>(ActivityType::Fodder1) + static_cast<int>(all.size());
        data.name = base::Trimmed(table->CellOrEmpty(r, 0));
        data.CostTime = GameGLDDefine::TextToInt(table->CellOrEmpty(r, 1));
        data.needGoods = ParseNeedGoods(table->CellOrEmpty(r, 2));
        data.UnlockLevel = GameGLDDefine::TextToInt(table->CellOrEmpty(r, 3));
        if (data.CostTime < 0) {
            engine::Debug::LogError("FodderGLDData: [" + data.name + "] has negative minutes; 0 is used");
            data.CostTime = 0;
        }
        all.push_back(std::move(data));
    }
    return all;
}

std::optional<FodderData> FodderGLDData::GetFodderData(ActivityType activity) {
    for (FodderData& data : AllFodder()) {
        if (data.activity == static_cast<int>(activity)) {
            return std::move(data);
        }
    }
    return std::nullopt;
}

std::string FodderGLDData::GetConnectFodder(ActivityType activity) {
    const int value = static_cast<int>(activity);
    // Other activities are turned away before the table is read, so asking about them logs no
    // error for a table that is not loaded.
    if (value < static_cast<int>(ActivityType::Fodder1) || value > static_cast<int>(ActivityType::Fodder5)) {
        return {};
    }
    auto data = GetFodderData(activity);
    return data ? data->name : std::string();
}

std::vector<std::string> FodderGLDData::GetUnlockPlant(int level) {
    std::vector<std::string> names;
    for (const FodderData& data : AllFodder()) {
        // The unlock level itself counts: at level 3 a recipe with UnlockLevel 3 is listed, one
        // with 4 is not.
        if (data.UnlockLevel <= level) {
            names.push_back(data.name);
        }
    }
    return names;
}

} // namespace game
