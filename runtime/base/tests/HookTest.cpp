// A hook a lower layer calls and a higher one sets: unset it does nothing and answers its result's
// default, set it reaches the function with the caller's arguments, and a later setting replaces
// the earlier one.
#include "runtime/base/Hook.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

int Doubled(int value) {
    return value * 2;
}

int g_calls = 0;

void Count() {
    ++g_calls;
}

TEST(HookTest, AnUnsetHookAnswersEmptyAndASetOneCallsThrough) {
    base::Hook<int(int)> hook;
    EXPECT_FALSE(hook.IsSet());
    EXPECT_EQ(hook(21), 0);

    hook.Set(&Doubled);
    EXPECT_TRUE(hook.IsSet());
    EXPECT_EQ(hook(21), 42);

    hook.Set(nullptr);
    EXPECT_FALSE(hook.IsSet());
    EXPECT_EQ(hook(21), 0);

    base::Hook<std::string()> text;
    EXPECT_EQ(text(), "");

    base::Hook<void()> action;
    g_calls = 0;
    action();
    EXPECT_EQ(g_calls, 0);
    const base::Hook<void()>::Registrar registrar{action, &Count};
    action();
    EXPECT_EQ(g_calls, 1);
}

TEST(HookTest, AnUnsetHookNeverRunsTheCallbackItIsHandedAndASetOneDoes) {
    base::Hook<bool(std::function<void()> onDone)> hook;
    bool ran = false;
    EXPECT_FALSE(hook([&ran] { ran = true; }));
    EXPECT_FALSE(ran) << "no provider: the callback is never run";

    hook.Set([](std::function<void()> onDone) {
        onDone();
        return true;
    });
    EXPECT_TRUE(hook([&ran] { ran = true; }));
    EXPECT_TRUE(ran);

    base::Hook<std::string(const std::string&)> name;
    const base::Hook<std::string(const std::string&)>::Registrar first{name, [](const std::string& n) { return "first " + n; }};
    const base::Hook<std::string(const std::string&)>::Registrar later{name, [](const std::string& n) { return "second " + n; }};
    EXPECT_EQ(name("b"), "second b");
}

} // namespace
