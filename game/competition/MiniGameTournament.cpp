/*
 * Gives the duel one view of the tournament, kept in a slot per engine world. The selection
 * getters answer from what Select stored, or else from the dressage scene's data manager. Medals,
 * rank, riders and cooldowns are passed on to DressageCompetitionDataManager, while the
 * participation count is read and written directly in the save's JSON record. Most getters have a
 * fallback value for when there is no save, so callers needn't check for one.
 */
#include "game/competition/MiniGameTournament.h"

#include "game/competition/ClothDataAnalysis.h"
#include "game/competition/DressageCompetiitonSaveData.h"
#include "game/competition/DressageCompetitionDataManager.h"
#include "game/core/GameSaveModule.h"
#include "studio/core/modules/MirraRoot.h"
#include "studio/core/singleton/SingletonWorld.h"


namespace game {

namespace {

struct TournamentSlot {
    std::shared_ptr<MiniGameTournament> current;
};

// The tournament's save record, or null without a game save.
json::Tree* MiniGameTournamentRecord() {
    GameSaveModule* save = DressageCompetitionDataManager::SaveData();
    if (save == nullptr) {
        return nullptr;
    }
    json::Tree& record = save->DressageSaveData();
    // Callers look members up by name, which needs an object, so a record of another kind is
    // replaced by an empty one. This happens on reads too, not just on writes.
    if (!record.is_object()) {
        record = json::Tree::object();
    }
    return &record;
}

int IntMember(const char* name, int fallback) {
    json::Tree* record = MiniGameTournamentRecord();
    if (record == nullptr) {
        return fallback;
    }
    auto it = record->find(name);
    // A missing member, or one that isn't an integer, gives the fallback instead of a failed
    // conversion.
    return it != record->end() && it->is_number_integer() ? it->get<int>() : fallback;
}

} // namespace

// Creates the default view on first use, and again after SetCurrent was given null. Don't keep the
// reference across a SetCurrent call, which may release the object behind it.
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
    // An index of 0 or more means Select has been used; CurSelectDemand and CompetitionID make the
    // same test, so the three answers come from one source.
    if (_selectIndex >= 0) {
        return _selectIndex;
    }
    DressageCompetitionDataManager* manager = Manager();
    // The manager's index counts only while it also holds a demand; otherwise the answer is -1.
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
    // Copies the three values the duel needs, so the result stays valid if the manager's card
    // changes.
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

// A negative index clears the selection and sends the getters back to the manager. The id is
// stored even then, but CompetitionID ignores it.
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

// A record without the member counts as 0, so the first call stores 1. Nothing happens without a
// save, and SaveState is left to a separate Save call.
void MiniGameTournament::AddParticipateCount() {
    if (json::Tree* record = MiniGameTournamentRecord()) {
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
    return DressageCompetitionDataManager::CleanPurchase(index);
}

void MiniGameTournament::BeginCoolDown(int index) {
    DressageCompetitionDataManager::BeginCoolDown(index);
}

void MiniGameTournament::AddMedal(int count, bool save) {
    DressageCompetitionDataManager::AddMedal(count, save);
}

void MiniGameTournament::Save() {
    if (GameSaveModule* save = DressageCompetitionDataManager::SaveData()) {
        save->SaveState();
    }
}

std::pair<RoleData, RoleData> MiniGameTournament::CreateOpponentPair(const std::vector<LabelDemandStruct>& demands) {
    std::vector<RoleData> pair = ClothDataAnalysis::GetInstance()->CreateOpponentPairData(demands);
    // The first entry is the rider and the second the horse. With fewer than two entries, at()
    // throws std::out_of_range.
    return {pair.at(0), pair.at(1)};
}

} // namespace game
