/*
 * Decides whether an A/B test's limits hold for the current player. The list form asks the single
 * form about one limit after another and joins the answers as a logical AND. The single form picks
 * the live value that fits the limit's type and leaves the comparison to the limit itself. Nothing
 * is cached here, so a later call can answer differently once the session number or level has
 * changed.
 */
#include "game/core/GameABTestConditionAgent.h"

#include "framework/data/IGameDB.h"
#include "game/core/ABTestConfigData.h"
#include "game/core/GameHooks.h"
#include "game/core/GameRecordStateModel.h"
#include "platform/LMKCore.h"
#include "runtime/engine/core/Debug.h"
#include "studio/core/modules/MirraRoot.h"

namespace game {

bool GameABTestConditionAgent::GetRequestEnable(const std::vector<ABTestConfigLimitData>& limits) {
    for (const auto& limit : limits) {
        if (!GetRequestEnable(limit)) {
            return false;
        }
    }
    // An empty list reaches this line untested, so a test without limits is enabled.
    return true;
}

bool GameABTestConditionAgent::GetRequestEnable(const ABTestConfigLimitData& limit) {
    switch (limit.limitType) {
    case LimitDataType::SessionIndex:
        return limit.GetEnable(platform::LMKCore::GetSessionNumber());
    case LimitDataType::UserLevel: {
        // The record model is looked up only once a database is found; without one the result is
        // null, as with a missing record.
        auto record = studio::MirraRoot::TryGetInstance<fw::IGameDB>()
                          ? studio::MirraRoot::TryGetInstance<GameRecordStateModel>()
                          : nullptr;
        if (record == nullptr) {
            engine::Debug::LogError("GameABTestConditionAgent: no game record; a level limit does not hold");
            return false;
        }
        return limit.GetEnable(record->level());
    }
    case LimitDataType::NewUser:
        return GameHooks::IsLocalDataOriginal();
    case LimitDataType::FTUEStep:
    case LimitDataType::None:
        break;
    }
    return true;
}

} // namespace game
