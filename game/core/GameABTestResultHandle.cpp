/*
 * Turns the group a player drew in a known A/B test into a game setting. HandleResult picks the
 * test by its name: the energy test sets the refill duration on the spot, while the gems test goes
 * through ApplyDefaultGems, which writes to the game record and saves it. Results of other tests
 * pass through without effect.
 */
#include "game/core/GameABTestResultHandle.h"

#include "framework/data/LooseCommit.h"
#include "framework/data/IGameDB.h"
#include "game/core/ABTestConfigData.h"
#include "game/core/ComEnergyUpdateTool.h"
#include "game/core/GameHooks.h"
#include "game/core/GameRecordStateModel.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "studio/core/modules/MirraRoot.h"

HF_REGISTER_COMPONENT(game::GameABTestResultHandle)

namespace game {

void GameABTestResultHandle::Awake() {
    fw::GameView::Awake();
    DontDestroyOnLoad(gameObject());
}

void GameABTestResultHandle::HandleResult(const ABTestConfigItemData& test,
                                          const ABTestResultDataPtr& result) {
    // A null result reads as an empty group, so the energy test below can still run and settle on
    // its default.
    const std::string group = result ? result->group : std::string();
    if (test.name == DefaultGemsTest) {
        // ApplyDefaultGems dereferences the result, so the null test must come first.
        if (result != nullptr && !result->hasSendResponse) {
            ApplyDefaultGems(result);
        }
    } else if (test.name == EnergyGainTest) {
        // The duration is set for every group: "energyGain1min" gives 60, "energyGain5min" gives
        // 300, and an unknown or empty group gives 180.
        float seconds = 180.0f;
        if (group == "energyGain1min") {
            seconds = 60.0f;
        } else if (group == "energyGain5min") {
            seconds = 300.0f;
        }
        ComEnergyUpdateTool::set_refillDuration(seconds);
    }
}

void GameABTestResultHandle::ApplyDefaultGems(const ABTestResultDataPtr& result) {
    // A group other than the two named below gets 20 gems.
    int gems = 20;
    if (result->group == "gems50") {
        gems = 50;
    } else if (result->group == "gems100") {
        gems = 100;
    }
    // The starting gems are a new player's: a player with progress keeps the balance earned.
    if (!GameHooks::IsLocalDataOriginal()) {
        engine::Debug::LogError("GameABTestResultHandle: " + result->name +
                                " leaves the gems of a player with progress as they are");
        return;
    }
    auto record = studio::MirraRoot::TryGetInstance<GameRecordStateModel>();
    if (record == nullptr) {
        return;
    }
    // This is a named local so that it lives until the function returns and spans both the change
    // and the save.
    const fw::LooseCommit defaultGems("a new player's starting gems from the test group; a first-start default");
    record->SetDefaultDiamond(gems);
    record->SaveState();
}

} // namespace game
