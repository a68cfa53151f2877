/*
 * Checks the logger's filtering, routing and module table, then the console provider's text and
 * levels. The CoreLogger tests install a recording provider whose sinks append to a list, so a
 * message that was filtered out shows up as a missing entry. The console tests read the engine's
 * log instead, first through a capturing handler and then through the engine fixture, where the
 * time is known. Logger state is static, so the first fixture resets it before and after each
 * test.
 */
#include "framework/core/logging/CoreLogger.h"
#include "framework/core/logging/VexaLoggerProvider.h"
#include "runtime/engine/core/Debug.h"
#include "testing/engine/EngineFixture.h"

#include <gtest/gtest.h>

namespace fw {
namespace {

struct Line {
    std::string severity, module, msg;
    bool operator==(const Line&) const = default;
};

class RecordingProvider : public CoreLogger::ILoggerProvider {
public:
    std::vector<Line> lines;
    CoreLogger::Sink Make(const char* sev) {
        // The sink holds a bare pointer to this provider, so it must not be called after the
        // provider is gone; the fixture's shared pointer keeps it alive during a test.
        return [this, sev](const std::string& m, const std::string& msg) { lines.push_back({sev, m, msg}); };
    }
    CoreLogger::Sink LogTrace() override { return Make("Trace"); }
    CoreLogger::Sink LogInfo() override { return Make("Info"); }
    CoreLogger::Sink LogDebug() override { return Make("Debug"); }
    CoreLogger::Sink LogNotice() override { return Make("Notice"); }
    CoreLogger::Sink LogWarning() override { return Make("Warning"); }
    CoreLogger::Sink LogError() override { return Make("Error"); }
    CoreLogger::Sink LogCritical() override { return Make("Critical"); }
};

class CoreLoggerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The reset comes before SetProvider so that modules, thresholds and the enabled flag left
        // by another test cannot affect this one.
        CoreLogger::ResetForTests();
        provider = std::make_shared<RecordingProvider>();
        CoreLogger::SetProvider(provider);
    }
    void TearDown() override { CoreLogger::ResetForTests(); }
    std::shared_ptr<RecordingProvider> provider;
};

TEST_F(CoreLoggerTest, InfoAndDebugNeedEnabledWhateverTheThreshold) {
    const int m = CoreLogger::RegisterModule("Mod");
    CoreLogger::LogInfo("Mod", "a");
    CoreLogger::LogDebug(m, "b");
    CoreLogger::LogInfo("c");
    CoreLogger::LogNotice("Mod", "d");
    // Of the four calls only the notice arrives: Info and Debug are dropped while logging is
    // disabled, whether the module is given by name, by index or not at all.
    EXPECT_EQ(provider->lines, (std::vector<Line>{{"Notice", "Mod", "d"}}));
    CoreLogger::set_Enabled(true);
    CoreLogger::LogDebug(m, "e");
    EXPECT_EQ(provider->lines.back(), (Line{"Debug", "Mod", "e"}));
}

TEST_F(CoreLoggerTest, ThresholdsFollowTheModuleAndUnregisteredNamesUseDefault) {
    CoreLogger::LogWarning("Never", "passes at threshold 0");
    EXPECT_EQ(provider->lines.back(), (Line{"Warning", "Never", "passes at threshold 0"}));
    const int early = CoreLogger::RegisterModule("Early");
    // Without a module this changes the default threshold. Early was registered while it was 0 and
    // keeps that value; Late, registered afterwards, starts at 500.
    CoreLogger::SetThreshold(500);
    CoreLogger::LogNotice("Never", "dropped");
    CoreLogger::LogNotice(early, "kept: early keeps its own threshold");
    const int late = CoreLogger::RegisterModule("Late");
    EXPECT_EQ(CoreLogger::GetThreshold(late), 500);
    CoreLogger::LogNotice(late, "dropped");
    CoreLogger::LogTrace(late, "trace always passes");
    // The three lines are the first warning, Early's notice and Late's trace. Both notices marked
    // as dropped fall below 500.
    ASSERT_EQ(provider->lines.size(), 3u);
    EXPECT_EQ(provider->lines[1].module, "Early");
    EXPECT_EQ(provider->lines[2].severity, "Trace");
    // The modules are Default, Early and Late; logging under the name Never did not register it.
    EXPECT_EQ(CoreLogger::Modules().size(), 3u);
}

TEST_F(CoreLoggerTest, SeverityValuesRouteLikeTheFrameworkDoes) {
    // Two of the cases end at Debug, which is dropped unless logging is enabled.
    CoreLogger::set_Enabled(true);
    struct Case {
        int severity;
        const char* expected;
    } cases[] = {{450, "Debug"}, {599, "Warning"}, {700, "Error"}, {100, "Debug"}};
    // Values between the named severities are accepted: 599 still goes to Warning. 100 is what
    // ParseSeverity returns for an unknown name, yet Log sends it to Debug, not Trace.
    for (const auto& c : cases) {
        CoreLogger::Log(c.severity, "M", "x");
        EXPECT_EQ(provider->lines.back().severity, c.expected) << c.severity;
    }
}

TEST_F(CoreLoggerTest, ParseSeverityIsExactAndFallsBackToTrace) {
    EXPECT_EQ(CoreLogger::Severity::ParseSeverity("Warning"), 500);
    // Matching is case-sensitive, so the lower-case spelling gets the fallback 100 and not 500.
    EXPECT_EQ(CoreLogger::Severity::ParseSeverity("warning"), 100);
    EXPECT_EQ(CoreLogger::Severity::ParseSeverity(""), 100);
}

TEST_F(CoreLoggerTest, RegistrationIsIdempotentAndTheTableIsBounded) {
    EXPECT_EQ(CoreLogger::RegisterModule("Default"), 0);
    const int a = CoreLogger::RegisterModule("A", 300);
    // Registering a known name returns its existing index and ignores the new threshold, so A
    // stays at 300.
    EXPECT_EQ(CoreLogger::RegisterModule("A", 700), a);
    EXPECT_EQ(CoreLogger::GetThreshold("A"), 300);
    // Setting a threshold for an unknown name registers that name.
    CoreLogger::SetThreshold("Fresh", 300);
    EXPECT_EQ(CoreLogger::Modules().back(), "Fresh");
    while (CoreLogger::ModuleCount() < CoreLogger::MaxModules) {
        // The current count makes each name unique. Default, A and Fresh are already present, so
        // the first filler is m3.
        CoreLogger::RegisterModule("m" + std::to_string(CoreLogger::ModuleCount()));
    }
    // A full table answers 0, the same index as Default, and reports the refusal through the
    // logger. Names already in the table can still be looked up.
    EXPECT_EQ(CoreLogger::RegisterModule("OneTooMany"), 0);
    EXPECT_EQ(provider->lines.back().msg, "unable to register module OneTooMany - too many modules already!");
    EXPECT_EQ(CoreLogger::RegisterModule("A"), a);
}

TEST_F(CoreLoggerTest, StandardModulesRegisterInOrderOnce) {
    LoggerModules::Register();
    LoggerModules::Register();
    EXPECT_EQ(LoggerModules::SceneManager, 1);
    EXPECT_EQ(LoggerModules::SocialServices, 2);
    EXPECT_EQ(LoggerModules::InputSystem, 6);
    // Default plus six standard modules; the second Register call adds nothing.
    EXPECT_EQ(CoreLogger::ModuleCount(), 7);
}

TEST_F(CoreLoggerTest, DebuggerAssertLogsAndThrows) {
    EXPECT_NO_THROW(Debugger::Assert(true, "fine"));
    EXPECT_THROW(Debugger::Assert(false, "broken {0}"), AssertionException);
    // The line is recorded although the call threw, so logging comes before the throw. The braces
    // stay as written.
    EXPECT_EQ(provider->lines.back(), (Line{"Error", "Default", "broken {0}"}));
}

TEST(StringLoggingExtensions, WrapsInRichTextTags) {
    EXPECT_EQ(StringLoggingExtensions::Colored("hi {0}", Colors::red), "<color=red>hi {0}</color>");
    EXPECT_EQ(StringLoggingExtensions::Sized("x", 14), "<size=14>x</size>");
    EXPECT_EQ(StringLoggingExtensions::Bold("x"), "<b>x</b>");
}

class CaptureHandler : public engine::ILogHandler {
public:
    std::vector<std::pair<engine::LogType, std::string>> lines;
    void LogFormat(engine::LogType t, const engine::Object*, const std::string& m) override {
        lines.push_back({t, m});
    }
    void LogException(const std::exception&, const engine::Object*) override {}
};

TEST(VexaLoggerProvider, WritesTheSeverityFormatAtTheMatchingEngineLevel) {
    auto capture = std::make_shared<CaptureHandler>();
    engine::Debug::set_logHandler(capture);
    VexaLoggerProvider p;
    p.LogCritical()("Mod", "boom");
    p.LogNotice()("Mod", "note");
    // Detached before the ASSERT, which leaves the test at once on failure and would otherwise
    // leave this handler installed for later tests.
    engine::Debug::set_logHandler(nullptr);
    ASSERT_EQ(capture->lines.size(), 2u);
    EXPECT_EQ(capture->lines[0].first, engine::LogType::Error);
    // A substring search, because the time in front of the first colon is not controlled in this
    // test.
    EXPECT_NE(capture->lines[0].second.find(":Critical:                  Mod:boom"), std::string::npos);
    EXPECT_EQ(capture->lines[1].first, engine::LogType::Log);
    EXPECT_NE(capture->lines[1].second.find(":Notice:                  Mod:note"), std::string::npos);
}

} // namespace
} // namespace fw

namespace fw {
namespace {

class VexaLoggerProviderTest : public hftest::EngineFixture {};

TEST_F(VexaLoggerProviderTest, LinesCarryTheEngineTimeAndTheSeverityFormat) {
    // Six frames of 0.25 seconds make 1.5, which a float holds exactly, so the expected lines can
    // be compared whole.
    StepFrames(6, 0.25f);
    struct Case {
        CoreLogger::Sink sink;
        engine::LogType level;
        const char* line;
    };
    VexaLoggerProvider p;
    const Case cases[] = {
        {p.LogTrace(), engine::LogType::Log, "1.5:Trace:                  M:x"},
        {p.LogInfo(), engine::LogType::Log, "1.5:Info:                  M:x"},
        {p.LogDebug(), engine::LogType::Log, "1.5:Debug:                  M:x"},
        {p.LogNotice(), engine::LogType::Log, "1.5:Notice:                  M:x"},
        {p.LogWarning(), engine::LogType::Warning, "1.5:Warning:                  M:x"},
        {p.LogError(), engine::LogType::Error, "1.5:Error:                  M:x"},
        {p.LogCritical(), engine::LogType::Error, "1.5:Critical:                  M:x"},
    };
    for (const Case& c : cases) {
        // Cleared for each case so that the line count of 1 and lines[0] refer to this sink alone.
        ClearLog();
        c.sink("M", "x");
        const auto lines = log().Lines();
        ASSERT_EQ(lines.size(), 1u) << c.line;
        EXPECT_EQ(lines[0].type, c.level) << c.line;
        EXPECT_EQ(lines[0].message, c.line);
    }
    // Messages are arguments, never formats.
    ClearLog();
    p.LogWarning()("M", "{0} {1}");
    EXPECT_TRUE(LogContains("M:{0} {1}"));
}

} // namespace
} // namespace fw
