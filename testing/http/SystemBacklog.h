#pragma once
// Listening with the system's usual backlog. httplib listens with a backlog of 5, so a burst of
// clients (a load run, a game's many parallel calls) waits seconds on connection retries; the
// loopback servers bind through this helper instead of httplib's own bind calls.

#include <httplib.h>

#include <string>

namespace hftest {

// Binds the server to the host and port (0: a free one) and re-listens with SOMAXCONN; the bound
// port, or -1 when it could not bind. Call before listen_after_bind().
int BindWithSystemBacklog(httplib::Server& server, const std::string& host, int port = 0);

} // namespace hftest
