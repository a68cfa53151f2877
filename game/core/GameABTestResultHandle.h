#pragma once
// GameABTestResultHandle: applies the results of the A/B tests the game knows: the starting gems of
// "abtest_default_gems" (once per result, and only to fresh progress) and the energy refill interval
// of "abtest_energy_gain" (on every play). The cover page puts it on the A/B test manager's object
// and makes HandleResult the manager's result handler. An injected view, kept across scene loads;
// the engine owns it.

#include "framework/kernel/injection/GameView.h"
#include "game/core/ABTestResultData.h"

namespace game {

struct ABTestConfigItemData;

class GameABTestResultHandle : public fw::GameView {
    HF_COMPONENT(GameABTestResultHandle, "game::GameABTestResultHandle")
    HF_INJECTABLE(GameABTestResultHandle, fw::GameView);

public:
    static constexpr const char* DefaultGemsTest = "abtest_default_gems";
    static constexpr const char* EnergyGainTest = "abtest_energy_gain";

    GameABTestResultHandle() = default;
    GameABTestResultHandle(const GameABTestResultHandle&) = default;

    void Awake() override;

    void HandleResult(const ABTestConfigItemData& test, const ABTestResultDataPtr& result);

private:
    static void ApplyDefaultGems(const ABTestResultDataPtr& result);
};

} // namespace game
