#pragma once

// The log the write-buffered storage's sources write to, and the class name they log under.

#include "online/client/BaaSManager.h"

namespace online::buffered_storage {

inline constexpr const char* kWriteBufferedStorageClass = "WriteBufferedStorage";

inline Logger& BufferedLog() {
    return BaaSManager::Instance()->Logger();
}

} // namespace online::buffered_storage
