#pragma once
// Streams a web request's body straight into a file, so large downloads never sit in memory. The
// file is created (or truncated) when the first byte arrives, or empty when a response without body
// completes; a request that fails or is aborted after the file was started removes it again when
// removeFileOnAbort is set (the default), so no partial file is mistaken for a download. Owned by
// its request like every download handler.

#include "runtime/engine/web/DownloadHandler.h"

#include <cstdio>
#include <string>

namespace engine {

class DownloadHandlerFile : public DownloadHandler {
public:
    explicit DownloadHandlerFile(std::string path);
    ~DownloadHandlerFile() override;

    const std::string& path() const { return path_; }
    bool removeFileOnAbort() const;
    void set_removeFileOnAbort(bool remove);
    // Bytes written so far.
    std::uint64_t writtenBytes() const;

protected:
    bool ReceiveData(const char* bytes, std::size_t size) override;
    void CompleteContent() override;
    void FailContent(bool aborted) override;

private:
    bool OpenLocked();

    const std::string path_;
    // Guarded by mutex_:
    std::FILE* file_ = nullptr;
    bool started_ = false;  // this handler created or truncated the file
    bool finished_ = false; // completed, failed or aborted; nothing more is written
    bool removeFileOnAbort_ = true;
    std::uint64_t written_ = 0;
};

} // namespace engine
