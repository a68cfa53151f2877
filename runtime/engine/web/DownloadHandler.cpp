/*
 * Implements the locked accessors for the state a download shares between the thread that feeds it
 * and the thread that reads it. Getters return copies made under mutex_, so a caller's result
 * doesn't change when the next chunk is appended.
 */
#include "runtime/engine/web/DownloadHandler.h"

namespace engine {

bool DownloadHandler::isDone() const {
    std::lock_guard lock(mutex_);
    return done_;
}

std::string DownloadHandler::error() const {
    std::lock_guard lock(mutex_);
    return error_;
}

// mutex_ is not recursive: code that already holds it would deadlock here and has to use
// SetErrorLocked.
void DownloadHandler::SetError(std::string message) {
    std::lock_guard lock(mutex_);
    error_ = std::move(message);
}

void DownloadHandler::MarkDone() {
    std::lock_guard lock(mutex_);
    done_ = true;
}

std::vector<std::uint8_t> DownloadHandlerBuffer::data() const {
    std::lock_guard lock(mutex_);
    return bytes_;
}

std::string DownloadHandlerBuffer::text() const {
    std::lock_guard lock(mutex_);
    return std::string(bytes_.begin(), bytes_.end());
}

std::size_t DownloadHandlerBuffer::size() const {
    std::lock_guard lock(mutex_);
    return bytes_.size();
}

bool DownloadHandlerBuffer::ReceiveData(const char* bytes, std::size_t size) {
    std::lock_guard lock(mutex_);
    bytes_.insert(bytes_.end(), bytes, bytes + size);
    return true;
}

} // namespace engine
