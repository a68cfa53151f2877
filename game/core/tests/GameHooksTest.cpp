// The base's calls into the layers above it: in the game's library every slot is set by the layer
// that owns it.
#include "game/core/GameHooks.h"
#include "game/core/IBuildingRecords.h"
#include "runtime/base/Slots.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

TEST(GameHookTest, EverySlotIsSetByTheLayerThatOwnsIt) {
    // The hooks list themselves beside their declarations; a hook added there is checked here.
    int listed = 0;
    for (const base::Slots::Entry& slot : base::Slots::All()) {
        const std::string name = slot.name;
        if (name.rfind("game::GameHooks::", 0) != 0) {
            continue;
        }
        ++listed;
        EXPECT_TRUE(slot.IsFilled()) << name << " has no registrar in the game's library";
    }
    EXPECT_GT(listed, 0) << "the game's hooks do not list themselves";
}

TEST(GameHookTest, WithoutBuildingRecordsTheBaseSeesNone) {
    // No game context here: the map's records answer as for a build without the map.
    ASSERT_NE(base::Provided<game::IBuildingRecords>::Get(), nullptr)
        << "the map provides no building records";
    EXPECT_FALSE(game::BuildingRecords().BuildingStatesReady());
    EXPECT_EQ(game::BuildingRecords().FindBuildingState(game::BuildingType::Silo), nullptr);
    EXPECT_EQ(game::BuildingRecords().FindBuildingStateManager(), nullptr);
}

} // namespace
