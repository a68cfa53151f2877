/*
 * Gives the names of the storage buffer modes and storage access values.
 */
#include "online/client/ServerStorageAccess.h"
#include "online/client/StorageBufferMode.h"

namespace online {

std::string StorageBufferModeName(StorageBufferMode mode) {
    switch (mode) {
    case StorageBufferMode::None:
        return "None";
    case StorageBufferMode::Write:
        return "Write";
    }
    // No default case above, so compilers that check enum switches can point out an enumerator
    // added without a name. Other values, such as 7, give their number.
    return std::to_string(static_cast<int>(mode));
}

std::string ServerStorageAccessName(ServerStorageAccess access) {
    switch (access) {
    case ServerStorageAccess::None:
        return "None";
    case ServerStorageAccess::Read:
        return "Read";
    case ServerStorageAccess::Write:
        return "Write";
    case ServerStorageAccess::ReadWrite:
        return "ReadWrite";
    }
    // Same fallback as for the buffer mode.
    return std::to_string(static_cast<int>(access));
}

} // namespace online
