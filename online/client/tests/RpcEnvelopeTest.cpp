// The envelope this game's remote procedures answer with, read from payload texts and RPC records.

#include "online/client/NakamaRpcInfo.h"
#include "online/client/NakamaSyncData.h"
#include "testing/engine/EngineFixture.h"

#include <gtest/gtest.h>

namespace {

// Builds envelopes in two ways, from a payload text and from a finished RPC record, and checks the
// code, message and data that come out. Text that can't be read gives code -1 with the reason as
// message. A record passes its payload on to the same reading unless it faulted, in which case its
// own message is carried over.
class RpcEnvelopeTest : public hftest::EngineFixture {};

TEST_F(RpcEnvelopeTest, PayloadsGiveCodeMessageAndDataOrMinusOneWithTheReason) {
    struct Case {
        const char* payload;
        int code;
        const char* message; // null: none; "!": the failure's text, starting "NakamaSyncData->Sync: "
        const char* data;    // null: none
    };
    // Numbers and numeric texts are both codes: " -4 " gives -4, and true counts as 1. Halves go
    // to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. 4294967296 is 2^32, which doesn't fit
    // an int, so it is refused rather than wrapped to 0.
    const Case cases[] = {
        {R"({"code":0,"message":"ok","data":{"slot":3}})", 0, R"("ok")", R"({"slot":3})"},
        {R"({"code":7,"extra":[1]})", 7, nullptr, nullptr},
        {R"({"code":"12","message":{"n":1}})", 12, R"({"n":1})", nullptr},
        {R"({"code":" -4 "})", -4, nullptr, nullptr},
        {R"({"code":true,"data":null})", 1, nullptr, "null"},
        {R"({"code":false})", 0, nullptr, nullptr},
        {R"({"code":2.5})", 2, nullptr, nullptr},
        {R"({"code":3.5})", 4, nullptr, nullptr},
        {R"({"message":"no code","data":1})", -1, "!", nullptr},
        {R"({"code":"twelve"})", -1, "!", nullptr},
        {R"({"code":"12x"})", -1, "!", nullptr},
        {R"({"code":4294967296})", -1, "!", nullptr},
        {R"({"code":1e12})", -1, "!", nullptr},
        {R"({"code":null})", -1, "!", nullptr},
        {R"({"code":[0]})", -1, "!", nullptr},
        {R"([{"code":0}])", -1, "!", nullptr},
        {"", -1, "!", nullptr},
        {"{\"code\":0", -1, "!", nullptr},
    };
    for (const Case& c : cases) {
        online::NakamaSyncData envelope{std::string(c.payload)};
        EXPECT_EQ(envelope.code, c.code) << c.payload;
        if (c.message == nullptr) {
            EXPECT_FALSE(envelope.message.has_value()) << c.payload;
        } else if (std::string(c.message) == "!") {
            ASSERT_TRUE(envelope.message.has_value()) << c.payload;
            // Searching backwards from position 0 can match at the start alone, so this is a
            // prefix test; the rest of the reason may vary.
            EXPECT_EQ(envelope.message->rfind("NakamaSyncData->Sync: ", 0), 0u) << *envelope.message;
        } else {
            EXPECT_EQ(envelope.message, std::optional<std::string>(c.message)) << c.payload;
        }
        if (c.data == nullptr) {
            EXPECT_FALSE(envelope.data.has_value()) << c.payload;
        } else {
            ASSERT_TRUE(envelope.data.has_value()) << c.payload;
            EXPECT_EQ(envelope.data->ToJson(), c.data) << c.payload;
        }
    }
    // A failure is also written to the engine's error log.
    ExpectLogContains("NakamaSyncData->Sync: the payload has no \"code\"");
}

TEST_F(RpcEnvelopeTest, RecordsAreReadOnlyWhenTheCallCompleted) {
    auto completed = std::make_shared<online::NakamaRpcInfo>();
    completed->set_ApiRpc(gameserver::ApiRpc{"_mp_vote", R"({"code":0,"message":"ok"})", ""});
    online::NakamaSyncData fromCompleted(std::static_pointer_cast<online::IServerRpcInfo>(completed));
    EXPECT_EQ(fromCompleted.code, 0);
    EXPECT_EQ(fromCompleted.message->size(), 4u); // the word with its quotes

    auto faulted = std::make_shared<online::NakamaRpcInfo>();
    // The payload holds code 0 on purpose: if it were read despite the fault, the code below would
    // be 0 and not -1.
    faulted->set_ApiRpc(gameserver::ApiRpc{"_mp_vote", R"({"code":0})", ""});
    faulted->set_Status(online::ResultStatus::Faulted);
    faulted->set_Message("[ApiResponseException] 404");
    online::NakamaSyncData fromFaulted(std::static_pointer_cast<online::IServerRpcInfo>(faulted));
    EXPECT_EQ(fromFaulted.code, -1);
    EXPECT_EQ(fromFaulted.message, std::optional<std::string>("[ApiResponseException] 404"));
    EXPECT_FALSE(fromFaulted.data.has_value());

    // With no record there is no reason to pass on, so the message stays absent, unlike an
    // unreadable payload, which explains itself.
    online::NakamaSyncData fromNothing(std::shared_ptr<online::IServerRpcInfo>{});
    EXPECT_EQ(fromNothing.code, -1);
    EXPECT_FALSE(fromNothing.message.has_value());

    // A completed call without a reply reads as an empty payload.
    online::NakamaSyncData fromEmpty(
        std::static_pointer_cast<online::IServerRpcInfo>(std::make_shared<online::NakamaRpcInfo>()));
    EXPECT_EQ(fromEmpty.code, -1);
}

} // namespace
