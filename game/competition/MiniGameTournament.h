#pragma once
// MiniGameTournament: what the dressage duel reads and changes of the tournament: the entered
// competition (title, medals at stake), its paid-entry mark and cooldown, the medal count, rank,
// league riders and pending season result, and the opponent's looks. The duel scene talks to the
// tournament only through this, so the scene runs the same over the game's save and over a test's.
// One per engine world (Current()); by default it works on the tournament's save in the game save
// (DressageCompetitionDataManager::CurSaveData) and keeps the selection the dressage scene made.

#include "game/competition/LabelDemandStruct.h"
#include "game/competition/OpponentData.h"
#include "game/ui/RoleData.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace game {

// The entered competition as the duel needs it.
struct MiniGameDemand {
    std::string TitleName;
    int RewardCount = 0;
    // The outfit demands; the opponent is dressed for them.
    std::vector<LabelDemandStruct> DemandPool;
};

class MiniGameTournament {
public:
    virtual ~MiniGameTournament() = default;

    // The world's tournament view (the save-backed one unless a test or the game set another).
    static MiniGameTournament& Current();
    static void SetCurrent(std::shared_ptr<MiniGameTournament> tournament);

    // --- Selection (set by the dressage scene when a card is entered) ---
    virtual void Select(int index, const MiniGameDemand& demand, const std::string& competitionId);
    // What Select set, else the card the dressage scene's data manager holds; -1 when none.
    virtual int CurSelectIndex() const;
    virtual std::optional<MiniGameDemand> CurSelectDemand() const;
    // Empty when none is selected.
    virtual std::string CompetitionID() const;

    // --- Tournament save ---
    virtual int curMedalCount() const;
    virtual int CurRank() const;
    virtual int ParticipateCount() const;
    virtual void AddParticipateCount();
    // -1 when no season result waits to be claimed.
    virtual int lastRankMedal() const;
    virtual std::vector<OpponentData> PlayerDataList() const;
    virtual int UnLockLevel() const { return unLockLevel; }
    // Removes the competition's paid-entry mark and saves; false when it was not set.
    virtual bool CleanPurchase(int index);
    // The competition rests for its cooldown from now; clears its paid-entry mark; saves.
    virtual void BeginCoolDown(int index);
    // Adds medals (the count stays at least 0), moves CurRank to LastRank and ranks the player again;
    // saves when asked.
    virtual void AddMedal(int count, bool save);
    // The medal count before the last duel's win.
    int LastCompetiotionMedal = 0;
    virtual void Save();

    // The opponent's rider and horse, dressed for the competition's demands.
    virtual std::pair<RoleData, RoleData> CreateOpponentPair(const std::vector<LabelDemandStruct>& demands);

    // The tournament's unlock level, and the rest in minutes of a competition whose card gives none.
    int unLockLevel = 0;
    int coolDownMinutes = 60;
    // Wall time now, seconds since the epoch; the record's clock unless set.
    std::function<long long()> now;

protected:
    int _selectIndex = -1;
    std::optional<MiniGameDemand> _selectDemand;
    std::string _competitionId;
};

} // namespace game
