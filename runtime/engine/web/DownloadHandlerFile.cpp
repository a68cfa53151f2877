/*
 * Writes a response body to disk chunk by chunk and decides what is left there when the transfer
 * ends. ReceiveData opens the file lazily through OpenLocked; CompleteContent or FailContent then
 * closes it. Whichever of the two runs first sets finished_, which turns later calls to either
 * into no-ops and makes ReceiveData refuse further chunks.
 */
#include "runtime/engine/web/DownloadHandlerFile.h"

#include <cerrno>
#include <cstring>

namespace engine {

DownloadHandlerFile::DownloadHandlerFile(std::string path) : path_(std::move(path)) {}

DownloadHandlerFile::~DownloadHandlerFile() {
    if (file_ != nullptr) {
        std::fclose(file_);
    }
}

bool DownloadHandlerFile::removeFileOnAbort() const {
    std::lock_guard lock(mutex_);
    return removeFileOnAbort_;
}

void DownloadHandlerFile::set_removeFileOnAbort(bool remove) {
    std::lock_guard lock(mutex_);
    removeFileOnAbort_ = remove;
}

std::uint64_t DownloadHandlerFile::writtenBytes() const {
    std::lock_guard lock(mutex_);
    return written_;
}

// Caller holds mutex_; returns false (with the reason stored) when the file can't be opened.
bool DownloadHandlerFile::OpenLocked() {
    if (file_ != nullptr) {
        return true;
    }
    file_ = std::fopen(path_.c_str(), "wb");
    if (file_ == nullptr) {
        SetErrorLocked("Cannot create file " + path_ + ": " + std::strerror(errno));
        return false;
    }
    // Set after a successful open, so FailContent doesn't delete an existing file that this
    // handler could not open.
    started_ = true;
    return true;
}

bool DownloadHandlerFile::ReceiveData(const char* bytes, std::size_t size) {
    std::lock_guard lock(mutex_);
    if (finished_ || !OpenLocked()) {
        return false;
    }
    if (std::fwrite(bytes, 1, size, file_) != size) {
        SetErrorLocked("Cannot write file " + path_ + ": " + std::strerror(errno));
        return false;
    }
    written_ += size;
    return true;
}

void DownloadHandlerFile::CompleteContent() {
    std::lock_guard lock(mutex_);
    if (finished_) {
        return;
    }
    finished_ = true;
    // Without a body no chunk has opened the file yet; opening it here leaves an empty one.
    if (!OpenLocked()) {
        return;
    }
    // fclose writes out what stdio still buffers, so a full disk may show up here although each
    // fwrite succeeded.
    if (std::fclose(file_) != 0) {
        SetErrorLocked("Cannot write file " + path_ + ": " + std::strerror(errno));
    }
    file_ = nullptr;
}

void DownloadHandlerFile::FailContent(bool aborted) {
    (void)aborted;
    std::lock_guard lock(mutex_);
    if (finished_) {
        return;
    }
    finished_ = true;
    if (file_ != nullptr) {
        std::fclose(file_);
        // Cleared so that the destructor doesn't close the same stream twice.
        file_ = nullptr;
    }
    if (started_ && removeFileOnAbort_) {
        std::remove(path_.c_str());
    }
}

} // namespace engine
