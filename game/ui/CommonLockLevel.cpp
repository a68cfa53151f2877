/*
 * Compares the player's level with the unlock level and passes the result to SetLock, again on
 * each level-up signal while enabled.
 */
#include "game/ui/CommonLockLevel.h"

#include "game/core/GameLevelTable.h"
#include "game/core/GameRecordStateModel.h"
#include "runtime/engine/core/ComponentType.h"
#include "studio/core/modules/MirraRoot.h"

namespace game {

namespace {
int PlayerLevel() {
    auto record = studio::MirraRoot::TryGetInstance<GameRecordStateModel>();
    // No record reads as level 0, so any unlock level above 0 stays locked.
    return record ? record->level() : 0;
}
} // namespace

void CommonLockLevel::SetUnlockLevel(int level) {
    unlockLevel = level;
    // A new level starts afresh, so its first check never counts as an opening.
    _checked = false;
    UpdateLock();
}

void CommonLockLevel::UpdateLock() {
    const bool wasLocked = isLock;
    const bool locked = PlayerLevel() < unlockLevel;
    SetLock(unlockLevel, locked);
    // With unlock level 5, going from 4 to 5 runs the action once; a further check at 6 finds
    // wasLocked false.
    if (_checked && wasLocked && !locked && OnUnlockAction) {
        OnUnlockAction();
    }
    _checked = true;
}

void CommonLockLevel::OnEnable() {
    _levelUpListener = GameLevelTable::LevelUpSignal().AddListener([this](int) { UpdateLock(); });
}

void CommonLockLevel::OnDisable() {
    if (_levelUpListener != 0) {
        GameLevelTable::LevelUpSignal().RemoveListener(_levelUpListener);
        _levelUpListener = 0;
    }
}

} // namespace game

HF_REGISTER_COMPONENT(game::CommonLockLevel)
