#include "testing/http/SystemBacklog.h"

#include <sys/socket.h>

#include <memory>

namespace hftest {

int BindWithSystemBacklog(httplib::Server& server, const std::string& host, int port) {
    // httplib keeps its listening socket to itself; the options hook is handed it before the bind.
    auto bound = std::make_shared<socket_t>(INVALID_SOCKET);
    server.set_socket_options([bound](socket_t sock) {
        httplib::default_socket_options(sock);
        *bound = sock;
    });
    const int result = port == 0 ? server.bind_to_any_port(host) : (server.bind_to_port(host, port) ? port : -1);
    server.set_socket_options(httplib::default_socket_options);
    if (result > 0 && *bound != INVALID_SOCKET) {
        // Listening again on a listening socket only changes its backlog.
        ::listen(*bound, SOMAXCONN);
    }
    return result > 0 ? result : -1;
}

} // namespace hftest
