// The client's levelled logger, its default handler's lines, and the result records' text forms.

#include "online/client/BaaSManager.h"
#include "online/client/BaaSUtil.h"
#include "online/client/DefaultLogHandler.h"
#include "online/client/NakamaAuthInfo.h"
#include "online/client/tests/BaasTestSupport.h"
#include "runtime/gameserver/Session.h"
#include "runtime/gameserver/tests/GameServerTestSupport.h"
#include "testing/engine/EngineFixture.h"

#include <gtest/gtest.h>

namespace {

using online::LogLevel;

// These tests check how log calls become written lines, and how result records turn into text,
// fault reasons and log levels. Most logging cases put a recording handler behind a logger, log
// through it, then read the captured lines back. One case does this on the logger of the
// BaaSManager singleton, because the result helper writes there. The engine fixture supplies the
// captured engine log that the default handler writes to, and the frames that a task callback may
// need. The JSON case at the end needs neither and is a plain test.
class BaasLoggerTest : public hftest::EngineFixture {};

// The level in writtenAs is compared only when written is true, so in the rows that expect no line
// it is just a filler.
struct BaasLevelCase {
    LogLevel filter;
    int upgrade;
    LogLevel message;
    bool written;
    LogLevel writtenAs;
};

// The upgrade raises the message's level first, stopping at Error, and the filter then judges the
// raised level. With filter Info and upgrade 1, a Verbose message becomes Info and is written,
// while with upgrade 0 it is dropped. Error with upgrade 1 stays Error.
TEST_F(BaasLoggerTest, FilterAndUpgradeDecideWhatIsWrittenAndAtWhichLevel) {
    const BaasLevelCase cases[] = {
        {LogLevel::Info, 0, LogLevel::Verbose, false, LogLevel::Verbose},
        {LogLevel::Info, 0, LogLevel::Info, true, LogLevel::Info},
        {LogLevel::Info, 1, LogLevel::Verbose, true, LogLevel::Info},
        {LogLevel::Info, 1, LogLevel::Error, true, LogLevel::Error},
        {LogLevel::Info, 1, LogLevel::Warning, true, LogLevel::Error},
        {LogLevel::Verbose, 3, LogLevel::Verbose, true, LogLevel::Error},
        {LogLevel::Error, 0, LogLevel::Warning, false, LogLevel::Warning},
        {LogLevel::Error, 0, LogLevel::Error, true, LogLevel::Error},
        {LogLevel::Error, 2, LogLevel::Info, true, LogLevel::Error},
    };
    for (const auto& c : cases) {
        // Each row gets its own logger and handler, so no level or line carries over from the row
        // before.
        online::Logger logger;
        auto handler = std::make_shared<baastest::RecordingLogHandler>();
        logger.set_LogHandler(handler);
        logger.set_FilterLevel(c.filter);
        logger.set_UpgradeLevel(c.upgrade);
        logger.Log(c.message, "line");
        const auto lines = handler->Lines();
        // The trace names the row in a failure, which matters because the ASSERT below ends the
        // whole test at the first wrong line count.
        SCOPED_TRACE(online::LogLevelName(c.filter) + " +" + std::to_string(c.upgrade) + " " +
                     online::LogLevelName(c.message));
        ASSERT_EQ(lines.size(), c.written ? 1u : 0u);
        if (c.written) {
            EXPECT_EQ(lines[0].level, c.writtenAs);
            EXPECT_EQ(lines[0].tag, "[MW BaaS]");
        }
    }
}

// Setting a null handler does not silence the logger: it puts a DefaultLogHandler back, which
// writes to the engine's log.
TEST_F(BaasLoggerTest, DefaultHandlerWritesTaggedLinesAndReturnsWhenTheHostHandlerIsCleared) {
    online::Logger logger;
    auto handler = std::make_shared<baastest::RecordingLogHandler>();
    logger.set_LogHandler(handler);
    logger.LogInfo("to the host");
    logger.set_LogHandler(nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<online::DefaultLogHandler>(logger.LogHandler()), nullptr);
    logger.LogWarning("to the engine");
    logger.LogError("an error");
    // The count is still one, so neither of the two later messages reached the handler that was
    // replaced.
    EXPECT_EQ(handler->Lines().size(), 1u);
    const auto warnings = LogMessages(engine::LogType::Warning);
    ASSERT_FALSE(warnings.empty());
    // Only the newest warning is compared, so earlier engine warnings do not disturb the check.
    EXPECT_EQ(warnings.back(), "[MW BaaS]<Warning> to the engine");
    const auto errors = LogMessages(engine::LogType::Error);
    ASSERT_FALSE(errors.empty());
    EXPECT_EQ(errors.back(), "[MW BaaS]<Error> an error");
}

// The token expires at 4102444800, which is in the year 2100, so the session is a current one.
// Neither code is set on the record, which is why its fault reason reads Unknown.
TEST_F(BaasLoggerTest, AuthInfoTextShowsTheSessionWithoutItsTokens) {
    const std::string token = gameserver::testsupport::MakeToken("user-1", "rider", 4102444800, 1700000000);
    auto info = std::make_shared<online::NakamaAuthInfo>(gameserver::Session::Restore(token));
    const std::string text = info->ToString();
    EXPECT_EQ(
        text.rfind("StatusCode: 0, GrpcStatusCode: 0, Status: Completed, Message: , IsAuthenticated: ", 0),
        0u)
        << text;
    EXPECT_NE(text.find("UserId: user-1"), std::string::npos);
    EXPECT_NE(text.find("FaultReason: Unknown"), std::string::npos);
    EXPECT_EQ(text.find(token), std::string::npos);
    // The last 12 characters are searched for on their own, so a text that shortened the token but
    // kept its tail would fail too.
    EXPECT_EQ(text.find(token.substr(token.size() - 12)), std::string::npos);

    // A fault record carries no session, and its text must say so instead of reading through a
    // null pointer.
    auto fault = online::BaaSUtil::MakeResultFault<online::NakamaAuthInfo>("no saved session");
    EXPECT_NE(fault->ToString().find("Session: null"), std::string::npos);
}

// A known gRPC code outranks the HTTP status: 404 with gRPC 16 is Unauthorized, and 401 with gRPC
// 5 is NoFound. The HTTP status decides when the gRPC code is 0, and a pair such as 500 and 13
// gives Unknown.
TEST_F(BaasLoggerTest, FaultReasonTestsTheGrpcCodeFirst) {
    struct Case {
        std::int64_t status;
        int grpc;
        online::ServerAuthFaultReason reason;
    };
    const Case cases[] = {
        {404, 16, online::ServerAuthFaultReason::Unauthorized},
        {401, 5, online::ServerAuthFaultReason::NoFound},
        {401, 0, online::ServerAuthFaultReason::Unauthorized},
        {404, 0, online::ServerAuthFaultReason::NoFound},
        {500, 13, online::ServerAuthFaultReason::Unknown},
        {0, 0, online::ServerAuthFaultReason::Unknown},
    };
    for (const auto& c : cases) {
        online::NakamaAuthInfo info;
        info.set_StatusCode(c.status);
        info.set_GrpcStatusCode(c.grpc);
        EXPECT_EQ(info.FaultReason(), c.reason) << c.status << "/" << c.grpc;
    }
}

TEST_F(BaasLoggerTest, LogResultInfoWritesCompletedAtInfoAndEverythingElseAtError) {
    auto handler = std::make_shared<baastest::RecordingLogHandler>();
    online::BaaSManager::Instance()->Logger().set_LogHandler(handler);
    // A new record already has the status Completed, so only the cancelled one is given a status.
    online::NakamaAuthInfo completed;
    online::NakamaAuthInfo cancelled;
    cancelled.set_Status(online::ResultStatus::Cancelled);
    online::BaaSUtil::LogResultInfo("done:", &completed);
    online::BaaSUtil::LogResultInfo("stopped:", &cancelled);
    online::BaaSUtil::LogResultInfo("nothing:", static_cast<const online::IResultInfo*>(nullptr));
    const auto lines = handler->Lines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].level, LogLevel::Info);
    EXPECT_EQ(lines[0].message.rfind("done: StatusCode: 0", 0), 0u);
    EXPECT_EQ(lines[1].level, LogLevel::Error);
    EXPECT_EQ(lines[2].level, LogLevel::Error);
    // A null record is logged as an error too, with just the prefix and its space, since there is
    // no record text to add.
    EXPECT_EQ(lines[2].message, "nothing: ");
}

TEST_F(BaasLoggerTest, ActionToTaskKeepsTheFirstValue) {
    // The completion callback is kept outside the lambda so that the test decides when the task
    // ends, and can call it twice.
    std::function<void(int)> complete;
    auto task = online::BaaSUtil::ActionToTask<int>([&](std::function<void(int)> done) { complete = done; });
    EXPECT_FALSE(task.IsCompleted());
    complete(1);
    complete(2);
    ASSERT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_EQ(task.Result(), 1);

    int delivered = 0;
    online::BaaSUtil::TaskToAction<int>(task, [&](int v) { delivered = v; });
    // A frame is stepped before the value is read, so the check also holds when the callback is
    // delivered on the next frame.
    StepFrames(1);
    EXPECT_EQ(delivered, 1);
}

TEST_F(BaasLoggerTest, JoinStringPutsSeparatorsBetweenItemsOnly) {
    const std::vector<int> numbers{1, 2, 3};
    EXPECT_EQ(online::BaaSUtil::ToJoinString(numbers, ","), "1,2,3");
    // A null list gives the same empty text as an empty list.
    EXPECT_EQ(online::BaaSUtil::ToJoinString(static_cast<const std::vector<int>*>(nullptr), ","), "");
    EXPECT_EQ(online::BaaSUtil::ToJoinString(std::vector<std::string>{}, ","), "");
}

} // namespace

#include "online/client/JsonUtilityParser.h"

namespace {

struct BaasParserRecord {
    std::string userId;
    int count = 0;
    HF_JSON_FIELDS(BaasParserRecord, userId, count)
};

// Bad text comes back as a result whose ok() is false, so a caller must test ok() before it reads
// value().
TEST(BaasJsonParserTest, RoundTripsRecordsAndAnswersBadTextAsAnError) {
    online::JsonUtilityParser parser;
    const std::string text = parser.ToJson(BaasParserRecord{"u-1", 3});
    auto back = parser.FromJson<BaasParserRecord>(text);
    ASSERT_TRUE(back.ok());
    EXPECT_EQ(back.value().userId, "u-1");
    EXPECT_EQ(back.value().count, 3);
    EXPECT_FALSE(parser.FromJson<BaasParserRecord>("{not json").ok());
}

} // namespace
