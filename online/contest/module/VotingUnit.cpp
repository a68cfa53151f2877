/*
 * Builds the voting screen's data in three awaited steps and sends a vote in two, reaching the
 * server through BaaSManager and BaaSMPUtil and leaving game-specific names, ids and parsing to
 * the current IBaaSMPAdapter. RequestWorkPairDataAsync runs pair, records and photos in that order
 * because each step needs the one before, and it stops at the first failure with the matching
 * result code. SubmitVoteResultDataAsync stores the like record first and calls the vote function
 * only once that has succeeded. The steps share nothing but what is passed between them, so they
 * can also be called one at a time.
 */
#include "online/contest/module/VotingUnit.h"

#include "online/client/BaaSManager.h"
#include "online/client/BaaSWaiter.h"
#include "online/client/Logger.h"
#include "online/contest/module/BaaSMPLog.h"
#include "online/contest/module/BaaSMPManager.h"
#include "online/contest/module/BaaSMPUtil.h"
#include "runtime/base/Format.h"
#include "runtime/engine/core/Object.h"

#include <stdexcept>

namespace online {

namespace {

// Fills {0} in the log formats below, so the format strings themselves carry no unit name.
constexpr const char* kVotingUnitName = "VotingUnit";

// The adapter is looked up on each call and never kept. A missing one counts as a set-up error, so
// it raises instead of becoming one of the result codes; callers may therefore use the returned
// pointer without a null check.
std::shared_ptr<IBaaSMPAdapter> VotingUnitAdapter() {
    std::shared_ptr<IBaaSMPAdapter> adapter = BaaSMPManager::CurrentAdapter();
    if (!adapter) {
        throw std::logic_error("VotingUnit: no multiplayer adapter set");
    }
    return adapter;
}

// The format must use {0} for the unit, {1} for the operation and {2} for the detail. Messages
// with more parts, such as a failed function call, go to base::Format directly.
std::string VotingUnitText(const char* format, const std::string& operation, const std::string& detail) {
    return base::Format(format, kVotingUnitName, operation, detail);
}

std::string VotingUnitDatasText(const VotingUnit::WorkDatas& datas) {
    std::string text;
    for (const std::shared_ptr<IVotingWorkData>& data : datas) {
        // The separator is put in only when text already holds something, and a null record is
        // written as "null", so a null second record gives "first; null".
        text += (text.empty() ? "" : "; ") + (data ? data->ToString() : std::string("null"));
    }
    return text;
}

} // namespace

// Always answers with a response object, never null; a failure shows in Result. Success is that
// field's default, which is why the last path doesn't set it.
async::Task<std::shared_ptr<VotingWorkPairResponse>> VotingUnit::RequestWorkPairDataAsync() {
    const std::string op = "RequestWorkPairDataAsync";
    auto response = std::make_shared<VotingWorkPairResponse>();
    BaaSMPLog::Log().LogVerbose("VotingUnit->RequestWorkPairDataAsync: request work pair");
    // When the pair is null, the second value says why and is passed on unchanged.
    auto [pair, result] = co_await RequestWorkPairAsync();
    if (!pair) {
        response->Result = result;
        co_return response;
    }
    // A pair whose contest has ended is reported as TimeOut before WorkPair is set, so neither
    // records nor photos are requested for it.
    if (pair->Contest() == nullptr || !pair->Contest()->IsActive()) {
        response->Result = VotingWorkPairRequestResult::TimeOut;
        co_return response;
    }
    // From here on a failed answer still carries the pair, and after a failed photo download the
    // records too, so a caller must go by Result and not by which fields are filled.
    response->WorkPair = pair;
    BaaSMPLog::Log().LogVerbose(VotingUnitText("{0}->{1}: request work data for pair: {2}", op, pair->ToString()));
    std::optional<WorkDatas> datas = co_await RequestWorkDatasAsync(pair);
    if (!datas) {
        response->Result = VotingWorkPairRequestResult::RequestDataFailed;
        co_return response;
    }
    // Copied and not moved, since datas is still needed for the log line and for loading the
    // photos.
    response->WorkDatas = *datas;
    BaaSMPLog::Log().LogVerbose(VotingUnitText("{0}->{1}: load work images for datas: {2}", op, VotingUnitDatasText(*datas)));
    std::optional<WorkImages> images = co_await LoadWorkImagesAsync(datas);
    if (!images) {
        response->Result = VotingWorkPairRequestResult::DownloadImageFailed;
        co_return response;
    }
    // The textures pass to the response here; its holder has to release them with ClearImages.
    response->WorkImages = std::move(*images);
    BaaSMPLog::Log().LogVerbose(VotingUnitText("{0}->{1}: end, response: {2}", op, response->ToString()));
    co_return response;
}

// Two kinds of failure are told apart: a call that did not complete gives RequestDataFailed, while
// a completed call whose data can't be used gives NoEnoughWork. Both come with a null pair.
async::Task<std::pair<std::shared_ptr<IVotingWorkPair>, VotingWorkPairRequestResult>> VotingUnit::RequestWorkPairAsync() {
    const std::string op = "RequestWorkPairAsync";
    std::shared_ptr<IBaaSMPAdapter> adapter = VotingUnitAdapter();
    const std::string rpcName = adapter->GetRpcName(MPRpcId::GetVotingWorkPair);
    RpcResponse response = co_await BaaSMPUtil::RpcAsync(rpcName, "");
    BaaSMPLog::Log().LogVerbose(VotingUnitText("{0}->{1}: request result: {2}", op, response.ToString()));
    if (response.Status() != ResultStatus::Completed) {
        BaaSMPLog::Log().LogError(base::Format("{0}->{1}: request failed: [{2}({3})] {4}", kVotingUnitName, op,
                                               ResultStatusName(response.Status()),
                                               std::to_string(static_cast<int>(response.GrpcStatusCode())),
                                               response.Message()));
        co_return std::make_pair(std::shared_ptr<IVotingWorkPair>(), VotingWorkPairRequestResult::RequestDataFailed);
    }
    // An answer without data is handed to the parser as empty text, so it takes the same path as
    // any other text the adapter can't read.
    const std::string dataJson = response.DataJson().value_or(std::string());
    std::shared_ptr<IVotingWorkPair> pair = VotingUnitAdapter()->ParseVotingWorkPair(dataJson);
    // The null test has to come first because the other two use the pair. With WORK_COUNT_IN_PAIR
    // at 2, a pair listing one work is refused, while three works would pass.
    if (!pair || pair->Contest() == nullptr || pair->Works().size() < static_cast<std::size_t>(WORK_COUNT_IN_PAIR)) {
        BaaSMPLog::Log().LogError(VotingUnitText("{0}->{1}: parse failed: {2}", op, dataJson));
        co_return std::make_pair(std::shared_ptr<IVotingWorkPair>(), VotingWorkPairRequestResult::NoEnoughWork);
    }
    BaaSMPLog::Log().LogVerbose(VotingUnitText("{0}->{1}: end, result: {2}", op, pair->ToString()));
    co_return std::make_pair(pair, VotingWorkPairRequestResult::Success);
}

// Counts twice against WORK_COUNT_IN_PAIR: once for the objects the storage returned and once for
// those the adapter could parse. The records come in the order of the read, so match them to works
// by WorkId() and not by position.
async::Task<std::optional<VotingUnit::WorkDatas>> VotingUnit::RequestWorkDatasAsync(std::shared_ptr<IVotingWorkPair> workPair) {
    const std::string op = "RequestWorkDatasAsync";
    ServerStorageIds ids = VotingUnitAdapter()->GenerateVotingWorkPairStorageIds(workPair);
    IServerStorage::ReadInfo read = co_await BaaSManager::Instance()->ReadStorageAsync(nullptr, std::move(ids));
    // A null read and a read that did not complete are treated alike; only the log line tells them
    // apart.
    if (!read || read->Status() != ResultStatus::Completed) {
        BaaSMPLog::Log().LogError(VotingUnitText("{0}->{1}: read work storage failed: {2}", op,
                                                 read ? read->ToString() : std::string("null")));
        co_return std::nullopt;
    }
    const std::optional<ServerStorageDatas>& objects = read->Datas();
    if (!objects || objects->size() < static_cast<std::size_t>(WORK_COUNT_IN_PAIR)) {
        BaaSMPLog::Log().LogError(VotingUnitText("{0}->{1}: NOT enough data in read info: {2}", op, read->ToString()));
        co_return std::nullopt;
    }
    WorkDatas datas;
    std::shared_ptr<IBaaSMPAdapter> adapter = VotingUnitAdapter();
    for (const std::shared_ptr<IServerStorageData>& object : *objects) {
        // An object the adapter can't parse is left out without ending the loop. Two objects with
        // one unreadable leave 1 record, and the check below then gives none.
        if (std::shared_ptr<IVotingWorkData> data = adapter->ParseVotingWorkStorageData(object)) {
            datas.push_back(std::move(data));
        }
    }
    if (datas.size() < static_cast<std::size_t>(WORK_COUNT_IN_PAIR)) {
        BaaSMPLog::Log().LogError(
            VotingUnitText("{0}->{1}: can NOT parse enough word data in read info: {2}", op, read->ToString()));
        co_return std::nullopt;
    }
    BaaSMPLog::Log().LogVerbose(VotingUnitText("{0}->{1}: end, work datas: {2}", op, VotingUnitDatasText(datas)));
    co_return datas;
}

// Starts all the photo requests first and then waits once for all of them, so the downloads may
// overlap. The result is all or nothing.
async::Task<std::optional<VotingUnit::WorkImages>> VotingUnit::LoadWorkImagesAsync(std::optional<WorkDatas> workDatas) {
    const std::string op = "LoadWorkImagesAsync";
    if (!workDatas || workDatas->empty()) {
        BaaSMPLog::Log().LogError("VotingUnit->LoadWorkImagesAsync: empty work datas");
        co_return std::nullopt;
    }
    // The map and the counter live on the heap because the callbacks hold them too and may run
    // after this loop has moved on.
    auto images = std::make_shared<WorkImages>();
    // Set to the full count before the first request, so an adapter that answers inside GetTexture
    // counts down correctly as well.
    auto pending = std::make_shared<int>(static_cast<int>(workDatas->size()));
    std::shared_ptr<IBaaSMPAdapter> adapter = VotingUnitAdapter();
    for (const std::shared_ptr<IVotingWorkData>& data : *workDatas) {
        // A null record still makes a request, with empty id and URL, so that the number of
        // answers matches the counter.
        const std::string workId = data ? data->WorkId() : std::string();
        const std::string url = data ? data->ImageUrl() : std::string();
        // The adapter answers every call exactly once; a second answer is ignored.
        auto answered = std::make_shared<bool>(false);
        IBaaSMPAdapter::TextureAction onTexture = [images, pending, workId, answered](engine::Ref<engine::Texture2D> texture) {
            // Without this guard, a second answer for the first of two photos would take the
            // counter from 2 to 0 and end the wait while the other photo was still loading.
            if (*answered) {
                return;
            }
            *answered = true;
            // A null texture means the photo could not be had: it is counted as answered but not
            // stored, which the size check after the wait then notices.
            if (texture.get() != nullptr) {
                (*images)[workId] = texture;
            }
            --*pending;
        };
        // No error action is passed, so the adapter has to report a failed photo through onTexture
        // with a null texture; only calls of onTexture bring the counter down.
        adapter->GetTexture(url, onTexture, {});
    }
    std::function<bool()> waiting = [pending] { return *pending > 0; };
    co_await BaaSWaiter::WaitWhileForFuncAsync(waiting);
    // The map is keyed by work id, so its size is the number of distinct works with a photo. Two
    // records and one photo give 1 < 2, and the whole load fails.
    if (images->size() < workDatas->size()) {
        BaaSMPLog::Log().LogError(
            VotingUnitText("{0}->{1}: NOT load enough images: {2}", op, std::to_string(images->size())));
        // The images that did arrive are not handed on: release them now.
        for (auto& [id, texture] : *images) {
            if (engine::Texture2D* image = texture.get()) {
                engine::Object::Destroy(image);
            }
        }
        co_return std::nullopt;
    }
    BaaSMPLog::Log().LogVerbose(VotingUnitText("{0}->{1}: end, image count: {2}", op, std::to_string(images->size())));
    // Copied out of the shared map, which the callbacks may still be holding.
    co_return *images;
}

// SubmitLikedDataFailed means the vote function was not called. SubmitResultFailed means the like
// record was already written and stays in storage.
async::Task<VotingSubmitVoteResult> VotingUnit::SubmitVoteResultDataAsync(std::shared_ptr<IVotingWorkPair> workPair,
                                                                         std::string likedWorkId) {
    BaaSMPLog::Log().LogVerbose("VotingUnit->SubmitVoteResultDataAsync: submit like work data");
    const bool liked = co_await SubmitVotingLikedWorkData(workPair, likedWorkId);
    if (!liked) {
        co_return VotingSubmitVoteResult::SubmitLikedDataFailed;
    }
    BaaSMPLog::Log().LogVerbose("VotingUnit->SubmitVoteResultDataAsync: submit like work result");
    const bool submitted = co_await SubmitVotingResultAsync(workPair, likedWorkId);
    BaaSMPLog::Log().LogVerbose(VotingUnitText("{0}->{1}: end, submitted: {2}", "SubmitVoteResultDataAsync",
                                               submitted ? "true" : "false"));
    co_return submitted ? VotingSubmitVoteResult::Success : VotingSubmitVoteResult::SubmitResultFailed;
}

// Works in the order generate, history, storage write, and each step runs only if the one before
// succeeded. The history needs the record's key, so the record must be generated first.
async::Task<bool> VotingUnit::SubmitVotingLikedWorkData(std::shared_ptr<IVotingWorkPair> workPair, std::string likedWorkId) {
    std::shared_ptr<IBaaSMPAdapter> adapter = VotingUnitAdapter();
    std::shared_ptr<IServerStorageData> record = adapter->GenerateVotingLikedWorkStorageData(workPair, likedWorkId);
    if (!record) {
        BaaSMPLog::Log().LogError(
            "VotingUnit->SubmitVotingLikedWorkData: generate storage data failed for liked work id: " + likedWorkId);
        co_return false;
    }
    // The history is changed before the storage write, so a false answer from the write below
    // comes after the history has already taken the new key.
    const bool history = co_await adapter->OverwriteVotingLikedHistory(likedWorkId, record->Key());
    if (!history) {
        co_return false;
    }
    ServerStorageDatas records;
    records.push_back(record);
    IServerStorage::WriteInfo written = co_await BaaSManager::Instance()->WriteStorageAsync(nullptr, std::move(records));
    BaaSMPLog::Log().LogVerbose(VotingUnitText("{0}->{1}: end, info: {2}", "SubmitVotingLikedWorkData",
                                               written ? written->ToString() : std::string("null")));
    // A null answer counts as a failed write.
    co_return written && written->Status() == ResultStatus::Completed;
}

// Only the status of the call decides the answer; the data the function returns is logged but not
// read.
async::Task<bool> VotingUnit::SubmitVotingResultAsync(std::shared_ptr<IVotingWorkPair> workPair, std::string likedWorkId) {
    const std::string op = "SubmitVotingResultAsync";
    std::shared_ptr<IBaaSMPAdapter> adapter = VotingUnitAdapter();
    const std::string rpcName = adapter->GetRpcName(MPRpcId::SubmitVotingResult);
    const std::string payload = adapter->GenerateVotingResultPayload(workPair, likedWorkId);
    RpcResponse response = co_await BaaSMPUtil::RpcAsync(rpcName, payload);
    BaaSMPLog::Log().LogVerbose(VotingUnitText("{0}->{1}: submit result: {2}", op, response.ToString()));
    if (response.Status() != ResultStatus::Completed) {
        BaaSMPLog::Log().LogError(base::Format("{0}->{1}: submit failed: [{2}({3})] {4}", kVotingUnitName, op,
                                               ResultStatusName(response.Status()),
                                               std::to_string(static_cast<int>(response.GrpcStatusCode())),
                                               response.Message()));
        co_return false;
    }
    BaaSMPLog::Log().LogVerbose(VotingUnitText("{0}->{1}: submitted: {2}", op, likedWorkId));
    co_return true;
}

} // namespace online
