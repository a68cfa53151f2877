/*
 * Runs an httplib server on its own thread and sends each request of the registered methods
 * through Dispatch, which records it, picks a fault and a route, and then answers. Tests change
 * routes, faults and holds from their own thread while pool workers read them, so all of that sits
 * behind one mutex. The mutex is let go before anything slow: a wait, a dropped connection or a
 * route's handler. Stopping raises a flag that wakes waiting handlers, because the server thread
 * cannot end while one is still busy.
 */
#include "testing/http/LoopbackHttpServer.h"

#include "testing/http/SystemBacklog.h"

#include <arpa/inet.h>
#include <dirent.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <strings.h>

namespace hftest {

// Names compare without regard to case and the first match wins. A missing header and an empty one
// both give an empty string; HasHeader tells them apart.
std::string RecordedRequest::Header(const std::string& name) const {
    for (const auto& [key, value] : headers) {
        if (strcasecmp(key.c_str(), name.c_str()) == 0) {
            return value;
        }
    }
    return {};
}

bool RecordedRequest::HasHeader(const std::string& name) const {
    for (const auto& entry : headers) {
        if (strcasecmp(entry.first.c_str(), name.c_str()) == 0) {
            return true;
        }
    }
    return false;
}

LoopbackHttpServer::LoopbackHttpServer(std::size_t bodyLimit) {
    // Short keep-alive so that stopping never waits long for idle client connections.
    server_.set_keep_alive_timeout(1);
    server_.set_payload_max_length(bodyLimit);
    // A pool of a known size, for the guard to keep one of its workers free.
    server_.new_task_queue = [] { return new httplib::ThreadPool(kWorkers); };
    // httplib gets only catch-all routes. The test's own are matched in Dispatch under the mutex,
    // so they can be added while the server runs.
    const auto dispatch = [this](const httplib::Request& req, httplib::Response& res) { Dispatch(req, res); };
    server_.Get(".*", dispatch);
    server_.Post(".*", dispatch);
    server_.Put(".*", dispatch);
    server_.Patch(".*", dispatch);
    server_.Delete(".*", dispatch);
    server_.Options(".*", dispatch);

    // Binding comes before the thread starts, so the port is known to the guard and to Url from
    // the beginning.
    port_ = BindWithSystemBacklog(server_, "127.0.0.1");
    if (port_ <= 0) {
        throw std::runtime_error("LoopbackHttpServer: could not bind 127.0.0.1 to a free port");
    }
    guard_.Watch(port_);
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    // 200 looks 10 ms apart make the 2 s named in the error below.
    for (int i = 0; i < 200 && !server_.is_running(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    if (!server_.is_running()) {
        // A constructor that throws gets no destructor call, and destroying a thread that is still
        // joinable ends the program.
        Stop();
        throw std::runtime_error("LoopbackHttpServer: the server did not start listening within 2 s");
    }
}

LoopbackHttpServer::~LoopbackHttpServer() {
    Stop();
}

// The order matters: the flag and the wake-up free held or delayed handlers first, then the server
// is told to stop, and only then is its thread joined. Repeating the call does no more, as the
// thread is no longer joinable.
void LoopbackHttpServer::Stop() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    stopCv_.notify_all();
    server_.stop();
    guard_.Stop();
    if (thread_.joinable()) {
        thread_.join();
    }
}

std::string LoopbackHttpServer::Url(std::string_view path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + std::string(path);
}

// Routes are tried in the order they were added and the first match answers, so a broad pattern
// added early hides a narrower one added later. The pattern has to match the whole path.
LoopbackHttpServer& LoopbackHttpServer::AddRoute(const char* method, const std::string& pattern,
                                                 Handler handler) {
    std::lock_guard lock(mutex_);
    routes_.push_back(Route{method, std::regex(pattern), std::move(handler)});
    return *this;
}

LoopbackHttpServer& LoopbackHttpServer::Get(const std::string& pattern, Handler handler) {
    return AddRoute("GET", pattern, std::move(handler));
}
LoopbackHttpServer& LoopbackHttpServer::Post(const std::string& pattern, Handler handler) {
    return AddRoute("POST", pattern, std::move(handler));
}
LoopbackHttpServer& LoopbackHttpServer::Put(const std::string& pattern, Handler handler) {
    return AddRoute("PUT", pattern, std::move(handler));
}
LoopbackHttpServer& LoopbackHttpServer::Delete(const std::string& pattern, Handler handler) {
    return AddRoute("DELETE", pattern, std::move(handler));
}

// Faults go by the exact path, without the query and not as a pattern. A delay stays until it is
// changed or cleared, while the counted faults below run out.
void LoopbackHttpServer::Delay(const std::string& path, std::chrono::milliseconds delay) {
    std::lock_guard lock(mutex_);
    faults_[path].delay = delay;
}

void LoopbackHttpServer::DropNext(const std::string& path, int times) {
    std::lock_guard lock(mutex_);
    // Sets the number still to come; it does not add to what was left.
    faults_[path].dropTimes = times;
}

void LoopbackHttpServer::FailNext(const std::string& path, int status, int times) {
    std::lock_guard lock(mutex_);
    auto& f = faults_[path];
    f.failStatus = status;
    f.failTimes = times;
}

void LoopbackHttpServer::BadBodyNext(const std::string& path, std::string body, int times,
                                     std::string contentType) {
    std::lock_guard lock(mutex_);
    auto& f = faults_[path];
    f.badBody = std::move(body);
    f.badBodyType = std::move(contentType);
    f.badBodyTimes = times;
}

void LoopbackHttpServer::ClearFaults() {
    std::lock_guard lock(mutex_);
    faults_.clear();
}

// The wait gives up the mutex, so other requests go on meanwhile. Returns false if the server is
// stopping; a wake-up from Release does not cut it short.
bool LoopbackHttpServer::Sleep(std::chrono::milliseconds limit) {
    std::unique_lock lock(mutex_);
    stopCv_.wait_for(lock, limit, [this] { return stopping_; });
    return !stopping_;
}

std::vector<RecordedRequest> LoopbackHttpServer::Requests() const {
    std::lock_guard lock(mutex_);
    std::vector<RecordedRequest> kept;
    kept.reserve(log_.size());
    for (const auto& entry : log_) {
        kept.push_back(entry.second);
    }
    return kept;
}

// Counts every request logged so far, including those the log has since let go, so it can exceed
// the size of Requests().
std::size_t LoopbackHttpServer::RequestCount() const {
    std::lock_guard lock(mutex_);
    return received_;
}

std::size_t LoopbackHttpServer::RequestCount(const std::string& path) const {
    std::lock_guard lock(mutex_);
    auto it = receivedByPath_.find(path);
    return it == receivedByPath_.end() ? 0 : it->second;
}

RecordedRequest LoopbackHttpServer::LastRequest() const {
    std::lock_guard lock(mutex_);
    return log_.empty() ? RecordedRequest{} : log_.back().second;
}

// httplib gives a handler no access to its socket, so the server side of the connection is found
// among the process's descriptors by its two ports and shut down; the client then reads nothing.
void LoopbackHttpServer::DropConnection(const httplib::Request& req) {
    DIR* dir = opendir("/proc/self/fd");
    if (dir == nullptr) {
        return;
    }
    while (dirent* entry = readdir(dir)) {
        const int fd = std::atoi(entry->d_name);
        // Passes over the standard streams, and also "." and "..", which atoi reads as 0.
        if (fd <= 2) {
            continue;
        }
        sockaddr_in local{};
        sockaddr_in peer{};
        socklen_t localLen = sizeof(local);
        socklen_t peerLen = sizeof(peer);
        if (getsockname(fd, reinterpret_cast<sockaddr*>(&local), &localLen) != 0 ||
            getpeername(fd, reinterpret_cast<sockaddr*>(&peer), &peerLen) != 0 ||
            local.sin_family != AF_INET) {
            continue;
        }
        // Both ports must match in this order. If the client lives in the same process, its end
        // has them the other way round and is left alone.
        if (ntohs(local.sin_port) == req.local_port && ntohs(peer.sin_port) == req.remote_port) {
            shutdown(fd, SHUT_RDWR);
        }
    }
    closedir(dir);
}

LoopbackHttpServer& LoopbackHttpServer::ServeBytes(const std::string& path, std::string bytes,
                                                   std::string contentType) {
    // Routes are regular expressions, so special characters are escaped: "/a.png" becomes
    // "/a\.png" and does not match "/axpng".
    return Get(std::regex_replace(path, std::regex(R"([.^$|()\[\]{}*+?\\])"), R"(\$&)"),
               [bytes = std::move(bytes), contentType = std::move(contentType)](const httplib::Request&,
                                                                                httplib::Response& res) {
                   res.set_content(bytes, contentType.c_str());
               });
}

void LoopbackHttpServer::Hold(const std::string& path) {
    std::lock_guard lock(mutex_);
    // Holding a path that is already held keeps its count.
    held_.emplace(path, 0);
}

void LoopbackHttpServer::Release(const std::string& path) {
    {
        std::lock_guard lock(mutex_);
        // Removing the entry is what lets the waiters go, and it also puts HeldCount back to 0.
        held_.erase(path);
    }
    stopCv_.notify_all();
}

std::size_t LoopbackHttpServer::HeldCount(const std::string& path) const {
    std::lock_guard lock(mutex_);
    auto it = held_.find(path);
    return it == held_.end() ? 0 : it->second;
}

std::size_t LoopbackHttpServer::MaxInFlight() const {
    std::lock_guard lock(mutex_);
    return maxInFlight_;
}

void LoopbackHttpServer::RecordWithoutBody(const std::string& pattern) {
    std::lock_guard lock(mutex_);
    withoutBody_.emplace_back(pattern);
}

// The caller holds the mutex. The newest request stays even if its body alone is over the byte
// limit, so LastRequest still finds it.
void LoopbackHttpServer::KeepLogWithinBytes() {
    while (log_.size() > 1 && (log_.size() > kKeptRequests || logBodyBytes_ > kKeptBodyBytes)) {
        logBodyBytes_ -= log_.front().second.body.size();
        log_.pop_front();
    }
}

void LoopbackHttpServer::Dispatch(const httplib::Request& req, httplib::Response& res) {
    guard_.HandlerStarted(req.remote_addr, req.remote_port);
    {
        // Held and delayed requests count as in flight too.
        std::lock_guard lock(mutex_);
        maxInFlight_ = std::max(maxInFlight_, ++inFlight_);
    }
    // Real arrivals start at 1, so 0 matches no log entry. The struct below keeps a reference and
    // therefore sees the number given later.
    std::uint64_t arrival = 0;
    // However the request ends: a refused one (any 4xx or 5xx answer, the server's own 404
    // included) is kept as a fact, not with what it carried.
    struct InFlightEnd {
        LoopbackHttpServer* self;
        const httplib::Request& req;
        const httplib::Response& res;
        const std::uint64_t& arrival;
        ~InFlightEnd() {
            {
                std::lock_guard lock(self->mutex_);
                --self->inFlight_;
                if (res.status >= 400) {
                    // Searched from the newest end; the entry may already have been pushed out of
                    // the log, and then there is nothing to clear.
                    for (auto it = self->log_.rbegin(); it != self->log_.rend(); ++it) {
                        if (it->first == arrival) {
                            self->logBodyBytes_ -= it->second.body.size();
                            it->second.body.clear();
                            it->second.body.shrink_to_fit();
                            break;
                        }
                    }
                }
            }
            self->guard_.HandlerEnded(req.remote_addr, req.remote_port);
        }
    } inFlightEnd{this, req, res, arrival};
    Faults faults;
    bool drop = false;
    bool fail = false;
    bool badBody = false;
    Handler handler;
    AnswerRewrite rewrite;
    // The match results point into the string that was matched, so the handler gets a copy whose
    // matches refer to its own path.
    httplib::Request routed = req;
    {
        std::lock_guard lock(mutex_);
        arrival = ++received_;
        ++receivedByPath_[req.path];
        bool keepBody = true;
        for (const auto& pattern : withoutBody_) {
            keepBody = keepBody && !std::regex_match(req.path, pattern);
        }
        log_.emplace_back(arrival, RecordedRequest{req.method, req.path, req.target, req.headers,
                                                   keepBody ? req.body : std::string()});
        logBodyBytes_ += log_.back().second.body.size();
        KeepLogWithinBytes();
        if (auto it = faults_.find(req.path); it != faults_.end()) {
            auto& f = it->second;
            faults.delay = f.delay;
            // One request uses up one counted fault at most, drops before failures before bad
            // bodies. After DropNext(p, 1) and FailNext(p, status, 2), the first request is
            // dropped and the next two fail. A delay comes on top of either.
            if (f.dropTimes > 0) {
                --f.dropTimes;
                drop = true;
            } else if (f.failTimes > 0) {
                --f.failTimes;
                fail = true;
                faults.failStatus = f.failStatus;
            } else if (f.badBodyTimes > 0) {
                --f.badBodyTimes;
                badBody = true;
                faults.badBody = f.badBody;
                faults.badBodyType = f.badBodyType;
            }
        }
        rewrite = rewrite_;
        // A HEAD request is answered by the GET routes.
        const std::string method = req.method == "HEAD" ? "GET" : req.method;
        for (const auto& route : routes_) {
            if (route.method == method && std::regex_match(routed.path, routed.matches, route.pattern)) {
                handler = route.handler;
                break;
            }
        }
    }
    // Held answers are recorded first, so a test sees that they arrived.
    {
        std::unique_lock lock(mutex_);
        if (auto it = held_.find(req.path); it != held_.end()) {
            ++it->second;
            // Looks the path up anew each time, since Release erases the entry that the iterator
            // points to.
            stopCv_.wait(lock, [&] { return stopping_ || held_.count(req.path) == 0; });
        }
    }
    // If the server stops during the delay, the connection is dropped and no late answer is sent.
    if (faults.delay.count() > 0 && !Sleep(faults.delay)) {
        drop = true;
    }
    if (drop) {
        DropConnection(req);
        return;
    }
    if (fail) {
        res.status = faults.failStatus;
        return;
    }
    if (badBody) {
        res.status = 200;
        res.set_content(faults.badBody, faults.badBodyType.c_str());
        return;
    }
    if (!handler) {
        res.status = 404;
        res.set_content("Not Found", "text/plain");
        return;
    }
    // Called without the mutex, so a handler may itself use Sleep or read the log.
    handler(routed, res);
    // A route that sets no status answers 200.
    if (rewrite && (res.status == 200 || res.status == -1)) {
        // The rewrite gets the body apart from the response; anything it writes to res.body is
        // replaced by its version of body afterwards. Injected failures and bad bodies have
        // returned before this.
        std::string body = std::move(res.body);
        rewrite(res, body);
        res.body = std::move(body);
    }
}

void LoopbackHttpServer::RewriteAnswers(AnswerRewrite rewrite) {
    std::lock_guard lock(mutex_);
    rewrite_ = std::move(rewrite);
}

} // namespace hftest
