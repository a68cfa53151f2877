#pragma once
// FashionContestModule: the game-side anchor of the online fashion contest, a sub-module of the
// game's start module (the engine owns the component; exactly one runs while the game runs). It gives
// the contest screens the player's models, owns the contest flags and blue-energy wallet saved in the
// game save and saves them (locally, then into the cloud copy), answers the contest clock and whether
// the contest is open to this player, and runs the decision-point requests the multiplayer layer asks
// for. Class-wide state (the running module, the back-from-contest flag, the A/B switch, the player's
// standing) is kept per engine world, so screens read it without holding the module. The multiplayer
// layer below reaches the module through IFashionContestModule, which keeps the running one and the
// A/B switch.

#include "game/core/FashionContestGLDData.h"
#include "online/contest/game/FCLeaderBoardData.h"
#include "online/contest/game/FashionContestSaveData.h"
#include "online/contest/game/FashioncontestNakamaData.h"
#include "online/contest/game/IFashionContestModule.h"
#include "runtime/base/DateTime.h"
#include "runtime/base/FreshOnCopy.h"
#include "runtime/engine/core/Ref.h"
#include "runtime/engine/routines/Routine.h"
#include "runtime/json/JsonMapper.h"
#include "studio/core/modules/MirraModuleBase.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace game {

class GameSaveModule;
class GameDressStateModel;
class GameRecordStateModel;
class LevelInfoManager;
class GameGlobalData;
class FCUIPosition;

// The player's own contest score and likes, as last read from the contest server.
struct FashionContestStanding {
    std::int64_t result_point = 0;
    int total_contests = 0;
    int total_likes = 0;
    // Likes per contest entered, in whole numbers; 0 with no contest.
    int GetAwesome() const { return total_contests > 0 ? total_likes / total_contests : 0; }
};

// What a FashionContestModule holds once it runs; a clone of its template starts without it.
struct FashionContestModuleRun {
    // The map's slide panels while the map's contest control lives (it sets and clears it); null
    // elsewhere. The outfit preview slides them away while it is open.
    const std::vector<engine::Ref<FCUIPosition>>* PositionList = nullptr;
};

struct FashionContestModuleHeld {
    std::unique_ptr<online::FCLeaderBoardData> _leaderBoardData;
    std::optional<FashionContestGLDData> _gldData;
    std::optional<online::FashioncontestNakamaData> _nakamaData;
    // The contest record and the game save's text it was read from or last written as.
    std::optional<online::FashionContestSaveData> _saveData;
    json::Tree _savedTree;
    std::uint64_t _levelUpListener = 0;
};

class FashionContestModule : public studio::MirraModuleBase,
                             public online::IFashionContestModule,
                             public base::FreshOnCopyFields<FashionContestModuleRun>,
                             private base::FreshOnCopyFields<FashionContestModuleHeld> {
    HF_COMPONENT(FashionContestModule, "game::FashionContestModule")
    HF_INJECTABLE(FashionContestModule, studio::MirraModuleBase);

public:
    // The id under which the module's decision-point requests queue for the game-wide request lock.
    static constexpr const char* kRequestLockId = "FashionContestModule";

    FashionContestModule() = default;
    FashionContestModule(const FashionContestModule&) = default;

    // The running module; none before InitDatas or after the module went.
    static FashionContestModule* Instance();
    // The player's gems as the module's game record holds them; 0 without a module or record.
    static int CurrentGems();
    // Set by the preparation scene when it starts; the map clears it and re-opens the contest list.
    static bool IsBackFromContest();
    static void set_IsBackFromContest(bool back);

    // The contest is open to this player: the multiplayer bridge's A/B record says enabled and the
    // player has not asked the cloud save to forget them.
    static bool ABTestEnable();
    // The bridge's A/B record (off until the bridge sets it).
    static void set_ABTestEnable(bool enabled);
    static FashionContestStanding& Standing();

    // The player's models, from the game context; none when not bound.
    std::shared_ptr<GameSaveModule> SaveModule() const;
    std::shared_ptr<GameDressStateModel> DressStateModel() const override;
    std::shared_ptr<GameRecordStateModel> recordStateModel() const override;
    std::shared_ptr<LevelInfoManager> levelInfoManager() const;
    std::shared_ptr<GameGlobalData> GlobalData() const;

    // The contest record of the game save; none before InitDataCache made one (or without a game
    // save). Changes reach the game save with Save (or StoreSaveData). A game save replaced in the
    // meantime (a cloud restore) is read again.
    online::FashionContestSaveData* saveData() override;
    // The player's own contest record from the preferences, loaded on first use (empty when absent or
    // unreadable); then the same object.
    online::FashioncontestNakamaData& nakamaData() override;
    // Writes nakamaData back to the preferences.
    void SaveNakamaData() override;
    // The contest clock: the device clock plus the game record's time offset.
    base::DateTime Now() const override;

    online::FCLeaderBoardData* LeaderBoardData() override { return _leaderBoardData.get(); }
    const std::optional<FashionContestGLDData>& gldData() const override { return _gldData; }

    // Run once by the multiplayer bridge when it initialises: the leaderboard data, the design
    // values, and a contest record in the game save when it has none (not saved yet).
    void InitDataCache() override;
    // Puts the contest record into the game save record without saving it.
    void StoreSaveData();
    // The game save into the game database, then the cloud copy.
    void Save() override;

    // One decision-point request, queued behind every other of the game; the caller runs it on a
    // component of its own. The callback hears the answer's "parameters" (none when it has none);
    // it is not called for no answer, a failed request or an answer for another decision point.
    using DecisionCallback = online::IFashionContestModule::DecisionCallback;
    engine::Routine RequestDecisionPoint(std::string decisionPoint, std::optional<json::Tree> parameters,
                                         DecisionCallback callback) override;

    // Uploads the player's main profile record to the contest server.
    void OnLevelUp(int level);
    // Asks the profile bridge to refresh the player's server profile data (after a cloud restore).
    // Needs no live module: a restore on the start page pushes the profile too.
    static void UpdateServerProfileData();

protected:
    void InitSignals() override;
    void CleanSignals() override;
    void InitDatas() override;
    void OnDestroy() override;
};

} // namespace game
