#pragma once
// ServerLoggerProvider: the network outlet of the module logger. When its component is created it
// takes the current provider's place, connects over TCP (IPv4, numeric address) to a log server,
// announces every registered module ("+node|<module>|LumoraLog") and then sends every passing
// message as one line ("+log|LumoraLog|<module>|<word>|<time>:<message>"), ASCII, CR LF ended,
// in one blocking send with a time-out, on the caller's thread. With passthrough (the default)
// every message also goes to the replaced provider, so the console keeps its output. Secrets in the
// lines (values after token=, key:, password= ...) are masked before they are sent.
//
// The server address: the saved preferences, else the "serverLogger" configuration (through the
// reader the kernel installs), else defaultServer (127.0.0.1:28777). An unreachable server or a bad
// address leaves the provider a plain relay, with one warning written to the replaced provider;
// there is no reconnection. At quit the socket is closed and later messages only relay.
// The component survives scene changes; its connection state is shared with the sinks it handed to
// the logger, so they stay safe after the component is gone.

#include "framework/core/logging/CoreLogger.h"
#include "framework/core/tasks/AtomicEvent.h"
#include "runtime/base/FreshOnCopy.h"
#include "runtime/engine/core/MonoBehaviour.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace fw {

struct ServerAddress {
    std::string ip;
    int port = 0;

    // "ip:port", the port in decimal.
    std::string ToString() const { return ip + ":" + std::to_string(port); }
};

// The connection of a provider, shared with the sinks it hands out.
struct ServerLoggerChannel;

// What a provider connects and replaces once it runs; a clone of its template starts with a
// channel of its own and nothing replaced.
struct ServerLoggerProviderHeld {
    ServerLoggerProviderHeld(); // a new, unconnected channel

    std::shared_ptr<ServerLoggerChannel> _channel;
    std::shared_ptr<CoreLogger::ILoggerProvider> _oldProvider;
    CoreLogger::Sink _oldLogTrace, _oldLogInfo, _oldLogDebug, _oldLogNotice, _oldLogWarning, _oldLogError,
        _oldLogCritical;
};

class ServerLoggerProvider : public engine::MonoBehaviour,
                             public CoreLogger::ILoggerProvider,
                             private base::FreshOnCopyFields<ServerLoggerProviderHeld> {
    HF_COMPONENT(ServerLoggerProvider, "fw::ServerLoggerProvider")
public:
    static constexpr const char* IP_KEY = "ServerLoggerProvider_IP_KEY";
    static constexpr const char* PORT_KEY = "ServerLoggerProvider_PORT_KEY";

    // Reads the "serverLogger" configuration (absent "ip" as "", absent or non-numeric "port" as 0);
    // nullopt when there is none. The kernel installs it; without one the configuration is absent.
    using ConfigurationReader = std::function<std::optional<ServerAddress>()>;
    static void set_ConfigurationReader(ConfigurationReader reader);

    ServerLoggerProvider() = default;
    ServerLoggerProvider(const ServerLoggerProvider&) = default;
    ~ServerLoggerProvider() override;

    CoreLogger::Sink LogTrace() override;
    CoreLogger::Sink LogInfo() override;
    CoreLogger::Sink LogDebug() override;
    CoreLogger::Sink LogNotice() override;
    CoreLogger::Sink LogWarning() override;
    CoreLogger::Sink LogError() override;
    CoreLogger::Sink LogCritical() override;

    bool HasSavedServerAddress() const;
    ServerAddress GetServerAddress() const;
    // Saves the address for the next start; does not reconnect.
    void SetServerAddress(const std::string& ip, int port);
    // (Re)connects and announces the modules; failures are logged, never thrown.
    void Connect();
    bool IsConnected() const;

    ServerAddress defaultServer{"127.0.0.1", 28777};
    bool passthrough = true;
    // Send time-out of the socket, milliseconds.
    int sendTimeout = 1000;

protected:
    void Awake() override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

private:
    using Channel = ServerLoggerChannel;
    CoreLogger::Sink MakeSink(const char* word, const CoreLogger::Sink& fallback);
};

// A small log channel of its own for the contest and multiplayer code: Log raises OnLogAction.
class FCDebug {
public:
    static HandlerToken SubscribeOnLogAction(std::function<void(const std::string&)> handler);
    static void UnsubscribeOnLogAction(HandlerToken token);
    // Adds the native handler, which writes "[FCDebug] " + text to the engine's error log. Each call
    // adds it again.
    static void Register();
    // Raises OnLogAction when it has handlers.
    static void Log(const std::string& info);
    static void ResetForTests();
};

} // namespace fw
