#pragma once
// LiveOpsServer: a local live-operations backend for tests, on a real loopback socket. It serves
// one backend document per server mode at "/backend/<Mode>.json" and can inject the faults a real
// server shows: an error status, a slow answer, a body cut short, a body that is not JSON. A test
// owns one instance; it listens from construction until destruction.

#include "testing/http/LoopbackHttpServer.h"

#include <chrono>
#include <map>
#include <mutex>
#include <string>

namespace hftest {

class LiveOpsServer {
public:
    LiveOpsServer();

    // Serves the text as the mode's document from now on.
    void SetDocument(const std::string& mode, std::string json);
    // "/backend/<mode>.json".
    static std::string PathOf(const std::string& mode);
    // The full http://127.0.0.1 link of the mode's document.
    std::string Url(const std::string& mode) const { return http_.Url(PathOf(mode)); }

    // Faults of the next `times` answers of the mode.
    void FailNext(const std::string& mode, int status, int times = 1) { http_.FailNext(PathOf(mode), status, times); }
    // The first half of the document, with status 200.
    void TruncateNext(const std::string& mode, int times = 1);
    void BadJsonNext(const std::string& mode, int times = 1) {
        http_.BadBodyNext(PathOf(mode), "{\"parentEvents\": [ not json", times);
    }
    // Holds every answer of the mode this long.
    void Delay(const std::string& mode, std::chrono::milliseconds delay) { http_.Delay(PathOf(mode), delay); }

    std::size_t Requests(const std::string& mode) const { return http_.RequestCount(PathOf(mode)); }
    LoopbackHttpServer& http() { return http_; }

private:
    mutable std::mutex mutex_; // guards documents_, truncate_ (read by the server threads)
    std::map<std::string, std::string> documents_;
    std::map<std::string, int> truncate_;
    LoopbackHttpServer http_;
};

} // namespace hftest
