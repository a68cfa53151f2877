#pragma once
// NakamaLogger: the game-server client library's logger, writing through the client's Logger:
// debug and info messages at Info, warnings at Warning, errors at Error. The NakamaServer gives each
// client it makes a new one; it keeps the Logger it was given alive (the library may log from the
// socket's thread after the server is gone).

#include "online/client/Logger.h"
#include "runtime/gameserver/ILogger.h"

#include <memory>

namespace online {

class NakamaLogger : public gameserver::ILogger {
public:
    explicit NakamaLogger(std::shared_ptr<Logger> logger);

    void DebugFormat(std::string_view format, Args args) override;
    void ErrorFormat(std::string_view format, Args args) override;
    void InfoFormat(std::string_view format, Args args) override;
    void WarnFormat(std::string_view format, Args args) override;

private:
    std::shared_ptr<Logger> logger_;
};

} // namespace online
