#pragma once
// StorageStream: one buffer file of the storage write buffer: an append-only log of records (a
// storage object to write, or an id to delete) mirrored by an in-memory index holding the latest
// state per buffer key ("collection[key]"). A StorageBuffer owns two of them.
//
// A record is a 32-bit little-endian byte count and the UTF-8 type name (one of the two names of
// the type table), then a 32-bit little-endian byte count and the record's UTF-8 JSON. Each
// accepted record goes to the operating system in one write before the call answers, so a killed
// process loses nothing it was told was taken; Flush also syncs the file to disk.
//
// The file is outside input: opening replays it, caps every length at the bytes left, and cuts a
// torn or corrupt tail back to the end of the last whole record, so the records before it stay.
// Main thread only.

#include "online/client/IServerStorageData.h"
#include "online/client/IServerStorageId.h"
#include "online/client/NakamaStorageData.h"
#include "online/client/NakamaStorageId.h"
#include "runtime/base/OrderedMap.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace online {

class StorageStream {
public:
    // The record types a buffer file may name; nothing else is ever built from a file.
    enum class RecordType { NakamaStorageData = 0, NakamaStorageId = 1 };
    static constexpr std::string_view kStorageDataTypeName = "MW.BaaS.NakamaStorageData";
    static constexpr std::string_view kStorageIdTypeName = "MW.BaaS.NakamaStorageId";
    static std::string_view TypeName(RecordType type);

    // One index entry: the record, its type and the byte count of its JSON part.
    struct DataNode {
        std::variant<online::NakamaStorageData, online::NakamaStorageId> Data;
        RecordType Type = RecordType::NakamaStorageData;
        std::int32_t DataBytes = 0;
        std::string ToString() const;
    };

    using WriteMatch = std::function<bool(const online::NakamaStorageData&)>;
    using DeleteMatch = std::function<bool(const online::NakamaStorageId&)>;
    using Blocks = std::pair<std::vector<ServerStorageDatas>, std::vector<ServerStorageIds>>;

    // The buffer key of an object or id: collection "[" key "]".
    static std::string BufferKey(const std::string& collection, const std::string& key);

    // Opens (creating, mode 0600) and replays the file. Throws std::runtime_error naming the file
    // when it cannot be opened or read, or while local saves are blocked (engine::LocalSaveBlock).
    explicit StorageStream(std::string filePath);
    ~StorageStream();
    StorageStream(const StorageStream&) = delete;
    StorageStream& operator=(const StorageStream&) = delete;

    const std::string& FilePath() const { return path_; }
    // True when the file's length is 0.
    bool IsEmpty() const { return end_ == 0; }
    // (found, object): a deleted key answers (true, none), a buffered object (true, a copy of it),
    // anything else (false, none).
    std::pair<bool, std::shared_ptr<IServerStorageData>> Read(const IServerStorageId& storageId) const;
    // False when the index refuses (without overwrite: the key has an object or a deletion mark)
    // or the record could not be appended (nor is one while local saves are blocked); the index and
    // the file are then unchanged.
    bool Write(const IServerStorageData& storageData, bool overwrite);
    // False when the index refuses (a deletion mark exists; without force also an object) or the
    // record could not be appended.
    bool Delete(const IServerStorageId& storageId, bool force);
    // Syncs the appended records to disk.
    void Flush();
    // Empties both maps and the file (the file stays as it is while local saves are blocked).
    void Clear();
    // The index in upload blocks: objects and ids separately, in index order, each block's JSON
    // byte counts adding up to at most blockBytes (a single larger entry makes a block of its own).
    Blocks ReadAll(std::int32_t blockBytes, const WriteMatch& writeMatch = {},
                   const DeleteMatch& deleteMatch = {}) const;
    // The objects and ids of one collection, in index order.
    std::pair<ServerStorageDatas, ServerStorageIds> ReadAll(const std::string& collection) const;
    // Closes the file; later calls refuse writes and keep the index readable.
    void Dispose();

    const base::OrderedMap<std::string, DataNode>& WriteDatas() const { return writeDatas_; }
    const base::OrderedMap<std::string, DataNode>& DeleteDatas() const { return deleteDatas_; }

private:
    // End: no byte left; Cut: the file ends inside the part; Corrupt: a length no writer makes.
    enum class PartRead { Ok, End, Cut, Corrupt };
    // One part of the file's bytes at position; text views into `file`.
    PartRead ReadContentFromStream(std::string_view file, std::int64_t& position, std::string_view& text,
                                   std::int32_t maxBytes);
    // Replays every whole record; answers the end of the last whole record.
    std::int64_t Replay(std::int64_t fileLength);
    bool ApplyWrite(DataNode node, bool overwrite);
    bool ApplyDelete(DataNode node, bool force);
    bool CanWrite(const std::string& bufferKey, bool overwrite) const;
    bool CanDelete(const std::string& bufferKey, bool force) const;
    bool Append(RecordType type, const std::string& json);
    void CutBack(std::int64_t length, std::int64_t fileLength, bool corrupt);

    std::string path_;
    int fd_ = -1;
    std::int64_t end_ = 0; // file length, where the next record goes
    base::OrderedMap<std::string, DataNode> writeDatas_;
    base::OrderedMap<std::string, DataNode> deleteDatas_;
};

} // namespace online
