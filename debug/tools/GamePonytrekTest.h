#pragma once
// GamePonytrekTest: the game's easy tests: add or remove a chosen number of a goods item (adding
// honours the silo's capacity), show the delivery truck's reward popup, shake the map avatar's
// stars, and log the experience of levels 1 to 4 plus 30. Every item acts only in god mode of a
// development build. Owned by the engine with its object.

#include "debug/tools/GameEasyTestBase.h"

#include <string>
#include <vector>

namespace debugtools {

class GamePonytrekTest : public GameEasyTestBase {
    HF_COMPONENT(GamePonytrekTest, "debugtools::GamePonytrekTest")
public:
    static constexpr const char* kAvatarShake = "map_avatar";

    GamePonytrekTest() = default;
    GamePonytrekTest(const GamePonytrekTest& other) = default;

    void InitData() override;

    // Every goods name of the goods configuration (the currencies and experience left out).
    static std::vector<std::string> GoodsNames();
    // The experience of levels 1 to 4 plus 30; 30 without the general table.
    static int ExperienceSum();
};

} // namespace debugtools
