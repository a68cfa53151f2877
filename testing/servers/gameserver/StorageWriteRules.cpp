/*
 * Keeps a set of collection and key pairs and refuses a player's write when one of them matches.
 */
#include "testing/servers/gameserver/StorageWriteRules.h"

#include <fmt/format.h>

#include "testing/servers/gameserver/ApiError.h"

namespace gameserver::local {

void StorageWriteRules::ServerOnly(const std::string& collection, const std::string& key) {
    std::lock_guard lock(mutex_);
    serverOnly_.insert({collection, key});
}

void StorageWriteRules::CheckPlayerWrite(const std::string& collection, const std::string& key) const {
    std::lock_guard lock(mutex_);
    // The first lookup finds a rule for the whole collection, the second one for this key alone.
    if (serverOnly_.count({collection, ""}) || serverOnly_.count({collection, key})) {
        throw ApiError(GrpcCode::PermissionDenied,
                       fmt::format("Only the server writes {} objects of this key.", collection));
    }
}

} // namespace gameserver::local
