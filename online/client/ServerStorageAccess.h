#pragma once
// What the storage may do: read, write, both or nothing (a flag set).

#include <string>

namespace online {

enum class ServerStorageAccess : int {
    None = 0,
    Read = 1,
    Write = 2,
    ReadWrite = 3,
};

constexpr ServerStorageAccess operator|(ServerStorageAccess a, ServerStorageAccess b) {
    return static_cast<ServerStorageAccess>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr ServerStorageAccess operator&(ServerStorageAccess a, ServerStorageAccess b) {
    return static_cast<ServerStorageAccess>(static_cast<int>(a) & static_cast<int>(b));
}
constexpr ServerStorageAccess operator~(ServerStorageAccess a) {
    return static_cast<ServerStorageAccess>(~static_cast<int>(a) & 3);
}

// "None", "Read", "Write", "ReadWrite"; the number for any other value.
std::string ServerStorageAccessName(ServerStorageAccess access);

} // namespace online
