#pragma once
// StorageWriteRules: storage objects that only server code writes. Server code keeps some records
// a player must not make up (standings, counts of likes); the first server write would settle
// their permissions, but until then a player could create them. A rule names a collection, with
// every key or one key; players' writes and deletes of such objects are refused, server code
// (RPC handlers writing as the server) is not checked. Owned by the LocalGameServer; safe to use
// from any thread.

#include <mutex>
#include <set>
#include <string>
#include <utility>

namespace gameserver::local {

class StorageWriteRules {
public:
    // `key` empty: every key of the collection.
    void ServerOnly(const std::string& collection, const std::string& key = {});
    // Throws ApiError (PermissionDenied) for a player's write or delete of a server-only object.
    void CheckPlayerWrite(const std::string& collection, const std::string& key) const;

private:
    mutable std::mutex mutex_; // guards serverOnly_
    std::set<std::pair<std::string, std::string>> serverOnly_;
};

} // namespace gameserver::local
