#include "testing/servers/gameserver/tests/TestClients.h"

#include <thread>
#include <utility>

// GCC 12 sees Beast's parser return an empty boost::optional as maybe-uninitialized when optimising.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#include <boost/asio.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>
#pragma GCC diagnostic pop
#include <gtest/gtest.h>

#include "testing/servers/gameserver/SessionTokens.h"

namespace gameserver::local::testing {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;
using nlohmann::json;

Api::Api(int port) : port_(port) {}

std::string Api::Basic(const std::string& key) const {
    std::string text = key + ":";
    std::string url = Base64UrlEncode(text);
    // Basic auth uses the standard alphabet with padding.
    for (char& c : url) {
        c = c == '-' ? '+' : c == '_' ? '/' : c;
    }
    while (url.size() % 4 != 0) {
        url += '=';
    }
    return "Basic " + url;
}

Reply Api::Call(const std::string& method, const std::string& path, const std::string& auth,
                const std::optional<json>& body) {
    httplib::Client client("127.0.0.1", port_);
    client.set_connection_timeout(std::chrono::seconds(5));
    client.set_read_timeout(readTimeout_);
    httplib::Headers headers;
    if (!auth.empty()) {
        headers.emplace("Authorization", auth);
    }
    std::string text = body ? body->dump() : "";
    httplib::Result result = [&] {
        if (method == "GET") {
            return client.Get(path.c_str(), headers);
        }
        if (method == "PUT") {
            return client.Put(path.c_str(), headers, text, "application/json");
        }
        if (method == "DELETE") {
            return client.Delete(path.c_str(), headers, text, "application/json");
        }
        EXPECT_EQ(method, "POST") << "unsupported method";
        return client.Post(path.c_str(), headers, text, "application/json");
    }();
    Reply reply;
    if (!result) {
        return reply;
    }
    reply.status = result->status;
    reply.body = json::parse(result->body, nullptr, false);
    return reply;
}

Reply Api::AuthenticateRaw(const std::string& kind, const json& body, const std::string& query) {
    std::string path = "/v2/account/authenticate/" + kind + (query.empty() ? "" : "?" + query);
    return Call("POST", path, Basic(), body);
}

Login Api::Device(const std::string& deviceId, const std::string& username) {
    std::string query = "create=true" + (username.empty() ? "" : "&username=" + username);
    Reply r = AuthenticateRaw("device", {{"id", deviceId}}, query);
    EXPECT_EQ(r.status, 200) << r.body.dump();
    Login login;
    if (r.status != 200) {
        return login;
    }
    login.token = r.body["token"];
    login.refreshToken = r.body["refresh_token"];
    login.created = r.body.value("created", false); // left out when false
    json payload = JwtPayload(login.token);
    login.userId = payload.value("uid", "");
    login.username = payload.value("usn", "");
    return login;
}

json JwtPayload(const std::string& token) {
    auto first = token.find('.');
    auto last = token.rfind('.');
    if (first == std::string::npos || first == last) {
        return json::object();
    }
    auto text = Base64UrlDecode(token.substr(first + 1, last - first - 1));
    json payload = text ? json::parse(*text, nullptr, false) : json();
    return payload.is_object() ? payload : json::object();
}

struct TestSocket::Impl {
    asio::io_context io;
    websocket::stream<tcp::socket> ws{io};
    beast::flat_buffer buffer;
    std::thread thread;
    std::deque<std::string> outbox;
    std::mutex mutex; // guards inbox and closed
    std::condition_variable changed;
    std::deque<json> inbox;
    bool closed = false;
    int closeCode = 0;

    void Read() {
        ws.async_read(buffer, [this](beast::error_code ec, std::size_t) {
            if (ec) {
                std::lock_guard lock(mutex);
                if (ec == websocket::error::closed) {
                    closeCode = ws.reason().code;
                }
                closed = true;
                changed.notify_all();
                return;
            }
            json message = json::parse(beast::buffers_to_string(buffer.data()), nullptr, false);
            buffer.consume(buffer.size());
            {
                std::lock_guard lock(mutex);
                inbox.push_back(std::move(message));
            }
            changed.notify_all();
            Read();
        });
    }

    void Write() {
        ws.async_write(asio::buffer(outbox.front()), [this](beast::error_code ec, std::size_t) {
            outbox.pop_front();
            if (!ec && !outbox.empty()) {
                Write();
            }
        });
    }
};

TestSocket::TestSocket() : impl_(std::make_unique<Impl>()) {}

TestSocket::~TestSocket() {
    Close();
}

bool TestSocket::Connect(int port, const std::string& token, bool appearOnline) {
    websocket::response_type response;
    try {
        tcp::endpoint endpoint(asio::ip::make_address("127.0.0.1"), static_cast<unsigned short>(port));
        beast::get_lowest_layer(impl_->ws).connect(endpoint);
        std::string target =
            "/ws?lang=en&status=" + std::string(appearOnline ? "true" : "false") + "&token=" + token;
        impl_->ws.handshake(response, "127.0.0.1", target);
    } catch (const beast::system_error&) {
        return false;
    }
    impl_->Read();
    impl_->thread = std::thread([this] { impl_->io.run(); });
    return true;
}

void TestSocket::Send(const json& message) {
    asio::post(impl_->io, [this, text = message.dump()] {
        impl_->outbox.push_back(text);
        if (impl_->outbox.size() == 1) {
            impl_->Write();
        }
    });
}

std::optional<json> TestSocket::Request(json message) {
    std::string cid = std::to_string(nextCid_++);
    message["cid"] = cid;
    Send(message);
    return WaitFor([&](const json& m) { return m.is_object() && m.value("cid", "") == cid; });
}

std::optional<json> TestSocket::WaitFor(const std::function<bool(const json&)>& match,
                                        std::chrono::milliseconds timeout) {
    std::unique_lock lock(impl_->mutex);
    std::optional<json> found;
    impl_->changed.wait_for(lock, timeout, [&] {
        for (auto it = impl_->inbox.begin(); it != impl_->inbox.end(); ++it) {
            if (match(*it)) {
                found = std::move(*it);
                impl_->inbox.erase(it);
                return true;
            }
        }
        return impl_->closed;
    });
    return found;
}

bool TestSocket::WaitClosed(std::chrono::milliseconds timeout) {
    std::unique_lock lock(impl_->mutex);
    return impl_->changed.wait_for(lock, timeout, [&] { return impl_->closed; });
}

int TestSocket::closeCode() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->closeCode;
}

void TestSocket::Close() {
    if (impl_->thread.joinable()) {
        asio::post(impl_->io, [this] {
            beast::error_code ignored;
            beast::get_lowest_layer(impl_->ws).close(ignored);
        });
        impl_->thread.join();
    }
}

} // namespace gameserver::local::testing
