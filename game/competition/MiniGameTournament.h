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
    // The tournament's own rules (DressageCompetitionDataManager): the paid entry used, the slot's
    // rest of its CoolDownTime minutes on the game clock, medals added with
    // MedalCountChangeSignal and the player ranked again.
    virtual bool CleanPurchase(int index);
    virtual void BeginCoolDown(int index);
    virtual void AddMedal(int count, bool save);
    // The medal count before the last duel's win.
    int LastCompetiotionMedal = 0;
    virtual void Save();

    // The opponent's rider and horse, dressed for the competition's demands.
    virtual std::pair<RoleData, RoleData> CreateOpponentPair(const std::vector<LabelDemandStruct>& demands);

    // The tournament's unlock level.
    int unLockLevel = 0;

protected:
    int _selectIndex = -1;
    std::optional<MiniGameDemand> _selectDemand;
    std::string _competitionId;
};

} // namespace game
