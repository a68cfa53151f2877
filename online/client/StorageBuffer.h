#pragma once
// StorageBuffer: the storage write buffer of one signed-in user: two buffer files (the user id
// followed by "_A" and "_B") that take turns as the incoming file, which receives every buffered
// write and deletion, and the outgoing file, which an upload pass sends. The preferences
// "mw_baas_buffer_in_" / "mw_baas_buffer_out_" followed by the user id name the file of each role;
// they are saved at once at every exchange, so a killed process never swaps the roles back.
//
// Review marks (memory only) single out entries that the server refused: the next pass sends each
// on its own. Owned by WriteBufferedStorage while its user is signed in; main thread only.

#include "online/client/IServerStorageData.h"
#include "online/client/IServerStorageId.h"
#include "online/client/StorageStream.h"

#include "runtime/base/OrderedMap.h"
#include <cstdint>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace online {

class StorageBuffer {
public:
    static constexpr const char* PREFS_KEY_IN_PREFIX = "mw_baas_buffer_in_";
    static constexpr const char* PREFS_KEY_OUT_PREFIX = "mw_baas_buffer_out_";

    // Opens (creating) the two files of filePrefix in directory; on failure logs and stays
    // uninitialised.
    StorageBuffer(const std::string& directory, const std::string& filePrefix);
    ~StorageBuffer();
    StorageBuffer(const StorageBuffer&) = delete;
    StorageBuffer& operator=(const StorageBuffer&) = delete;

    bool IsInitialized() const { return isInitialized_; }
    void Flush();
    // Exchanges the roles when the outgoing file is empty; a non-empty one is sent again first.
    void Swap();
    // The incoming stream's answer when it knows the key (also a deletion), else the outgoing one's.
    std::pair<bool, std::shared_ptr<IServerStorageData>> Read(const IServerStorageId& storageId) const;
    // Into the incoming stream. One object with needReview is given up instead (its mark removed).
    void Write(const ServerStorageDatas& storageDatas, bool overwrite, bool needReview);
    void Delete(const ServerStorageIds& storageIds, bool force, bool needReview);
    // Each object replaces what either file holds for its key, so no held older copy goes up after
    // it: the outgoing file gets it when it holds the key, and then the incoming file too (which a
    // pass already under way leaves for the next one). Keys the buffer does not hold stay out.
    void Supersede(const ServerStorageDatas& storageDatas);
    // The outgoing entries as upload blocks: unmarked ones in blocks of at most blockBytes JSON
    // bytes, then each marked one in a block of its own.
    StorageStream::Blocks ReadAllOut(std::int32_t blockBytes) const;
    // One collection by key, the incoming stream over the outgoing one; no key is in both maps.
    // Objects come in view order: the incoming ones, then the outgoing ones not shadowed.
    using CollectionView = std::pair<base::OrderedMap<std::string, std::shared_ptr<IServerStorageData>>,
                                     base::OrderedMap<std::string, std::shared_ptr<IServerStorageId>>>;
    CollectionView ReadAll(const std::string& collection) const;
    void MarkAsReviewed(const ServerStorageDatas& storageDatas);
    void MarkAsReviewed(const ServerStorageIds& storageIds);
    bool IsInReview(const std::string& collection, const std::string& key) const;
    void ClearOut();
    void Clear();
    void Dispose();

    const std::string& InFileName() const { return inFileName_; }
    const std::string& OutFileName() const { return outFileName_; }

private:
    void InitStream(const std::string& directory, const std::string& filePrefix);
    void AddInReview(const std::string& collection, const std::string& key);
    void DeleteInReview(const std::string& collection, const std::string& key);

    std::unique_ptr<StorageStream> inStream_;
    std::unique_ptr<StorageStream> outStream_;
    std::string inFileName_;
    std::string outFileName_;
    std::string inPrefsKey_;
    std::string outPrefsKey_;
    bool isInitialized_ = false;
    std::map<std::string, std::set<std::string>> inReviews_;
};

} // namespace online
