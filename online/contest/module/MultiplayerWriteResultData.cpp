/*
 * Gives the name of a write status as a string literal, so the caller has nothing to free.
 */
#include "online/contest/module/MultiplayerWriteResultData.h"

namespace online {

const char* MultiplayerWriteResultStatusName(MultiplayerWriteResultStatus status) {
    switch (status) {
    case MultiplayerWriteResultStatus::Success: return "Success";
    case MultiplayerWriteResultStatus::DataNull: return "DataNull";
    case MultiplayerWriteResultStatus::TextureError: return "TextureError";
    case MultiplayerWriteResultStatus::StorageError: return "StorageError";
    case MultiplayerWriteResultStatus::RpcError: return "RpcError";
    }
    // A number cast to the enum, such as 9, ends here.
    return "Unknown";
}

} // namespace online
