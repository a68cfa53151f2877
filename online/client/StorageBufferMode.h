#pragma once
// Whether the server's storage is the write-buffered one (Write) or the plain one (None).

#include <string>

namespace online {

enum class StorageBufferMode : int {
    None = 0,
    Write = 1,
};

std::string StorageBufferModeName(StorageBufferMode mode);

} // namespace online
