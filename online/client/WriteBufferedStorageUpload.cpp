// The write-buffered storage's buffer: opening it for the signed-in user, closing it, and the
// upload passes that send what it holds to the server.

#include "online/client/WriteBufferedStorage.h"
#include "online/client/WriteBufferedStorageLog.h"

#include "online/client/BaaSManager.h"
#include "online/client/BaaSUtil.h"
#include "online/client/BufferSettings.h"
#include "online/client/INakamaResultInfo.h"
#include "online/client/NakamaStorageDeleteInfo.h"
#include "online/client/NakamaStorageListInfo.h"
#include "online/client/NakamaStorageReadInfo.h"
#include "online/client/NakamaStorageWriteId.h"
#include "online/client/NakamaStorageWriteInfo.h"
#include "runtime/base/ExceptionText.h"
#include "runtime/base/Format.h"
#include "runtime/engine/app/Application.h"
#include "runtime/engine/core/Engine.h"
#include "runtime/engine/io/Path.h"
#include "runtime/engine/time/Time.h"

#include <algorithm>
#include <charconv>
#include <exception>
#include <set>
#include <variant>
#include <vector>

namespace online {

namespace {

using buffered_storage::BufferedLog;
using buffered_storage::kWriteBufferedStorageClass;

// Buffer files are named after the user id: only ids that are plain file names (the server's
// UUIDs) get a buffer.
bool IsSafeFilePrefix(const std::string& userId) {
    if (userId.empty() || userId.size() > 128) {
        return false;
    }
    return std::all_of(userId.begin(), userId.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
               c == '_';
    });
}

// A refusal of the data itself; everything else (no answer, 401, 5xx, local faults without a
// status) may pass and is sent again whole.
bool IsLastingUploadFailure(const std::shared_ptr<IResultInfo>& answer) {
    if (!answer || answer->Status() != ResultStatus::Faulted) {
        return false;
    }
    const auto* codes = dynamic_cast<const INakamaResultInfo*>(answer.get());
    if (codes == nullptr) {
        return false;
    }
    const std::int64_t status = codes->StatusCode();
    return status == 400 || status == 403 || status == 404 || status == 409;
}

using OutgoingBlock = std::variant<ServerStorageDatas, ServerStorageIds>;

async::Task<std::shared_ptr<IResultInfo>> SendOutgoingBlock(std::shared_ptr<IServerStorage> entity,
                                                            IServerStorage::AuthInfo authInfo,
                                                            const OutgoingBlock& block) {
    if (const auto* writes = std::get_if<ServerStorageDatas>(&block)) {
        IServerStorage::WriteInfo written = co_await entity->WriteAsync(std::move(authInfo), *writes);
        co_return std::shared_ptr<IResultInfo>(std::move(written));
    }
    IServerStorage::DeleteInfo deleted =
        co_await entity->DeleteAsync(std::move(authInfo), std::get<ServerStorageIds>(block));
    co_return std::shared_ptr<IResultInfo>(std::move(deleted));
}

// A block that failed goes back to the buffer's pending entries (marked for review when lasting).
void RequeueOutgoingBlock(StorageBuffer& buffer, const OutgoingBlock& block, bool lasting) {
    if (const auto* writes = std::get_if<ServerStorageDatas>(&block)) {
        buffer.Write(*writes, false, lasting);
    } else {
        buffer.Delete(std::get<ServerStorageIds>(block), false, lasting);
    }
}

} // namespace

void WriteBufferedStorage::ResetBuffer(const std::string& userId) {
    if (userId == bufferUserId_) {
        return;
    }
    CloseBuffer();
    if (userId.empty()) {
        return;
    }
    if (!IsSafeFilePrefix(userId)) {
        BufferedLog().LogError("WriteBufferedStorage->ResetBuffer: user id is no file name, no buffer: " +
                               userId);
        return;
    }
    const std::string directory =
        engine::Path::Combine(engine::Application::persistentDataPath(), BaaSUtil::PERSISTENT_DIRECTORY);
    buffer_ = std::make_shared<StorageBuffer>(directory, userId);
    bufferUserId_ = userId;
    BufferedLog().LogInfo("WriteBufferedStorage->ResetBuffer: create buffer, directory: " + directory +
                          ", user id: " + userId);
    bufferUploadCoroutine_ = StartCoroutine(BufferUploadLoop(), "BufferUploadLoop");
}

void WriteBufferedStorage::CloseBuffer() {
    isBufferUploading_ = false;
    // A pass still running belongs to the closed buffer; its end is ignored.
    ++uploadPass_;
    if (bufferUploadCoroutine_ && !bufferUploadCoroutine_.IsFinished()) {
        StopCoroutine(bufferUploadCoroutine_);
    }
    bufferUploadCoroutine_ = {};
    if (buffer_) {
        buffer_->Flush();
        buffer_->Dispose();
        buffer_.reset();
    }
    // Forgotten, so the same user's return opens the buffer again.
    bufferUserId_.clear();
    // A refusal was for the session that ends here: the account's next session writes again.
    refusedUserId_.clear();
}

void WriteBufferedStorage::ResetBufferUploadMode(bool retry, bool force) {
    const bool changed = retry != isBufferUploadRetryMode_;
    isBufferUploadRetryMode_ = retry;
    bufferUploadInterval_ =
        retry ? BufferSettings::BufferRetryInterval() : BufferSettings::BufferUploadInterval();
    if (changed && !force) {
        BufferedLog().LogVerbose(std::string("WriteBufferedStorage->ResetBufferUploadMode: switch to ") +
                                 (retry ? "retry" : "normal") + " mode");
    }
}

engine::Routine WriteBufferedStorage::BufferUploadLoop() {
    ResetBufferUploadMode(false, true);
    bufferUploadWaitTime_ = 0.0f;
    while (true) {
        bufferUploadWaitTime_ = 0.0f;
        while (true) {
            co_yield nullptr;
            if (isBufferUploading_ || !(bufferUploadInterval_ > 0.0f)) {
                continue;
            }
            bufferUploadWaitTime_ += engine::Time::unscaledDeltaTime();
            if (bufferUploadWaitTime_ < bufferUploadInterval_) {
                continue;
            }
            if (IsAccessAllowed(ServerStorageAccess::Write)) {
                break;
            }
            bufferUploadWaitTime_ = 0.0f;
        }
        StartUploadPass();
    }
}

void WriteBufferedStorage::StartUploadPass() {
    if (!IsBufferOpen()) {
        return;
    }
    buffer_->Swap();
    isBufferUploading_ = true;
    const std::uint64_t pass = ++uploadPass_;
    engine::Ref<WriteBufferedStorage> self(this);
    async::Task<UploadResult> upload = UploadBufferAsync(self, buffer_, bufferUserId_);
    upload.ContinueWith([self, pass](const async::Task<UploadResult>& ended) {
        UploadResult outcome = UploadResult::NeedRetry;
        bool clearOut = true;
        if (ended.IsCompletedSuccessfully()) {
            outcome = ended.Result();
        } else {
            // What it did not write back is still in the outgoing file: keep it for the next pass.
            clearOut = false;
            // Uploads must not stop for good: the entries stay in the files and the next pass sends them.
            BufferedLog().LogError(base::Format("{0}->{1}: pass ended without an outcome: {2}", kWriteBufferedStorageClass,
                                                "UploadBufferAsync", base::ExceptionText(ended.Exception())));
        }
        if (WriteBufferedStorage* storage = self.get()) {
            storage->EndUploadPass(pass, outcome, clearOut);
        }
    });
}

void WriteBufferedStorage::EndUploadPass(std::uint64_t pass, UploadResult outcome, bool clearOut) {
    if (pass != uploadPass_ || !buffer_) {
        return;
    }
    if (clearOut) {
        buffer_->ClearOut();
    }
    isBufferUploading_ = false;
    ResetBufferUploadMode(outcome == UploadResult::NeedRetry);
    bufferUploadWaitTime_ = 0.0f;
}

async::Task<WriteBufferedStorage::UploadResult>
WriteBufferedStorage::UploadBufferAsync(engine::Ref<WriteBufferedStorage> self,
                                        std::shared_ptr<StorageBuffer> buffer, std::string userId) {
    StorageStream::Blocks blocks = buffer->ReadAllOut(BufferSettings::BufferUploadMaxBytes());
    if (blocks.first.empty() && blocks.second.empty()) {
        co_return UploadResult::Success;
    }
    BufferedLog().LogInfo(base::Format("{0}->{1}: start, write blocks: {2}, delete blocks {3}", kWriteBufferedStorageClass,
                                       "UploadBufferAsync", blocks.first.size(), blocks.second.size()));
    const std::uint64_t clears = self.get() != nullptr ? self->bufferClears_ : 0;
    int successes = 0;
    int failures = 0;
    int retries = 0;
    // The pass sends only while its buffer is the open one, with its own user's session.
    auto passSession = [&self, &buffer, &userId](std::shared_ptr<IServerStorage>& entity,
                                                 AuthInfo& authInfo) -> bool {
        WriteBufferedStorage* storage = self.get();
        if (storage == nullptr || storage->buffer_ != buffer || storage->targetServer_ == nullptr ||
            !storage->storageEntity_) {
            return false;
        }
        authInfo = storage->targetServer_->PreferredAuthInfo();
        if (!authInfo || authInfo->UserId() != userId) {
            return false;
        }
        entity = storage->storageEntity_;
        return true;
    };
    // Cleared while on its way (the account's data is being deleted): nothing more is sent.
    auto cleared = [&self, clears]() {
        WriteBufferedStorage* storage = self.get();
        if (storage == nullptr || storage->bufferClears_ == clears) {
            return false;
        }
        BufferedLog().LogWarning(base::Format("{0}->{1}: the buffer was cleared meanwhile; the pass stops",
                                              kWriteBufferedStorageClass, "UploadBufferAsync"));
        return true;
    };
    auto stopped = [&userId]() {
        BufferedLog().LogWarning(
            base::Format("{0}->{1}: user {2} is no longer signed in, stop; the rest stays in "
                         "the user's buffer",
                         kWriteBufferedStorageClass, "UploadBufferAsync", userId));
        return UploadResult::NeedRetry;
    };
    // Writes go before deletions, as they were queued; both kinds take one way through the pass.
    std::vector<OutgoingBlock> outgoing;
    outgoing.reserve(blocks.first.size() + blocks.second.size());
    for (ServerStorageDatas& block : blocks.first) {
        outgoing.emplace_back(std::move(block));
    }
    for (ServerStorageIds& block : blocks.second) {
        outgoing.emplace_back(std::move(block));
    }
    for (const OutgoingBlock& block : outgoing) {
        if (cleared()) {
            co_return UploadResult::Success;
        }
        std::shared_ptr<IServerStorage> entity;
        AuthInfo authInfo;
        if (!passSession(entity, authInfo)) {
            co_return stopped();
        }
        const char* kind = std::holds_alternative<ServerStorageDatas>(block) ? "write" : "delete";
        async::Task<std::shared_ptr<IResultInfo>> sent = SendOutgoingBlock(entity, authInfo, block);
        const std::shared_ptr<IResultInfo> answer = co_await sent;
        if (self.get() == nullptr || self->buffer_ != buffer) {
            co_return stopped();
        }
        if (answer && answer->Status() == ResultStatus::Completed) {
            BufferedLog().LogVerbose(base::Format("{0}->{1}: {2} success, result info: {3}",
                                                  kWriteBufferedStorageClass, "UploadBufferAsync", kind,
                                                  answer->ToString()));
            std::visit([&buffer](const auto& sentBlock) { buffer->MarkAsReviewed(sentBlock); }, block);
            ++successes;
            continue;
        }
        BufferedLog().LogWarning(base::Format("{0}->{1}: {2} failed, result info: {3}",
                                              kWriteBufferedStorageClass, "UploadBufferAsync", kind,
                                              answer ? answer->ToString() : std::string()));
        if (self->bufferClears_ != clears) {
            // The buffer was cleared while this block was on its way (the account's data is being
            // deleted): it is not queued again.
            BufferedLog().LogWarning(
                base::Format("{0}->{1}: the buffer was cleared meanwhile; the block is dropped",
                             kWriteBufferedStorageClass, "UploadBufferAsync"));
            continue;
        }
        const bool lasting = IsLastingUploadFailure(answer);
        RequeueOutgoingBlock(*buffer, block, lasting);
        lasting ? ++failures : ++retries;
    }
    BufferedLog().LogInfo(base::Format("{0}->{1}: end, success: {2}, failures: {3}, retry: {4}", kWriteBufferedStorageClass,
                                       "UploadBufferAsync", successes, failures, retries));
    co_return retries > 0 ? UploadResult::NeedRetry
    : failures > 0        ? UploadResult::Failure
                          : UploadResult::Success;
}

} // namespace online
