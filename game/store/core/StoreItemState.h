#pragma once
// StoreItemState: the ownership of a store item as it survives restarts: never owned, owned, or
// owned once and lost since (a refund, a revoked subscription). Stored as its number.

#include <cstdint>
#include <string>

namespace game {

enum class StoreItemState : std::int32_t { Unauthorized = 0, Authorized = 1, Revoked = 2 };

// "Unauthorized", "Authorized", "Revoked", or the number.
inline std::string StoreItemStateName(StoreItemState state) {
    switch (state) {
    case StoreItemState::Unauthorized:
        return "Unauthorized";
    case StoreItemState::Authorized:
        return "Authorized";
    case StoreItemState::Revoked:
        return "Revoked";
    }
    return std::to_string(static_cast<int>(state));
}

} // namespace game
