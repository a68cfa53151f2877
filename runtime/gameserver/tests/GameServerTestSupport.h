#pragma once
// Helpers of the client's tests: unsigned JWTs with chosen claims, a logger that keeps every line,
// and a frame loop that drains the main-thread queue until a task ends (bounded real time, for
// loopback I/O).

#include "runtime/async/Task.h"
#include "runtime/engine/core/MainThreadQueue.h"
#include "runtime/gameserver/Base64.h"
#include "runtime/gameserver/Failures.h"
#include "runtime/gameserver/ILogger.h"
#include "runtime/json/JsonMapper.h"

#include <chrono>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace gameserver::testsupport {

inline std::string Base64Url(const std::string& bytes) {
    std::string text = Base64Encode(bytes);
    for (char& c : text) {
        c = c == '+' ? '-' : c == '/' ? '_' : c;
    }
    while (!text.empty() && text.back() == '=') {
        text.pop_back();
    }
    return text;
}

// "header.payload.signature" with the payload given as JSON; the signature is not checked by clients.
inline std::string MakeJwt(const json::Tree& payload) {
    return Base64Url(R"({"alg":"HS256","typ":"JWT"})") + "." + Base64Url(json::Dump(payload)) +
           ".c2lnbmF0dXJl";
}

inline std::string MakeToken(const std::string& userId, const std::string& username, std::int64_t exp,
                             std::int64_t iat) {
    json::Tree payload = json::Tree::object();
    payload["uid"] = userId;
    payload["usn"] = username;
    payload["exp"] = exp;
    payload["iat"] = iat;
    return MakeJwt(payload);
}

class RecordingLogger : public ILogger {
public:
    void DebugFormat(std::string_view format, Args args) override { Keep("Debug", format, args); }
    void InfoFormat(std::string_view format, Args args) override { Keep("Info", format, args); }
    void WarnFormat(std::string_view format, Args args) override { Keep("Warn", format, args); }
    void ErrorFormat(std::string_view format, Args args) override { Keep("Error", format, args); }

    std::vector<std::string> Lines() const {
        std::lock_guard lock(mutex_);
        return lines_;
    }
    // The first line holding `text`, empty when none does.
    std::string FindLineWith(const std::string& text) const {
        for (const auto& line : Lines()) {
            if (line.find(text) != std::string::npos) {
                return line;
            }
        }
        return {};
    }

private:
    void Keep(const char* level, std::string_view format, Args args) {
        std::lock_guard lock(mutex_);
        lines_.push_back(std::string(level) + ": " + base::FormatArgs(format, args));
    }
    mutable std::mutex mutex_;
    std::vector<std::string> lines_;
};

// Drains the queue as the engine's frame does until `done` holds or `limit` of real time passed.
inline bool RunFramesUntil(engine::MainThreadQueue& queue, const std::function<bool()>& done,
                           std::chrono::milliseconds limit = std::chrono::milliseconds(5000)) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        if (queue.Drain() == 0) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    queue.Drain();
    return true;
}

template <class T>
bool RunFramesUntilDone(engine::MainThreadQueue& queue, const async::Task<T>& task,
                        std::chrono::milliseconds limit = std::chrono::milliseconds(5000)) {
    return RunFramesUntil(
        queue, [&] { return task.IsCompleted(); }, limit);
}

// The failure of a task that ended faulted, rethrown as E; fails the test when it is of another kind.
template <class E, class T> std::optional<E> FailureOf(const async::Task<T>& task) {
    if (!task.IsFaulted()) {
        return std::nullopt;
    }
    try {
        std::rethrow_exception(task.Exception());
    } catch (const E& e) {
        return e;
    } catch (...) {
        return std::nullopt;
    }
}

// How a task ended, for failure messages.
template <class T> std::string DescribeTask(const async::Task<T>& task) {
    if (!task.IsCompleted()) {
        return "still running";
    }
    if (task.IsCompletedSuccessfully()) {
        return "ran to completion";
    }
    return DescribeFailure(task.Exception()).text;
}

} // namespace gameserver::testsupport
