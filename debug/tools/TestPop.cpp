/*
 * Gives goods to the player one unit per button press. Start pairs buttons with member functions
 * by position, and those functions all end in Add. Add changes the goods first and then brings the
 * silo and its bar up to date.
 */
#include "debug/tools/TestPop.h"

#include "game/core/GameGoodsControl.h"
#include "game/core/SiloModule.h"
#include "game/progress/hud/UiSiloControl.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/ui/Button.h"
#include "studio/core/debug/CommonDebugData.h"
#include "studio/core/modules/MirraRoot.h"

#include <functional>

HF_REGISTER_COMPONENT(debugtools::TestPop)

namespace debugtools {

void TestPop::Start() {
    // A module assigned beforehand is kept; the lookup only fills an empty reference, and may
    // leave it empty.
    if (!siloM) {
        if (auto silo = studio::MirraRoot::TryGetInstance<game::SiloModule>()) {
            siloM = silo.get();
        }
    }
    using Operation = void (TestPop::*)();
    // The position in this table decides which button adds what, so reordering it changes the
    // buttons' meaning: btnArr[2] adds a carrot.
    const Operation operations[] = {&TestPop::Addwheat,   &TestPop::AddGrass,     &TestPop::ADDCarrot,
                                    &TestPop::ADDBerry,   &TestPop::AddApple,     &TestPop::AddNail,
                                    &TestPop::AddStone,   &TestPop::AddWood,      &TestPop::AddWater,
                                    &TestPop::AddBag1,    &TestPop::AddBag2,      &TestPop::AddBag3,
                                    &TestPop::AddIronBar, &TestPop::AddHorseShoes};
    // The shorter of the two lists sets the limit, so extra buttons stay without a listener and
    // missing ones are no error.
    for (std::size_t i = 0; i < btnArr.size() && i < std::size(operations); ++i) {
        if (btnArr[i]) {
            const Operation op = operations[i];
            btnArr[i]->onClick().AddListener([this, op] { (this->*op)(); });
        }
    }
}

void TestPop::Add(const std::string& goodsName) {
    if (!studio::CommonDebugData::IsGlobalEnabled()) {
        return;
    }
    game::GameGoodsControl* goods = game::GameGoodsControl::Instance();
    if (goods == nullptr) {
        return;
    }
    goods->IncreaceGoods(goodsName, 1);
    if (siloM) {
        // The recount follows the goods change so that it takes in the new unit.
        siloM->UpgradeCurrentCapacity();
    }
    if (game::UiSiloControl* bar = game::UiSiloControl::instance()) {
        bar->AddValueForEffect(0);
    }
}

} // namespace debugtools
