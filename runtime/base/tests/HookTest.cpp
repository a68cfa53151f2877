// A hook a lower layer calls and a higher one sets: unset it does nothing and answers its result's
// default, set it reaches the function with the caller's arguments, and a later setting replaces
// the earlier one. Each slot lists itself by name and reports a call made while it is unset.
#include "runtime/base/Hook.h"
#include "runtime/base/Provided.h"
#include "runtime/base/Slots.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

int Doubled(int value) {
    return value * 2;
}

// Count is a plain function and can capture nothing, so it tallies here; the test resets the tally
// before use.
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

    // Setting null empties the hook, and the answer falls back to the default int, 0.
    hook.Set(nullptr);
    EXPECT_FALSE(hook.IsSet());
    EXPECT_EQ(hook(21), 0);

    base::Hook<std::string()> text;
    EXPECT_EQ(text(), "");

    base::Hook<void()> action;
    g_calls = 0;
    action();
    EXPECT_EQ(g_calls, 0);
    // Constructing the registrar is what sets the hook, so the object is never used by name
    // afterwards.
    const base::Hook<void()>::Registrar registrar{action, &Count};
    action();
    EXPECT_EQ(g_calls, 1);
}

TEST(HookTest, AnUnsetHookNeverRunsTheCallbackItIsHandedAndASetOneDoes) {
    base::Hook<bool(std::function<void()> onDone)> hook;
    bool ran = false;
    // With no provider the callback is dropped, and the false answer is the caller's only sign
    // that onDone will not come.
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
    // Both registrars are alive here, so the later one wins without the first having gone away.
    const base::Hook<std::string(const std::string&)>::Registrar later{name, [](const std::string& n) { return "second " + n; }};
    EXPECT_EQ(name("b"), "second b");
}

std::vector<std::string> g_unsetCalls;

void RecordUnsetCall(const char* name) {
    g_unsetCalls.emplace_back(name);
}

// Puts back the handler the engine installed once a case has replaced it.
class UnsetCallHandlerGuard {
public:
    // The old handler is read in the initialiser list, before the body replaces it; the other way
    // round the guard would put back its own handler.
    explicit UnsetCallHandlerGuard(base::Slots::UnsetCallHandler handler)
        : previous_(base::Slots::unsetCallHandler()) {
        base::Slots::set_UnsetCallHandler(handler);
    }
    ~UnsetCallHandlerGuard() { base::Slots::set_UnsetCallHandler(previous_); }
    UnsetCallHandlerGuard(const UnsetCallHandlerGuard&) = delete;
    UnsetCallHandlerGuard& operator=(const UnsetCallHandlerGuard&) = delete;

private:
    base::Slots::UnsetCallHandler previous_;
};

// Constant initialisation makes the hook ready before any dynamic initialiser runs, including one
// in another source file that might set or list it.
constinit base::Hook<int(int)> g_listedHook{"hooktest::ListedHook"};
const base::HookListing kListedHookListing{g_listedHook};

struct IListedService {
    virtual ~IListedService() = default;
};
const base::Provided<IListedService>::Listing kListedServiceListing{"hooktest::IListedService"};

// Keeps only names that begin with this test's prefix, since other slots linked into the program
// may be listed too. The order is that of Unfilled, and the tests below compare against it.
std::vector<std::string> UnfilledTestSlots() {
    std::vector<std::string> ours;
    for (const std::string& name : base::Slots::Unfilled()) {
        if (name.rfind("hooktest::", 0) == 0) {
            ours.push_back(name);
        }
    }
    return ours;
}

TEST(HookTest, AnUnsetCallIsReportedByTheSlotsNameAndASetOneIsNot) {
    const UnsetCallHandlerGuard guard(&RecordUnsetCall);
    g_unsetCalls.clear();
    EXPECT_EQ(g_listedHook(3), 0);
    {
        const base::Hook<int(int)>::Registrar registrar{g_listedHook, &Doubled};
        EXPECT_EQ(g_listedHook(3), 6);
    }
    // The hook is global, so it is left unset for the next test, which expects to find it
    // unfilled.
    g_listedHook.Set(nullptr);
    base::Hook<void()> unnamed;
    unnamed();
    EXPECT_EQ(g_unsetCalls, (std::vector<std::string>{"hooktest::ListedHook", "(unnamed hook)"}));
}

TEST(HookTest, ListedSlotsAreNamedOnceAndTellWhetherTheyAreFilled) {
    // Holds only if both global slots are empty on entry, so a test that fills one must empty it
    // again.
    EXPECT_EQ(UnfilledTestSlots(),
              (std::vector<std::string>{"hooktest::ListedHook", "hooktest::IListedService"}));
    {
        struct Service : IListedService {
        } service;
        // Declared after the service, so it is destroyed first and the slot never points at a
        // service that is gone.
        const base::Provided<IListedService>::Registrar filled{service};
        g_listedHook.Set(&Doubled);
        EXPECT_TRUE(UnfilledTestSlots().empty());
        g_listedHook.Set(nullptr);
    }
    EXPECT_EQ(UnfilledTestSlots().size(), 2u) << "a registrar that goes empties its slot again";

    // Lists the same hook a second time, beside the listing made at start-up.
    const base::HookListing again{g_listedHook};
    int listed = 0;
    for (const base::Slots::Entry& entry : base::Slots::All()) {
        listed += std::string(entry.name) == "hooktest::ListedHook" ? 1 : 0;
    }
    EXPECT_EQ(listed, 1) << "a slot listed twice is kept once";
}

} // namespace
