#pragma once
// DressageRankControl: the dressage tournament's ranking: the leagues of "League Info" and the place
// rewards of "Reward Range" in the rank design table "DressageRankData", the rank order of every
// list, the gift bar's progress and the league gifts it hands out, the short list's rank-up
// movement, and the seasons: starting a new one, queuing the finished season's result popup on the
// map, claiming its reward and clearing it. The views (gift bar, short list, rank popup) take their
// numbers from here. One per engine world (Current()); the map asks it once per visit
// (CheckSeasonReward).
//
// Grants, saving and the league reset go through hooks the tournament's owners set; without them the
// save is still changed and only the grant is left out (logged).

#include "game/competition/DressagaRankData.h"
#include "game/competition/DressageCompetiitonSaveData.h"
#include "game/core/CsvParser2.h"
#include "game/core/GameRewardData.h"
#include "runtime/engine/core/Ref.h"
#include "runtime/inject/Signal.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Transform;
}

namespace game {

class ComPopupBase;
class DressageRankView;

class DressageRankControl {
public:
    static constexpr const char* kRankPopupId = "DressageRankPop";
    static constexpr const char* kRankPopupTemplate = "DressageRankPopup";
    static constexpr int kRankPopupOrder = 10;
    static constexpr int kSeasonRewardLevel = 5;

    static DressageRankControl& Current();
    static constexpr const char* kGiftBarTemplate = "DressageRankGiftRewardBar";
    static constexpr const char* kMiniRankTemplate = "DressageRankMiniUi";

    // --- The player's league and the widgets ---
    // The league index of the tournament's medal count (0 without a save or a matching league).
    int curLeagueIndex();
    // That league is the open-ended gold league.
    bool isGoldRank();
    // Opens the rank popup (hide type HideAll) unless it is open; remembers and answers it, or none.
    ComPopupBase* ShowRankPopup();
    // The remembered rank popup still exists.
    bool IsRankPopShowing() const;
    // The gift bar and the short rank list under the parent; their widget, or none (logged) when
    // the template holds none.
    static DressageRankView* CreateGiftBar(engine::Transform* parent);
    static DressageRankView* CreateMiniRank(engine::Transform* parent);

    // --- Table ---
    // Replaces the rank table (a checked download, or a test's rows); by default the shipped one.
    void SetTable(GLDRows rows);
    const GLDRows& Table();
    // "League Info" in row order, leagueIndex 0, 1, ...
    std::vector<DressagaRankData> GetMedalRelatedRange();
    // "Reward Range" in row order.
    std::vector<DressagaRankData> GetRewardRanges();
    // The first league whose range holds the count; none (logged) when no league does.
    std::optional<DressagaRankData> GetRankDataByMedal(int medals);

    // --- Rank order ---
    // Sorted by medals, highest first, stable; rank numbered 0, 1, ...
    static void SortByMedal(std::vector<DressagaRankData>& rows);
    // The player's row name "{0} & {1}" of the rider's and the horse's names, both typed by the
    // player and escaped for the rich-text rows.
    static std::string PlayerRowName(const std::string& riderName, const std::string& horseName);
    // One row per rider, then the player's row (isMe) last, sorted.
    static std::vector<DressagaRankData> BuildRankList(const std::vector<OpponentData>& riders,
                                                       const std::string& playerName, int playerMedals);

    // --- Gift bar ---
    // 1 in the gold league; else (leagueIndex + (m - rangeMin) / (rangeMax - rangeMin)) / n over the
    // n non-gold leagues, clamped to 0..1. A league of zero width counts as passed (its bar full);
    // a count outside every league reads 0.
    float GetGiftBarValue(int medals);
    // The league gifts now due (their league's top below the medals, not yet taken), lower league
    // first; each joins GainedGiftList, is granted at once and saved with it; lastMedalCount takes
    // the medals, all in one commit; none (the save as it was) when that commit fails. The gift
    // popup only shows them.
    std::vector<DressagaRankData> TakeDueLeagueGifts(DressageCompetiitonSaveData& save);
    // The analytics ids of a league gift ("collect_win_ League_{0}", "win_ League_{0}", league + 1).
    static std::pair<std::string, std::string> LeagueGiftAchievementIds(int leagueIndex);

    // --- Short list movement ---
    // The rows that make room when the player's row moves from one place to another: the places
    // between (the target included), and the direction they move: -1 up (the player drops, to >
    // from, and they fill its old place), +1 down, 0 when the place did not change.
    struct MiniRankMove {
        std::vector<int> movingPlaces;
        int direction = 0;
    };
    static MiniRankMove GetMiniRankMove(int from, int to);

    // --- Seasons ---
    enum class SeasonCheck { TooLowLevel, PopupQueued, PopupRemoved, SeasonCleared };
    // The map's check, for the running game (player level, popup queue, save); logs its outcome.
    void CheckSeasonReward();
    // The same over a given save and level; the popup queue changes through popupQueue (true: add).
    SeasonCheck CheckSeasonReward(DressageCompetiitonSaveData& save, int playerLevel);
    // lastRankMedal -1, league reset, ranks 50, season closed, medals 0, gift list emptied.
    void ClearOldSeason(DressageCompetiitonSaveData& save);
    // The league record of lastRankMedal; in the gold league the "Reward Range" record of the
    // player's place (rank = place from 1) with the league's index and top.
    std::optional<DressagaRankData> GetSeansonData(DressageCompetiitonSaveData& save);
    // The reward of a place (from 1): the last "Reward Range" row enclosing it, empty when none.
    // A "Gift" entry of g is removed and the season's gift content added g times (giftCount = g).
    GameRewardData GetSeasonReward(int place, int season, int& giftCount);
    // The claim: the reward of the player's place in the finished season granted (grantReward),
    // then the season cleared, in one commit. Returns what was granted and the place; nothing
    // (place 0) when no season result waits, so a claim is granted once, or when the commit failed
    // (the save then as it was, the result still waiting).
    struct SeasonClaim {
        GameRewardData reward;
        int place = 0;
        int giftCount = 0;
        std::pair<std::string, int> analyticsPair;
    };
    SeasonClaim ProcessRankSeason(DressageCompetiitonSaveData& save);
    // A new week: the season number advances and the finished season waits in lastRankMedal.
    void StartNewRankSeason(DressageCompetiitonSaveData& save, base::DateTime startTime, base::DateTime endTime);

    // Rank data changed (the league refreshed, medals added): the rank widgets show them again.
    // Raised synchronously by SendRefreshRankAc.
    static inject::Signal<>& RefreshRankAc();
    static void SendRefreshRankAc();

    // Hooks of the tournament's owners.
    // Runs the league's due steps before a closed season's result is taken (the tournament's
    // RefreshPlayerData).
    std::function<void()> refreshPlayers;
    std::function<void(bool add)> popupQueue;
    std::function<void(const GameRewardData&)> grantReward;
    std::function<void()> saveData;
    std::function<void()> medalCountChanged;
    // The league's riders go back to this count when a season is cleared.
    int leagueStartValue = 0;

private:
    std::vector<DressagaRankData> Section(const std::string& name, int mode, std::size_t endColumn);
    GLDRow SeasonGiftRow(int season);
    // saveData when set, else the game save; false when the game save could not be stored.
    bool Save();
    // Runs a claim's grant and its record as one player action: everything it saves reaches the
    // file in one commit, and a failed commit puts the game record and the game save back in
    // memory. Without a game record on a database the writes run on their own (logged).
    bool CommitClaim(const std::string& name, const std::function<bool()>& writes);
    // grantReward when set, else the goods control (no shown-value update, maximum checked).
    void Grant(const GameRewardData& reward);

    std::optional<GLDRows> _table;
    engine::Ref<ComPopupBase> m_RankPopup;
};

} // namespace game
