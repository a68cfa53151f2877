#include "game/competition/MiniGameTournament.h"

#include "game/competition/ClothDataAnalysis.h"
#include "game/competition/DressageCompetiitonSaveData.h"
#include "game/competition/DressageCompetitionDataManager.h"
#include "game/core/GameRecordStateModel.h"
#include "game/core/GameSaveModule.h"
#include "studio/core/modules/MirraRoot.h"
#include "runtime/base/DateTime.h"
#include "runtime/engine/core/Debug.h"
#include "studio/core/singleton/SingletonWorld.h"

#include <algorithm>

namespace game {

namespace {

struct TournamentSlot {
    std::shared_ptr<MiniGameTournament> current;
};

// The tournament's save record, or null without a game save.
json::Tree* Record() {
    GameSaveModule* save = DressageCompetitionDataManager::SaveData();
    if (save == nullptr) {
        return nullptr;
    }
    json::Tree& record = save->DressageSaveData();
    if (!record.is_object()) {
        record = json::Tree::object();
    }
    return &record;
}

int IntMember(const char* name, int fallback) {
    json::Tree* record = Record();
    if (record == nullptr) {
        return fallback;
    }
    auto it = record->find(name);
    return it != record->end() && it->is_number_integer() ? it->get<int>() : fallback;
}

} // namespace

MiniGameTournament& MiniGameTournament::Current() {
    auto& slot = studio::detail::World<TournamentSlot>();
    if (!slot.current) {
        slot.current = std::make_shared<MiniGameTournament>();
    }
    return *slot.current;
}

void MiniGameTournament::SetCurrent(std::shared_ptr<MiniGameTournament> tournament) {
    studio::detail::World<TournamentSlot>().current = std::move(tournament);
}

namespace {

// The dressage scene's data manager (it keeps the card the player entered), or none.
DressageCompetitionDataManager* Manager() {
    return studio::MirraRoot::TryGetInstance<DressageCompetitionDataManager>().get();
}

} // namespace

int MiniGameTournament::CurSelectIndex() const {
    if (_selectIndex >= 0) {
        return _selectIndex;
    }
    DressageCompetitionDataManager* manager = Manager();
    return manager != nullptr && manager->CurSelectDemand ? manager->CurSelectIndex : -1;
}

std::optional<MiniGameDemand> MiniGameTournament::CurSelectDemand() const {
    if (_selectIndex >= 0) {
        return _selectDemand;
    }
    DressageCompetitionDataManager* manager = Manager();
    if (manager == nullptr || !manager->CurSelectDemand) {
        return std::nullopt;
    }
    return MiniGameDemand{manager->CurSelectDemand->TitleName, manager->CurSelectDemand->RewardCount,
                          manager->CurSelectDemand->DemandPool};
}

std::string MiniGameTournament::CompetitionID() const {
    if (_selectIndex >= 0) {
        return _competitionId;
    }
    DressageCompetitionDataManager* manager = Manager();
    return manager != nullptr && manager->CurSelectDemand ? manager->CompetitionID() : std::string();
}

void MiniGameTournament::Select(int index, const MiniGameDemand& demand, const std::string& competitionId) {
    _selectIndex = index;
    _selectDemand = index < 0 ? std::nullopt : std::optional<MiniGameDemand>(demand);
    _competitionId = competitionId;
}

int MiniGameTournament::curMedalCount() const {
    auto save = DressageCompetitionDataManager::CurSaveData();
    return save ? save->curMedalCount() : 0;
}

int MiniGameTournament::CurRank() const {
    auto save = DressageCompetitionDataManager::CurSaveData();
    return save ? save->CurRank() : 50;
}

int MiniGameTournament::ParticipateCount() const {
    return IntMember("ParticipateCount", 0);
}

void MiniGameTournament::AddParticipateCount() {
    if (json::Tree* record = Record()) {
        (*record)["ParticipateCount"] = ParticipateCount() + 1;
    }
}

int MiniGameTournament::lastRankMedal() const {
    auto save = DressageCompetitionDataManager::CurSaveData();
    return save ? save->lastRankMedal() : -1;
}

std::vector<OpponentData> MiniGameTournament::PlayerDataList() const {
    auto save = DressageCompetitionDataManager::CurSaveData();
    return save ? save->PlayerDataList() : std::vector<OpponentData>{};
}

bool MiniGameTournament::CleanPurchase(int index) {
    json::Tree* record = Record();
    if (record == nullptr || index < 0) {
        return false;
    }
    auto it = record->find("HavePurchaseList");
    if (it == record->end() || !it->is_array()) {
        return false;
    }
    bool removed = false;
    json::Tree kept = json::Tree::array();
    for (const auto& entry : *it) {
        if (entry.is_number_integer() && entry.get<int>() == index) {
            removed = true;
        } else {
            kept.push_back(entry);
        }
    }
    *it = std::move(kept);
    if (removed) {
        Save();
    }
    return removed;
}

void MiniGameTournament::BeginCoolDown(int index) {
    json::Tree* record = Record();
    if (record == nullptr || index < 0) {
        return;
    }
    // The rest is the entered competition's own, on the game clock the dressage scene checks it by.
    int minutes = coolDownMinutes;
    if (DressageCompetitionDataManager* manager = Manager();
        manager != nullptr && manager->CurSelectDemand && manager->CurSelectDemand->CoolDownTime > 0) {
        minutes = manager->CurSelectDemand->CoolDownTime;
    }
    base::DateTime start = base::DateTime::FromUnixTimeSeconds(now ? now() : base::DateTime::UtcNow().ToUnixTimeSeconds());
    if (!now) {
        if (auto clock = studio::MirraRoot::TryGetInstance<GameRecordStateModel>()) {
            start = clock->nowTime();
        }
    }
    DressageCompetiitonSaveData data(*record);
    auto rests = data.coolDownTimeDic();
    rests[std::to_string(index)] = start.AddMinutes(minutes);
    data.set_coolDownTimeDic(rests);
    CleanPurchase(index);
    Save();
}

void MiniGameTournament::AddMedal(int count, bool save) {
    json::Tree* record = Record();
    if (record == nullptr) {
        engine::Debug::LogError("MiniGameTournament.AddMedal: no game save; " + std::to_string(count) +
                                " medals not added");
        return;
    }
    DressageCompetiitonSaveData data(*record);
    data.set_DressageRewardCount(std::max(0, data.curMedalCount() + count));
    const int rank =
        DressageCompetitionDataManager::GetPlayerRank(data.PlayerDataList(), data.curMedalCount());
    data.set_LastRank(data.CurRank());
    data.set_CurRank(rank);
    data.set_RankChanged(data.LastRank() - rank);
    if (save) {
        Save();
    }
}

void MiniGameTournament::Save() {
    if (GameSaveModule* save = DressageCompetitionDataManager::SaveData()) {
        save->SaveState();
    }
}

std::pair<RoleData, RoleData> MiniGameTournament::CreateOpponentPair(const std::vector<LabelDemandStruct>& demands) {
    std::vector<RoleData> pair = ClothDataAnalysis::GetInstance()->CreateOpponentPairData(demands);
    return {pair.at(0), pair.at(1)};
}

} // namespace game
