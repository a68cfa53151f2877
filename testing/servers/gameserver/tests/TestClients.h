#pragma once
// Plain clients the local game server's tests drive it with: JSON calls over cpp-httplib, and a
// small Boost.Beast WebSocket client whose incoming messages a test waits for with a bound.

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include <httplib.h>
#include <nlohmann/json.hpp>

#include "testing/servers/gameserver/LocalGameServer.h"

namespace gameserver::local::testing {

constexpr const char* kServerKey = "test-server-key";
constexpr std::chrono::seconds kWait{5};

struct Reply {
    int status = -1; // -1: no answer (transport failure)
    nlohmann::json body;
    // The gRPC code of an error body; -1 when there is none.
    int code() const { return body.is_object() && body.contains("code") ? body["code"].get<int>() : -1; }
};

struct Login {
    std::string token;
    std::string refreshToken;
    bool created = false;
    std::string userId;
    std::string username;
};

class Api {
public:
    explicit Api(int port);
    // `auth` is a full Authorization header value, or empty for none.
    Reply Call(const std::string& method, const std::string& path, const std::string& auth,
               const std::optional<nlohmann::json>& body = std::nullopt);
    Reply Send(const std::string& method, const std::string& path, const Login& login,
               const std::optional<nlohmann::json>& body = std::nullopt) {
        return Call(method, path, Bearer(login.token), body);
    }
    std::string Basic(const std::string& key = kServerKey) const;
    static std::string Bearer(const std::string& token) { return "Bearer " + token; }

    Reply AuthenticateRaw(const std::string& kind, const nlohmann::json& body, const std::string& query = "");
    // Authenticates a device (creating its account) and fails the test when that fails.
    Login Device(const std::string& deviceId, const std::string& username = "");
    void set_readTimeout(std::chrono::milliseconds timeout) { readTimeout_ = timeout; }

private:
    int port_;
    std::chrono::milliseconds readTimeout_{5000};
};

// The payload of a JWT, decoded; an empty object when it is not one.
nlohmann::json JwtPayload(const std::string& token);

class TestSocket {
public:
    TestSocket();
    ~TestSocket();
    // Connects to ws://127.0.0.1:port/ws with the token; false when the server refused the upgrade.
    bool Connect(int port, const std::string& token, bool appearOnline = true);
    void Send(const nlohmann::json& message);
    // Sends a request with a fresh cid and waits for the answer carrying it.
    std::optional<nlohmann::json> Request(nlohmann::json message);
    // The next received message that satisfies `match` (earlier ones stay queued), within the bound.
    std::optional<nlohmann::json> WaitFor(const std::function<bool(const nlohmann::json&)>& match,
                                          std::chrono::milliseconds timeout = kWait);
    // Waits until the server closed the connection.
    bool WaitClosed(std::chrono::milliseconds timeout = kWait);
    // The code of the server's close frame; 0 when there was none (a dropped connection).
    int closeCode() const;
    void Close();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    int nextCid_ = 1;
};

} // namespace gameserver::local::testing
