// The bars' registry by reward key, which the game's base and the server layers reach the bars
// through without naming their classes: each bar answers for its goods key while it is on screen
// and no longer once it is gone, and a grant through the registry lands in the record the next
// start reads, capped or not as the bar says.
#include "game/core/GameGoodsDefine.h"
#include "game/progress/hud/UIMetalControl.h"
#include "game/progress/hud/UiCoinControl.h"
#include "game/progress/hud/UiDiamondControl.h"
#include "game/progress/hud/UiEnergyControl.h"
#include "game/progress/hud/UiHorsePowerControl.h"
#include "game/progress/hud/UiJumpControl.h"
#include "game/progress/hud/UiRiderPowerControl.h"
#include "game/progress/hud/UiSpeedControl.h"
#include "game/progress/hud/UiStaminaControl.h"
#include "game/progress/hud/UiXpControl.h"
#include "game/progress/hud/tests/HudTestSupport.h"

#include <gtest/gtest.h>

#include <functional>

namespace hudtest {

struct RegistryCase {
    const char* key;
    std::function<game::ComUiBarBase*(engine::GameObject*)> add;
    std::function<game::ComUiBarBase*()> instance;
};

template <class T> RegistryCase Case(const char* key) {
    return {key, [](engine::GameObject* o) -> game::ComUiBarBase* { return o->AddComponent<T>(); },
            []() -> game::ComUiBarBase* { return T::instance(); }};
}

using BarRegistryTest = HudWorldTest;

TEST_F(BarRegistryTest, EachBarAnswersForItsGoodsKeyOnlyWhileItIsOnScreen) {
    using D = game::GameGoodsDefine;
    const RegistryCase cases[] = {
        Case<game::UiCoinControl>(D::GODDS_COIN),       Case<game::UiDiamondControl>(D::GOODS_GEM),
        Case<game::UiEnergyControl>(D::GOODS_ENERGY),   Case<game::UiXpControl>(D::XP),
        Case<game::UiHorsePowerControl>(D::HorsePower), Case<game::UiRiderPowerControl>(D::RiderPower),
        Case<game::UiSpeedControl>(D::SpeedXp),         Case<game::UiStaminaControl>(D::StaminaXp),
        Case<game::UiJumpControl>(D::JumpXp),           Case<game::UIMetalControl>(D::Goods_Medal),
    };
    for (const RegistryCase& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(game::ComUiBarBase::BarOfFlyType(c.key), nullptr);
        auto* object = engine::GameObject::Create("Bar");
        game::ComUiBarBase* bar = c.add(object);
        StepFrames(1);
        EXPECT_EQ(game::ComUiBarBase::BarOfFlyType(c.key), bar);
        EXPECT_EQ(c.instance(), bar) << "the registry and the class-wide instance agree";
        engine::Object::Destroy(object);
        StepFrames(1);
        EXPECT_EQ(game::ComUiBarBase::BarOfFlyType(c.key), nullptr);
    }
}

TEST_F(BarRegistryTest, AGrantPastTheCapThroughTheRegistryIsKeptOnlyByTheEnergyBar) {
    record().set_coinNum(100);
    record().set_energy(295);
    record().energyMax = 300;
    auto* hud = engine::GameObject::Create("Hud");
    hud->AddComponent<game::UiCoinControl>();
    hud->AddComponent<game::UiEnergyControl>();
    StepFrames(1);
    game::ComUiBarBase* energy = game::ComUiBarBase::BarOfFlyType(game::GameGoodsDefine::GOODS_ENERGY);
    game::ComUiBarBase* coin = game::ComUiBarBase::BarOfFlyType(game::GameGoodsDefine::GODDS_COIN);
    ASSERT_NE(energy, nullptr);
    ASSERT_NE(coin, nullptr);
    energy->AddValueForSave(10);
    EXPECT_EQ(Reloaded().energy, 300) << "a plain gain stops at the maximum";
    energy->AddValueForSaveNoLimite(10);
    EXPECT_EQ(Reloaded().energy, 310) << "a bought or promotional gain goes past it";
    coin->AddValueForSaveNoLimite(25);
    EXPECT_EQ(Reloaded().coinNum, 125) << "a bar without a cap adds as it always does";
}

} // namespace hudtest
