// The hooks a lower layer runs and a higher one sets: unset they do nothing and say so, set they
// run the action with its arguments, and a later setting replaces the earlier.
#include "runtime/base/Hook.h"

#include <gtest/gtest.h>

namespace {

int gCalls = 0;
int gLast = 0;

using CountHook = base::Hook<struct HookTestCountTag, int>;
using OtherHook = base::Hook<struct HookTestOtherTag, int>;

TEST(HookTest, AnUnsetHookRunsNothingAndASetOneRunsItsAction) {
    gCalls = 0;
    CountHook::Set(nullptr);
    EXPECT_FALSE(CountHook::IsSet());
    EXPECT_FALSE(CountHook::Run(3));
    EXPECT_EQ(gCalls, 0);

    CountHook::Set([](int v) {
        ++gCalls;
        gLast = v;
    });
    EXPECT_TRUE(CountHook::Run(7));
    EXPECT_EQ(gCalls, 1);
    EXPECT_EQ(gLast, 7);
    EXPECT_FALSE(OtherHook::IsSet()) << "each hook type has its own slot";

    CountHook::Set([](int v) { gLast = -v; });
    EXPECT_TRUE(CountHook::Run(2));
    EXPECT_EQ(gCalls, 1) << "the later setting replaced the first";
    EXPECT_EQ(gLast, -2);
    CountHook::Set(nullptr);
    EXPECT_FALSE(CountHook::Run(1));
}

TEST(HookTest, ARegistrarSetsTheHook) {
    OtherHook::Set(nullptr);
    {
        const OtherHook::Registrar row{[](int v) { gLast = v * 10; }};
        EXPECT_TRUE(OtherHook::Run(4));
        EXPECT_EQ(gLast, 40);
    }
    OtherHook::Set(nullptr);
}

} // namespace
