/*
 * Turns the tournament's design table and save record into leagues, rank lists, league gifts and
 * season results. The table is kept after its first read, and lookups by medals or place work on
 * records cut from its sections. StartNewRankSeason stores the ended season, CheckSeasonReward
 * queues the result popup or closes the season, and ProcessRankSeason grants the reward and clears
 * the state. The save's lastRankMedal links these steps: zero or more means a result waits, a
 * negative value means none does.
 */
#include "game/competition/DressageRankControl.h"

#include "framework/data/LooseCommit.h"
#include "game/competition/DressageCompetitionDataManager.h"
#include "game/competition/DressageRankView.h"
#include "game/competition/DressageUiTool.h"
#include "game/ui/ComPopupManager.h"
#include "runtime/engine/core/GameObject.h"
#include "game/core/GameAssetsControl.h"
#include "game/core/GameGLDDefine.h"
#include "game/core/GameGoodsControl.h"
#include "game/core/GameGlobalData.h"
#include "game/core/GameRecordStateModel.h"
#include "game/core/GameSaveModule.h"
#include "game/core/PlayerAction.h"
#include "game/ui/ComPopupData.h"
#include "game/ui/RichTextEscape.h"
#include "runtime/base/Format.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/resources/Resources.h"
#include "runtime/engine/resources/TextAsset.h"
#include "studio/core/modules/MirraRoot.h"
#include "studio/core/singleton/SingletonWorld.h"

#include <algorithm>

namespace game {

namespace {

constexpr const char* kDressageRankControlLogTag = "DressageRankControl->";

// A column past the row's end reads as empty, so a short row ends a section as a blank cell does.
std::string RankCell(const GLDRow& row, std::size_t column) {
    return column < row.size() ? row[column] : std::string();
}

bool BlankCell(const std::string& text) {
    return text.find_first_not_of(" \t\r\n") == std::string::npos;
}

} // namespace

// Each name is escaped before joining, so markup typed into a name shows as text in the row.
std::string DressageRankControl::PlayerRowName(const std::string& riderName, const std::string& horseName) {
    return base::Format("{0} & {1}", RichTextEscape::Escape(riderName), RichTextEscape::Escape(horseName));
}

DressageRankControl& DressageRankControl::Current() {
    return studio::detail::World<DressageRankControl>();
}

void DressageRankControl::SetTable(GLDRows rows) {
    _table = std::move(rows);
}

// Loads on first use and keeps the result. A missing asset is cached as an empty table, so later
// calls do not try the load again.
const GLDRows& DressageRankControl::Table() {
    if (!_table) {
        auto* asset = engine::Resources::Load<engine::TextAsset>(
            GameGLDDefine::GetGLDResourcePath(GameGLDDefine::GLD_NAME_DressageRank));
        if (asset == nullptr) {
            engine::Debug::LogError(std::string(kDressageRankControlLogTag) +
                                    "Table: no design table DressageRankData; no leagues");
            _table = GLDRows{};
        } else {
            _table = CsvParser2::Parse(asset->text());
        }
    }
    return *_table;
}

// Finds the row whose first cell equals the name exactly, then turns the rows below it into
// records until endColumn is blank or the table ends. An unknown section is logged and gives an
// empty list. Records are built anew on each call, so callers may change theirs.
std::vector<DressagaRankData> DressageRankControl::Section(const std::string& name, int mode,
                                                           std::size_t endColumn) {
    const GLDRows& rows = Table();
    std::vector<DressagaRankData> records;
    std::size_t r = 0;
    while (r < rows.size() && RankCell(rows[r], 0) != name) {
        ++r;
    }
    if (r == rows.size()) {
        engine::Debug::LogError(std::string(kDressageRankControlLogTag) + "Section: DressageRankData has no section \"" + name +
                                "\"");
        return records;
    }
    for (++r; r < rows.size() && !BlankCell(RankCell(rows[r], endColumn)); ++r) {
        records.emplace_back(rows[r], mode);
    }
    return records;
}

// The index is the league's position in the table, from 0. GainedGiftList stores these indexes, so
// inserting or reordering league rows changes which gifts an existing save marks as taken.
std::vector<DressagaRankData> DressageRankControl::GetMedalRelatedRange() {
    std::vector<DressagaRankData> leagues = Section("League Info", 0, 0);
    for (std::size_t i = 0; i < leagues.size(); ++i) {
        leagues[i].leagueIndex = static_cast<int>(i);
    }
    return leagues;
}

// The second column decides where this section ends, so a blank first cell does not cut it short.
std::vector<DressagaRankData> DressageRankControl::GetRewardRanges() {
    return Section("Reward Range", 2, 1);
}

// Both bounds are inclusive and the first matching row wins. A count outside every league is
// logged and gives no result, which callers must handle.
std::optional<DressagaRankData> DressageRankControl::GetRankDataByMedal(int medals) {
    for (const DressagaRankData& league : GetMedalRelatedRange()) {
        if (medals >= league.rangeMin && medals <= league.rangeMax) {
            return league;
        }
    }
    engine::Debug::LogError(std::string(kDressageRankControlLogTag) + "GetRankDataByMedal: no league holds " +
                            std::to_string(medals) + " medals");
    return std::nullopt;
}

// Orders by falling medals, then numbers the rows from 0. The sort is stable, so equal counts keep
// their order: 30, 50, 30 becomes 50, first 30, second 30, ranked 0, 1, 2.
void DressageRankControl::SortByMedal(std::vector<DressagaRankData>& rows) {
    std::stable_sort(rows.begin(), rows.end(),
                     [](const DressagaRankData& a, const DressagaRankData& b) { return a.medal > b.medal; });
    for (std::size_t i = 0; i < rows.size(); ++i) {
        rows[i].rank = static_cast<int>(i);
    }
}

std::vector<DressagaRankData> DressageRankControl::BuildRankList(const std::vector<OpponentData>& riders,
                                                                 const std::string& playerName,
                                                                 int playerMedals) {
    std::vector<DressagaRankData> rows;
    for (const OpponentData& rider : riders) {
        rows.emplace_back(rider.Name, rider.TrophiesNum, false);
    }
    // The player joins last, so after the stable sort riders with equal medals stand above the
    // player.
    rows.emplace_back(playerName, playerMedals, true);
    SortByMedal(rows);
    return rows;
}

// Each league below gold fills an equal share of the bar. With 4 such leagues, 150 medals in the
// league of index 1 and range 100 to 200 give (1 + 0.5) / 4 = 0.375. Gold fills the bar, and a
// count outside every league leaves it at 0.
float DressageRankControl::GetGiftBarValue(int medals) {
    const std::vector<DressagaRankData> leagues = GetMedalRelatedRange();
    const auto n = std::count_if(leagues.begin(), leagues.end(),
                                 [](const DressagaRankData& l) { return !l.isGoldLeague(); });
    for (const DressagaRankData& league : leagues) {
        if (medals < league.rangeMin || medals > league.rangeMax) {
            continue;
        }
        if (league.isGoldLeague() || n == 0) {
            return 1.0f;
        }
        const int width = league.rangeMax - league.rangeMin;
        // A league of one medal count is passed as soon as it is reached.
        const float inLeague =
            width <= 0 ? 1.0f : static_cast<float>(medals - league.rangeMin) / static_cast<float>(width);
        return std::clamp((static_cast<float>(league.leagueIndex) + inLeague) / static_cast<float>(n), 0.0f,
                          1.0f);
    }
    return 0.0f;
}

// A gift falls due once the medals exceed the league's upper bound: with rangeMax 99, 99 medals
// give nothing and 100 do. Leagues passed together are returned together, in table order. The list
// is empty when nothing is due or the commit fails, so callers show only stored gifts.
std::vector<DressagaRankData> DressageRankControl::TakeDueLeagueGifts(DressageCompetiitonSaveData& save) {
    const int medals = save.curMedalCount();
    std::vector<int> gained = save.GainedGiftList();
    std::vector<DressagaRankData> due;
    for (const DressagaRankData& league : GetMedalRelatedRange()) {
        if (!league.isGoldLeague() && league.rangeMax < medals &&
            std::find(gained.begin(), gained.end(), league.leagueIndex) == gained.end()) {
            due.push_back(league);
            gained.push_back(league.leagueIndex);
        }
    }
    if (due.empty()) {
        if (save.lastMedalCount() != medals) {
            save.set_lastMedalCount(medals);
            const fw::LooseCommit shown("the gift bar's shown medal count moves on; no gift is due");
            Save();
        }
        return due;
    }
    // Granted in the commit that records them as taken: a gift is never recorded as taken without
    // the player holding it, nor held twice. The gift popup only shows it.
    const bool stored = CommitClaim("DressageRankControl->TakeDueLeagueGifts", [&] {
        save.set_lastMedalCount(medals);
        save.set_GainedGiftList(gained);
        for (const DressagaRankData& league : due) {
            Grant(league.reward);
        }
        return Save();
    });
    if (!stored) {
        return {};
    }
    return due;
}

// Ids count leagues from 1: index 0 gives "collect_win_ League_1" and "win_ League_1", with the
// space as part of the id.
std::pair<std::string, std::string> DressageRankControl::LeagueGiftAchievementIds(int leagueIndex) {
    const std::string n = std::to_string(leagueIndex + 1);
    return {"collect_win_ League_" + n, "win_ League_" + n};
}

// Lists the places that shift, leaving out the starting one. From 2 to 5 gives direction -1 and
// places 3, 4, 5; from 5 to 2 gives direction 1 and places 2, 3, 4.
DressageRankControl::MiniRankMove DressageRankControl::GetMiniRankMove(int from, int to) {
    MiniRankMove move;
    if (from == to) {
        return move;
    }
    move.direction = to > from ? -1 : 1;
    if (to > from) {
        for (int place = from + 1; place <= to; ++place) {
            move.movingPlaces.push_back(place);
        }
    } else {
        for (int place = to; place < from; ++place) {
            move.movingPlaces.push_back(place);
        }
    }
    return move;
}

namespace {
struct RankRefreshSignal {
    inject::Signal<> signal;
};
} // namespace

inject::Signal<>& DressageRankControl::RefreshRankAc() {
    return studio::detail::World<RankRefreshSignal>().signal;
}

void DressageRankControl::SendRefreshRankAc() {
    engine::Debug::Log("TTTTTTT SendRefreshRankAc");
    RefreshRankAc().Dispatch();
}

// The grantReward hook takes precedence over the goods control. With neither, a reward that holds
// something is logged as not granted.
void DressageRankControl::Grant(const GameRewardData& reward) {
    if (grantReward) {
        grantReward(reward);
    } else if (GameGoodsControl* goods = GameGoodsControl::Instance()) {
        goods->SaveRewardData(reward, false, true);
    } else if (!reward.rewardDic.empty() || !reward.gainCoinClotheData.empty()) {
        engine::Debug::LogError(std::string(kDressageRankControlLogTag) + "Grant: no goods control; a dressage reward is not granted");
    }
}

// The saveData hook replaces the save module and counts as success. So does having neither, which
// lets a claim go on; only SaveState can report a failure.
bool DressageRankControl::Save() {
    if (saveData) {
        saveData();
        return true;
    }
    if (GameSaveModule* save = DressageCompetitionDataManager::SaveData()) {
        return save->SaveState();
    }
    return true;
}

// Runs the writes as one action on the game record, with the save module taking part, and returns
// whether it was stored. Without a record on a database the writes run directly and their own
// result is returned. Keep a claim's grants and its save fields together inside the callback.
bool DressageRankControl::CommitClaim(const std::string& name, const std::function<bool()>& writes) {
    auto record = studio::MirraRoot::TryGetInstance<GameRecordStateModel>();
    if (!record || !record->_gameDB) {
        engine::Debug::LogWarning(name + ": no game record on a database; the claim is saved step by step");
        return writes();
    }
    PlayerAction action(name, record);
    action.TakePart(DressageCompetitionDataManager::SaveData());
    return action.Commit(writes);
}

void DressageRankControl::CheckSeasonReward() {
    auto save = DressageCompetitionDataManager::CurSaveData();
    auto record = studio::MirraRoot::TryGetInstance<GameRecordStateModel>();
    if (!save || !record) {
        engine::Debug::LogWarning(std::string(kDressageRankControlLogTag) +
                                  "CheckSeasonReward: no tournament save or game record; nothing to check");
        return;
    }
    const SeasonCheck outcome = CheckSeasonReward(*save, record->level());
    // Indexed by the SeasonCheck value, so the texts must follow that enum's order.
    static const char* const kOutcome[] = {"below the tournament's level", "result popup queued",
                                           "no result waits", "season closed without a result"};
    engine::Debug::Log(std::string(kDressageRankControlLogTag) + "CheckSeasonReward: " + kOutcome[static_cast<int>(outcome)]);
}

// Settles the season before the current one. If its record is missing, shows participation or is
// already processed, lastRankMedal decides whether the popup is queued or removed. An unprocessed
// record without participation closes the season with no popup.
DressageRankControl::SeasonCheck DressageRankControl::CheckSeasonReward(DressageCompetiitonSaveData& save,
                                                                        int playerLevel) {
    if (playerLevel < kSeasonRewardLevel) {
        return SeasonCheck::TooLowLevel;
    }
    const auto applyQueue = [this](bool add) {
        if (popupQueue) {
            popupQueue(add);
            return;
        }
        auto global = studio::MirraRoot::TryGetInstance<GameGlobalData>();
        if (!global) {
            engine::Debug::LogError(std::string(kDressageRankControlLogTag) +
                                    "CheckSeasonReward: no global data; the result popup is not queued");
            return;
        }
        if (add) {
            const ComPopupData entry(kRankPopupId, kRankPopupTemplate, "", kRankPopupOrder);
            global->AddPopupToDic(&entry, false);
        } else {
            global->RemovePopupFromDic(kRankPopupId);
        }
    };
    const int season = save.m_Season() - 1;
    std::optional<DressagaRankData> last = save.GetSeasonRecord(season);
    if (!last || last->ParticipateState || last->Processed) {
        const bool waits = save.lastRankMedal() >= 0;
        applyQueue(waits);
        return waits ? SeasonCheck::PopupQueued : SeasonCheck::PopupRemoved;
    }
    // Marked before ClearOldSeason, so the save made there follows the flag. Without the flag,
    // each later check would clear the new season's progress again.
    last->Processed = true;
    save.SetSeasonRecord(season, *last);
    ClearOldSeason(save);
    return SeasonCheck::SeasonCleared;
}

// Returns the season fields to their starting values: no waiting result, riders at
// leagueStartValue, ranks at 50 and no league gifts taken, so those can be earned again. Stored
// season records are left alone. Read anything that depends on the old standings before this call.
void DressageRankControl::ClearOldSeason(DressageCompetiitonSaveData& save) {
    save.set_lastRankMedal(-1);
    std::vector<OpponentData> riders = save.PlayerDataList();
    if (!riders.empty()) {
        for (OpponentData& rider : riders) {
            rider.TrophiesNum = leagueStartValue;
        }
        save.set_PlayerDataList(riders);
    }
    save.set_SpecialPlayerList({});
    save.set_curRefreshCount(0);
    save.set_LastRank(50);
    save.set_CurRank(50);
    save.set_RankChanged(0);
    save.set_LastSeason(save.m_Season());
    save.set_DressageRewardCount(0);
    if (medalCountChanged) {
        medalCountChanged();
    }
    save.set_lastMedalCount(0);
    save.set_GainedGiftList({});
    Save();
}

// Builds the record of an ended season. Below gold it is the league's own row. In gold it is the
// reward row for the player's place, with the league's index and upper medal bound copied in. It
// is empty when no league holds lastRankMedal.
std::optional<DressagaRankData> DressageRankControl::GetSeansonData(DressageCompetiitonSaveData& save) {
    std::optional<DressagaRankData> league = GetRankDataByMedal(save.lastRankMedal());
    if (!league || !league->isGoldLeague()) {
        return league;
    }
    const int place =
        DressageCompetitionDataManager::GetPlayerRank(save.PlayerDataList(), save.lastRankMedal()) + 1;
    // The claim's rule (the last enclosing row), so the stored season shows what the claim grants.
    std::optional<DressagaRankData> range;
    // There is no break, so a later row overrides an earlier one: with rows 1 to 10 and 1 to 3,
    // place 2 takes the second.
    for (const DressagaRankData& r : GetRewardRanges()) {
        if (place >= r.rangeMin && place <= r.rangeMax) {
            range = r;
        }
    }
    if (!range) {
        engine::Debug::LogError(std::string(kDressageRankControlLogTag) + "GetSeansonData: no reward range holds place " +
                                std::to_string(place) + "; the league's record is kept");
        return league;
    }
    range->rank = place;
    range->leagueIndex = league->leagueIndex;
    range->rangeMax = league->rangeMax;
    return range;
}

// Picks the last row whose starting season is not above the given one, so rows should ascend. With
// rows 1, 2 and 3+, season 2 takes the second and season 7 the third. A season below every row
// falls back to the first row; without gift rows the result is empty.
GLDRow DressageRankControl::SeasonGiftRow(int season) {
    const GLDRows& rows = Table();
    std::size_t r = 0;
    while (r < rows.size() && RankCell(rows[r], 0) != "Season Gift") {
        ++r;
    }
    std::optional<GLDRow> chosen;
    std::optional<GLDRow> first;
    // Steps over the title row and the one below it. If the title was not found, r is already past
    // the end and nothing is read.
    for (r += 2; r < rows.size() && !BlankCell(RankCell(rows[r], 0)); ++r) {
        if (!first) {
            first = rows[r];
        }
        // "N+" reads as N.
        std::string first = RankCell(rows[r], 0);
        while (!first.empty() && (first.back() == '+' || first.back() == ' ' || first.back() == '\r')) {
            first.pop_back();
        }
        if (GameGLDDefine::TextToInt(first) <= season) {
            chosen = rows[r];
        }
    }
    if (!chosen && !first) {
        engine::Debug::LogError(std::string(kDressageRankControlLogTag) + "SeasonGiftRow: DressageRankData has no season gift");
        return {};
    }
    return chosen ? *chosen : *first;
}

// Takes the reward of the last range that holds the place. Its "Gift" entry is removed: the amount
// becomes giftCount and the season's gift content is added instead. A place outside every range
// gives an empty reward and a giftCount of 0.
GameRewardData DressageRankControl::GetSeasonReward(int place, int season, int& giftCount) {
    giftCount = 0;
    GameRewardData reward;
    const std::vector<DressagaRankData> ranges = GetRewardRanges();
    for (auto it = ranges.rbegin(); it != ranges.rend(); ++it) {
        if (place >= it->rangeMin && place <= it->rangeMax) {
            reward = it->reward;
            break;
        }
    }
    if (const int* gift = reward.rewardDic.get("Gift")) {
        // The count is copied first, because the pointer refers to the entry about to be erased.
        giftCount = *gift;
        reward.rewardDic.erase("Gift");
    }
    if (giftCount < 1) {
        return reward;
    }
    const std::string content = RankCell(SeasonGiftRow(season), 1);
    // An underscore marks the content as clothes ids separated by semicolons; other content is
    // parsed as a reward. giftCount multiplies only the latter, while clothes are added once per
    // id.
    if (content.find('_') != std::string::npos) {
        std::vector<ClothesDataPtr> clothes;
        std::size_t start = 0;
        while (start <= content.size()) {
            std::size_t end = content.find(';', start);
            if (end == std::string::npos) {
                end = content.size();
            }
            const std::string id = content.substr(start, end - start);
            // After the last id, start lands one past the text's size, which ends the loop. A
            // trailing semicolon only yields an empty id, skipped below.
            start = end + 1;
            if (BlankCell(id)) {
                continue;
            }
            if (ClothesDataPtr cloth = GameAssetsControl::getClothData(id)) {
                clothes.push_back(cloth);
            } else {
                engine::Debug::LogWarning(std::string(kDressageRankControlLogTag) +
                                          "GetSeasonReward: the season gift names unknown clothes " + id);
            }
        }
        for (const ClothesDataPtr& cloth : clothes) {
            auto& held = reward.gainCoinClotheData;
            const bool known = std::any_of(held.begin(), held.end(),
                                           [&](const ClothesDataPtr& c) { return c->id == cloth->id; });
            if (!known) {
                held.push_back(cloth);
            }
        }
        return reward;
    }
    GameRewardData gift;
    gift.SetRewerdContent(content, false);
    // Two gifts of 50 on top of 100 of the same name give 200.
    for (int i = 0; i < giftCount; ++i) {
        for (const auto& [name, amount] : gift.rewardDic) {
            reward.rewardDic[name] += amount;
        }
    }
    return reward;
}

// Place and reward are worked out before the commit, since ClearOldSeason resets the riders'
// medals they depend on. It also sets lastRankMedal to -1, so a repeated call stops at the guard.
// A claim that was not stored comes back empty, so callers have no reward to show.
DressageRankControl::SeasonClaim DressageRankControl::ProcessRankSeason(DressageCompetiitonSaveData& save) {
    SeasonClaim claim;
    if (save.lastRankMedal() < 0) {
        // Claimed already (a second tap on the claim button, a popup shown twice): nothing waits.
        engine::Debug::LogWarning(std::string(kDressageRankControlLogTag) +
                                  "ProcessRankSeason: no season result waits; nothing granted");
        return claim;
    }
    claim.place =
        DressageCompetitionDataManager::GetPlayerRank(save.PlayerDataList(), save.curMedalCount()) + 1;
    claim.reward = GetSeasonReward(claim.place, save.m_Season() - 1, claim.giftCount);
    for (const auto& [name, amount] : claim.reward.rewardDic) {
        if (name != "Gift") {
            claim.analyticsPair = {name, amount};
            break;
        }
    }
    // The reward and the cleared season reach the file together: a stop between them would pay
    // the season again at the next start.
    const bool stored = CommitClaim("DressageRankControl->ProcessRankSeason", [&] {
        Grant(claim.reward);
        ClearOldSeason(save);
        // ClearOldSeason saves too but returns nothing; this result decides the commit.
        return Save();
    });
    if (!stored) {
        return SeasonClaim{};
    }
    return claim;
}

// The order matters: lastRankMedal is set before GetSeansonData reads it, refreshPlayers runs
// before the place is computed, and the record is stored before CheckSeasonReward looks it up.
void DressageRankControl::StartNewRankSeason(DressageCompetiitonSaveData& save, base::DateTime startTime,
                                             base::DateTime endTime) {
    // Read before it is overwritten: on a negative old value lastRankMedal stays as it was.
    const int oldLastSeason = save.LastSeason();
    const int ended = save.m_Season();
    save.set_LastSeason(ended);
    save.set_CurSeason(ended + 1);
    if (oldLastSeason >= 0) {
        save.set_lastRankMedal(save.curMedalCount());
    } else {
        save.set_LastSeason(save.m_Season());
    }
    if (ended >= 1) {
        if (refreshPlayers) {
            refreshPlayers();
        }
        // If no league holds the medals, a default record still keeps the season's number, medals,
        // times and participation.
        DressagaRankData record = GetSeansonData(save).value_or(DressagaRankData{});
        record.Season = ended;
        record.medal = save.curMedalCount();
        record.StartTime = startTime;
        record.EndTime = endTime;
        record.ParticipateState = save.CurSeasonParticipateState();
        save.SetSeasonRecord(ended, record);
    }
    Save();
    CheckSeasonReward();
}

// A missing save counts as 0 medals, and a count outside every league gives index 0.
int DressageRankControl::curLeagueIndex() {
    std::optional<DressageCompetiitonSaveData> save = DressageCompetitionDataManager::CurSaveData();
    std::optional<DressagaRankData> league = GetRankDataByMedal(save ? save->curMedalCount() : 0);
    return league ? league->leagueIndex : 0;
}

bool DressageRankControl::isGoldRank() {
    std::optional<DressageCompetiitonSaveData> save = DressageCompetitionDataManager::CurSaveData();
    std::optional<DressagaRankData> league = GetRankDataByMedal(save ? save->curMedalCount() : 0);
    return league && league->isGoldLeague();
}

// Returns the rank popup that is already open instead of stacking another, and null without a
// popup manager. Both successful paths store the reference that IsRankPopShowing tests.
ComPopupBase* DressageRankControl::ShowRankPopup() {
    ComPopupManager* popups = ComPopupManager::Instance();
    if (popups == nullptr) {
        return nullptr;
    }
    for (ComPopupBase* popup : popups->OpenPopups()) {
        if (popup->popupName() == kRankPopupTemplate) {
            m_RankPopup = engine::Ref<ComPopupBase>(popup);
            return popup;
        }
    }
    ComPopupBase* shown = popups->ShowPopupWithBase(kRankPopupTemplate, PrePopHideType::HideAll);
    m_RankPopup = engine::Ref<ComPopupBase>(shown);
    return shown;
}

bool DressageRankControl::IsRankPopShowing() const {
    return static_cast<bool>(m_RankPopup);
}

namespace {

// A missing template and one without the rank view both log an error and give null, so callers
// must check the result.
DressageRankView* RankWidget(const char* templatePath, engine::Transform* parent) {
    engine::GameObject* go = DressageUiTool::FromTemplate(templatePath, parent);
    DressageRankView* view = go != nullptr ? go->GetComponent<DressageRankView>() : nullptr;
    if (view == nullptr) {
        engine::Debug::LogError(std::string("DressageRankControl: the template ") + templatePath + " has no rank widget");
    }
    return view;
}

} // namespace

DressageRankView* DressageRankControl::CreateGiftBar(engine::Transform* parent) {
    return RankWidget(kGiftBarTemplate, parent);
}

DressageRankView* DressageRankControl::CreateMiniRank(engine::Transform* parent) {
    return RankWidget(kMiniRankTemplate, parent);
}

} // namespace game
