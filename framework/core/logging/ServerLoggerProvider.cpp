#include "framework/core/logging/ServerLoggerProvider.h"

#include "framework/core/extensions/StringExtensions.h"
#include "framework/core/logging/FCDebugHooks.h"
#include "framework/core/logging/SecretMasker.h"
#include "framework/core/tasks/ExceptionText.h"
#include "runtime/base/Number.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/prefs/PlayerPrefs.h"
#include "runtime/engine/time/Time.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <mutex>

namespace fw {

namespace {
const char* kModule = "ServerLoggerProvider";

ServerLoggerProvider::ConfigurationReader& Reader() {
    static ServerLoggerProvider::ConfigurationReader reader;
    return reader;
}

std::string ErrnoText(int error) {
    return std::strerror(error);
}
} // namespace

// The connection, shared by the component and the sinks it hands out. The socket is an atomic
// descriptor (-1 for none) so a close at quit never races a send into a freed descriptor's slot.
struct ServerLoggerChannel {
    std::atomic<int> fd{-1};
    std::atomic<bool> closed{false};

    ~ServerLoggerChannel() { Drop(); }

    bool HasSocket() const { return fd.load() >= 0 && !closed.load(); }
    void Drop() {
        const int old = fd.exchange(-1);
        if (old >= 0) {
            ::close(old);
        }
    }
    // Closes for good: later sends find no socket.
    void Close() {
        closed = true;
        Drop();
    }
    // Bytes sent, or -1 with errno set.
    long Send(const std::vector<std::uint8_t>& bytes) const {
        const int s = fd.load();
        if (s < 0 || closed.load()) {
            errno = ENOTCONN;
            return -1;
        }
        // MSG_NOSIGNAL: a peer that went away is an error result, not a SIGPIPE for the process.
        return static_cast<long>(::send(s, bytes.data(), bytes.size(), MSG_NOSIGNAL));
    }
};

void ServerLoggerProvider::set_ConfigurationReader(ConfigurationReader reader) {
    Reader() = std::move(reader);
}

ServerLoggerProviderHeld::ServerLoggerProviderHeld() : _channel(std::make_shared<ServerLoggerChannel>()) {}

ServerLoggerProvider::~ServerLoggerProvider() = default;

CoreLogger::Sink ServerLoggerProvider::MakeSink(const char* word, const CoreLogger::Sink& fallback) {
    std::weak_ptr<Channel> weak = _channel;
    const bool relay = passthrough;
    CoreLogger::Sink fb = fallback;
    return [weak, relay, fb, word](const std::string& module, const std::string& msg) {
        std::shared_ptr<Channel> channel = weak.lock();
        if (!channel || !channel->HasSocket()) {
            if (relay && fb) {
                fb(module, msg);
            }
            return;
        }
        const std::string line = SecretMasker::Mask("+log|LumoraLog|" + module + "|" + word + "|" +
                                                    base::ToInvariant(engine::Time::time()) + ":" + msg) +
                                 "\r\n";
        if (channel->Send(StringExtensions::ToByteArray(line)) < 0) {
            engine::Debug::Log(std::string(relay ? "ServerLoggerProvider: socket.Send fail 1 "
                                                 : "ServerLoggerProvider: socket.Send fail 2 ") +
                               ErrnoText(errno));
        }
        if (relay && fb) {
            fb(module, msg);
        }
    };
}

CoreLogger::Sink ServerLoggerProvider::LogTrace() {
    return MakeSink("trace", _oldLogTrace);
}
CoreLogger::Sink ServerLoggerProvider::LogInfo() {
    return MakeSink("info", _oldLogInfo);
}
CoreLogger::Sink ServerLoggerProvider::LogDebug() {
    return MakeSink("debug", _oldLogDebug);
}
CoreLogger::Sink ServerLoggerProvider::LogNotice() {
    return MakeSink("notice", _oldLogNotice);
}
CoreLogger::Sink ServerLoggerProvider::LogWarning() {
    return MakeSink("warning", _oldLogWarning);
}
CoreLogger::Sink ServerLoggerProvider::LogError() {
    return MakeSink("error", _oldLogError);
}
CoreLogger::Sink ServerLoggerProvider::LogCritical() {
    return MakeSink("critical", _oldLogCritical);
}

bool ServerLoggerProvider::HasSavedServerAddress() const {
    return engine::PlayerPrefs::HasKey(IP_KEY) && engine::PlayerPrefs::HasKey(PORT_KEY) &&
           !engine::PlayerPrefs::GetString(IP_KEY).empty() && engine::PlayerPrefs::GetInt(PORT_KEY) != 0;
}

ServerAddress ServerLoggerProvider::GetServerAddress() const {
    if (HasSavedServerAddress()) {
        return ServerAddress{engine::PlayerPrefs::GetString(IP_KEY), engine::PlayerPrefs::GetInt(PORT_KEY)};
    }
    if (Reader()) {
        if (auto configured = Reader()()) {
            return *configured;
        }
    }
    return defaultServer;
}

void ServerLoggerProvider::SetServerAddress(const std::string& ip, int port) {
    engine::PlayerPrefs::SetString(IP_KEY, ip);
    engine::PlayerPrefs::SetInt(PORT_KEY, port);
}

bool ServerLoggerProvider::IsConnected() const {
    return _channel->HasSocket();
}

// The provider the logger holds: the component itself, for as long as it lives. The logger's
// pointer does not own it; the sinks it read never touch the component.
void ServerLoggerProvider::Awake() {
    engine::Object::DontDestroyOnLoad(gameObject());
    _oldProvider = CoreLogger::Provider();
    _oldLogTrace = _oldProvider->LogTrace();
    _oldLogInfo = _oldProvider->LogInfo();
    _oldLogDebug = _oldProvider->LogDebug();
    _oldLogNotice = _oldProvider->LogNotice();
    _oldLogWarning = _oldProvider->LogWarning();
    _oldLogError = _oldProvider->LogError();
    _oldLogCritical = _oldProvider->LogCritical();
    CoreLogger::set_Provider(
        std::shared_ptr<CoreLogger::ILoggerProvider>(this, [](CoreLogger::ILoggerProvider*) {}));
    Connect();
}

void ServerLoggerProvider::Connect() {
    _channel->Drop();
    CoreLogger::LogDebug(kModule, "creating socket...");
    const int s = ::socket(AF_INET, SOCK_STREAM, 0);
    if (s < 0) {
        CoreLogger::LogWarning(kModule, "failed to create socket: " + ErrnoText(errno) +
                                            ", stack:  - reverting to previous logger");
        return;
    }
    CoreLogger::LogInfo(kModule, "socket created");
    timeval tv{};
    tv.tv_sec = sendTimeout / 1000;
    tv.tv_usec = (sendTimeout % 1000) * 1000;
    if (::setsockopt(s, SOL_SOCKET, SO_SNDTIMEO, &tv, sizeof tv) != 0) {
        const int error = errno;
        ::close(s);
        CoreLogger::LogWarning(kModule, "failed to create socket: " + ErrnoText(error) +
                                            ", stack:  - reverting to previous logger");
        return;
    }
    const ServerAddress address = GetServerAddress();
    sockaddr_in endPoint{};
    endPoint.sin_family = AF_INET;
    endPoint.sin_port = htons(static_cast<std::uint16_t>(address.port));
    // Only numeric IPv4 addresses: a name or an empty text is a failed connection, not a crash.
    if (address.port <= 0 || address.port > 65535 ||
        ::inet_pton(AF_INET, address.ip.c_str(), &endPoint.sin_addr) != 1) {
        ::close(s);
        CoreLogger::LogWarning(kModule, "failed to connect to socket: invalid server address '" + address.ip +
                                            ":" + std::to_string(address.port) + "'");
        return;
    }
    CoreLogger::LogInfo(kModule, "server is in " + address.ip + ":" + std::to_string(address.port));
    _channel->fd = s;
    if (::connect(s, reinterpret_cast<const sockaddr*>(&endPoint), sizeof endPoint) != 0) {
        const int error = errno;
        // Warned while the unconnected socket is still held: this provider's own sink tries it once
        // (one "socket.Send fail" line in the engine's log) and relays it; then the socket goes.
        CoreLogger::LogWarning(kModule, "failed to connect to socket: " + ErrnoText(error));
        _channel->Drop();
        return;
    }
    for (const std::string& name : CoreLogger::Modules()) {
        const std::string line = SecretMasker::Mask("+node|" + name + "|LumoraLog") + "\r\n";
        const long sent = _channel->Send(StringExtensions::ToByteArray(line));
        if (sent != static_cast<long>(line.size()) && _oldLogWarning) {
            _oldLogWarning(kModule, "failed to send registraion of module " + name);
        }
    }
    LogDebug()(kModule, "provider set");
}

void ServerLoggerProvider::OnApplicationQuit() {
    _channel->Close();
}

void ServerLoggerProvider::OnDestroy() {
    _channel->Close();
    // The logger must not keep a provider whose object is gone: hand it back to the replaced one.
    if (CoreLogger::Provider().get() == this && _oldProvider) {
        CoreLogger::set_Provider(_oldProvider);
    }
}

// --- FCDebug ---

namespace {
AtomicEvent<const std::string&>& OnLogAction() {
    static AtomicEvent<const std::string&> event;
    return event;
}
std::vector<HandlerToken>& FCDebugTokens() {
    static std::vector<HandlerToken> tokens;
    return tokens;
}
std::mutex g_fcDebugTokensLock; // guards FCDebugTokens
} // namespace

HandlerToken FCDebug::SubscribeOnLogAction(std::function<void(const std::string&)> handler) {
    return OnLogAction().Subscribe(std::move(handler));
}

void FCDebug::UnsubscribeOnLogAction(HandlerToken token) {
    OnLogAction().Unsubscribe(token);
}

// When the contest's debug log is on, the on-screen debug log first, then always the native handler.
void FCDebug::Register() {
    std::vector<HandlerToken> added;
    if (FCDebugHooks::OpenOnScreenLog()) {
        added.push_back(
            OnLogAction().Subscribe([](const std::string& text) { FCDebugHooks::OnScreenLog(text); }));
    }
    added.push_back(OnLogAction().Subscribe(
        [](const std::string& text) { engine::Debug::LogError("[FCDebug] " + text); }));
    std::lock_guard<std::mutex> guard(g_fcDebugTokensLock);
    FCDebugTokens().insert(FCDebugTokens().end(), added.begin(), added.end());
}

void FCDebug::Log(const std::string& info) {
    if (OnLogAction().Count() > 0) {
        OnLogAction().Raise(info);
    }
}

void FCDebug::ResetForTests() {
    std::lock_guard<std::mutex> guard(g_fcDebugTokensLock);
    for (HandlerToken t : FCDebugTokens()) {
        OnLogAction().Unsubscribe(t);
    }
    FCDebugTokens().clear();
}

} // namespace fw

HF_REGISTER_COMPONENT(fw::ServerLoggerProvider)
