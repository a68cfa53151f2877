/*
 * Pins down the logging code: which messages pass, what a written line looks like, which sinks
 * receive it and how text is joined or masked. LoggerTest drives the static Logger through
 * settings made in Configure, then reads the outcome from the captured engine log, a native
 * callback or a Recorder. Logger's handlers and filters are static state that outlives a test, so
 * TearDown puts them back. The LogUtil and DataUtil tests work on plain values and need no engine.
 */
#include "studio/core/logging/Logger.h"
#include "studio/core/logging/DataUtil.h"
#include "studio/core/logging/LogUtil.h"
#include "testing/engine/EngineFixture.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace {

// Keeps the lines as they arrive. They already carry their prefix, so a handler gets finished text
// and must not add one.
struct Recorder : studio::ILogHandler {
    void Log(studio::LogLevel, const std::string& message) override { lines.push_back(message); }
    std::vector<std::string> lines;
};

class LoggerTest : public hftest::EngineFixture {
protected:
    void TearDown() override {
        studio::Logger::InterceptVexaLog(false);
        studio::Logger::ClearFilter();
        studio::Logger::ClearHandler();
        // A test's callback captures a local vector by reference, so it must not remain set for
        // the next test.
        studio::NativeLogHandler::set_NativeLog(nullptr);
        EngineFixture::TearDown();
    }
    void Configure(bool debugOn, studio::LogLevel level, studio::LogHandlerType sinks) {
        studio::DebugSettings::Instance()->set_IsEnabled(debugOn);
        studio::LogDebugData::set_LogLevel(level);
        studio::LogDebugData::set_LogHandler(sinks);
        // Cleared last, so that nothing logged while the settings change can satisfy a later
        // check.
        ClearLog();
    }
};

TEST_F(LoggerTest, ThresholdComesFromDebugSettings) {
    struct Case {
        bool debugOn;
        studio::LogLevel threshold;
        studio::LogLevel message;
        bool written;
    };
    // With debugging off the configured level is ignored: at TRACE a WARNING is still dropped,
    // while an ERROR is written. With it on, a message passes at or above the threshold, and NONE
    // shuts out even FATAL.
    const Case cases[] = {
        {false, studio::LogLevel::TRACE, studio::LogLevel::WARNING, false},
        {false, studio::LogLevel::TRACE, studio::LogLevel::ERROR, true},
        {true, studio::LogLevel::WARNING, studio::LogLevel::WARNING, true},
        {true, studio::LogLevel::WARNING, studio::LogLevel::INFO, false},
        {true, studio::LogLevel::NONE, studio::LogLevel::FATAL, false},
        {true, studio::LogLevel::TRACE, studio::LogLevel::TRACE, true},
    };
    for (const auto& c : cases) {
        Configure(c.debugOn, c.threshold, studio::LogHandlerType::Vexa);
        studio::Logger::Log(c.message, "hello");
        const std::string line = studio::Logger::GetLogPrefix(c.message) + "hello";
        EXPECT_EQ(LogContains(line), c.written)
            << studio::LogLevelName(c.message) << " at " << studio::LogLevelName(c.threshold) << " debug "
            << c.debugOn;
    }
    EXPECT_EQ(studio::Logger::GetLogPrefix(studio::LogLevel::WARNING), "[MW]<WARNING> ");
}

TEST_F(LoggerTest, PrefixFiltersAndSinks) {
    Configure(true, studio::LogLevel::TRACE, studio::LogHandlerType::Vexa | studio::LogHandlerType::Native);
    std::vector<std::string> native;
    studio::NativeLogHandler::set_NativeLog([&](const std::string& text) { native.push_back(text); });
    auto recorder = std::make_shared<Recorder>();
    studio::Logger::RegisterHandler(recorder);
    // Registering the same handler again must have no effect, or the recorder would hold each line
    // twice.
    studio::Logger::RegisterHandler(recorder);

    studio::Logger::LogInfo("any");
    // Before a filter is registered, "any" passes. From here on a line has to match Net, so the
    // Store line is missing from the recorder, the native callback and the engine log alike.
    studio::Logger::RegisterFilter("Net");
    studio::Logger::LogInfo("Net->Send: ok");
    studio::Logger::LogInfo("Store->Buy: dropped");

    const std::vector<std::string> expected{"[MW]<INFO> any", "[MW]<INFO> Net->Send: ok"};
    EXPECT_EQ(recorder->lines, expected);
    EXPECT_EQ(native, expected);
    EXPECT_EQ(LogMessages(engine::LogType::Log), expected);
}

TEST_F(LoggerTest, InterceptorRoutesForeignLinesOnceAndRestores) {
    Configure(true, studio::LogLevel::WARNING, studio::LogHandlerType::Vexa);
    auto before = engine::Debug::logHandler();
    studio::Logger::InterceptVexaLog(true);
    EXPECT_TRUE(studio::Logger::IsInterceptingVexaLog());
    engine::Debug::LogWarning("plain text");
    // Exactly one line is expected: what the interceptor writes must not be intercepted again.
    EXPECT_EQ(LogMessages(engine::LogType::Warning), std::vector<std::string>{"[MW]<WARNING> plain text"});

    // Lines that come in through the interceptor obey the same threshold, so raising it to ERROR
    // makes the same warning disappear.
    studio::LogDebugData::set_LogLevel(studio::LogLevel::ERROR);
    ClearLog();
    engine::Debug::LogWarning("plain text");
    EXPECT_TRUE(log().Lines().empty());

    studio::Logger::InterceptVexaLog(false);
    EXPECT_FALSE(studio::Logger::IsInterceptingVexaLog());
    // Switching off has to give back the very handler that was installed before, not merely an
    // equivalent one.
    EXPECT_EQ(engine::Debug::logHandler(), before);
    // Switching on a second time shows that the restore left it usable; TearDown takes it off
    // again.
    studio::Logger::InterceptVexaLog(true);
    EXPECT_TRUE(studio::Logger::IsInterceptingVexaLog());
}

TEST(LogUtilTest, FormatsTaggedLinesAndJoins) {
    EXPECT_EQ(studio::LogUtil::Format("[Ads]", studio::LogUtil::LogLevel::Warning, "Show", "no fill"),
              "[Ads]<Warning> Show: no fill");
    const std::vector<int> items{1, 2, 3};
    EXPECT_EQ(studio::LogUtil::ToJoinString(&items, ", "), "1, 2, 3");
    // The list is passed by pointer, and null reads as an empty list.
    EXPECT_EQ(studio::LogUtil::ToJoinString(static_cast<const std::vector<int>*>(nullptr), ", "), "");
    // std::map iterates in key order, which makes the joined text predictable.
    const std::map<std::string, int> map{{"a", 1}, {"b", 2}};
    EXPECT_EQ(studio::LogUtil::ToJoinString(&map, ";"), "{a: 1};{b: 2}");
}

TEST(DataUtilTest, EncryptKeyMasksEachRunOfText) {
    struct Case {
        std::string key;
        std::string pattern;
        std::string masked;
    };
    // Four characters are kept at each end and the middle is replaced match by match. The optional
    // pattern also matches the empty place at the end of the middle, which adds one mark: in
    // "abcdefghij" the middle "ef" gives 2 + 1 marks, so "abcd***ghij". An empty middle still
    // gives one, "abcd*efgh". The number of marks is therefore not the number of hidden
    // characters, and a key too short to keep both ends, such as "abc", comes back unmasked.
    const Case cases[] = {
        {"", studio::DataUtil::CHARACTER_PATTERN_HEX, ""},
        {"abc", studio::DataUtil::CHARACTER_PATTERN_HEX, "abc"},
        {"abcdefgh", studio::DataUtil::CHARACTER_PATTERN_HEX, "abcd*efgh"},
        {"abcdefghij", "[a-z]?", "abcd***ghij"},
        {"abcdefghij klmnopqrst", "[a-z]?", "abcd***ghij klmn***qrst"},
        {"0123456789ABCDEF", studio::DataUtil::CHARACTER_PATTERN_HEX, "0123*********CDEF"},
        {"0123456789abcdef", studio::DataUtil::CHARACTER_PATTERN_ALPHANUMERIC, "0123*********cdef"},
        // Every letter and digit of an id or token is hidden, not only the hex ones.
        {"player7f3a9c21e4", studio::DataUtil::CHARACTER_PATTERN_ALPHANUMERIC, "play*********21e4"},
        {"tokenXYZ1234abcdQRST", studio::DataUtil::CHARACTER_PATTERN_ALPHANUMERIC, "toke*************QRST"},
        // The hex pattern hides hex digits only: other letters stay, each with a mark.
        {"0123ghij4567klmn", studio::DataUtil::CHARACTER_PATTERN_HEX, "0123*g*h*i*j*****klmn"},
        // "A-f" also takes the six characters between 'Z' and 'a'.
        {"1234[\\]^_`5678", studio::DataUtil::CHARACTER_PATTERN_ALPHANUMERIC, "1234*******5678"},
        // Characters, not bytes: a mark never splits a multi-byte character.
        {"zqWxäöüßjIkw", studio::DataUtil::CHARACTER_PATTERN_ALPHANUMERIC, "zqWx*ä*ö*ü*ß*jIkw"},
        {"ab\xff", studio::DataUtil::CHARACTER_PATTERN_ALPHANUMERIC, "ab\xEF\xBF\xBD"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(studio::DataUtil::EncryptKey(c.key, c.pattern, 4, 4), c.masked) << c.key;
    }
}

} // namespace
