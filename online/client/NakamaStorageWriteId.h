#pragma once
// NakamaStorageWriteId: the acknowledgement of one storage write, with the server's new version,
// or no version when the write buffer took the object locally. Plain value.

#include "online/client/IServerStorageWriteId.h"

#include <string>
#include <utility>

namespace online {

class NakamaStorageWriteId : public IServerStorageWriteId {
public:
    NakamaStorageWriteId() = default;
    NakamaStorageWriteId(std::string collection, std::string key, std::string version = {})
        : collection_(std::move(collection)), key_(std::move(key)), version_(std::move(version)) {}

    const std::string& Collection() const override { return collection_; }
    const std::string& Key() const override { return key_; }
    const std::string& Version() const override { return version_; }
    void set_Collection(std::string text) { collection_ = std::move(text); }
    void set_Key(std::string text) { key_ = std::move(text); }
    void set_Version(std::string text) { version_ = std::move(text); }

    std::string ToString() const override {
        return "Collection: " + collection_ + ", Key: " + key_ + ", Version: " + version_;
    }

private:
    std::string collection_;
    std::string key_;
    std::string version_;
};

} // namespace online
