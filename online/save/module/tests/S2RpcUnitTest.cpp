// The server functions' answers as the cloud save reads them: status, message and data of the
// payload beside the client's own result, and a real call against the local game server.

#include "online/client/NakamaRpcInfo.h"
#include "online/client/tests/RpcServerSupport.h"
#include "online/save/module/RpcUnit.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using online::ResultStatus;
using online::ServerGrpcStatusCode;

// Builds the client's result as a finished call would leave it. Without a payload the ApiRpc is
// never set, which is a different input from a payload that is present but broken.
std::shared_ptr<online::NakamaRpcInfo> S2RpcInfo(ResultStatus status, const std::string& message,
                                                 std::optional<std::string> payload) {
    auto info = std::make_shared<online::NakamaRpcInfo>();
    info->set_Status(status);
    info->set_Message(message);
    if (payload) {
        gameserver::ApiRpc rpc;
        rpc.id = "fn";
        rpc.payload = *payload;
        info->set_ApiRpc(rpc);
    }
    return info;
}

// One row of the table: what the client reported and the server sent, then what the parsed
// response must say. With withInfo false the parser gets a null pointer and the row's infoStatus,
// infoMessage and payload go unused.
struct S2RpcCase {
    const char* name;
    bool withInfo;
    ResultStatus infoStatus;
    const char* infoMessage;
    std::optional<std::string> payload;
    ResultStatus status;
    ServerGrpcStatusCode code;
    const char* message;
    // Holds JSON text, not a decoded value: the string x is expected with its quotes, and nullopt
    // stands for data that is missing or null.
    std::optional<std::string> dataJson;
};

TEST(S2RpcResponse, StatusMessageAndDataFollowTheClientThenThePayload) {
    // The brackets balance, so the text is well-formed JSON and its depth alone must make it fail.
    // The parser has to answer with an error here rather than run out of stack.
    const std::string tooDeep = R"({"code":0,"data":)" + std::string(200000, '[') + std::string(200000, ']') + "}";
    // A client result that is not Completed wins over the payload: Faulted with code 0 stays
    // Faulted, though the code still reads Ok. When the client completed, code 0 gives Completed,
    // 1 gives Cancelled and 5 gives Faulted. A missing code reads as Unknown, but one of the wrong
    // type, such as 0.5 or "0", spoils the whole payload. The two messages are joined with "; "
    // and an empty one leaves no separator, so "http 200" and "fine" give "http 200; fine".
    const S2RpcCase cases[] = {
        {"data nested too deep", true, ResultStatus::Completed, "", tooDeep, ResultStatus::Faulted,
         ServerGrpcStatusCode::DataLoss, "parse payload json failed", std::nullopt},
        {"ok with data", true, ResultStatus::Completed, "", R"({"code":0,"message":"fine","data":{ "a" : [1, 2] }})",
         ResultStatus::Completed, ServerGrpcStatusCode::Ok, "fine", R"({"a":[1,2]})"},
        {"both messages", true, ResultStatus::Completed, "http 200", R"({"code":0,"message":"fine"})",
         ResultStatus::Completed, ServerGrpcStatusCode::Ok, "http 200; fine", std::nullopt},
        {"ok without data", true, ResultStatus::Completed, "", R"({"code":0})", ResultStatus::Completed,
         ServerGrpcStatusCode::Ok, "", std::nullopt},
        {"null data", true, ResultStatus::Completed, "", R"({"code":0,"data":null})", ResultStatus::Completed,
         ServerGrpcStatusCode::Ok, "", std::nullopt},
        {"text data", true, ResultStatus::Completed, "", R"({"code":0,"data":"x"})", ResultStatus::Completed,
         ServerGrpcStatusCode::Ok, "", R"("x")"},
        {"cancelled code", true, ResultStatus::Completed, "", R"({"code":1})", ResultStatus::Cancelled,
         ServerGrpcStatusCode::Cancelled, "", std::nullopt},
        {"not found code", true, ResultStatus::Completed, "", R"({"code":5,"message":"no"})", ResultStatus::Faulted,
         ServerGrpcStatusCode::NotFound, "no", std::nullopt},
        {"missing code", true, ResultStatus::Completed, "", R"({"message":7})", ResultStatus::Faulted,
         ServerGrpcStatusCode::Unknown, "", std::nullopt},
        {"array payload", true, ResultStatus::Completed, "", "[1,2]", ResultStatus::Faulted,
         ServerGrpcStatusCode::DataLoss, "parse payload json failed", std::nullopt},
        {"broken payload", true, ResultStatus::Completed, "", "{\"code\":", ResultStatus::Faulted,
         ServerGrpcStatusCode::DataLoss, "parse payload json failed", std::nullopt},
        {"fraction code", true, ResultStatus::Completed, "", R"({"code":0.5})", ResultStatus::Faulted,
         ServerGrpcStatusCode::DataLoss, "parse payload json failed", std::nullopt},
        {"text code", true, ResultStatus::Completed, "", R"({"code":"0"})", ResultStatus::Faulted,
         ServerGrpcStatusCode::DataLoss, "parse payload json failed", std::nullopt},
        {"no payload", true, ResultStatus::Completed, "", std::nullopt, ResultStatus::Faulted,
         ServerGrpcStatusCode::DataLoss, "empty payload json", std::nullopt},
        {"client failed, payload ok", true, ResultStatus::Faulted, "offline", R"({"code":0,"message":"fine","data":1})",
         ResultStatus::Faulted, ServerGrpcStatusCode::Ok, "offline; fine", "1"},
        {"client cancelled", true, ResultStatus::Cancelled, "stop", std::nullopt, ResultStatus::Cancelled,
         ServerGrpcStatusCode::DataLoss, "stop; empty payload json", std::nullopt},
        {"no result at all", false, ResultStatus::Completed, "", std::nullopt, ResultStatus::Faulted,
         ServerGrpcStatusCode::DataLoss, "empty payload json", std::nullopt},
    };
    for (const auto& c : cases) {
        // Names the row in a failure message, since the checks below are shared by all rows.
        SCOPED_TRACE(c.name);
        auto info = c.withInfo ? S2RpcInfo(c.infoStatus, c.infoMessage, c.payload) : nullptr;
        online::RpcResponse response = online::RpcUnit::ParseRpcResponse(info);
        EXPECT_EQ(response.Status(), c.status);
        EXPECT_EQ(response.GrpcStatusCode(), c.code);
        EXPECT_EQ(response.Message(), c.message);
        // Data is written out again rather than cut from the payload, so the spaces in { "a" : [1,
        // 2] } are gone from the expected text.
        EXPECT_EQ(response.DataJson(), c.dataJson);
        // InfoStatus keeps the client's own result apart from the merged Status: the "not found
        // code" row has Completed here and Faulted there. A null info counts as Faulted.
        EXPECT_EQ(response.InfoStatus(), c.withInfo ? c.infoStatus : ResultStatus::Faulted);
    }
}

class S2RpcServerTest : public rpctest::LocalServerFixture {};

TEST_F(S2RpcServerTest, CallSendsThePayloadAndReadsTheServersAnswer) {
    std::string received;
    // The handler copies what arrives into the local string, so the test can compare the payload
    // as the server saw it with the one passed to RpcAsync.
    server->RegisterRpc("s2_reward", [&](const auto&, const std::string& payload) {
        received = payload;
        return std::string(R"({"code":0,"message":"granted","data":{"gems":5}})");
    });
    // The sign-in comes before the first call, and both calls below run in the session it opens.
    SignInPreferred("s2-rpc-device-0001");
    online::RpcUnit unit;
    online::RpcResponse response = Await(unit.RpcAsync("s2_reward", std::string(R"({"level":3})")));
    EXPECT_EQ(received, R"({"level":3})");
    EXPECT_EQ(response.Status(), ResultStatus::Completed) << response.ToString();
    // Only the inner data object is handed on; code and message are taken out into fields of their
    // own.
    EXPECT_EQ(response.DataJson(), std::optional<std::string>(R"({"gems":5})"));
    EXPECT_EQ(response.Message(), "granted");

    // The handler stays registered and would still answer with code 0, so the failure below comes
    // from the injected 400 alone.
    server->Faults().FailNext("POST /v2/rpc/*", 400);
    online::RpcResponse failed = Await(unit.RpcAsync("s2_reward", std::string("{}")));
    EXPECT_EQ(failed.Status(), ResultStatus::Faulted);
    // The wording of a transport error is left open; a caller may only count on there being some
    // text.
    EXPECT_FALSE(failed.Message().empty());
}

} // namespace
