#pragma once
// BaaSExamplesThreadOutput: how the example screens show what the socket reports. Socket events
// arrive on the socket's thread; the label may only be written on the main thread, so a message is
// shown at once when the caller is on the dispatcher's thread and otherwise queued on the
// dispatcher, which shows it during its next pass. Showing logs the message at Info through the
// client logger (the log text may differ from the label, to mask ids) and writes the label.
//
// Shared by the screen and the socket handlers; Detach (the screen going) makes later messages
// drop, and a queued one finds the screen gone and drops too. Safe from any thread.

#include "online/client/BaaSManager.h"
#include "studio/core/threading/VexaThreadDispatcher.h"

#include <functional>
#include <memory>
#include <mutex>
#include <string>

namespace debug {

class BaaSExamplesThreadOutput : public std::enable_shared_from_this<BaaSExamplesThreadOutput> {
public:
    using Show = std::function<void(const std::string& message)>;

    // Main thread. `show` writes the label; it runs on the main thread only.
    void Attach(studio::IThreadDispatcher* dispatcher, Show show) {
        std::lock_guard lock(mutex_);
        dispatcher_ = dispatcher;
        show_ = std::move(show);
        logger_ = online::BaaSManager::Instance()->LoggerPtr();
    }

    void Detach() {
        std::lock_guard lock(mutex_);
        dispatcher_ = nullptr;
        show_ = {};
    }

    // `logText` empty: the message itself is logged.
    void Output(const std::string& message, const std::string& logText = {}) {
        std::unique_lock lock(mutex_);
        if (!dispatcher_ || !logger_) return;
        if (dispatcher_->IsOnThread()) {
            logger_->LogVerbose("output already is on vexa thread");
            lock.unlock();
            ShowNow(message, logText);
            return;
        }
        logger_->LogVerbose("output will run on vexa thread");
        std::weak_ptr<BaaSExamplesThreadOutput> weak = weak_from_this();
        dispatcher_->Enqueue([weak, message, logText] {
            if (auto self = weak.lock()) self->ShowNow(message, logText);
        });
    }

private:
    void ShowNow(const std::string& message, const std::string& logText) {
        Show show;
        std::shared_ptr<online::Logger> logger;
        {
            std::lock_guard lock(mutex_);
            show = show_;
            logger = logger_;
        }
        if (!show) return;
        if (logger) logger->LogInfo(logText.empty() ? message : logText);
        show(message);
    }

    std::mutex mutex_; // guards everything below
    studio::IThreadDispatcher* dispatcher_ = nullptr;
    Show show_;
    std::shared_ptr<online::Logger> logger_;
};

} // namespace debug
