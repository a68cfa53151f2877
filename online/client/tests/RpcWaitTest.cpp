// The frame-stepped waits over a remote procedure and a storage read, against the local server.

#include "online/client/IServerStorageReadInfo.h"
#include "online/client/NakamaStorageData.h"
#include "online/client/NakamaStorageId.h"
#include "online/client/WWWRPC.h"
#include "online/client/WWWReadStorage.h"
#include "online/client/tests/RpcServerSupport.h"
#include "runtime/json/JsonFields.h"

#include <gtest/gtest.h>

namespace {

using online::ResultStatus;

// Checks the wait objects that a frame loop polls until keepWaiting turns false, for a remote
// procedure and for a storage read. An RPC wait has two results to keep apart: Status tells
// whether the call got through, while Success also needs envelope code 0. This record is the
// target type for the envelope's data.
struct RpcWaitReward {
    std::string item;
    int count = 0;
    HF_JSON_FIELDS(RpcWaitReward, item, count)
};

class RpcWaitTest : public rpctest::LocalServerFixture {
protected:
    // Steps the engine between polls, because the answer arrives while it runs. A fatal assertion
    // leaves this helper alone, not the calling test, and needs the void return type.
    template <class W> void RpcWaitUntilDone(const std::shared_ptr<W>& wait) {
        ASSERT_TRUE(StepUntil([&] { return !wait->keepWaiting(); })) << "the wait did not end";
    }
};

TEST_F(RpcWaitTest, EnvelopeCodeDecidesSuccessAndMessage) {
    SignInPreferred("device-wait-00001");
    // The payload chooses the reply. Each branch returns a std::string so that the lambda has one
    // return type.
    server->RegisterRpc("reward", [](const gameserver::local::RpcContext&, const std::string& payload) {
        if (payload == "bad") {
            return std::string(R"({"code":3,"message":"not today"})");
        }
        if (payload == "odd") {
            return std::string(R"({"code":0,"data":{"item":7}})");
        }
        return std::string(R"({"code":0,"data":{"item":"apple","count":4}})");
    });

    auto good = std::make_shared<online::WWWRPC>("reward", "good");
    RpcWaitUntilDone(good);
    EXPECT_TRUE(good->Success());
    EXPECT_EQ(good->Status(), ResultStatus::Completed);
    EXPECT_EQ(good->code(), 0);
    ASSERT_TRUE(good->syncData());
    const auto reward = good->GetData<RpcWaitReward>();
    EXPECT_EQ(reward.item, "apple");
    EXPECT_EQ(reward.count, 4);

    auto refused = std::make_shared<online::WWWRPC>("reward", "bad");
    RpcWaitUntilDone(refused);
    EXPECT_FALSE(refused->Success());
    // The call itself went through, so the status is Completed even though code 3 makes the wait
    // unsuccessful.
    EXPECT_EQ(refused->Status(), ResultStatus::Completed);
    EXPECT_EQ(refused->code(), 3);
    EXPECT_EQ(refused->Message(), "\"not today\"");
    // A refused envelope has no data, so GetData gives a default record instead of failing.
    EXPECT_EQ(refused->GetData<RpcWaitReward>().item, "");

    // Data of the wrong shape gives a fresh record, not a half-read one.
    auto odd = std::make_shared<online::WWWRPC>("reward", "odd");
    RpcWaitUntilDone(odd);
    // Success follows the code alone. The item is the number 7 where text is expected, which shows
    // up only when GetData reads it.
    EXPECT_TRUE(odd->Success());
    EXPECT_EQ(odd->GetData<RpcWaitReward>().count, 0);
}

TEST_F(RpcWaitTest, FailedCallEndsTheWaitWithItsFault) {
    SignInPreferred("device-wait-00002");
    auto missing = std::make_shared<online::WWWRPC>("nobody_registered");
    RpcWaitUntilDone(missing);
    EXPECT_FALSE(missing->Success());
    EXPECT_EQ(missing->Status(), ResultStatus::Faulted);
    // No envelope was read, so the code falls back to -1 and the message comes from the RPC
    // record.
    EXPECT_EQ(missing->code(), -1);
    ASSERT_TRUE(missing->RpcInfo());
    EXPECT_EQ(missing->Message(), missing->RpcInfo()->Message());
    EXPECT_FALSE(missing->Message().empty());
    EXPECT_FALSE(missing->syncData());
}

TEST_F(RpcWaitTest, ReadStorageWaitUsesTheGivenAuthInfo) {
    auto owner = SignIn("device-wait-00003");
    // The preferred session is deliberately a different account, so a read that ignored the given
    // auth info would miss the owner's object.
    SignInPreferred("device-wait-00004");
    auto data = std::make_shared<online::NakamaStorageData>("farm", "barn", R"({"hay":12})");
    auto written = Await(Manager().WriteStorageAsync(owner, {data}));
    ASSERT_EQ(written->Status(), ResultStatus::Completed) << written->ToString();

    const online::ServerStorageIds ids = {std::make_shared<online::NakamaStorageId>("farm", "barn")};
    auto asOwner = std::make_shared<online::WWWReadStorage>(owner, ids);
    RpcWaitUntilDone(asOwner);
    ASSERT_TRUE(asOwner->Success()) << asOwner->readInfo()->ToString();
    ASSERT_TRUE(asOwner->readInfo()->Datas());
    ASSERT_EQ(asOwner->readInfo()->Datas()->size(), 1u);
    EXPECT_EQ(asOwner->readInfo()->Datas()->front()->Value(), R"({"hay":12})");

    // No auth info: the preferred session, which owns no such object.
    auto asPreferred = std::make_shared<online::WWWReadStorage>(nullptr, ids);
    RpcWaitUntilDone(asPreferred);
    // Finding nothing is still a successful read. The list may then be absent or empty, and both
    // are accepted.
    ASSERT_TRUE(asPreferred->Success()) << asPreferred->readInfo()->ToString();
    const auto& datas = asPreferred->readInfo()->Datas();
    EXPECT_TRUE(!datas || datas->empty());
}

} // namespace
