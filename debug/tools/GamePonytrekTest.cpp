/*
 * Builds five test items, two for goods and three plain ones, whose lambdas call straight into the
 * game's controls. InitData takes the goods names once and gives each goods item its own copy, so
 * later changes to the configuration do not reach the lists. The lambdas capture nothing and use
 * only static members, so they do not depend on this component.
 */
#include "debug/tools/GamePonytrekTest.h"

#include "debug/tools/GameEasyTestFacory.h"
#include "game/core/GameAssetsControl.h"
#include "game/core/GameGeneralGLD.h"
#include "game/core/GameGoodsConfig.h"
#include "game/core/GameGoodsControl.h"
#include "game/map/GameCarRewardPopup.h"
#include "game/ui/GameAnimationCurveDefine.h"
#include "runtime/engine/core/Debug.h"
#include "studio/core/debug/CommonDebugData.h"

namespace debugtools {

std::vector<std::string> GamePonytrekTest::GoodsNames() {
    std::vector<std::string> names;
    for (const auto& [name, icon] : game::GameGoodsConfig::goodsMapingIcon()) {
        // These four names share the map with the goods and are filtered out, so neither goods
        // item offers them.
        if (name != "Gem" && name != "Energy" && name != "Coin" && name != "XP") {
            names.push_back(name);
        }
    }
    return names;
}

int GamePonytrekTest::ExperienceSum() {
    // The sum starts at 30, so a missing table still returns 30. If levels 1 to 4 gave 10, 20, 30
    // and 40, the result would be 130.
    int sum = 30;
    if (game::GameGeneralGLD* general = game::GameAssetsControl::gameGeneralGLD()) {
        for (int level = 1; level <= 4; ++level) {
            sum += general->PlayerLevel2XP(level);
        }
    }
    return sum;
}

void GamePonytrekTest::InitData() {
    const std::vector<std::string> goods = GoodsNames();
    easyTestData.push_back(
        GameEasyTestFacory::StorageItem("特殊材料", "增加", goods, [](const std::string& name, int n) {
            // Checked when the item runs, not when the list is built, so the items are listed even
            // outside god mode.
            if (!studio::CommonDebugData::IsGodMode()) {
                return;
            }
            game::GameGoodsControl* control = game::GameGoodsControl::Instance();
            // The null test comes first and short-circuits the call; a missing control and a
            // refused increase end in the same message.
            if (control == nullptr || !control->IncreaceGoods(name, n, true)) {
                engine::Debug::LogError("GamePonytrekTest: " + name + " x" + std::to_string(n) +
                                        " not added");
            }
        }));
    easyTestData.push_back(
        GameEasyTestFacory::StorageItem("特殊材料", "减少", goods, [](const std::string& name, int n) {
            if (!studio::CommonDebugData::IsGodMode()) {
                return;
            }
            game::GameGoodsControl* control = game::GameGoodsControl::Instance();
            // Removal follows the same pattern: a false result is logged with the name and number
            // asked for.
            if (control == nullptr || !control->ReduceGoods(name, n)) {
                engine::Debug::LogError("GamePonytrekTest: " + name + " x" + std::to_string(n) +
                                        " not removed");
            }
        }));
    easyTestData.push_back(GameEasyTestFacory::NormalItem("汽车奖励弹窗", [] {
        if (studio::CommonDebugData::IsGodMode()) {
            game::GameCarRewardPopup::ShowPopup();
        }
    }));
    easyTestData.push_back(GameEasyTestFacory::NormalItem("晃动头像星星", [] {
        if (studio::CommonDebugData::IsGodMode()) {
            game::GameAnimationCurveDefine::PlayShakeCurve().Invoke(kAvatarShake);
        }
    }));
    easyTestData.push_back(GameEasyTestFacory::NormalItem("当前等级总XP", [] {
        if (studio::CommonDebugData::IsGodMode()) {
            engine::Debug::LogError(std::to_string(ExperienceSum()));
        }
    }));
}

} // namespace debugtools

HF_REGISTER_COMPONENT(debugtools::GamePonytrekTest)
