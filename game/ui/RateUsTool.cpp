/*
 * Decides from the player's record and the launch counter whether a rating prompt is due.
 * CanShowRateUs also writes: its first eligible call stores the launch that later calls count
 * from.
 */
#include "game/ui/RateUsTool.h"

#include "framework/data/LooseCommit.h"
#include "game/core/GameRecordStateModel.h"
#include "studio/core/data/MirraGlobalRecordModel.h"
#include "studio/core/modules/MirraRoot.h"

namespace game {

namespace {
constexpr const char* kOpenKey = "RateusOpenKey";
}

bool RateUsTool::CanShowRateUs() {
    auto record = studio::MirraRoot::TryGetInstance<GameRecordStateModel>();
    auto launches = studio::MirraRoot::TryGetInstance<studio::MirraGlobalRecordModel>();
    if (!record || !launches || record->level() < kMinLevel || record->shouldShowRateUs()) {
        return false;
    }
    const int launch = launches->SessionNumber();
    // Reached only after the level and flag checks, so the wait starts at eligibility, not at
    // install.
    if (!record->HasKey(kOpenKey)) {
        const fw::LooseCommit first("the launch the rate-us prompt first became due; it pays nothing");
        record->SetData(kOpenKey, launch);
        return false;
    }
    // Strictly more: stored at launch 10, launch 16 still gives false and launch 17 gives true.
    return launch - record->GetInt(kOpenKey) > kLaunchesToWait;
}

bool RateUsTool::LevelUpRateUsEnable() {
    auto record = studio::MirraRoot::TryGetInstance<GameRecordStateModel>();
    return record && record->level() >= kMinLevel && record->rateusEnabled();
}

} // namespace game
