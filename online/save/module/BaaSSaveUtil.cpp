/*
 * Reads and writes the cloud save's records on the game server and works out from them whose
 * progress is stored there and which account a social sign-in belongs to. Three generic coroutines
 * carry the storage traffic; the record-specific ones add the collection, the key and the JSON
 * conversion on top. GetSummaryInfoAsync joins the active record, the sign-id mapping and the main
 * data into one verdict, and GetSignLinkInfoAsync reuses it for a foreign account. No state is
 * kept here between calls: sessions, ids and known versions come in as arguments, or from the
 * game-server client.
 */
#include "online/save/module/BaaSSaveUtil.h"

#include "online/client/BaaSManager.h"
#include "online/client/IServerAccountInfo.h"
#include "online/client/IServerAccountLinkInfo.h"
#include "online/client/IServerAccountUnlinkInfo.h"
#include "online/client/IServerStorageDeleteInfo.h"
#include "online/client/ISignAuthInfo.h"
#include "runtime/base/Format.h"
#include "online/client/IServerStorageReadInfo.h"
#include "online/client/IServerStorageWriteId.h"
#include "online/client/IServerStorageWriteInfo.h"
#include "online/client/JsonUtilityParser.h"
#include "online/client/NakamaStorageData.h"
#include "online/client/NakamaStorageId.h"
#include "runtime/base/Sha256.h"
#include "runtime/engine/app/Application.h"
#include "runtime/engine/app/SystemInfo.h"

#include <nlohmann/json.hpp>

#include <array>
#include <stdexcept>

namespace online {

namespace {

Logger& BaaSSaveUtilLog() {
    return BaaSManager::Instance()->Logger();
}

const JsonUtilityParser& Parser() {
    static const JsonUtilityParser parser;
    return parser;
}

// A list of exactly one id, which is why ReadDataAsync looks at the first returned entry only.
ServerStorageIds IdsOf(const std::string& collection, const std::string& key) {
    return {std::make_shared<NakamaStorageId>(collection, key)};
}

// The engine's version text: the build's own, as the detail record has no other source for it.
constexpr const char* kEngineVersion = "1.0";

} // namespace

std::string RewardInfo::ToString() const {
    return std::string("granted: ") + (granted ? "True" : "False") + ", everLinked: " + (everLinked ? "True" : "False") +
           ", lastPromptLevel: " + std::to_string(lastPromptLevel);
}

std::string ActiveInfo::ToString() const {
    return "activeId: " + activeId + ", userId: " + userId + ", deviceInfo: " + deviceInfo.ToString() +
           ", rewardInfo: " + rewardInfo.ToString();
}

std::string SummarySignInfo::ToString() const {
    std::string text = "idMappings: [";
    for (std::size_t i = 0; i < idMappings.size(); ++i) {
        const auto& mapping = idMappings[i];
        text += (i ? ", " : "") + std::string("{signMode: ") + SignModeName(mapping.signMode) +
                ", signId: " + mapping.signId + ", linkId: " + mapping.linkId + "}";
    }
    return text + "]";
}

// The save itself is shown by length only: a save of 2048 characters prints as "<2048 chars>", an
// absent one as "null".
std::string SummaryInfo::ToString() const {
    return "status: " + SummaryStatusName(status) + ", activeInfo: " + (activeInfo ? activeInfo->ToString() : "null") +
           ", signInfo: " + (signInfo ? signInfo->ToString() : "null") + ", mainDataVersion: " + mainDataVersion +
           ", mainDataJson: " +
           (mainDataJson ? "<" + std::to_string(mainDataJson->size()) + " chars>" : std::string("null"));
}

// Keeps three outcomes apart: a default ResultData for a failed read, a completed one without data
// for a record that does not exist, and a completed one with value and version. Callers have to
// test Completed before Data, or a failed request would pass for an empty cloud. The strings are
// taken by value because the coroutine may resume after the caller's arguments are gone.
async::Task<ResultData<std::optional<std::string>>>
BaaSSaveUtil::ReadDataAsync(std::string collection, std::string key, AuthInfo authInfo, bool withoutBuffer) {
    auto* manager = BaaSManager::Instance();
    ServerStorageIds ids = IdsOf(collection, key);
    IServerStorage::ReadInfo info;
    if (withoutBuffer) {
        info = co_await manager->ReadStorageWithoutBufferAsync(std::move(authInfo), ids);
    } else {
        info = co_await manager->ReadStorageAsync(std::move(authInfo), ids);
    }
    if (!info || info->Status() != ResultStatus::Completed) {
        co_return ResultData<std::optional<std::string>>();
    }
    // No list, an empty list and a null first entry all mean that the server answered but holds no
    // such record.
    if (info->Datas() && !info->Datas()->empty() && info->Datas()->front()) {
        const auto& first = info->Datas()->front();
        co_return ResultData<std::optional<std::string>>(first->Value(), first->Version());
    }
    co_return ResultData<std::optional<std::string>>(std::nullopt, std::string());
}

async::Task<bool> BaaSSaveUtil::WriteDataAsync(std::string collection, std::string key, std::string dataJson,
                                               AuthInfo authInfo, bool withoutBuffer) {
    auto* manager = BaaSManager::Instance();
    ServerStorageDatas datas = {std::make_shared<NakamaStorageData>(collection, key, dataJson)};
    IServerStorage::WriteInfo info;
    if (withoutBuffer) {
        info = co_await manager->WriteStorageWithoutBufferAsync(std::move(authInfo), datas);
    } else {
        info = co_await manager->WriteStorageAsync(std::move(authInfo), datas);
    }
    // A missing answer counts as a failed write, like any status other than Completed.
    co_return info && info->Status() == ResultStatus::Completed;
}

async::Task<bool> BaaSSaveUtil::DeleteDataAsync(std::string collection, std::string key, AuthInfo authInfo,
                                                bool withoutBuffer) {
    auto* manager = BaaSManager::Instance();
    ServerStorageIds ids = IdsOf(collection, key);
    IServerStorage::DeleteInfo info;
    if (withoutBuffer) {
        info = co_await manager->DeleteStorageWithoutBufferAsync(std::move(authInfo), ids);
    } else {
        info = co_await manager->DeleteStorageAsync(std::move(authInfo), ids);
    }
    // A record that was not there counts as deleted, so repeating a deletion still gives true. The
    // null test comes first because both later tests read info.
    co_return info && (info->Status() == ResultStatus::Completed ||
                       info->FaultReason() == ServerStorageDeleteFaultReason::NotFound);
}

// Ends in one of four ways: not completed when the read failed, completed without data when there
// is no record, completed with the parsed record, or an exception when the stored text cannot be
// parsed. The version in the result is always empty, so it cannot serve for version checks.
async::Task<ResultData<std::optional<ActiveInfo>>> BaaSSaveUtil::ReadActiveInfoAsync(AuthInfo authInfo) {
    ResultData<std::optional<std::string>> read =
        co_await ReadDataAsync(SUMMARY_COLLECTION, SUMMARY_KEY_ACTIVE, std::move(authInfo), true);
    if (!read.Completed) {
        co_return ResultData<std::optional<ActiveInfo>>();
    }
    if (!read.Data || read.Data->empty()) {
        co_return ResultData<std::optional<ActiveInfo>>(std::nullopt, std::string());
    }
    json::JsonResult<ActiveInfo> parsed = Parser().FromJson<ActiveInfo>(*read.Data);
    if (!parsed) {
        BaaSSaveUtilLog().LogError("BaaSSaveUtil->ReadActiveInfoAsync: unreadable active record (" +
                       std::to_string(read.Data->size()) + " chars)");
        // Thrown and not answered as "no record": GetSummaryInfoAsync would take that for
        // SummaryStatus::None, as if no installation had claimed the account. The exception passes
        // through GetSummaryInfoAsync and GetSignLinkInfoAsync, which do not catch it.
        throw std::runtime_error("BaaSSaveUtil->ReadActiveInfoAsync: unreadable active record");
    }
    co_return ResultData<std::optional<ActiveInfo>>(std::move(parsed).value(), std::string());
}

async::Task<bool> BaaSSaveUtil::WriteActiveInfoAsync(ActiveInfo activeInfo, AuthInfo authInfo) {
    // The detail record is for use outside the game; its result does not matter here.
    WriteDetailInfoAsync(activeInfo, authInfo);
    // Only this second write decides the returned value. The detail write above was given copies,
    // so activeInfo and authInfo are still whole here.
    std::string text = Parser().ToJson(activeInfo);
    co_return co_await WriteDataAsync(SUMMARY_COLLECTION, SUMMARY_KEY_ACTIVE, std::move(text), std::move(authInfo),
                                      false);
}

// The active id serves as the key, so each installation has a detail record of its own in the
// summary collection, while the active record sits under one fixed key and is overwritten by
// whoever writes last.
async::Task<bool> BaaSSaveUtil::WriteDetailInfoAsync(ActiveInfo activeInfo, AuthInfo authInfo) {
    DetailInfo detail;
    detail.deviceId = activeInfo.deviceInfo.deviceId;
    detail.deviceModel = engine::SystemInfo::deviceModel();
    detail.deviceName = activeInfo.deviceInfo.deviceName;
    detail.platformId = activeInfo.platformId;
    detail.appVersion = engine::Application::version();
    detail.vexaVersion = kEngineVersion;
    detail.operatingSystem = engine::SystemInfo::operatingSystem();
    std::string text = Parser().ToJson(detail);
    co_return co_await WriteDataAsync(SUMMARY_COLLECTION, activeInfo.activeId, std::move(text), std::move(authInfo),
                                      false);
}

// A failed read, a missing record and unreadable text all come back as absent. Nothing is thrown,
// unlike for the active record, because the mapping has no part in deciding the summary's status.
async::Task<std::optional<SummarySignInfo>> BaaSSaveUtil::ReadSummarySignInfoAsync(AuthInfo authInfo) {
    ResultData<std::optional<std::string>> read =
        co_await ReadDataAsync(SUMMARY_COLLECTION, SUMMARY_KEY_SIGN_INFO, std::move(authInfo), true);
    if (!read.Completed || !read.Data || read.Data->empty()) {
        co_return std::nullopt;
    }
    json::JsonResult<SummarySignInfo> parsed = Parser().FromJson<SummarySignInfo>(*read.Data);
    if (!parsed) {
        BaaSSaveUtilLog().LogError("BaaSSaveUtil->ReadSummarySignInfoAsync: unreadable sign-id mapping");
        co_return std::nullopt;
    }
    co_return std::move(parsed).value();
}

async::Task<bool> BaaSSaveUtil::WriteSummarySignInfoAsync(std::optional<SummarySignInfo> signInfo,
                                                          AuthInfo authInfo) {
    // An absent mapping is refused and not written as an empty one, so a mapping already stored on
    // the server stays as it is.
    if (!signInfo) {
        co_return false;
    }
    std::string text = Parser().ToJson(*signInfo);
    co_return co_await WriteDataAsync(SUMMARY_COLLECTION, SUMMARY_KEY_SIGN_INFO, std::move(text), std::move(authInfo),
                                      false);
}

async::Task<ResultData<std::optional<std::string>>> BaaSSaveUtil::ReadMainDataAsync(AuthInfo authInfo,
                                                                                    bool withoutBuffer) {
    co_return co_await ReadDataAsync(DATA_COLLECTION, DATA_KEY_MAIN, std::move(authInfo), withoutBuffer);
}

async::Task<bool> BaaSSaveUtil::WriteMainDataAsync(std::string dataJson, AuthInfo authInfo, bool withoutBuffer) {
    co_return co_await WriteDataAsync(DATA_COLLECTION, DATA_KEY_MAIN, std::move(dataJson), std::move(authInfo),
                                      withoutBuffer);
}

// Decides the status in two steps: first by comparing the stored active id with localActiveId,
// then, with data sync enabled, by correcting that with the main data's version. An absent result
// means that the active record or the main data could not be read. That differs from
// SummaryStatus::None, where the read worked and no installation is named.
async::Task<std::optional<SummaryInfo>> BaaSSaveUtil::GetSummaryInfoAsync(AuthInfo authInfo,
                                                                          std::string localActiveId,
                                                                          bool dataSyncEnabled,
                                                                          std::string lastDataVersion) {
    BaaSSaveUtilLog().LogVerbose("BaaSSaveUtil->GetSummaryInfoAsync: start, auth info: " +
                     std::string(authInfo ? "given" : "current") + ",  local active id: " + localActiveId);
    ResultData<std::optional<ActiveInfo>> active = co_await ReadActiveInfoAsync(authInfo);
    if (!active.Completed) {
        co_return std::nullopt;
    }
    SummaryInfo summary;
    summary.activeInfo = active.Data;
    // An empty stored id is sorted out before the comparison; otherwise a caller passing an empty
    // localActiveId would match it and get Self.
    if (!summary.activeInfo || summary.activeInfo->activeId.empty()) {
        summary.status = SummaryStatus::None;
    } else if (summary.activeInfo->activeId == localActiveId) {
        summary.status = SummaryStatus::Self;
    } else {
        summary.status = SummaryStatus::Other;
    }
    // The outcome is not checked: without a mapping the summary goes on with signInfo absent.
    summary.signInfo = co_await ReadSummarySignInfoAsync(authInfo);

    if (dataSyncEnabled) {
        ResultData<std::optional<std::string>> main = co_await ReadMainDataAsync(authInfo, true);
        // With data sync enabled the status depends on the version, so a failed read gives no
        // summary at all, not one that rests on the id alone.
        if (!main.Completed) {
            co_return std::nullopt;
        }
        summary.mainDataJson = main.Data;
        summary.mainDataVersion = main.Version;
        const bool noMainData = !main.Data || main.Data->empty();
        // An empty lastDataVersion never counts as a match, not even against the empty version
        // that ReadDataAsync reports for a missing record. An installation that knows no version
        // therefore treats existing main data as unknown to it.
        const bool versionMatched = !lastDataVersion.empty() && lastDataVersion == main.Version;
        // The version outranks the id. Say the record names "B" and this installation is "A": with
        // "v7" both in the cloud and known locally, the stored save is the one already known here,
        // so Other becomes Self. With "v8" in the cloud it stays Other.
        if (summary.status == SummaryStatus::Other) {
            if (noMainData) {
                BaaSSaveUtilLog().LogVerbose("BaaSSaveUtil->GetSummaryInfoAsync: mark status to self because no main data");
                summary.status = SummaryStatus::Self;
            } else if (versionMatched) {
                BaaSSaveUtilLog().LogVerbose("BaaSSaveUtil->GetSummaryInfoAsync: mark status to self because data version matched");
                summary.status = SummaryStatus::Self;
            }
        } else if (!noMainData && !versionMatched) {
            // The record may still name this installation (or nobody) while another one's save
            // already landed: taking it for ours would overwrite that save.
            BaaSSaveUtilLog().LogInfo("BaaSSaveUtil->GetSummaryInfoAsync: mark status to other because data version differs, "
                          "cloud: " + main.Version + ", local: " + lastDataVersion);
            // Reached from Self and from None alike. If the record names "A", this installation is
            // "A", the cloud holds "v8" and "v7" is known here, the result is Other. An account
            // without an active record but with main data of an unknown version ends the same way.
            summary.status = SummaryStatus::Other;
        }
    }
    BaaSSaveUtilLog().LogInfo("BaaSSaveUtil->GetSummaryInfoAsync: end, summary info: " + summary.ToString());
    co_return summary;
}

// Gives the social user id stored in the deletion flag, or an empty string when there is none to
// act on. Modes other than Facebook, failed reads and malformed text give the empty string too, so
// callers cannot tell those cases apart. Absent is kept for one case: the id is there but is not a
// string.
async::Task<std::optional<std::string>> BaaSSaveUtil::ReadSignDeletionFLagAsync(AuthInfo authInfo, SignMode signMode) {
    if (signMode != SignMode::Facebook) {
        co_return std::string();
    }
    ResultData<std::optional<std::string>> read = co_await ReadDataAsync(
        USER_PROFILE_COLLECTION, USER_PROFILE_KEY_FACEBOOK_DATA_DELETION, std::move(authInfo), true);
    if (!read.Completed || !read.Data || read.Data->empty()) {
        co_return std::string();
    }
    // The flag names a social identity: its length only.
    BaaSSaveUtilLog().LogVerbose("BaaSSaveUtil->ReadSignDeletionFLagAsync: result data: <" + std::to_string(read.Data->size()) +
                     " chars>");
    // With exceptions switched off, malformed text yields a discarded value. That is not an
    // object, so the next test covers it together with arrays and plain values.
    nlohmann::json root = nlohmann::json::parse(*read.Data, nullptr, false);
    if (!root.is_object()) {
        co_return std::string();
    }
    auto id = root.find(SOCIAL_DELETION_KEY_FACEBOOK_USER_ID);
    if (id == root.end()) {
        co_return std::string();
    }
    // Calling get on a number, for instance, would throw, so the type is tested first.
    if (!id->is_string()) {
        co_return std::nullopt;
    }
    co_return id->get<std::string>();
}

// Other modes have no flag, so there is nothing to clear and the answer is true. A Facebook flag
// that is already gone also gives true, through DeleteDataAsync.
async::Task<bool> BaaSSaveUtil::ClearSignDeletionFlagAsync(AuthInfo authInfo, SignMode signMode) {
    if (signMode != SignMode::Facebook) {
        co_return true;
    }
    co_return co_await DeleteDataAsync(USER_PROFILE_COLLECTION, USER_PROFILE_KEY_FACEBOOK_DATA_DELETION,
                                       std::move(authInfo), true);
}

// Runs through the possible states in a fixed order and stops at the first that fits: LinkSelf,
// NoSigned, NoLinked, LinkOther. Only the last two need a request to the server. The returned info
// keeps what was gathered up to that point, so otherAuthInfo is set only from the authentication
// step on.
async::Task<LinkInfo> BaaSSaveUtil::GetSignLinkInfoAsync(SignMode signMode, std::shared_ptr<ISignAuthInfo> signInfo,
                                                         std::shared_ptr<IServerAccountInfo> accountInfo,
                                                         bool readSyncData) {
    LinkInfo info(signMode);
    info.signInfo = signInfo;
    if (accountInfo != nullptr) {
        info.accountInfo = accountInfo;
        // Asked before the state of the sign-in is looked at, so an identity linked to this
        // account is reported as LinkSelf even if its sign-in did not complete. With the two
        // checks swapped, it would come out as NoSigned.
        if (accountInfo->IsLinkedSign(signInfo)) {
            info.status = LinkStatus::LinkSelf;
            BaaSSaveUtilLog().LogInfo(base::Format("{0}->{1}: link self: {2}", "BaaSSaveUtil", "GetSignLinkInfoAsync", info.ToString()));
            co_return info;
        }
    }
    if (signInfo == nullptr || signInfo->Status() != ResultStatus::Completed) {
        info.status = LinkStatus::NoSigned;
        BaaSSaveUtilLog().LogInfo(base::Format("{0}->{1}: not signed: {2}", "BaaSSaveUtil", "GetSignLinkInfoAsync", info.ToString()));
        co_return info;
    }
    async::Task<std::shared_ptr<IServerAuthInfo>> auth = BaaSManager::Instance()->AuthenticateAsync(signInfo, false);
    info.otherAuthInfo = co_await auth;
    // Every authentication that does not complete ends as NoLinked, whatever the reason;
    // otherAuthInfo still holds the answer, if there was one.
    if (info.otherAuthInfo == nullptr || info.otherAuthInfo->Status() != ResultStatus::Completed) {
        info.status = LinkStatus::NoLinked;
        BaaSSaveUtilLog().LogInfo(base::Format("{0}->{1}: no linked: {2}", "BaaSSaveUtil", "GetSignLinkInfoAsync", info.ToString()));
        co_return info;
    }
    info.status = LinkStatus::LinkOther;
    // The empty id and version stand for "nothing known locally". With readSyncData set, any main
    // data in the other account therefore gives Other. Without main data, a named installation
    // gives Self, and an account without an active id stays None.
    async::Task<std::optional<SummaryInfo>> summary = GetSummaryInfoAsync(info.otherAuthInfo, "", readSyncData, "");
    // May be absent when the reads fail; the status stays LinkOther, so otherSummaryInfo has to be
    // tested before use.
    info.otherSummaryInfo = co_await summary;
    BaaSSaveUtilLog().LogInfo(base::Format("{0}->{1}: link other: {2}", "BaaSSaveUtil", "GetSignLinkInfoAsync", info.ToString()));
    co_return info;
}

// True means that the sign-in no longer needs removing: it was unlinked, was not linked according
// to accountInfo, or the server answered Unauthenticated. The first check relies on the
// accountInfo passed in, so that should be recent.
async::Task<bool> BaaSSaveUtil::UnlinkSignInfoFromAccountAsync(std::shared_ptr<ISignAuthInfo> signInfo,
                                                               AuthInfo authInfo,
                                                               std::shared_ptr<IServerAccountInfo> accountInfo) {
    if (accountInfo == nullptr || !accountInfo->IsLinkedSign(signInfo)) {
        BaaSSaveUtilLog().LogVerbose(base::Format("{0}->{1}: sign info: {2},  not linked in account info: {3}.", "BaaSSaveUtil",
                                      "UnlinkSignInfoFromAccountAsync",
                                      signInfo ? SignModeName(signInfo->Mode()) : std::string("null"),
                                      accountInfo ? "present" : "null"));
        co_return true;
    }
    // Removing the last sign-in would leave the account without a way in, so a dynamic anonymous
    // one is linked first. The order matters: if that link fails, the method stops before anything
    // has been removed.
    if (accountInfo->IsLastLinkedSign(signInfo)) {
        async::Task<std::shared_ptr<ISignAuthInfo>> dynamicSign =
            BaaSManager::Instance()->SignInAsync(SignMode::DynamicAnonymous, true);
        std::shared_ptr<ISignAuthInfo> dynamic = co_await dynamicSign;
        std::shared_ptr<IServerAccountLinkInfo> linked;
        if (dynamic != nullptr && dynamic->Status() == ResultStatus::Completed) {
            async::Task<std::shared_ptr<IServerAccountLinkInfo>> link =
                BaaSManager::Instance()->LinkAccountAsync(dynamic, authInfo);
            linked = co_await link;
        }
        // linked stays null when the anonymous sign-in itself failed, so this one test covers both
        // steps.
        if (linked == nullptr || linked->Status() != ResultStatus::Completed) {
            BaaSSaveUtilLog().LogError("BaaSSaveUtil->UnlinkSignInfoFromAccountAsync: link dynamic anonymous sign failed.");
            co_return false;
        }
    }
    async::Task<std::shared_ptr<IServerAccountUnlinkInfo>> unlink =
        BaaSManager::Instance()->UnlinkAccountAsync(signInfo, authInfo);
    std::shared_ptr<IServerAccountUnlinkInfo> result = co_await unlink;
    if (result == nullptr) {
        BaaSSaveUtilLog().LogError("BaaSSaveUtil->UnlinkSignInfoFromAccountAsync: unlink failed because of empty unlink info");
        co_return false;
    }
    if (result->Status() == ResultStatus::Completed) {
        co_return true;
    }
    // Counted as done, so SwitchLinkAsync goes on to link the sign-in to its new account.
    if (result->FaultReason() == ServerUnlinkFaultReason::Unauthenticated) {
        BaaSSaveUtilLog().LogVerbose("BaaSSaveUtil->UnlinkSignInfoFromAccountAsync: unauthenticated, consider as succeed");
        co_return true;
    }
    BaaSSaveUtilLog().LogError(base::Format("{0}->{1}: unlink failed, reason: {2}", "BaaSSaveUtil", "UnlinkSignInfoFromAccountAsync",
                                ServerUnlinkFaultReasonName(result->FaultReason())));
    co_return false;
}

// Moves a sign-in from one account to another by unlinking first and linking second. Either side
// may be null: without fromAuthInfo it only links, without toAuthInfo it only unlinks, and with
// neither it returns true without a request. The unlink is not undone when the link fails, so
// false can also mean that the sign-in has left the old account and joined no other.
async::Task<bool> BaaSSaveUtil::SwitchLinkAsync(std::shared_ptr<ISignAuthInfo> signInfo, AuthInfo fromAuthInfo,
                                                AuthInfo toAuthInfo) {
    // Generic because it is used for sessions and for the link result, which are different types
    // that both have a Status().
    auto statusOf = [](const auto& info) {
        return info ? ResultStatusName(info->Status()) : std::string("null");
    };
    BaaSSaveUtilLog().LogVerbose(base::Format("{0}->{1}: start, sign info: {2}, from: {3}, to: {4}", "BaaSSaveUtil",
                                  "SwitchLinkAsync", signInfo ? SignModeName(signInfo->Mode()) : std::string("null"),
                                  statusOf(fromAuthInfo), statusOf(toAuthInfo)));
    if (fromAuthInfo != nullptr) {
        // The links are read right before the unlink, since both the "is linked" and the "is last"
        // decisions depend on them.
        async::Task<std::shared_ptr<IServerAccountInfo>> read = BaaSManager::Instance()->GetAccountInfoAsync(fromAuthInfo);
        std::shared_ptr<IServerAccountInfo> account = co_await read;
        async::Task<bool> unlink = UnlinkSignInfoFromAccountAsync(signInfo, fromAuthInfo, account);
        if (!co_await unlink) {
            co_return false;
        }
    }
    if (toAuthInfo == nullptr) {
        co_return true;
    }
    async::Task<std::shared_ptr<IServerAccountLinkInfo>> link = BaaSManager::Instance()->LinkAccountAsync(signInfo, toAuthInfo);
    std::shared_ptr<IServerAccountLinkInfo> linked = co_await link;
    BaaSSaveUtilLog().LogVerbose(base::Format("{0}->{1}: link result info: {2}", "BaaSSaveUtil", "SwitchLinkAsync", statusOf(linked)));
    co_return linked != nullptr && linked->Status() == ResultStatus::Completed;
}

// Both parts have to match: the sign-id mapping and the detail records lie in the same collection
// under other keys. A null id matches nothing.
bool BaaSSaveUtil::IsActiveInfoId(const std::shared_ptr<IServerStorageWriteId>& writeId) {
    return writeId && writeId->Collection() == SUMMARY_COLLECTION && writeId->Key() == SUMMARY_KEY_ACTIVE;
}

bool BaaSSaveUtil::IsMainDataId(const std::shared_ptr<IServerStorageWriteId>& writeId) {
    return writeId && writeId->Collection() == DATA_COLLECTION && writeId->Key() == DATA_KEY_MAIN;
}

// The same device id gives the same 64 hex digits each time, so an installation stays recognisable
// without its real id being shown. An empty id stays empty; hashing it would give all
// installations without an id one common, valid-looking value.
std::string BaaSSaveUtil::PublicInstallationId(const std::string& anonymousDeviceId) {
    if (anonymousDeviceId.empty()) {
        return {};
    }
    return base::Sha256Hex(anonymousDeviceId);
}

DeviceInfo BaaSSaveUtil::CurrentDeviceInfo() {
    DeviceInfo info;
    // Only the hashed form goes into the device info, and WriteDetailInfoAsync copies it from
    // there into the detail record.
    info.deviceId = PublicInstallationId(BaaSManager::Instance()->AnonymousDeviceId());
    info.deviceName = engine::SystemInfo::deviceName();
    return info;
}

} // namespace online
