/*
 * Checks that copying an owner carries over its settings but starts its running state anew, while
 * assigning to an owner leaves the target's state as it was. Both layouts are covered: the state
 * as a wrapped member reached through an arrow, and as a base whose fields read like the owner's
 * own.
 */
#include "runtime/base/FreshOnCopy.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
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
    // The target already has state of its own, so listener stays 3: neither the source's 7 nor the
    // initial 0.
    assigned = original;
    EXPECT_EQ(assigned.setting, "set on the template");
    EXPECT_EQ(assigned.run->listener, 3) << "an assignment keeps the state of the object assigned to";
}

struct RunningFields {
    int listener = 0;
    std::map<std::string, int> items;
    // The initialiser allocates, so rerunning it gives a copy its own flag; copying the pointer
    // would leave both objects sharing one.
    std::shared_ptr<bool> walkRunning = std::make_shared<bool>(false);
};

struct FieldsOwner : base::FreshOnCopyFields<RunningFields> {
    std::string setting = "template";
};

TEST(FreshOnCopy, FieldsNamedAsTheOwnersOwnStartFromTheirInitialisersInACopy) {
    FieldsOwner original;
    original.setting = "set on the template";
    original.listener = 7;
    original.items["a"] = 1;
    *original.walkRunning = true;

    const FieldsOwner copy(original);
    EXPECT_EQ(copy.setting, "set on the template");
    EXPECT_EQ(copy.listener, 0);
    EXPECT_TRUE(copy.items.empty());
    // Stops the test on null, as the flag is dereferenced below.
    ASSERT_NE(copy.walkRunning, nullptr);
    EXPECT_NE(copy.walkRunning, original.walkRunning) << "a copy makes its own shared state";
    EXPECT_FALSE(*copy.walkRunning);
    EXPECT_EQ(original.listener, 7);

    FieldsOwner assigned;
    assigned.listener = 3;
    assigned = original;
    EXPECT_EQ(assigned.setting, "set on the template");
    EXPECT_EQ(assigned.listener, 3) << "an assignment keeps the state of the object assigned to";
}

} // namespace
