#pragma once
// The logger the game-server client writes through. The host gives the client its own logger (the
// game's adapter onto its levelled log); without one the client stays silent (NullLogger). Every
// message is a composite format ("{0}", "{1:D2}", as base::Format) with its arguments, formatted by
// the implementation. Messages never carry tokens or keys: the client logs their length only.
// Calls may come from the main thread and from the socket's thread, so implementations must be
// thread-safe. Owned by shared pointer: the client and its socket keep the one they were given.

#include "runtime/base/Format.h"

#include <array>
#include <span>
#include <string_view>

namespace gameserver {

class ILogger {
public:
    using Args = std::span<const base::FormatArg>;

    virtual ~ILogger() = default;
    virtual void DebugFormat(std::string_view format, Args args) = 0;
    virtual void InfoFormat(std::string_view format, Args args) = 0;
    virtual void WarnFormat(std::string_view format, Args args) = 0;
    virtual void ErrorFormat(std::string_view format, Args args) = 0;
};

// Drops every message.
class NullLogger : public ILogger {
public:
    void DebugFormat(std::string_view, Args) override {}
    void InfoFormat(std::string_view, Args) override {}
    void WarnFormat(std::string_view, Args) override {}
    void ErrorFormat(std::string_view, Args) override {}
};

// Writes to the engine's log: debug and info as plain lines, warnings and errors as such.
class EngineLogger : public ILogger {
public:
    void DebugFormat(std::string_view format, Args args) override;
    void InfoFormat(std::string_view format, Args args) override;
    void WarnFormat(std::string_view format, Args args) override;
    void ErrorFormat(std::string_view format, Args args) override;
};

// Variadic front ends: LogDebug(*logger, "Sent {0} bytes", n).
template <class... A> void LogDebug(ILogger& logger, std::string_view format, const A&... args) {
    const std::array<base::FormatArg, sizeof...(A)> list{base::FormatArg(args)...};
    logger.DebugFormat(format, ILogger::Args(list.data(), list.size()));
}
template <class... A> void LogInfo(ILogger& logger, std::string_view format, const A&... args) {
    const std::array<base::FormatArg, sizeof...(A)> list{base::FormatArg(args)...};
    logger.InfoFormat(format, ILogger::Args(list.data(), list.size()));
}
template <class... A> void LogWarn(ILogger& logger, std::string_view format, const A&... args) {
    const std::array<base::FormatArg, sizeof...(A)> list{base::FormatArg(args)...};
    logger.WarnFormat(format, ILogger::Args(list.data(), list.size()));
}
template <class... A> void LogError(ILogger& logger, std::string_view format, const A&... args) {
    const std::array<base::FormatArg, sizeof...(A)> list{base::FormatArg(args)...};
    logger.ErrorFormat(format, ILogger::Args(list.data(), list.size()));
}

} // namespace gameserver
