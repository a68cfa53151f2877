/*
 * Gives tests a log sink they can search afterwards and sign results whose mode, id and token are
 * fixed at construction. Log calls append to a vector under a mutex, and the search helpers work
 * on a snapshot of it, not on the live vector. The sign results share one template over the marker
 * interface, and the Google one adds a link id that can be set later.
 */
#pragma once
// Helpers of the game-server client's tests: a log handler that keeps every line the client's
// Logger passes, and sign results of each kind for the authenticator.

#include "online/client/IAnonymousAuthInfo.h"
#include "online/client/IFacebookAuthInfo.h"
#include "online/client/IGoogleAuthInfo.h"
#include "online/client/ILogHandler.h"
#include "online/client/ISignAuthLinkInfo.h"
#include "online/client/ResultInfo.h"

#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace baastest {

class RecordingLogHandler : public online::ILogHandler {
public:
    struct Line {
        online::LogLevel level;
        std::string tag;
        std::string message;
    };

    void Log(online::LogLevel logLevel, const std::string& tag, const std::string& message) override {
        std::lock_guard lock(mutex_);
        lines_.push_back({logLevel, tag, message});
    }
    // Returns a copy made under the lock, so a caller can walk it while other threads still log.
    // The mutex is not recursive: With and AllText call this without holding it, and would break
    // if they locked it first.
    std::vector<Line> Lines() const {
        std::lock_guard lock(mutex_);
        return lines_;
    }
    // Lines holding `text`, at any level.
    std::vector<Line> With(const std::string& text) const {
        std::vector<Line> found;
        for (const auto& line : Lines()) {
            if (line.message.find(text) != std::string::npos) {
                found.push_back(line);
            }
        }
        return found;
    }
    // Joins the messages only, each ended by a newline. Tags and levels are left out.
    std::string AllText() const {
        std::string text;
        for (const auto& line : Lines()) {
            text += line.message + "\n";
        }
        return text;
    }

private:
    mutable std::mutex mutex_;
    std::vector<Line> lines_;
};

// A sign result of a chosen kind: Kind is one of the marker interfaces.
template <class Kind> class TestSignInfo : public online::ResultInfo, public Kind {
public:
    TestSignInfo(online::SignMode mode, std::string id, std::string token)
        : mode_(mode), id_(std::move(id)), token_(std::move(token)) {}
    online::SignMode Mode() const override { return mode_; }
    std::string Id() const override { return id_; }
    std::string Token() const override { return token_; }
    std::string ToString() const override { return ResultInfo::ToString() + ", Id: " + id_; }

private:
    online::SignMode mode_;
    std::string id_;
    std::string token_;
};

class TestGoogleSignInfo : public TestSignInfo<online::IGoogleAuthInfo>, public online::ISignAuthLinkInfo {
public:
    using TestSignInfo::TestSignInfo;
    std::string LinkId() const override { return linkId_; }
    void set_LinkId(std::string linkId) override { linkId_ = std::move(linkId); }
    // These forwarders make the TestSignInfo getters the final overriders here, whichever base a
    // call comes through.
    online::SignMode Mode() const override { return TestSignInfo::Mode(); }
    std::string Id() const override { return TestSignInfo::Id(); }
    std::string Token() const override { return TestSignInfo::Token(); }
    std::string ToString() const override { return TestSignInfo::ToString(); }

private:
    std::string linkId_;
};

// The device id serves as both id and token: for "d1", Id() and Token() both answer "d1".
inline std::shared_ptr<online::ISignAuthInfo> AnonymousSignInfo(const std::string& deviceId) {
    return std::make_shared<TestSignInfo<online::IAnonymousAuthInfo>>(online::SignMode::PersistentAnonymous,
                                                                      deviceId, deviceId);
}

} // namespace baastest
