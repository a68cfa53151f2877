/*
 * Starts the A/B tests again whenever the level-up signal fires. The listener is added with the
 * module's other signals and removed both on cleaning and on destruction, so the signal keeps no
 * pointer to a module that is gone.
 */
#include "game/core/GameABTestModule.h"

#include "game/core/ABTestManager.h"
#include "game/core/GameLevelTable.h"

HF_REGISTER_COMPONENT(game::GameABTestModule)

namespace game {

void GameABTestModule::InitSignals() {
    studio::MirraModuleBase::InitSignals();
    GameLevelTable::LevelUpSignal().AddListener(this, &GameABTestModule::OnLevelUp);
}

void GameABTestModule::CleanSignals() {
    GameLevelTable::LevelUpSignal().RemoveListener(this, &GameABTestModule::OnLevelUp);
    studio::MirraModuleBase::CleanSignals();
}

void GameABTestModule::OnDestroy() {
    GameLevelTable::LevelUpSignal().RemoveListener(this, &GameABTestModule::OnLevelUp);
    studio::MirraModuleBase::OnDestroy();
}

void GameABTestModule::OnLevelUp(const int&) {
    // Without a manager the signal is dropped; the next level-up tries again.
    if (ABTestManager* manager = ABTestManager::Instance()) {
        manager->StartABTest();
    }
}

} // namespace game
