/*
 * Keeps pending storage writes and deletions in memory, backed by an append-only file. Each record
 * is a type name and a JSON text, both preceded by a four-byte length. The constructor replays the
 * file into writeDatas_ and deleteDatas_ and cuts off an unusable tail; end_ then marks where the
 * next record goes. Write and Delete first check the maps, then append to the file and only then
 * change the maps, so memory never holds a change that the file refused. Clear empties both once
 * the entries are no longer needed.
 */
#include "online/client/StorageStream.h"

#include "online/client/BaaSManager.h"
#include "runtime/base/Format.h"
#include "runtime/engine/io/File.h"
#include "runtime/engine/prefs/LocalSaveBlock.h"
#include "runtime/json/JsonMapper.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <limits>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace online {

namespace {

constexpr const char* kStorageStreamClass = "StorageStream";
// Longer than any name of the type table; a longer type part is corrupt, not read.
constexpr std::int32_t kMaxTypeNameBytes = 64;

void LogInfo(const std::string& text) {
    BaaSManager::Instance()->Logger().LogInfo(text);
}
void LogError(const std::string& text) {
    BaaSManager::Instance()->Logger().LogError(text);
}

std::string ErrnoText() {
    return std::strerror(errno);
}

// Lowest byte first, whatever the byte order of the machine: 300 is 0x12C and is stored as 2C 01
// 00 00. ReadContentFromStream puts the bytes together in the same order.
void PutLength(std::string& out, std::uint32_t length) {
    for (int i = 0; i < 4; ++i) {
        out.push_back(static_cast<char>((length >> (8 * i)) & 0xFF));
    }
}

// Reads up to `count` bytes at `position`; fewer only at the end of the file. Throws on a read error.
std::size_t ReadAt(int fd, std::int64_t position, char* out, std::size_t count, const std::string& path) {
    // pread may return fewer bytes than asked, so the loop goes on from what it has. It takes its
    // own position and leaves the descriptor's file offset alone.
    std::size_t done = 0;
    while (done < count) {
        ssize_t got = ::pread(fd, out + done, count - done, static_cast<off_t>(position + done));
        if (got < 0) {
            // A signal interrupted the call before it read anything; that is no error, so it is
            // tried again.
            if (errno == EINTR) {
                continue;
            }
            throw std::runtime_error("can NOT read buffer file " + path + ": " + ErrnoText());
        }
        if (got == 0) {
            break;
        }
        done += static_cast<std::size_t>(got);
    }
    return done;
}

// Reads the record JSON exactly as this stream writes it (every member, in declaration order, no
// spaces, strings without unicode escapes or bytes past ASCII) straight into the record. Anything else
// answers false and goes to the JSON mapper, which reads it as it always did or says why not; so
// the fast path never changes what a file replays to, it only skips building a tree per record.
class BufferRecordReader {
public:
    // Keeps a view, not a copy: the text must outlive the reader. The methods move at_ forward as
    // they match and don't put it back on failure, so a reader that answered false is finished.
    explicit BufferRecordReader(std::string_view text) : text_(text) {}

    bool Open() { return Take('{'); }
    // Also demands that the whole text is used up, so bytes after the closing brace send the
    // record to the mapper.
    bool Close() { return Take('}') && at_ == text_.size(); }
    // `"name":` then a string, and the separator after it unless it is the last member.
    bool String(std::string_view name, std::string& out, bool last = false) {
        return Name(name) && Text(out) && (last || Take(','));
    }
    bool Int(std::string_view name, int& out, bool last = false) {
        return Name(name) && Number(out) && (last || Take(','));
    }

private:
    bool Take(char c) {
        if (at_ < text_.size() && text_[at_] == c) {
            ++at_;
            return true;
        }
        return false;
    }
    bool Name(std::string_view name) {
        // The 3 stands for two quotes and a colon: "key" needs 6 characters. Checking the length
        // first keeps the index reads below within the text. at_ never exceeds the size, so the
        // subtraction can't wrap.
        if (text_.size() - at_ < name.size() + 3 || text_[at_] != '"' ||
            text_.compare(at_ + 1, name.size(), name) != 0 || text_[at_ + 1 + name.size()] != '"' ||
            text_[at_ + 2 + name.size()] != ':') {
            return false;
        }
        at_ += name.size() + 3;
        return true;
    }
    bool Text(std::string& out) {
        if (!Take('"')) {
            return false;
        }
        out.clear();
        while (at_ < text_.size()) {
            // The plain run up to the next quote or backslash in one append. Whole blocks of plain
            // printable bytes pass in one test the compiler vectorises (a record's data is long).
            std::size_t stop = at_;
            const auto* bytes = reinterpret_cast<const unsigned char*>(text_.data());
            constexpr std::size_t kBlock = 32;
            while (stop + kBlock <= text_.size()) {
                unsigned char special = 0;
                // No early exit here, since a break inside the loop would hinder vectorising. The
                // flags gather into one byte: quote, backslash, control character or a byte past
                // ASCII.
                for (std::size_t i = stop; i < stop + kBlock; ++i) {
                    const unsigned char c = bytes[i];
                    special |= static_cast<unsigned char>((c == '"') | (c == '\\') | (c < 0x20) | (c >= 0x80));
                }
                if (special != 0) {
                    break;
                }
                stop += kBlock;
            }
            // Finishes byte by byte what the blocks left: fewer than 32 bytes, or a block with a
            // special byte in it. If a closing quote follows 70 plain bytes and plenty of text
            // comes after, two blocks skip 64 and this loop walks the last 6.
            while (stop < text_.size() && text_[stop] != '"' && text_[stop] != '\\') {
                const auto c = static_cast<unsigned char>(text_[stop]);
                // The block test stops at such bytes without telling them apart; the refusal
                // happens here.
                if (c < 0x20 || c >= 0x80) {
                    return false;
                }
                ++stop;
            }
            out.append(text_, at_, stop - at_);
            at_ = stop;
            // The text ended before the closing quote.
            if (at_ >= text_.size()) {
                return false;
            }
            if (text_[at_] == '"') {
                ++at_;
                return true;
            }
            // A backslash as the last byte has nothing to escape, and reading on would leave the
            // text.
            if (at_ + 1 >= text_.size()) {
                return false;
            }
            const char escaped = text_[at_ + 1];
            switch (escaped) {
            case '"':
            case '\\':
            case '/':
                out.push_back(escaped);
                break;
            case 'b':
                out.push_back('\b');
                break;
            case 'f':
                out.push_back('\f');
                break;
            case 'n':
                out.push_back('\n');
                break;
            case 'r':
                out.push_back('\r');
                break;
            case 't':
                out.push_back('\t');
                break;
            default:
                return false; // unicode escapes and anything else: the mapper's business
            }
            // Steps over the backslash and its letter; the outer loop then takes up the next plain
            // run.
            at_ += 2;
        }
        return false;
    }
    // A plain integer of at most nine digits, as the writer puts an int.
    bool Number(int& out) {
        // Nine digits reach at most 999999999, which fits a 32-bit int, so the sum can't overflow.
        const bool negative = Take('-');
        const std::size_t start = at_;
        int value = 0;
        while (at_ < text_.size() && text_[at_] >= '0' && text_[at_] <= '9' && at_ - start < 9) {
            value = value * 10 + (text_[at_] - '0');
            ++at_;
        }
        const std::size_t digits = at_ - start;
        // Refuses what the writer would not produce for an int: no digits, a leading zero as in
        // "07", "-0", a tenth digit, a fraction or an exponent. "1234567890" stops after nine
        // digits, sees the last one and goes to the mapper.
        if (digits == 0 || (digits > 1 && text_[start] == '0') || (negative && value == 0) ||
            (at_ < text_.size() && text_[at_] >= '0' && text_[at_] <= '9') ||
            (at_ < text_.size() && (text_[at_] == '.' || text_[at_] == 'e' || text_[at_] == 'E'))) {
            return false;
        }
        out = negative ? -value : value;
        return true;
    }

    std::string_view text_;
    // Index of the next unread character, between 0 and text_.size().
    std::size_t at_ = 0;
};

// The calls must name the members in the order in which the JSON is written. A different order
// still loads, but through the slower mapper. The final true marks the member that has no comma
// after it.
bool ReadBufferRecord(std::string_view text, online::NakamaStorageData& out) {
    BufferRecordReader in(text);
    return in.Open() && in.String("collection", out.collection) && in.String("key", out.key) &&
           in.String("version", out.version) && in.String("value", out.value) &&
           in.String("userId", out.userId) && in.Int("permissionRead", out.permissionRead) &&
           in.Int("permissionWrite", out.permissionWrite) && in.String("createTime", out.createTime) &&
           in.String("updateTime", out.updateTime, true) && in.Close();
}

bool ReadBufferRecord(std::string_view text, online::NakamaStorageId& out) {
    BufferRecordReader in(text);
    return in.Open() && in.String("collection", out.collection) && in.String("key", out.key) &&
           in.String("userId", out.userId, true) && in.Close();
}

// The record of a JSON part: the strict reader's, else the mapper's; false when neither reads it.
template <class Record> bool ParseBufferRecord(std::string_view text, StorageStream::DataNode& node) {
    // A failed strict read may leave this record half filled. It is then dropped, and the mapper
    // builds its own from the whole text.
    Record record;
    if (ReadBufferRecord(text, record)) {
        node.Data = std::move(record);
        return true;
    }
    auto read = json::FromJson<Record>(text);
    if (!read.ok()) {
        return false;
    }
    node.Data = std::move(read).value();
    return true;
}

template <class Record, class Match, class Out>
void CutIntoBlocks(const base::OrderedMap<std::string, StorageStream::DataNode>& nodes,
                   std::int32_t blockBytes, const Match& match, std::vector<Out>& blocks) {
    Out block;
    // Wider than the 32-bit sizes it adds up, so the comparison with the limit can't overflow.
    std::int64_t sum = 0;
    for (const auto& [bufferKey, node] : nodes) {
        // A block closes before an entry that would overflow it, whether or not the entry is taken.
        if (!block.empty() && sum + node.DataBytes > blockBytes) {
            blocks.push_back(std::move(block));
            block.clear();
            sum = 0;
        }
        const Record* record = std::get_if<Record>(&node.Data);
        // A match that tests false takes every record, as for a call without a filter. The get_if
        // above gives null for a node that holds the other record type.
        if (record == nullptr || (match && !match(*record))) {
            continue;
        }
        // A copy, so the blocks stay valid while the stream is changed or cleared.
        block.push_back(std::make_shared<Record>(*record));
        sum += node.DataBytes;
    }
    if (!block.empty()) {
        blocks.push_back(std::move(block));
    }
}

} // namespace

std::string_view StorageStream::TypeName(RecordType type) {
    return type == RecordType::NakamaStorageId ? kStorageIdTypeName : kStorageDataTypeName;
}

std::string StorageStream::DataNode::ToString() const {
    std::string data = std::visit([](const auto& record) { return record.ToString(); }, Data);
    return base::Format("{0}: {1}, {2}: {3}, {4}: {5}, ", "Type", std::string(TypeName(Type)), "DataBytes",
                        DataBytes, "Data", data);
}

// The key both maps share, so a write and a deletion of the same entry meet: collection "scores"
// and key "best" give "scores[best]".
std::string StorageStream::BufferKey(const std::string& collection, const std::string& key) {
    return collection + "[" + key + "]";
}

StorageStream::StorageStream(std::string filePath) : path_(std::move(filePath)) {
    // Opening creates the file and may cut its tail: neither in a folder wiped under the running game.
    if (engine::LocalSaveBlock::Blocked()) {
        throw std::runtime_error("can NOT open buffer file " + path_ + ": " +
                                 engine::LocalSaveBlock::Reason());
    }
    // Creates a missing file readable and writable by its owner alone; an existing one is opened
    // with its content kept. O_CLOEXEC keeps the descriptor from programs started later.
    fd_ = ::open(path_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd_ < 0) {
        throw std::runtime_error("can NOT open buffer file " + path_ + ": " + ErrnoText());
    }
    // A constructor that throws gets no destructor call, so the handler closes the descriptor
    // itself before passing the exception on. StorageBuffer::InitStream catches it and stays
    // uninitialised.
    try {
        struct stat info {};
        if (::fstat(fd_, &info) != 0) {
            throw std::runtime_error("can NOT read buffer file " + path_ + ": " + ErrnoText());
        }
        end_ = Replay(static_cast<std::int64_t>(info.st_size));
    } catch (...) {
        ::close(fd_);
        fd_ = -1;
        throw;
    }
}

StorageStream::~StorageStream() {
    Dispose();
}

// The -1 makes a second call do nothing and is what Append, Flush and Clear test. The maps stay,
// so reads still work.
void StorageStream::Dispose() {
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
}

// Reads one length and the part it announces, starting at position. End means that nothing was
// left, Cut that the file stops inside the part, Corrupt that the length itself is impossible.
// Replay needs the difference to decide whether to keep the bytes aside. text is a view into file
// and is set only with Ok; position may have moved past the length even on failure.
StorageStream::PartRead StorageStream::ReadContentFromStream(std::string_view file, std::int64_t& position,
                                                             std::string_view& text, std::int32_t maxBytes) {
    const auto fileLength = static_cast<std::int64_t>(file.size());
    const auto got = static_cast<std::size_t>(std::min<std::int64_t>(4, fileLength - position));
    if (got == 0) {
        LogInfo("StorageStream->ReadContentFromStream: reading over");
        return PartRead::End;
    }
    // Unsigned, so a byte of 0x80 or more does not spread its sign into the higher bits when
    // widened.
    const auto* field = reinterpret_cast<const unsigned char*>(file.data() + position);
    position += static_cast<std::int64_t>(got);
    if (got < 4) {
        LogError("StorageStream->ReadContentFromStream: file corruption while reading length");
        return PartRead::Cut;
    }
    std::uint32_t raw = static_cast<std::uint32_t>(field[0]) | (static_cast<std::uint32_t>(field[1]) << 8) |
                        (static_cast<std::uint32_t>(field[2]) << 16) |
                        (static_cast<std::uint32_t>(field[3]) << 24);
    auto length = static_cast<std::int32_t>(raw);
    // A length with its top bit set turns negative in the cast and is caught here. Zero is refused
    // too, since Append never stores an empty part.
    if (length <= 0 || length > maxBytes) {
        LogError("StorageStream->ReadContentFromStream: file corruption while reading length");
        return PartRead::Corrupt;
    }
    if (length > fileLength - position) {
        LogError("StorageStream->ReadContentFromStream: file corruption while reading content");
        return PartRead::Cut;
    }
    text = file.substr(static_cast<std::size_t>(position), static_cast<std::size_t>(length));
    position += length;
    return PartRead::Ok;
}

// Rebuilds the maps and returns the end of the last whole record, where the next append goes.
// position runs ahead through the record being read, while wholeEnd moves only once a record has
// been applied. If records end at 120 and 250 and the file breaks off at 300, the result is 250
// and the last 50 bytes are cut.
std::int64_t StorageStream::Replay(std::int64_t fileLength) {
    // One read of the whole file, then every record parsed from memory (several small reads a
    // record made opening a busy buffer cost far more than its bytes).
    std::string bytes(static_cast<std::size_t>(fileLength), '\0');
    // Shrinks the buffer if the file ended earlier than its reported size, so no filler zeros are
    // parsed as records.
    bytes.resize(ReadAt(fd_, 0, bytes.data(), bytes.size(), path_));
    const std::string_view file(bytes);
    fileLength = static_cast<std::int64_t>(file.size());
    std::int64_t position = 0;
    std::int64_t wholeEnd = 0;
    while (true) {
        std::string_view typeName;
        PartRead typeRead = ReadContentFromStream(file, position, typeName, kMaxTypeNameBytes);
        // Running out of bytes exactly between two records is the normal end and needs no cut.
        if (typeRead == PartRead::End) {
            break;
        }
        RecordType type = RecordType::NakamaStorageData;
        if (typeRead == PartRead::Ok && typeName == kStorageDataTypeName) {
            type = RecordType::NakamaStorageData;
        } else if (typeRead == PartRead::Ok && typeName == kStorageIdTypeName) {
            type = RecordType::NakamaStorageId;
        } else {
            LogError("StorageStream->ReadFromStream: can NOT parse type name: " +
                     (typeRead == PartRead::Ok ? std::string(typeName) : std::string()));
            // An unknown type name or an impossible length counts as corrupt; a part that simply
            // breaks off is taken for an interrupted write and is not kept aside.
            CutBack(wholeEnd, fileLength, typeRead != PartRead::Cut);
            return wholeEnd;
        }
        std::string_view content;
        PartRead contentRead =
            ReadContentFromStream(file, position, content, std::numeric_limits<std::int32_t>::max());
        if (contentRead != PartRead::Ok) {
            // End or Cut: the process died mid-write, after the type part or inside the content.
            CutBack(wholeEnd, fileLength, contentRead == PartRead::Corrupt);
            return wholeEnd;
        }
        DataNode node;
        node.Type = type;
        // The size of the JSON alone, without type name and lengths, just as Write and Delete
        // count it, so blocks are cut alike before and after a restart.
        node.DataBytes = static_cast<std::int32_t>(content.size());
        const bool parsed = type == RecordType::NakamaStorageData
                                ? ParseBufferRecord<online::NakamaStorageData>(content, node)
                                : ParseBufferRecord<online::NakamaStorageId>(content, node);
        if (!parsed) {
            LogError(base::Format("{0}->{1}: can NOT parse data type [{2}] from json: {3}",
                                  kStorageStreamClass, "ReadFromStream", std::string(TypeName(type)),
                                  std::string(content)));
            // Parsing stops at the first bad record; whole records behind it are cut off with it,
            // though the copy kept aside is made first.
            CutBack(wholeEnd, fileLength, true);
            return wholeEnd;
        }
        // Records were checked before they were appended, so replay applies them with overwrite
        // and force set, and the latest one wins: write, delete and write again of one key leave
        // just the last write.
        if (type == RecordType::NakamaStorageData) {
            ApplyWrite(std::move(node), true);
        } else {
            ApplyDelete(std::move(node), true);
        }
        wholeEnd = position;
    }
    return wholeEnd;
}

void StorageStream::CutBack(std::int64_t length, std::int64_t fileLength, bool corrupt) {
    // Nothing lies behind the last whole record, so the file stays as it is.
    if (length >= fileLength) {
        return;
    }
    if (corrupt) {
        // Bytes that are not a cut-off write are kept aside for a look before they go.
        engine::File::KeepAside(path_, ".corrupt", engine::File::DefaultKeptAside, false);
    }
    LogError(
        base::Format("{0}->{1}: cut file back to the end of its last whole record: {2} of {3} bytes kept",
                     kStorageStreamClass, "ReadFromStream", length, fileLength));
    // Failure must stop the opening: the next append would land in front of the leftover bytes,
    // and a later replay would run into them.
    if (::ftruncate(fd_, static_cast<off_t>(length)) != 0) {
        throw std::runtime_error("can NOT cut back buffer file " + path_ + ": " + ErrnoText());
    }
}

// Without overwrite, a pending deletion blocks a write just as a pending write does.
bool StorageStream::CanWrite(const std::string& bufferKey, bool overwrite) const {
    return overwrite || (!writeDatas_.contains(bufferKey) && !deleteDatas_.contains(bufferKey));
}

bool StorageStream::CanDelete(const std::string& bufferKey, bool force) const {
    // Not even force repeats a deletion: it would add a record to the file without changing
    // anything.
    if (deleteDatas_.contains(bufferKey)) {
        return false;
    }
    return force || !writeDatas_.contains(bufferKey);
}

bool StorageStream::ApplyWrite(DataNode node, bool overwrite) {
    const auto& data = std::get<online::NakamaStorageData>(node.Data);
    // Built before the node is moved below, because data refers into that node.
    std::string bufferKey = BufferKey(data.collection, data.key);
    if (!CanWrite(bufferKey, overwrite)) {
        return false;
    }
    // Removing the key from the other map keeps it in one map at a time. Read, and the merge in
    // StorageBuffer::ReadAll, rely on that.
    deleteDatas_.erase(bufferKey);
    writeDatas_.insert_or_assign(bufferKey, std::move(node));
    return true;
}

bool StorageStream::ApplyDelete(DataNode node, bool force) {
    const auto& id = std::get<online::NakamaStorageId>(node.Data);
    std::string bufferKey = BufferKey(id.collection, id.key);
    if (!CanDelete(bufferKey, force)) {
        return false;
    }
    // The mirror of ApplyWrite: the deletion takes the place of a pending write, so the object is
    // no longer sent.
    writeDatas_.erase(bufferKey);
    deleteDatas_.insert_or_assign(bufferKey, std::move(node));
    return true;
}

// Writes one whole record at end_ and answers false if that fails. end_ moves only on success, so
// after a failure the next record goes to the same place.
bool StorageStream::Append(RecordType type, const std::string& json) {
    if (fd_ < 0) {
        LogError("StorageStream->Append: file is closed: " + path_);
        return false;
    }
    // The player's data never reaches a folder wiped under the running game.
    if (engine::LocalSaveBlock::Blocked()) {
        LogError("StorageStream->Append: can NOT write " + path_ + ": " + engine::LocalSaveBlock::Reason());
        return false;
    }
    // Replay reads the length as a signed 32-bit number and refuses zero, so a record outside that
    // range could not be loaded again.
    if (json.empty() || json.size() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())) {
        LogError(
            base::Format("{0}->{1}: record of {2} bytes can NOT be stored", kStorageStreamClass, "Append", json.size()));
        return false;
    }
    std::string_view typeName = TypeName(type);
    std::string record;
    // The 8 covers the two four-byte lengths. A type name of 10 bytes and a JSON of 90 make 108
    // bytes, so end_ goes from 250 to 358.
    record.reserve(8 + typeName.size() + json.size());
    PutLength(record, static_cast<std::uint32_t>(typeName.size()));
    record.append(typeName);
    PutLength(record, static_cast<std::uint32_t>(json.size()));
    record.append(json);
    std::size_t done = 0;
    while (done < record.size()) {
        // pwrite may take only part of the record; the loop continues with the rest. The position
        // comes from end_, not from the descriptor's offset.
        ssize_t put =
            ::pwrite(fd_, record.data() + done, record.size() - done, static_cast<off_t>(end_ + done));
        if (put < 0 && errno == EINTR) {
            continue;
        }
        if (put <= 0) {
            LogError("StorageStream->Append: can NOT write " + path_ + ": " + ErrnoText());
            // A torn record would hide every later one; take it back.
            if (::ftruncate(fd_, static_cast<off_t>(end_)) != 0) {
                LogError("StorageStream->Append: can NOT cut back " + path_ + ": " + ErrnoText());
            }
            return false;
        }
        done += static_cast<std::size_t>(put);
    }
    end_ += static_cast<std::int64_t>(record.size());
    return true;
}

// Three answers: true with null for a pending deletion, true with a copy for a pending write, and
// false when the stream knows nothing of the key and the caller has to look elsewhere.
std::pair<bool, std::shared_ptr<IServerStorageData>>
StorageStream::Read(const IServerStorageId& storageId) const {
    std::string bufferKey = BufferKey(storageId.Collection(), storageId.Key());
    if (deleteDatas_.contains(bufferKey)) {
        return {true, nullptr};
    }
    if (const DataNode* node = writeDatas_.get(bufferKey)) {
        return {true,
                std::make_shared<online::NakamaStorageData>(std::get<online::NakamaStorageData>(node->Data))};
    }
    return {false, nullptr};
}

bool StorageStream::Write(const IServerStorageData& storageData, bool overwrite) {
    // Checked before anything reaches the file: replay applies each record with overwrite set, so
    // a refused write already in the file would win after a restart.
    if (!CanWrite(BufferKey(storageData.Collection(), storageData.Key()), overwrite)) {
        return false;
    }
    DataNode node;
    node.Type = RecordType::NakamaStorageData;
    // Copied into the concrete record type, which the JSON writer needs and which stays
    // independent of the caller's object.
    node.Data = online::NakamaStorageData::CopyOf(storageData);
    std::string json = json::ToJson(std::get<online::NakamaStorageData>(node.Data));
    if (!Append(node.Type, json)) {
        return false;
    }
    node.DataBytes = static_cast<std::int32_t>(json.size());
    // The check inside passes again, as the maps have not changed since the first one.
    return ApplyWrite(std::move(node), overwrite);
}

bool StorageStream::Delete(const IServerStorageId& storageId, bool force) {
    // As in Write, the check comes before the append, or a refused deletion would take effect at
    // the next replay.
    if (!CanDelete(BufferKey(storageId.Collection(), storageId.Key()), force)) {
        return false;
    }
    DataNode node;
    node.Type = RecordType::NakamaStorageId;
    node.Data = online::NakamaStorageId::CopyOf(storageId);
    std::string json = json::ToJson(std::get<online::NakamaStorageId>(node.Data));
    if (!Append(node.Type, json)) {
        return false;
    }
    node.DataBytes = static_cast<std::int32_t>(json.size());
    return ApplyDelete(std::move(node), force);
}

// Append hands its bytes to the system, which is enough to outlive the process; fdatasync also
// asks for them to reach the storage device. A failure is logged and not reported to the caller.
void StorageStream::Flush() {
    if (fd_ >= 0 && ::fdatasync(fd_) != 0) {
        LogError("StorageStream->Flush: can NOT sync " + path_ + ": " + ErrnoText());
    }
}

void StorageStream::Clear() {
    writeDatas_.clear();
    deleteDatas_.clear();
    // The next record must start at the beginning of the emptied file; an old position would leave
    // a gap of zeros that replay takes for a corrupt length.
    end_ = 0;
    // In a blocked folder the file is left alone and only memory is emptied; Append refuses to
    // write there as well.
    if (engine::LocalSaveBlock::Blocked()) {
        LogError("StorageStream->Clear: can NOT empty " + path_ + ": " + engine::LocalSaveBlock::Reason());
        return;
    }
    if (fd_ >= 0 && ::ftruncate(fd_, 0) != 0) {
        LogError("StorageStream->Clear: can NOT empty " + path_ + ": " + ErrnoText());
    }
}

// Writes and deletions are cut separately, each with the full limit, so a block never mixes the
// two.
StorageStream::Blocks StorageStream::ReadAll(std::int32_t blockBytes, const WriteMatch& writeMatch,
                                             const DeleteMatch& deleteMatch) const {
    Blocks blocks;
    CutIntoBlocks<online::NakamaStorageData>(writeDatas_, blockBytes, writeMatch, blocks.first);
    CutIntoBlocks<online::NakamaStorageId>(deleteDatas_, blockBytes, deleteMatch, blocks.second);
    return blocks;
}

// Compares the collection inside each record, since the maps are keyed by collection and key
// together; the cost grows with all entries, not just the matching ones. The results are copies,
// which later changes to the stream don't touch.
std::pair<ServerStorageDatas, ServerStorageIds> StorageStream::ReadAll(const std::string& collection) const {
    std::pair<ServerStorageDatas, ServerStorageIds> out;
    for (const auto& [bufferKey, node] : writeDatas_) {
        const auto& data = std::get<online::NakamaStorageData>(node.Data);
        if (data.collection == collection) {
            out.first.push_back(std::make_shared<online::NakamaStorageData>(data));
        }
    }
    for (const auto& [bufferKey, node] : deleteDatas_) {
        const auto& id = std::get<online::NakamaStorageId>(node.Data);
        if (id.collection == collection) {
            out.second.push_back(std::make_shared<online::NakamaStorageId>(id));
        }
    }
    return out;
}

} // namespace online
