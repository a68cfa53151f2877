#pragma once
// TestPop: a tester's panel of buttons that each add one unit of a goods item to the silo, through
// the goods inventory with its silo-capacity check; the silo then recounts its used capacity and
// its bar refreshes. The buttons of btnArr run the add operations in the order declared below. It
// acts only in a development build with the debug settings on. Owned by the engine; it lives with
// its object.

#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/core/Ref.h"

#include <string>
#include <vector>

namespace engine {
class Button;
}
namespace game {
class SiloModule;
}

namespace debugtools {

class TestPop : public engine::MonoBehaviour {
    HF_COMPONENT(TestPop, "debugtools::TestPop")

public:
    TestPop() = default;
    TestPop(const TestPop&) = default;

    // The silo module (found in the game context when not given).
    engine::Ref<game::SiloModule> siloM;
    std::vector<engine::Ref<engine::Button>> btnArr;

    void Start() override;

    void Addwheat() { Add("Wheat"); }
    void AddGrass() { Add("Grass"); }
    void ADDCarrot() { Add("Carrot"); }
    void ADDBerry() { Add("Berry"); }
    void AddApple() { Add("Apple"); }
    void AddNail() { Add("Nail"); }
    void AddStone() { Add("Stone"); }
    void AddWood() { Add("Wood"); }
    void AddWater() { Add("Water"); }
    void AddBag1() { Add("Plain Wheat Bag"); }
    void AddBag2() { Add("Grain Mix"); }
    void AddBag3() { Add("Fruit Mix"); }
    void AddIronBar() { Add("Iron Bar"); }
    void AddHorseShoes() { Add("Horseshoe"); }
    void ClearSilo() {}

private:
    void Add(const std::string& goodsName);
};

} // namespace debugtools
