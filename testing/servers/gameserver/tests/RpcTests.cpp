/*
 * Checks the server's RPC calls: what a registered handler receives, how its result or exception
 * reaches the client, which functions count as missing, and what deleting an account removes.
 * Every test has its own server and one signed-in player, registers the handlers it needs on the
 * running server, and calls them through Call. Where the answer alone can't prove an effect, the
 * test reads storage or accounts afterwards.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "testing/servers/gameserver/ApiError.h"
#include "testing/servers/gameserver/LocalGameServer.h"
#include "testing/servers/gameserver/tests/TestClients.h"

namespace gameserver::local::testing {
namespace {

using nlohmann::json;

class RpcTest : public ::testing::Test {
protected:
    // The payload has to be a JSON string that itself holds text, so callers pass json("{}"), a
    // string of two characters, and not an object. An object as body is refused, as
    // FailuresCarryTheirCodes shows.
    Reply Call(const std::string& id, const json& body) {
        return api.Send("POST", "/v2/rpc/" + id, login, body);
    }

    std::unique_ptr<LocalGameServer> server = LocalGameServer::Start(LocalGameServerOptions(kServerKey));
    Api api{server->Port()};
    Login login = api.Device("device-rpc-1", "rita");
};

TEST_F(RpcTest, RegisteredHandlersGetTheCallerAndPayload) {
    server->RegisterRpc("echo", [](const RpcContext& context, const std::string& payload) {
        json in = json::parse(payload);
        return json{{"user", context.userId}, {"name", context.username}, {"got", in["n"]}}.dump();
    });
    Reply r = Call("echo", json(R"({"n":7})"));
    ASSERT_EQ(r.status, 200) << r.body.dump();
    EXPECT_EQ(r.body["id"], "echo");
    // The handler's result comes back as text inside the answer's payload field, so it needs a
    // second parse.
    json out = json::parse(r.body["payload"].get<std::string>());
    EXPECT_EQ(out["user"], login.userId);
    EXPECT_EQ(out["name"], "rita");
    EXPECT_EQ(out["got"], 7);
}

TEST_F(RpcTest, HandlersReachTheStoreAsTheServer) {
    server->RegisterRpc("grant", [](const RpcContext& context, const std::string&) {
        // The 0 that ends the object is its write permission; the read below sees it as a missing
        // permission_write field.
        context.store.WriteObjects(context.userId, {{"wallet", "coins", R"({"coins":100})", "", 1, 0}}, true);
        return std::string("{}");
    });
    ASSERT_EQ(Call("grant", json("")).status, 200);
    Reply read = api.Send(
        "POST", "/v2/storage", login,
        json{{"object_ids", {{{"collection", "wallet"}, {"key", "coins"}, {"user_id", login.userId}}}}});
    ASSERT_EQ(read.body["objects"].size(), 1u);
    EXPECT_FALSE(read.body["objects"][0].contains("permission_write")) << "permission 0 is left out";
}

TEST_F(RpcTest, FailuresCarryTheirCodes) {
    // The return type is spelled out because a lambda that only throws would be deduced to return
    // void.
    server->RegisterRpc("refuse", [](const RpcContext&, const std::string&) -> std::string {
        throw ApiError(GrpcCode::FailedPrecondition, "Contest is closed.");
    });
    server->RegisterRpc("crash", [](const RpcContext&, const std::string&) -> std::string {
        throw std::runtime_error("handler bug");
    });
    struct Case {
        const char* name;
        std::string id;
        json body;
        int status;
        int code;
    };
    // An ApiError keeps its own code, here 9 with status 400, while any other exception becomes
    // 500 with code 13. The last case calls "refuse" yet gets 3 and not 9, so the payload is
    // checked before the handler runs.
    const Case cases[] = {
        {"unknown id", "missing", json("{}"), 404, 5},
        {"refusal", "refuse", json("{}"), 400, 9},
        {"handler exception", "crash", json("{}"), 500, 13},
        {"payload not a JSON string", "refuse", json{{"n", 1}}, 400, 3},
    };
    for (const Case& c : cases) {
        Reply r = Call(c.id, c.body);
        EXPECT_EQ(r.status, c.status) << c.name;
        EXPECT_EQ(r.code(), c.code) << c.name;
    }
    // Without a session the answer is 16 and not the handler's 9, so the handler is never reached.
    EXPECT_EQ(api.Call("POST", "/v2/rpc/refuse", "", json("{}")).code(), 16) << "RPCs need a session";
}

TEST_F(RpcTest, TheGamesFunctionsAnswerNotFoundUntilServerCodeRegistersThem) {
    std::vector<std::string> missing = server->MissingRpcFunctions();
    ASSERT_FALSE(missing.empty());
    // Nothing is registered yet, so the missing functions are exactly the configured ones, in the
    // same order.
    EXPECT_EQ(missing, server->options().rpcFunctions);
    EXPECT_NE(std::find(missing.begin(), missing.end(), "v1_mp_vote"), missing.end());
    EXPECT_NE(std::find(missing.begin(), missing.end(), "v1_mp_get_time_to_next_contest"), missing.end());

    Reply unregistered = Call("v1_mp_vote", json("{}"));
    EXPECT_EQ(unregistered.status, 404);
    EXPECT_EQ(unregistered.code(), 5);
    EXPECT_EQ(unregistered.body["message"], "RPC function not found");

    server->RegisterRpc("v1_mp_vote", [](const RpcContext&, const std::string&) { return std::string(); });
    std::vector<std::string> stillMissing = server->MissingRpcFunctions();
    EXPECT_EQ(std::find(stillMissing.begin(), stillMissing.end(), "v1_mp_vote"), stillMissing.end());
    // Registering one function takes that one off the list and no other.
    EXPECT_EQ(stillMissing.size(), missing.size() - 1);
    Reply answered = Call("v1_mp_vote", json("{}"));
    EXPECT_EQ(answered.status, 200);
    // Comparing the whole body shows that there is no payload field at all, not merely an empty
    // one.
    EXPECT_EQ(answered.body, json({{"id", "v1_mp_vote"}})) << "an empty payload is left out";
}

TEST_F(RpcTest, TheAccountDeletionTakesTheAccountItsIdentitiesAndEverySessionOfIt) {
    // The "v1" given here is the prefix of the names called below, such as v1_mp_delete_account.
    server->RegisterPrivacyRpcs("v1");
    server->RegisterContestRpcs("v1");
    // A second installation of the account, and another player whose data stays.
    ASSERT_EQ(api.Send("POST", "/v2/account/link/device", login, json{{"id", "device-rpc-2"}}).status, 200);
    // Signing in with the linked device id leads to the same account, so there are now two
    // independent sessions that the deletion has to end.
    Login second = api.Device("device-rpc-2");
    ASSERT_EQ(second.userId, login.userId);
    Login other = api.Device("device-rpc-other");
    const json save = {
        {"objects", {{{"collection", "savedata"}, {"key", "main"}, {"value", R"({"level":3})"}}}}};
    ASSERT_EQ(api.Send("PUT", "/v2/storage", login, save).status, 200);
    ASSERT_EQ(api.Send("PUT", "/v2/storage", other, save).status, 200);

    // The payload names the other player on purpose: the deletion must go by the session that
    // calls, and ignore the id it is sent.
    Reply deleted = Call("v1_mp_delete_account", json(R"({"user_id":")" + other.userId + R"("})"));
    ASSERT_EQ(deleted.status, 200) << deleted.body.dump();

    // Every token of the account is refused, on either installation, the vote among the calls.
    for (const Login* session : {&login, &second}) {
        // A save accepted here would bring back data of an account that is gone, so a token that
        // was valid before the deletion must get 16 even though it has not expired.
        EXPECT_EQ(api.Send("PUT", "/v2/storage", *session, save).code(), 16) << "the save is written back";
        EXPECT_EQ(api.Send("POST", "/v2/rpc/v1_mp_vote", *session, json("{}")).code(), 16);
        EXPECT_EQ(api.Send("GET", "/v2/account", *session).code(), 16);
        EXPECT_EQ(api.Call("POST", "/v2/account/session/refresh", api.Basic(),
                           json{{"token", session->refreshToken}})
                      .code(),
                  16);
    }
    EXPECT_FALSE(server->Store().HasAccount(login.userId));
    EXPECT_TRUE(
        server->Store().ReadObjects(login.userId, {{"savedata", "main", login.userId, ""}}, true).empty());
    // The identities went with it: each installation's next sign-in is a new account.
    for (const char* device : {"device-rpc-1", "device-rpc-2"}) {
        // This has to come before the plain sign-in, which creates an account: code 5 shows that
        // the device id is no longer tied to anyone.
        EXPECT_EQ(api.AuthenticateRaw("device", {{"id", device}}, "create=false").code(), 5) << device;
        Login fresh = api.Device(device);
        EXPECT_TRUE(fresh.created) << device;
        EXPECT_NE(fresh.userId, login.userId) << device;
    }
    // The account the payload named is untouched.
    EXPECT_EQ(
        server->Store().ReadObjects(other.userId, {{"savedata", "main", other.userId, ""}}, true).size(), 1u);
    EXPECT_EQ(api.Send("GET", "/v2/account", other).status, 200);
}

} // namespace
} // namespace gameserver::local::testing
