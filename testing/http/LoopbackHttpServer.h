#pragma once
// A real HTTP server on 127.0.0.1 for tests: binds a free port, serves the routes a test registers,
// records every request for assertions and can inject the faults real peers show (a slow route, an
// error status for the next calls, a connection dropped without an answer, a broken body). A test
// owns one instance; it starts listening in the constructor and stops in the destructor. Routes and
// faults may be changed while it runs: the listening threads read them under one lock.

#include "testing/http/ConnectionGuard.h"

#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <regex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace hftest {

// One request as the server received it.
struct RecordedRequest {
    std::string method;
    std::string path;   // without the query
    std::string target; // as sent, query included
    httplib::Headers headers;
    std::string body;

    // First value of a header (names compare case-insensitively), empty when absent.
    std::string Header(const std::string& name) const;
    bool HasHeader(const std::string& name) const;
};

class LoopbackHttpServer {
public:
    using Handler = httplib::Server::Handler;

    // Requests kept for assertions: the newest ones, older ones drop out (counts stay whole), and
    // their bodies together at most kKeptBodyBytes (the newest request is always kept whole).
    static constexpr std::size_t kKeptRequests = 500;
    static constexpr std::size_t kKeptBodyBytes = 64u * 1024 * 1024;
    // A request (head and body) must have arrived whole within this time; a handler's own time
    // does not count. One client address holds at most kConnectionsPerClient connections at once.
    // The server answers on a pool of kWorkers threads, one of which is kept free for a request
    // that arrives whole: once the connections still waiting for a whole request reach the pool
    // less one, those that have waited longest are closed.
    static constexpr std::chrono::milliseconds kRequestDeadline{10000};
    static constexpr std::size_t kConnectionsPerClient = 64;
    static constexpr std::size_t kWorkers = 16;
    // The largest request body taken unless a server sets its own; longer ones answer 413 and
    // are never read whole.
    static constexpr std::size_t kDefaultBodyLimit = 32u * 1024 * 1024;

    // Binds 127.0.0.1 on a free port with the system's usual backlog and waits (at most about 2 s)
    // until it listens; throws std::runtime_error when it can't.
    explicit LoopbackHttpServer(std::size_t bodyLimit = kDefaultBodyLimit);
    ~LoopbackHttpServer();
    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

    int port() const { return port_; }
    // "http://127.0.0.1:<port>" followed by the path (which should start with "/").
    std::string Url(std::string_view path = "/") const;

    // Routes: the pattern is a regular expression matched against the whole path, as httplib does;
    // captures are in the handler's req.matches. The first matching route of the method wins; HEAD
    // requests are served by the GET routes. An unknown path answers 404 "Not Found".
    LoopbackHttpServer& Get(const std::string& pattern, Handler handler);
    LoopbackHttpServer& Post(const std::string& pattern, Handler handler);
    LoopbackHttpServer& Put(const std::string& pattern, Handler handler);
    LoopbackHttpServer& Delete(const std::string& pattern, Handler handler);

    // Faults, keyed by exact path. A delay holds every answer of the path (interrupted when the
    // server stops). The others apply to the next `times` requests of the path, in this order of
    // precedence: drop, status, bad body.
    void Delay(const std::string& path, std::chrono::milliseconds delay);
    // Closes the connection without sending a byte of the answer.
    void DropNext(const std::string& path, int times = 1);
    // Answers this status with an empty body instead of calling the route.
    void FailNext(const std::string& path, int status, int times = 1);
    // Answers 200 with this body and content type instead of calling the route.
    void BadBodyNext(const std::string& path, std::string body, int times = 1,
                     std::string contentType = "application/json");
    void ClearFaults();

    // Requests of paths matching the pattern are recorded without their body: the route keeps
    // what it needs of it, and the log should not hold it a second time.
    void RecordWithoutBody(const std::string& pattern);
    // Connections the guard closed for their deadline, refused over the per-client cap, and closed
    // while waiting to keep a worker free.
    std::size_t DeadlineClosings() const { return guard_.DeadlineClosings(); }
    std::size_t CapClosings() const { return guard_.CapClosings(); }
    std::size_t WaitingClosings() const { return guard_.WaitingClosings(); }

    // Applied to the body of every answer a route gave with status 200 (or none set) before it is
    // sent (not to injected faults); the answer's headers tell the function what it holds.
    using AnswerRewrite = std::function<void(const httplib::Response& answer, std::string& body)>;
    void RewriteAnswers(AnswerRewrite rewrite);

    // Serves these bytes with this content type on GET of the exact path (a route of its own).
    LoopbackHttpServer& ServeBytes(const std::string& path, std::string bytes, std::string contentType);
    // Holds back every answer of the exact path until Release (or until the server stops), so a test
    // can have requests arrive while a download is under way.
    void Hold(const std::string& path);
    void Release(const std::string& path);
    // Requests of the path that arrived and are held back now.
    std::size_t HeldCount(const std::string& path) const;
    // The most requests that were being answered at the same time.
    std::size_t MaxInFlight() const;

    // Waits up to `limit` of real time, or until the server stops. For handlers that stream slowly.
    // Returns false when the server is stopping.
    bool Sleep(std::chrono::milliseconds limit);

    // The kept requests (the last kKeptRequests, within kKeptBodyBytes), oldest first. A request the
    // server refused (a 4xx or 5xx answer, an unknown path's 404 included) is kept without its body.
    std::vector<RecordedRequest> Requests() const;
    // Every request received, also those no longer kept.
    std::size_t RequestCount() const;
    // Requests received for this exact path.
    std::size_t RequestCount(const std::string& path) const;
    // The last request received; an empty record when none came.
    RecordedRequest LastRequest() const;

    // Stops listening and joins the server's threads. Called by the destructor; idempotent.
    void Stop();

private:
    struct Route {
        std::string method;
        std::regex pattern;
        Handler handler;
    };
    struct Faults {
        std::chrono::milliseconds delay{0};
        int dropTimes = 0;
        int failTimes = 0;
        int failStatus = 500;
        int badBodyTimes = 0;
        std::string badBody;
        std::string badBodyType;
    };

    LoopbackHttpServer& AddRoute(const char* method, const std::string& pattern, Handler handler);
    void Dispatch(const httplib::Request& req, httplib::Response& res);
    static void DropConnection(const httplib::Request& req);

    void KeepLogWithinBytes(); // with mutex_ held

    httplib::Server server_;
    ConnectionGuard guard_{kRequestDeadline, kConnectionsPerClient, kWorkers};
    std::thread thread_;
    int port_ = -1;

    mutable std::mutex mutex_; // guards routes_, faults_, log_, held_, the in-flight counts, stopping_
    std::condition_variable stopCv_;
    std::vector<Route> routes_;
    std::map<std::string, Faults> faults_;
    std::deque<std::pair<std::uint64_t, RecordedRequest>> log_; // arrival number, request
    std::size_t logBodyBytes_ = 0;                              // the kept bodies' bytes
    std::vector<std::regex> withoutBody_;
    AnswerRewrite rewrite_; // under mutex_; empty: answers go out as the routes gave them
    std::uint64_t received_ = 0;
    std::map<std::string, std::size_t> receivedByPath_;
    std::map<std::string, std::size_t> held_; // held path -> requests waiting on it
    std::size_t inFlight_ = 0;
    std::size_t maxInFlight_ = 0;
    bool stopping_ = false;
};

} // namespace hftest
