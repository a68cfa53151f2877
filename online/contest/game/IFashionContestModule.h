#pragma once
// IFashionContestModule: the game's fashion-contest module as the multiplayer layer sees it. The
// module is a component of the game's start module, above this layer; it implements this interface
// and makes itself the running one when it initialises. The bridge, its support adapter and the
// contest data reach the contest record, the player's own contest record, the contest clock, the
// design values and saving through it.
//
// Class-wide state, kept per engine world: the running module (none before one initialised or after
// it went) and the A/B switch of the bridge's A/B record, which holds also while no module runs.

#include "online/contest/game/FashioncontestNakamaData.h"
#include "runtime/base/DateTime.h"
#include "runtime/engine/routines/Routine.h"
#include "runtime/json/JsonMapper.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace game {
class FashionContestGLDData;
class GameDressStateModel;
class GameRecordStateModel;
} // namespace game
namespace online {
struct FashionContestSaveData;
} // namespace online

namespace online {

class FCLeaderBoardData;

class IFashionContestModule {
public:
    using DecisionCallback = std::function<void(std::optional<json::Tree> parameters)>;

    virtual ~IFashionContestModule() = default;

    // The contest record of the game save; none before the data cache made one.
    virtual online::FashionContestSaveData* saveData() = 0;
    // The player's own contest record from the preferences, loaded on first use.
    virtual FashioncontestNakamaData& nakamaData() = 0;
    virtual void SaveNakamaData() = 0;
    // The contest clock.
    virtual base::DateTime Now() const = 0;
    virtual void InitDataCache() = 0;
    // The game save, then the cloud copy.
    virtual void Save() = 0;
    // One decision-point request for the caller to run; the callback hears the answer's "parameters".
    virtual engine::Routine RequestDecisionPoint(std::string decisionPoint,
                                                 std::optional<json::Tree> parameters,
                                                 DecisionCallback callback) = 0;
    // The design values; none before the data cache read them.
    virtual const std::optional<game::FashionContestGLDData>& gldData() const = 0;
    virtual std::shared_ptr<game::GameDressStateModel> DressStateModel() const = 0;
    virtual std::shared_ptr<game::GameRecordStateModel> recordStateModel() const = 0;
    // The wardrobe and closet leaderboards; none before the module set them up.
    virtual FCLeaderBoardData* LeaderBoardData() { return nullptr; }

    // The running module; none when no module initialised in this world or it went.
    static IFashionContestModule* Running();
    // Called by the module when it initialises. The module must be an engine object (a component):
    // it is held by a Ref, which reads as empty once the module is destroyed.
    static void set_Running(IFashionContestModule* module);

    // The bridge's A/B record: whether the contest is switched on for this player (off until set).
    static bool ABTestRecordEnabled();
    static void set_ABTestRecordEnabled(bool enabled);
};

} // namespace online
