// In the game's library every slot through which a lower layer reaches a higher one (each provided
// interface and each hook outside the game's own list, listed beside its declaration) is filled by
// the layer that implements it: a slot left empty would silently turn its service off. The game's
// own hooks are checked by GameHookTest; the program's boot by the program's tests.
#include "runtime/base/Slots.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(ProvidedSlotsTest, EverySlotIsFilledByTheLayerThatImplementsIt) {
    int listed = 0;
    for (const base::Slots::Entry& slot : base::Slots::All()) {
        const std::string name = slot.name;
        if (name.rfind("game::GameHooks::", 0) == 0) {
            continue;
        }
        ++listed;
        EXPECT_TRUE(slot.IsFilled()) << name << " is left empty in the game's library";
    }
    EXPECT_GT(listed, 0) << "the slots do not list themselves";
}

} // namespace
