/*
 * Works on the mission, story, tutorial and offer lists of the game record, and repairs stored
 * missions against the shipped tables. For a repair, a table name becomes parsed rows, the rows
 * with one id go to the registered mission builder, and the result is compared with the stored
 * mission. SetMissionBuilder has to be called first; until then no mission is looked up or
 * corrected.
 */
#include "game/core/GameGLDDefine.h"
#include "game/core/GameRecordStateModel.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/resources/Resources.h"
#include "runtime/engine/resources/TextAsset.h"

#include <algorithm>
#include <map>
#include <optional>

namespace game {

namespace {

// The function-local static is constructed on first use, so a builder can be registered even
// during another file's static initialisation.
GameRecordStateModel::MissionBuilder& Builder() {
    static GameRecordStateModel::MissionBuilder builder;
    return builder;
}

// The rows of a shipped mission table; none when the table cannot be read or holds no missions.
std::optional<GLDRows> ReadMissionTable(const std::string& tableName) {
    auto* asset = engine::Resources::Load<engine::TextAsset>(GameGLDDefine::GetGLDResourcePath(tableName));
    if (asset == nullptr) {
        return std::nullopt;
    }
    GLDRows rows = CsvParser2::Parse(asset->text());
    // Row 0 is skipped when missions are looked up, so a table needs at least two rows to hold
    // one.
    if (rows.size() < 2) {
        return std::nullopt;
    }
    return rows;
}

// The mission of that id built from the table's rows that carry it, or none.
std::optional<MissionData> MissionFromRows(const GLDRows& rows, const std::string& id) {
    // One mission may span several rows, which need not be adjacent. They are gathered in table
    // order by the id at column index 2; rows too short to have that column are passed over.
    GLDRows matching;
    for (std::size_t r = 1; r < rows.size(); ++r) {
        if (rows[r].size() > 2 && rows[r][2] == id) {
            matching.push_back(rows[r]);
        }
    }
    if (matching.empty()) {
        return std::nullopt;
    }
    // The builder is called unchecked here, so callers test Builder() first.
    return Builder()(matching);
}

// Compares position by position, so the same tasks in another order count as different. Only type,
// activity and building matter; a changed competitionLevel alone does not lead to a replacement.
bool SameTasks(const MissionData& stored, const MissionData& table) {
    const auto& a = stored.taskList;
    const auto& b = table.taskList;
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i].missionType != b[i].missionType || a[i].activity != b[i].activity ||
            a[i].buildingType != b[i].buildingType) {
            return false;
        }
    }
    return true;
}

bool Contains(const std::vector<std::string>& list, const std::string& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

} // namespace

RecordMap<StoryStepData>& GameRecordStateModel::curStory() {
    if (!Data().curStory) {
        Data().curStory.emplace();
        SaveState();
    }
    return *Data().curStory;
}

bool GameRecordStateModel::isNewAvailableItem(const std::string& itemId) {
    return Contains(Data().newAvailableItems, itemId);
}

void GameRecordStateModel::RemoveNewAvailableItem(const std::string& itemId) {
    auto& items = Data().newAvailableItems;
    auto it = std::find(items.begin(), items.end(), itemId);
    if (it != items.end()) {
        items.erase(it);
        SaveState();
    }
}

void GameRecordStateModel::set_missionEventRecord(json::Tree value) {
    Data().missionEventRecord = std::move(value);
    SaveState();
}

void GameRecordStateModel::set_FlowStep(int value) {
    Data().flowStep = value;
    SaveState();
}

bool GameRecordStateModel::DDNATutorialFinishList(const std::string& name) {
    return Contains(Data().ddnaTutorialName, name);
}

void GameRecordStateModel::AddDDNATutorial(const std::string& name) {
    if (!DDNATutorialFinishList(name)) {
        Data().ddnaTutorialName.push_back(name);
        SaveState();
    }
}

// Gives the id of the next step without counting it: 1 for an unknown event, 4 when 3 is stored.
int GameRecordStateModel::GetDDNATutorialStepID(const std::string& eventName) {
    const int* step = Data().ddnaTutorialStep.get(eventName);
    return step ? *step + 1 : 1;
}

void GameRecordStateModel::AddDDNATutorialStepID(const std::string& eventName) {
    auto& steps = Data().ddnaTutorialStep;
    int* step = steps.get(eventName);
    if (step) {
        ++*step;
    } else {
        steps.emplace(eventName, 1);
    }
    SaveState();
}

bool GameRecordStateModel::GetDDNAActivityDoing(const std::string& missionId) {
    return Contains(Data().ddnaActivotyDoing, missionId);
}

void GameRecordStateModel::AddDDNAActivityDoing(const std::string& missionId) {
    if (GetDDNAActivityDoing(missionId)) {
        engine::Debug::LogError("已经包含 ： " + missionId);
        return;
    }
    Data().ddnaActivotyDoing.push_back(missionId);
    SaveState();
}

void GameRecordStateModel::RemoveDDNAActivotyDoing(const std::string& missionId) {
    auto& list = Data().ddnaActivotyDoing;
    auto it = std::find(list.begin(), list.end(), missionId);
    if (it == list.end()) {
        engine::Debug::LogError("不包含 ： " + missionId);
        return;
    }
    list.erase(it);
    SaveState();
}

void GameRecordStateModel::RemoveDDNAActivotyDoingAll() {
    Data().ddnaActivotyDoing.clear();
    SaveState();
}

std::vector<json::Tree>& GameRecordStateModel::FeedPlanList() {
    if (!Data().FeedPlanList) {
        Data().FeedPlanList.emplace();
    }
    return *Data().FeedPlanList;
}

std::vector<json::Tree>& GameRecordStateModel::GirlPicnicList() {
    if (!Data().GirlPicnicList) {
        Data().GirlPicnicList.emplace();
    }
    return *Data().GirlPicnicList;
}

bool GameRecordStateModel::IsSpecialOfferPackPurches(const std::string& tag) {
    return Contains(Data().purchesSpecialOfferPack, tag);
}

void GameRecordStateModel::AddPurchesedSpecialOfferPack(const std::string& tag) {
    if (!IsSpecialOfferPackPurches(tag)) {
        Data().purchesSpecialOfferPack.push_back(tag);
    }
}

// Drops missions of typeIndex 2 in which even one competition task has reached the limit. With a
// limit of 5, level 5 goes and level 4 stays; a mission without tasks stays too.
void GameRecordStateModel::CheckErrorMissions(int competitionMaxLevel) {
    auto beyondLastLevel = [competitionMaxLevel](const MissionData& mission) {
        return mission.typeIndex == 2 &&
               std::any_of(mission.taskList.begin(), mission.taskList.end(), [&](const TaskData& task) {
                   return task.missionType == MissionType::Competition &&
                          task.competitionLevel >= competitionMaxLevel;
               });
    };
    std::erase_if(Data().missionDatas, beyondLastLevel);
}

void GameRecordStateModel::SetMissionBuilder(MissionBuilder builder) {
    Builder() = std::move(builder);
}

std::optional<MissionData> GameRecordStateModel::FindMissionInTable(const std::string& tableName,
                                                                    const std::string& id) {
    if (!Builder()) {
        return std::nullopt;
    }
    const auto rows = ReadMissionTable(tableName);
    return rows ? MissionFromRows(*rows, id) : std::nullopt;
}

// Walks the stored missions once and keeps each as it is, marks it as done or replaces it with the
// table's version. A replacement comes straight from the builder, so progress stored in the old
// mission is not carried over.
void GameRecordStateModel::CorrectMissions() {
    if (!Builder()) {
        engine::Debug::LogWarning("GameRecordStateModel->CorrectMissions: no mission reader is registered; "
                                  "the missions are kept as stored");
        return;
    }
    // Each table is read once per repair; a table that cannot be read says nothing about its
    // missions, so they are kept as stored.
    std::map<std::string, std::optional<GLDRows>> tables;
    // A failed read is stored too, as an empty optional, so it is logged once and not tried again.
    // The returned reference stays valid while other tables are added, because std::map does not
    // move its elements.
    auto table = [&tables](const std::string& name) -> const std::optional<GLDRows>& {
        auto it = tables.find(name);
        if (it == tables.end()) {
            it = tables.emplace(name, ReadMissionTable(name)).first;
            if (!it->second) {
                engine::Debug::LogError("GameRecordStateModel->CorrectMissions: the mission table " + name +
                                        " could not be read; its missions are kept as stored");
            }
        }
        return it->second;
    };
    auto& missions = Data().missionDatas;
    std::vector<MissionData> replacements;
    // The loop header has no increment: after an erase the next mission already sits at i, so only
    // the branches that keep a mission advance.
    for (std::size_t i = 0; i < missions.size();) {
        MissionData& mission = missions[i];
        const std::string id = mission.id;
        std::optional<MissionData> found;
        // N is tested first, so an id with both letters is looked up as normal. An id with neither
        // goes to the not-found case without reading a table.
        const bool normal = id.find('N') != std::string::npos;
        const bool daily = !normal && id.find('D') != std::string::npos;
        if (normal || daily) {
            const auto& rows =
                table(normal ? GameGLDDefine::GLD_NAME_NaMission : GameGLDDefine::GLD_NAME_DaMission);
            if (!rows) {
                ++i;
                continue;
            }
            found = MissionFromRows(*rows, id);
            if (found && daily) {
                found->typeIndex = 1;
            }
        }
        // Reached when the id belongs to no table or its table lacks it. Unless the id contains G,
        // all its tasks become complete and a mission status of None becomes Claim; any other
        // status stays.
        if (!found) {
            if (id.find('G') == std::string::npos) {
                for (TaskData& task : mission.taskList) {
                    task.status = MissionStatus::Complete;
                }
                if (mission.status == MissionStatus::None) {
                    mission.status = MissionStatus::Claim;
                }
            }
            ++i;
            continue;
        }
        if (SameTasks(mission, *found)) {
            ++i;
            continue;
        }
        engine::Debug::LogError("QQQQQQ Correct Missions id " + id);
        // The replacement waits in its own list, since appending it now would make the loop visit
        // it. With A, B, C stored and B changed, the outcome is A, C, new B.
        missions.erase(missions.begin() + static_cast<std::ptrdiff_t>(i));
        replacements.push_back(std::move(*found));
    }
    engine::Debug::LogError("QQQQQQ Correct Missions Amount " + std::to_string(replacements.size()));
    for (auto& replacement : replacements) {
        missions.push_back(std::move(replacement));
    }
}

} // namespace game
