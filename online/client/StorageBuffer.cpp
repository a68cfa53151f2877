/*
 * Buffers one user's storage writes and deletions in two StorageStream files that exchange roles.
 * New changes go to the incoming stream; once the outgoing one is empty, Swap turns the filled
 * incoming stream into the next one to upload, which ReadAllOut cuts into blocks and ClearOut
 * empties afterwards. Reads look at the incoming stream first because it holds the newer changes.
 * Review marks, kept by collection and key, decide which outgoing entries travel alone. The data
 * methods do nothing until InitStream has opened both streams.
 */
#include "online/client/StorageBuffer.h"

#include "online/client/NakamaStorageId.h"

#include "online/client/BaaSManager.h"
#include "online/client/IPrefs.h"
#include "online/client/Logger.h"
#include "runtime/engine/io/Directory.h"
#include "runtime/engine/io/Path.h"
#include "runtime/engine/prefs/LocalSaveBlock.h"

#include <exception>

namespace online {

namespace {

Logger& BufferLog() {
    return BaaSManager::Instance()->Logger();
}
IPrefs& BufferPrefs() {
    return BaaSManager::Instance()->Prefs();
}

} // namespace

StorageBuffer::StorageBuffer(const std::string& directory, const std::string& filePrefix) {
    InitStream(directory, filePrefix);
}

StorageBuffer::~StorageBuffer() {
    Dispose();
}

// Fails by logging, never by throwing a std::exception, so the constructor still yields an object
// whose data methods do nothing. isInitialized_ is set last, after both streams are open.
void StorageBuffer::InitStream(const std::string& directory, const std::string& filePrefix) {
    if (directory.empty()) {
        BufferLog().LogError("StorageBuffer->InitStream: directory is empty");
        return;
    }
    // After a local wipe nothing is made in the wiped folder until the restart.
    if (engine::LocalSaveBlock::Blocked()) {
        BufferLog().LogError("StorageBuffer->InitStream: can NOT open the buffer in " + directory + ": " +
                             engine::LocalSaveBlock::Reason());
        return;
    }
    try {
        if (!engine::Directory::Exists(directory)) {
            BufferLog().LogVerbose("StorageBuffer->InitStream: create directory: " + directory);
            if (!engine::Directory::CreateDirectory(directory)) {
                throw std::runtime_error("can NOT create directory " + directory);
            }
        }
        inPrefsKey_ = std::string(PREFS_KEY_IN_PREFIX) + filePrefix;
        outPrefsKey_ = std::string(PREFS_KEY_OUT_PREFIX) + filePrefix;
        const std::string nameA = filePrefix + "_A";
        const std::string nameB = filePrefix + "_B";
        // Without saved roles the "_A" file is incoming: for the prefix "u1" the names are "u1_A"
        // in and "u1_B" out. After one exchange the preferences hold them the other way round,
        // which is equally accepted below.
        inFileName_ = BufferPrefs().GetString(inPrefsKey_, nameA);
        outFileName_ = BufferPrefs().GetString(outPrefsKey_, nameB);
        // The names are outside input: only the user's own two files, one per role.
        bool known = (inFileName_ == nameA && outFileName_ == nameB) ||
                     (inFileName_ == nameB && outFileName_ == nameA);
        if (!known) {
            BufferLog().LogError("StorageBuffer->InitStream: unknown buffer file names [" + inFileName_ +
                                 ", " + outFileName_ + "], use [" + nameA + ", " + nameB + "]");
            inFileName_ = nameA;
            outFileName_ = nameB;
        }
        // Each constructor replays its file and throws when it can't open it. If the second
        // throws, the first stream stays open with isInitialized_ false, which is why Flush, Clear
        // and Dispose test the pointers and not the flag.
        inStream_ = std::make_unique<StorageStream>(engine::Path::Combine(directory, inFileName_));
        outStream_ = std::make_unique<StorageStream>(engine::Path::Combine(directory, outFileName_));
        isInitialized_ = true;
    } catch (const std::exception& e) {
        BufferLog().LogError(std::string("StorageBuffer->InitStream: failed to initialize, exception: ") +
                             e.what());
    }
}

void StorageBuffer::Flush() {
    if (inStream_) {
        inStream_->Flush();
    }
    if (outStream_) {
        outStream_->Flush();
    }
}

void StorageBuffer::Swap() {
    // The flag is tested first because outStream_ may be null without it. Swapping over unsent
    // entries would make the older file the incoming one, and its records would then hide newer
    // ones in Read.
    if (!isInitialized_ || !outStream_->IsEmpty()) {
        return;
    }
    std::swap(inStream_, outStream_);
    // The names move together with the streams, or the preferences would name the wrong file for
    // each role on the next start.
    std::swap(inFileName_, outFileName_);
    IPrefs& prefs = BufferPrefs();
    prefs.SetString(inPrefsKey_, inFileName_);
    prefs.SetString(outPrefsKey_, outFileName_);
    // At once: roles swapped back by a kill would let an older record win over a newer one.
    prefs.Save();
}

std::pair<bool, std::shared_ptr<IServerStorageData>>
StorageBuffer::Read(const IServerStorageId& storageId) const {
    if (!isInitialized_) {
        return {false, nullptr};
    }
    auto incoming = inStream_->Read(storageId);
    // A pending deletion comes back as true with a null object. Testing the flag and not the
    // pointer keeps an older outgoing copy from reappearing behind it.
    if (incoming.first) {
        return incoming;
    }
    return outStream_->Read(storageId);
}

void StorageBuffer::Write(const ServerStorageDatas& storageDatas, bool overwrite, bool needReview) {
    if (!isInitialized_ || storageDatas.empty()) {
        return;
    }
    // This ends the review cycle: refused entries written back as a group of three get marks,
    // ReadAllOut later puts each in its own block, and one refused again arrives here alone and
    // loses its mark.
    if (storageDatas.size() == 1 && needReview) {
        // A single entry the server refused for good is given up instead of coming back.
        if (storageDatas[0]) {
            DeleteInReview(storageDatas[0]->Collection(), storageDatas[0]->Key());
        }
        return;
    }
    for (const auto& data : storageDatas) {
        // With overwrite false, a key that the incoming stream already holds is skipped and its
        // mark left alone, so an entry handed back after an upload can't replace a newer change.
        if (!data || !inStream_->Write(*data, overwrite)) {
            continue;
        }
        if (needReview) {
            AddInReview(data->Collection(), data->Key());
        } else {
            // A normal write replaces the content that was refused, so the entry returns to the
            // shared blocks.
            DeleteInReview(data->Collection(), data->Key());
        }
    }
}

void StorageBuffer::Supersede(const ServerStorageDatas& storageDatas) {
    if (!isInitialized_) {
        return;
    }
    for (const auto& data : storageDatas) {
        if (!data) {
            continue;
        }
        const NakamaStorageId id(data->Collection(), data->Key());
        // The flag is also true for a held deletion, so the new object replaces that as well. The
        // outgoing stream is asked first because its answer decides about both files.
        const bool heldOut = outStream_->Read(id).first;
        if (heldOut) {
            outStream_->Write(*data, true);
        }
        if (heldOut || inStream_->Read(id).first) {
            inStream_->Write(*data, true);
        }
        DeleteInReview(data->Collection(), data->Key());
    }
}

void StorageBuffer::Delete(const ServerStorageIds& storageIds, bool force, bool needReview) {
    if (!isInitialized_ || storageIds.empty()) {
        return;
    }
    if (storageIds.size() == 1 && needReview) {
        if (storageIds[0]) {
            DeleteInReview(storageIds[0]->Collection(), storageIds[0]->Key());
        }
        return;
    }
    for (const auto& id : storageIds) {
        // The stream refuses a key that already has a pending deletion, even with force, and
        // without force also one that has a pending write. A refused id keeps its review mark as
        // it was.
        if (!id || !inStream_->Delete(*id, force)) {
            continue;
        }
        if (needReview) {
            AddInReview(id->Collection(), id->Key());
        } else {
            DeleteInReview(id->Collection(), id->Key());
        }
    }
}

StorageStream::Blocks StorageBuffer::ReadAllOut(std::int32_t blockBytes) const {
    if (!isInitialized_) {
        return {};
    }
    auto unmarkedData = [this](const NakamaStorageData& d) { return !IsInReview(d.collection, d.key); };
    auto unmarkedId = [this](const NakamaStorageId& id) { return !IsInReview(id.collection, id.key); };
    auto markedData = [this](const NakamaStorageData& d) { return IsInReview(d.collection, d.key); };
    auto markedId = [this](const NakamaStorageId& id) { return IsInReview(id.collection, id.key); };
    StorageStream::Blocks blocks = outStream_->ReadAll(blockBytes, unmarkedData, unmarkedId);
    // A limit of 0 puts every marked entry alone: a stored entry has at least one JSON byte, so a
    // second one always exceeds the limit and closes the block before it.
    StorageStream::Blocks reviewed = outStream_->ReadAll(0, markedData, markedId);
    for (auto& block : reviewed.first) {
        blocks.first.push_back(std::move(block));
    }
    for (auto& block : reviewed.second) {
        blocks.second.push_back(std::move(block));
    }
    return blocks;
}

StorageBuffer::CollectionView StorageBuffer::ReadAll(const std::string& collection) const {
    CollectionView view;
    if (!isInitialized_) {
        return view;
    }
    auto [inDatas, inIds] = inStream_->ReadAll(collection);
    auto [outDatas, outIds] = outStream_->ReadAll(collection);
    auto& datas = view.first;
    auto& ids = view.second;
    // One stream holds a key either as an object or as a deletion, so the incoming entries need no
    // check against each other. The outgoing ones below are checked against both maps. For
    // example, an incoming deletion of "a" over outgoing objects "a" and "b" gives the object "b"
    // and the deletion "a".
    for (auto& data : inDatas) {
        datas.try_emplace(data->Key(), data);
    }
    for (auto& id : inIds) {
        ids.try_emplace(id->Key(), id);
    }
    for (auto& data : outDatas) {
        if (!datas.contains(data->Key()) && !ids.contains(data->Key())) {
            datas.try_emplace(data->Key(), data);
        }
    }
    for (auto& id : outIds) {
        if (!datas.contains(id->Key()) && !ids.contains(id->Key())) {
            ids.try_emplace(id->Key(), id);
        }
    }
    return view;
}

bool StorageBuffer::IsInReview(const std::string& collection, const std::string& key) const {
    if (collection.empty() || key.empty()) {
        return false;
    }
    auto found = inReviews_.find(collection);
    // Uses find so that a query leaves no empty set behind for the collection.
    return found != inReviews_.end() && found->second.count(key) > 0;
}

void StorageBuffer::AddInReview(const std::string& collection, const std::string& key) {
    if (collection.empty() || key.empty()) {
        return;
    }
    // The insert reports whether the key was new, so marking an entry twice logs once.
    if (inReviews_[collection].insert(key).second) {
        BufferLog().LogVerbose("StorageBuffer->AddInReview: collection: " + collection + ", key: " + key);
    }
}

void StorageBuffer::DeleteInReview(const std::string& collection, const std::string& key) {
    if (collection.empty() || key.empty()) {
        return;
    }
    auto found = inReviews_.find(collection);
    if (found == inReviews_.end() || found->second.erase(key) == 0) {
        return;
    }
    // A collection's last mark takes its set along, so the map holds no empty sets.
    if (found->second.empty()) {
        inReviews_.erase(found);
    }
    BufferLog().LogVerbose("StorageBuffer->DeleteInReview: collection: " + collection + ", key: " + key);
}

void StorageBuffer::MarkAsReviewed(const ServerStorageDatas& storageDatas) {
    for (const auto& data : storageDatas) {
        if (data) {
            DeleteInReview(data->Collection(), data->Key());
        }
    }
}

void StorageBuffer::MarkAsReviewed(const ServerStorageIds& storageIds) {
    for (const auto& id : storageIds) {
        if (id) {
            DeleteInReview(id->Collection(), id->Key());
        }
    }
}

// Emptying the outgoing file after its upload is what lets the next Swap go ahead.
void StorageBuffer::ClearOut() {
    if (outStream_) {
        outStream_->Clear();
    }
}

void StorageBuffer::Clear() {
    if (outStream_) {
        outStream_->Clear();
    }
    if (inStream_) {
        inStream_->Clear();
    }
}

// Can be called more than once, and the destructor calls it again. Reads still answer from memory
// afterwards, while new writes and deletions fail because the files are closed.
void StorageBuffer::Dispose() {
    if (inStream_) {
        inStream_->Dispose();
    }
    if (outStream_) {
        outStream_->Dispose();
    }
}

} // namespace online
