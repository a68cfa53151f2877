#include "game/progress/profile/ComSetLevelPopup.h"

#include "game/core/GameAssetsControl.h"
#include "game/core/GameGeneralGLD.h"
#include "game/core/GameRecordStateModel.h"
#include "runtime/base/Number.h"
#include "runtime/engine/core/Debug.h"
#include "studio/core/modules/MirraRoot.h"

namespace game {

namespace {

// The integer of cell 1 of the general table's row; the fallback (logged) when the row or the
// number is missing.
int StartingValue(const char* section, int fallback) {
    GameGeneralGLD* general = GameAssetsControl::gameGeneralGLD();
    int value = 0;
    const int row = general != nullptr ? general->GetStartIndexByName(section) : -1;
    if (row < 0 || !base::TryParseInt(general->CellOrEmpty(row, 1), value)) {
        engine::Debug::LogError(std::string("ComSetLevelPopup->ResetUserProgress: no starting value [") + section +
                                "] in the general table; the current value stays");
        return fallback;
    }
    return value;
}

} // namespace

void ComSetLevelPopup::ResetUserProgress(int pLv) {
    auto record = studio::MirraRoot::TryGetInstance<GameRecordStateModel>();
    if (!record) {
        engine::Debug::LogError("ComSetLevelPopup->ResetUserProgress: no game record");
        return;
    }
    GameRecordData& data = record->Record();
    record->set_level(pLv);
    record->set_xp(0);
    record->set_lvUpEffect({});
    data.flowStep = 13;
    data.FeedPlanList.reset();
    data.newAvailableItems.clear();
    record->set_horsePower(StartingValue("Starting Horse Power", record->horsePower()));
    record->set_riderPower(StartingValue("Starting Rider Power", record->riderPower()));
    record->SaveState();
}

} // namespace game

HF_REGISTER_COMPONENT(game::ComSetLevelPopup)
