#include "runtime/base/FreshOnCopy.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

struct Running {
    int listener = 0;
    std::map<std::string, int> items;
};

struct Owner {
    std::string setting = "template";
    base::FreshOnCopy<Running> run;
};

TEST(FreshOnCopy, ACopyTakesTheSettingsAndStartsItsStateAfresh) {
    Owner original;
    original.setting = "set on the template";
    original.run->listener = 7;
    original.run->items["a"] = 1;

    const Owner copy(original);
    EXPECT_EQ(copy.setting, "set on the template");
    EXPECT_EQ(copy.run->listener, 0);
    EXPECT_TRUE(copy.run->items.empty());
    // The template keeps its own state.
    EXPECT_EQ(original.run->listener, 7);
    EXPECT_EQ((*original.run).items.size(), 1u);

    Owner assigned;
    assigned.run->listener = 3;
    assigned = original;
    EXPECT_EQ(assigned.setting, "set on the template");
    EXPECT_EQ(assigned.run->listener, 3) << "an assignment keeps the state of the object assigned to";
}

} // namespace
