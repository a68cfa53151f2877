#pragma once
// NakamaStorageId: the id of one storage object for reads and deletions; the write buffer's files
// hold it as JSON (collection, key, userId) for a deletion. An empty userId stands for the
// signed-in user. Plain value; calls pass it as std::shared_ptr<IServerStorageId>.

#include "online/client/IServerStorageId.h"
#include "runtime/json/JsonFields.h"

#include <string>
#include <utility>

namespace online {

class NakamaStorageId : public IServerStorageId {
public:
    std::string collection;
    std::string key;
    std::string userId;
    HF_JSON_FIELDS(NakamaStorageId, collection, key, userId)

    NakamaStorageId() = default;
    NakamaStorageId(std::string collection_, std::string key_, std::string userId_ = {})
        : collection(std::move(collection_)), key(std::move(key_)), userId(std::move(userId_)) {}
    static NakamaStorageId CopyOf(const IServerStorageId& id) {
        return NakamaStorageId(id.Collection(), id.Key(), id.UserId());
    }

    const std::string& Collection() const override { return collection; }
    const std::string& Key() const override { return key; }
    const std::string& UserId() const override { return userId; }

    void set_Collection(std::string text) { collection = std::move(text); }
    void set_Key(std::string text) { key = std::move(text); }
    void set_UserId(std::string text) { userId = std::move(text); }

    std::string ToString() const override {
        return "collection: " + collection + ", key: " + key + ", userId: " + userId;
    }
};

} // namespace online
