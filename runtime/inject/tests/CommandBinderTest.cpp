/*
 * Checks how a signal's dispatch runs its bound commands: with or without a sequence, once or
 * repeatedly, held by Retain, continued by Release and stopped by Fail. The first half drives
 * numbered Step commands from the static Script, which says what each one does and logs that it
 * ran; the table cases compare that log and what remains bound. The second half mostly uses
 * commands with injected members to check where their values come from. Script's state outlives a
 * test, so a test that runs Step commands calls Script::Reset before dispatching.
 */
#include "runtime/inject/CommandBinder.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace injecttest {

// What each scripted command does when it executes.
enum class Act { Run, Retain, RetainAndReleaseAtOnce, Fail, RetainThenFailLater };

// Static, because the command binder creates the Step objects itself and a test has no instance to
// configure.
struct Script {
    // Indexed by the Step number; at() throws when Reset was given too few acts for that number.
    static inline std::vector<Act> acts;
    static inline std::vector<std::string> log;
    struct Waiting {
        // Shared ownership keeps the command alive while it waits.
        std::shared_ptr<inject::Command> command;
        Act act;
    };
    static inline std::vector<Waiting> holding; // retained, waiting for the test
    static void Reset(std::vector<Act> a) {
        acts = std::move(a);
        log.clear();
        holding.clear();
    }
};

// The number makes each Step a separate type, so several can be bound in one chain and told apart
// in the log.
template <int N> class Step : public inject::Command {
public:
    void Execute() override {
        // Logged before acting, so a command that fails or waits still shows up as run.
        Script::log.push_back("C" + std::to_string(N));
        switch (Script::acts.at(N)) {
        case Act::Run:
            break;
        case Act::Retain:
        case Act::RetainThenFailLater:
            Retain();
            // shared_from_this needs a shared_ptr to own the command already, which holds during
            // Execute but would not in a constructor.
            Script::holding.push_back({shared_from_this(), Script::acts.at(N)});
            break;
        case Act::RetainAndReleaseAtOnce:
            // The release comes while Execute is still on the stack, so the run must not be left
            // waiting afterwards.
            Retain();
            Release();
            break;
        case Act::Fail:
            Fail();
            break;
        }
    }
};

class GoSignal : public inject::Signal<> {};

// Continues the oldest waiting command: fails it for RetainThenFailLater, else releases it.
void ContinueOldest() {
    // A failed ASSERT returns from this helper only; the calling test records the failure and goes
    // on.
    ASSERT_FALSE(Script::holding.empty());
    Script::Waiting w = Script::holding.front();
    // Taken out of the list before continuing, since Release can run the next command at once, and
    // that command may add itself to holding.
    Script::holding.erase(Script::holding.begin());
    if (w.act == Act::RetainThenFailLater) {
        w.command->Fail();
    } else {
        w.command->Release();
    }
}

struct SequenceCase {
    const char* name;
    std::vector<Act> acts;
    bool sequence;
    bool once;
    // Each step: 'd' dispatch, 'c' continue the oldest waiting command.
    std::string steps;
    std::vector<std::string> log;
    // Whether the command binding, and with it the signal's one listener, should remain after the
    // last step.
    bool bindingLeft;
};

class CommandRuns : public ::testing::TestWithParam<SequenceCase> {};

TEST_P(CommandRuns, RunAsTheBindingSays) {
    const SequenceCase& c = GetParam();
    Script::Reset(c.acts);
    inject::InjectionBinder injection;
    inject::CommandBinder commands(injection);
    inject::CommandBinding& b = commands.Bind<GoSignal>().To<Step<0>>().To<Step<1>>().To<Step<2>>();
    if (c.sequence) {
        b.InSequence();
    }
    if (c.once) {
        b.Once();
    }
    // The test never binds the signal itself: binding commands to it has made it a singleton in
    // the injection binder. Holding the pointer keeps the signal available for the listener count
    // even when its command binding is gone.
    auto signal = injection.GetInstance<GoSignal>();
    for (char step : c.steps) {
        if (step == 'd') {
            signal->Dispatch();
        } else {
            ContinueOldest();
        }
    }
    EXPECT_EQ(Script::log, c.log);
    EXPECT_EQ(commands.GetBinding<GoSignal>() != nullptr, c.bindingLeft);
    EXPECT_EQ(signal->listenerCount(), c.bindingLeft ? 1u : 0u);
}

using A = Act;
// With Once, a retaining first command and "ddc", the first dispatch logs C0 and waits, the second
// adds nothing, and the release lets C1 and C2 follow, after which the binding is gone. If the
// steps end while a Once run still waits, the binding stays. A failure uses up a Once binding too:
// C0 fails and the second dispatch logs nothing. Without a sequence, C0 retaining and C1 failing
// do not keep C2 from running.
INSTANTIATE_TEST_SUITE_P(
    Cases, CommandRuns,
    ::testing::Values(
        SequenceCase{
            "SequenceRunsInOrder", {A::Run, A::Run, A::Run}, true, false, "d", {"C0", "C1", "C2"}, true},
        SequenceCase{"EachDispatchRunsAgain",
                     {A::Run, A::Run, A::Run},
                     true,
                     false,
                     "dd",
                     {"C0", "C1", "C2", "C0", "C1", "C2"},
                     true},
        SequenceCase{
            "RetainHoldsUntilRelease", {A::Run, A::Retain, A::Run}, true, false, "d", {"C0", "C1"}, true},
        SequenceCase{
            "ReleaseContinues", {A::Run, A::Retain, A::Run}, true, false, "dc", {"C0", "C1", "C2"}, true},
        SequenceCase{"ReleaseInsideExecuteDoesNotHold",
                     {A::RetainAndReleaseAtOnce, A::Run, A::Run},
                     true,
                     false,
                     "d",
                     {"C0", "C1", "C2"},
                     true},
        SequenceCase{"FailStopsTheSequence", {A::Run, A::Fail, A::Run}, true, false, "d", {"C0", "C1"}, true},
        SequenceCase{"FailAfterRetainStopsIt",
                     {A::RetainThenFailLater, A::Run, A::Run},
                     true,
                     false,
                     "dc",
                     {"C0"},
                     true},
        SequenceCase{
            "OnceRunsOneDispatch", {A::Run, A::Run, A::Run}, true, true, "dd", {"C0", "C1", "C2"}, false},
        SequenceCase{"OnceWaitingRunIgnoresASecondDispatch",
                     {A::Retain, A::Run, A::Run},
                     true,
                     true,
                     "ddc",
                     {"C0", "C1", "C2"},
                     false},
        SequenceCase{"OnceKeepsTheBindingWhileItsRunWaits",
                     {A::Run, A::Retain, A::Run},
                     true,
                     true,
                     "d",
                     {"C0", "C1"},
                     true},
        SequenceCase{"OnceThatFailedIsUsed", {A::Fail, A::Run, A::Run}, true, true, "dd", {"C0"}, false},
        SequenceCase{"WithoutSequenceAllRunAndFailStopsNothing",
                     {A::Retain, A::Fail, A::Run},
                     false,
                     false,
                     "d",
                     {"C0", "C1", "C2"},
                     true},
        SequenceCase{"WithoutSequenceOnceEndsWhenTheRetainedOneReleases",
                     {A::Retain, A::Run, A::Run},
                     false,
                     true,
                     "ddc",
                     {"C0", "C1", "C2"},
                     false}),
    [](const ::testing::TestParamInfo<SequenceCase>& info) { return std::string(info.param.name); });

// --- injection of commands ---

class SceneModel {
public:
    std::vector<std::string> scenes;
};
class Payload {
public:
    int value = 0;
};
// The argument types all differ, because commands receive the arguments by type and not by
// position.
class SceneSignal : public inject::Signal<std::string, int, std::shared_ptr<Payload>> {};

// sceneName, level and payload come from the dispatch, model from the injection binder.
class RecordSceneCommand : public inject::Command {
    HF_INJECTABLE(RecordSceneCommand, inject::Command);

public:
    HF_INJECT(std::string, sceneName);
    HF_INJECT(int, level);
    HF_INJECT(std::shared_ptr<Payload>, payload);
    HF_INJECT(std::shared_ptr<SceneModel>, model);
    void Execute() override {
        model->scenes.push_back(sceneName + "/" + std::to_string(level) + "/" +
                                std::to_string(payload->value));
    }
};

class NeedsModel {
    HF_INJECTABLE(NeedsModel);

public:
    HF_INJECT(std::shared_ptr<SceneModel>, model);
};
class BindModelCommand : public inject::Command {
    HF_INJECTABLE(BindModelCommand, inject::Command);

public:
    HF_INJECT(std::shared_ptr<inject::InjectionBinder>, binder);
    // The binding appears only when this executes, so a command created earlier could not be given
    // a SceneModel.
    void Execute() override { binder->Bind<SceneModel>().ToSingleton(); }
};
class UseModelCommand : public inject::Command {
    HF_INJECTABLE(UseModelCommand, inject::Command);

public:
    HF_INJECT(std::shared_ptr<SceneModel>, model);
    void Execute() override { model->scenes.push_back("used"); }
};

TEST(CommandInjection, CommandsGetTheSignalsArgumentsByTypeAndTheContextsBindings) {
    inject::InjectionBinder injection;
    injection.Bind<SceneModel>().ToSingleton();
    inject::CommandBinder commands(injection);
    commands.Bind<SceneSignal>().To<RecordSceneCommand>();
    auto payload = std::make_shared<Payload>();
    payload->value = 9;
    auto signal = injection.GetInstance<SceneSignal>();
    signal->Dispatch("Stable", 3, payload);
    // The second run must not see values left from the first: "Arena" and 4 give "Arena/4/9", the
    // 9 coming from the payload both dispatches share.
    signal->Dispatch("Arena", 4, payload);
    EXPECT_EQ(injection.GetInstance<SceneModel>()->scenes,
              (std::vector<std::string>{"Stable/3/9", "Arena/4/9"}));
    // The arguments lived for their run only.
    EXPECT_EQ(injection.TryGetInstance<std::string>(), nullptr);
}

class TextSignal : public inject::Signal<std::string> {};
// Asks for the same type as the command does, so the test can tell which source filled each of
// them.
class TextHelper {
    HF_INJECTABLE(TextHelper);

public:
    HF_INJECT(std::string, text);
};
class UseHelperCommand : public inject::Command {
    HF_INJECTABLE(UseHelperCommand, inject::Command);

public:
    HF_INJECT(std::string, text);
    HF_INJECT(std::shared_ptr<TextHelper>, helper);
    HF_INJECT(std::shared_ptr<std::vector<std::string>>, log);
    void Execute() override { log->push_back(text + "|" + helper->text); }
};

// std::string has two sources here, the bound "context" and the dispatched "argument". The
// command's own member takes the argument, while the helper, created to fill another member, gets
// the context's value, hence "argument|context".
TEST(CommandInjection, TheArgumentsReachTheCommandButNotWhatTheContextCreatesForIt) {
    inject::InjectionBinder injection;
    auto log = std::make_shared<std::vector<std::string>>();
    injection.Bind<std::vector<std::string>>().ToValue(log);
    injection.Bind<std::string>().ToValue(std::make_shared<std::string>("context"));
    injection.Bind<TextHelper>();
    inject::CommandBinder commands(injection);
    commands.Bind<TextSignal>().To<UseHelperCommand>();
    injection.GetInstance<TextSignal>()->Dispatch("argument");
    EXPECT_EQ(*log, (std::vector<std::string>{"argument|context"}));
}

// UseModelCommand can be injected only if it is created after BindModelCommand has executed;
// creating the whole sequence up front would fail for lack of a SceneModel.
TEST(CommandInjection, ALaterCommandSeesWhatAnEarlierOneBound) {
    inject::InjectionBinder injection;
    // The pointer must not own the binder, which lives on the stack and would otherwise be
    // destroyed twice.
    injection.Bind<inject::InjectionBinder>().ToValue(inject::NonOwning(&injection));
    inject::CommandBinder commands(injection);
    commands.Bind<GoSignal>().To<BindModelCommand>().To<UseModelCommand>().InSequence();
    injection.GetInstance<GoSignal>()->Dispatch();
    EXPECT_EQ(injection.GetInstance<SceneModel>()->scenes, (std::vector<std::string>{"used"}));
}

TEST(CommandInjection, AnUnboundSignalBecomesALocalSingletonAndABoundOneIsUsedAsIs) {
    // Cross-context bindings live in this common store, while each binder keeps its other bindings
    // to itself, so main and game act as two contexts.
    auto shared = std::make_shared<inject::BindingStore>();
    inject::InjectionBinder main(shared), game(shared);
    inject::CommandBinder mainCommands(main);
    Script::Reset({A::Run, A::Run, A::Run});

    mainCommands.Bind<GoSignal>().To<Step<0>>();
    // Asserted rather than expected, because the next checks dereference the binding.
    ASSERT_NE(main.GetBinding<GoSignal>(), nullptr);
    EXPECT_EQ(main.GetBinding<GoSignal>()->kind(), inject::Binding::Kind::Singleton);
    EXPECT_FALSE(main.GetBinding<GoSignal>()->isCrossContext());
    EXPECT_EQ(game.GetBinding<GoSignal>(), nullptr);

    // A signal shared across contexts runs the main context's command when the game dispatches it.
    main.Bind<SceneSignal>().ToSingleton().CrossContext();
    main.Bind<SceneModel>().ToSingleton();
    mainCommands.Bind<SceneSignal>().To<RecordSceneCommand>();
    // The game side binds no command; main's runs because both sides get the same signal object.
    // The fresh payload supplies the 0 in "Farm/1/0".
    game.GetInstance<SceneSignal>()->Dispatch("Farm", 1, std::make_shared<Payload>());
    EXPECT_EQ(main.GetInstance<SceneModel>()->scenes, (std::vector<std::string>{"Farm/1/0"}));
}

TEST(CommandInjection, NamedBindingsOfOneSignalRunSideBySideAndGoOneByOne) {
    Script::Reset({A::Run, A::Run, A::Run});
    inject::InjectionBinder injection;
    inject::CommandBinder commands(injection);
    // The name moves this binding out of the unnamed slot before the next Bind, which would
    // otherwise replace it, as the end of the test shows.
    commands.Bind<GoSignal>().To<Step<0>>().ToName("first");
    commands.Bind<GoSignal>().To<Step<1>>().ToName("second");
    commands.Bind<GoSignal>().To<Step<2>>();
    auto signal = injection.GetInstance<GoSignal>();
    signal->Dispatch();
    EXPECT_TRUE(commands.Unbind<GoSignal>("first"));
    // Unbind reports whether it removed something, so a second call for the same name returns
    // false.
    EXPECT_FALSE(commands.Unbind<GoSignal>("first"));
    signal->Dispatch();
    // The first dispatch adds C0, C1 and C2; the second, without "first", adds only C1 and C2.
    EXPECT_EQ(Script::log, (std::vector<std::string>{"C0", "C1", "C2", "C1", "C2"}));

    // Binding the same key again replaces the binding.
    commands.Bind<GoSignal>().To<Step<0>>();
    Script::log.clear();
    signal->Dispatch();
    // Step<2> is gone, and its replacement Step<0> runs last, after the older binding named
    // "second".
    EXPECT_EQ(Script::log, (std::vector<std::string>{"C1", "C0"}));
}

TEST(CommandInjection, ASignalBoundPerRequestIsRefused) {
    inject::InjectionBinder injection;
    inject::CommandBinder commands(injection);
    // Without ToSingleton each request yields a new signal, so callers would dispatch on objects
    // the command binder does not listen to.
    injection.Bind<GoSignal>();
    EXPECT_THROW(commands.Bind<GoSignal>(), inject::BinderException);
}

class ThrowingCommand : public inject::Command {
public:
    void Execute() override { throw std::runtime_error("broken"); }
};

// The exception passes through Dispatch and leaves no run pending, and Step<0>, next in the
// sequence, never starts.
TEST(CommandInjection, AThrowingCommandEndsItsRunAndReachesTheCaller) {
    inject::InjectionBinder injection;
    inject::CommandBinder commands(injection);
    Script::Reset({A::Run, A::Run, A::Run});
    commands.Bind<GoSignal>().To<ThrowingCommand>().To<Step<0>>().InSequence();
    auto signal = injection.GetInstance<GoSignal>();
    EXPECT_THROW(signal->Dispatch(), std::runtime_error);
    EXPECT_EQ(commands.pendingRunCount(), 0u);
    EXPECT_TRUE(Script::log.empty());
    // A missing dependency is reported the same way.
    commands.Bind<SceneSignal>().To<RecordSceneCommand>();
    // SceneModel is not bound in this test, so injection throws before Execute could dereference
    // the null payload.
    EXPECT_THROW(injection.GetInstance<SceneSignal>()->Dispatch("x", 1, nullptr), inject::InjectionException);
}

TEST(CommandInjection, ReleasingAfterTheBinderIsGoneDoesNothing) {
    Script::Reset({A::Retain, A::Run, A::Run});
    // The injection binder and the signal outlive the inner scope, so only the command binder is
    // destroyed while its run waits.
    auto injection = std::make_unique<inject::InjectionBinder>();
    auto signal = std::shared_ptr<GoSignal>();
    std::shared_ptr<inject::Command> waiting;
    {
        inject::CommandBinder commands(*injection);
        commands.Bind<GoSignal>().To<Step<0>>().To<Step<1>>().InSequence();
        signal = injection->GetInstance<GoSignal>();
        signal->Dispatch();
        ASSERT_EQ(Script::holding.size(), 1u);
        // Keeps the retained command alive past the binder, so that it can still be released
        // afterwards.
        waiting = Script::holding.front().command;
        EXPECT_EQ(commands.pendingRunCount(), 1u);
    }
    // The run ended with the binder; the signal no longer reaches it and a late release runs nothing.
    EXPECT_EQ(signal->listenerCount(), 0u);
    // With a live binder this release would continue the sequence and log C1.
    waiting->Release();
    signal->Dispatch();
    EXPECT_EQ(Script::log, (std::vector<std::string>{"C0"}));
}

} // namespace injecttest
