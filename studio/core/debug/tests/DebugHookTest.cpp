// A debug hook: unset it does nothing and answers its result's default; set, it reaches the tool
// with the caller's arguments; a later registration replaces the earlier one and null clears it.
#include "studio/core/debug/DebugHook.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

// Lets a test see that a void hook reached its tool, as such a hook returns nothing to compare.
std::string gHookSeen;

using NameHook = studio::DebugHook<struct DebugHookTestNameTag, std::string(const std::string& name)>;
using FlagHook = studio::DebugHook<struct DebugHookTestFlagTag, bool()>;
using NoticeHook = studio::DebugHook<struct DebugHookTestNoticeTag, void(int value)>;
using CallbackHook = studio::DebugHook<struct DebugHookTestCallbackTag, bool(std::function<void()> onDone)>;

// A registration belongs to the hook type and outlives the test that made it. Clearing all four
// hooks after each test lets the next one start unset, in whatever order they run.
class DebugHookTest : public ::testing::Test {
protected:
    void TearDown() override {
        NameHook::Set(nullptr);
        FlagHook::Set(nullptr);
        NoticeHook::Set(nullptr);
        CallbackHook::Set(nullptr);
        gHookSeen.clear();
    }
};

TEST_F(DebugHookTest, UnsetHooksDoNothingAndAnswerTheirDefaults) {
    EXPECT_FALSE(NameHook::IsSet());
    EXPECT_EQ(NameHook::Call("x"), "");
    EXPECT_FALSE(FlagHook::Call());
    // Passes if the call simply returns; the check of gHookSeen at the end confirms that it left
    // no trace.
    NoticeHook::Call(3);
    bool ran = false;
    EXPECT_FALSE(CallbackHook::Call([&ran] { ran = true; }));
    EXPECT_FALSE(ran) << "no tool: the callback is never run";
    EXPECT_EQ(gHookSeen, "");
}

TEST_F(DebugHookTest, ASetHookReachesTheToolWithTheArgumentsAndALaterOneReplacesIt) {
    NameHook::Set([](const std::string& name) { return "first " + name; });
    NoticeHook::Set([](int value) { gHookSeen = std::to_string(value); });
    CallbackHook::Set([](std::function<void()> onDone) {
        // The tool runs the callback before it returns, so the flag can be checked right after
        // Call.
        onDone();
        return true;
    });
    EXPECT_TRUE(NameHook::IsSet());
    EXPECT_EQ(NameHook::Call("a"), "first a");
    NoticeHook::Call(7);
    EXPECT_EQ(gHookSeen, "7");
    bool ran = false;
    EXPECT_TRUE(CallbackHook::Call([&ran] { ran = true; }));
    EXPECT_TRUE(ran);

    // Constructing a Registrar registers the tool, replacing the one from Set. It is still in
    // scope when Set(nullptr) clears the hook, so clearing does not wait for its destruction.
    const NameHook::Registrar later{[](const std::string& name) { return "second " + name; }};
    EXPECT_EQ(NameHook::Call("b"), "second b");
    NameHook::Set(nullptr);
    EXPECT_FALSE(NameHook::IsSet());
    EXPECT_EQ(NameHook::Call("c"), "");
    EXPECT_FALSE(FlagHook::IsSet()) << "each tag is a hook of its own";
}

} // namespace
