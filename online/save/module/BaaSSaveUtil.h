#pragma once
// BaaSSaveUtil: the cloud save's way into the game server's storage: the collections and keys it
// uses, typed reads and writes of its records (active device, device details, sign-id mapping, main
// save, social data-deletion flag) and the start-up summary check that decides whose data is in the
// cloud. Stateless; every call goes through BaaSManager, buffered or straight to the server as asked.
// A null authInfo means the client's current session.

#include "online/client/SignMode.h"
#include "online/save/module/ActiveInfo.h"
#include "online/save/module/LinkInfo.h"
#include "online/save/module/ResultData.h"
#include "online/save/module/SummaryInfo.h"
#include "online/save/module/SummarySignInfo.h"
#include "runtime/async/Task.h"

#include <memory>
#include <optional>
#include <string>

namespace online {

class IServerAuthInfo;
class IServerStorageWriteId;
class ISignAuthInfo;
class IServerAccountInfo;

class BaaSSaveUtil {
public:
    static constexpr const char* SUMMARY_COLLECTION = "summary";
    static constexpr const char* SUMMARY_KEY_ACTIVE = "active";
    static constexpr const char* SUMMARY_KEY_SIGN_INFO = "signIdMapping";
    static constexpr const char* DATA_COLLECTION = "savedata";
    static constexpr const char* DATA_KEY_MAIN = "main";
    static constexpr const char* USER_PROFILE_COLLECTION = "user_profile";
    static constexpr const char* USER_PROFILE_KEY_FACEBOOK_DATA_DELETION = "facebook_data_deletion";
    static constexpr const char* SOCIAL_DELETION_KEY_FACEBOOK_USER_ID = "facebook_user_id";

    using AuthInfo = std::shared_ptr<IServerAuthInfo>;

    // Not completed when the read failed; completed with no data (and an empty version) when the
    // object does not exist.
    static async::Task<ResultData<std::optional<std::string>>>
    ReadDataAsync(std::string collection, std::string key, AuthInfo authInfo, bool withoutBuffer);
    // A buffered write is true once the object is in the write buffer.
    static async::Task<bool> WriteDataAsync(std::string collection, std::string key, std::string dataJson,
                                            AuthInfo authInfo, bool withoutBuffer);
    // Deleting an object that does not exist counts as success.
    static async::Task<bool> DeleteDataAsync(std::string collection, std::string key, AuthInfo authInfo,
                                             bool withoutBuffer);

    // Unbuffered. A record text the JSON reader rejects fails the task (after an error line): the
    // caller must not take an unreadable record for "nobody holds the cloud save".
    static async::Task<ResultData<std::optional<ActiveInfo>>> ReadActiveInfoAsync(AuthInfo authInfo);
    // Buffered; also starts the detail record write of the same installation.
    static async::Task<bool> WriteActiveInfoAsync(ActiveInfo activeInfo, AuthInfo authInfo);
    static async::Task<bool> WriteDetailInfoAsync(ActiveInfo activeInfo, AuthInfo authInfo);

    // None when the read did not complete, the object is missing or its text is unreadable.
    static async::Task<std::optional<SummarySignInfo>> ReadSummarySignInfoAsync(AuthInfo authInfo);
    static async::Task<bool> WriteSummarySignInfoAsync(std::optional<SummarySignInfo> signInfo, AuthInfo authInfo);

    static async::Task<ResultData<std::optional<std::string>>> ReadMainDataAsync(AuthInfo authInfo,
                                                                                 bool withoutBuffer);
    static async::Task<bool> WriteMainDataAsync(std::string dataJson, AuthInfo authInfo, bool withoutBuffer);

    // Whose data is in the cloud. None when a read it needs did not complete (the caller retries).
    // With data sync on the main save is read whatever the active record says: a main save whose
    // version is not the one this installation last recorded makes the status Other, so another
    // installation's save is never overwritten unasked, even while the active record still names
    // this installation or nobody.
    static async::Task<std::optional<SummaryInfo>> GetSummaryInfoAsync(AuthInfo authInfo, std::string localActiveId,
                                                                       bool dataSyncEnabled,
                                                                       std::string lastDataVersion);

    // Only Facebook has a flag: empty text for the others, without asking the server.
    static async::Task<std::optional<std::string>> ReadSignDeletionFLagAsync(AuthInfo authInfo, SignMode signMode);
    static async::Task<bool> ClearSignDeletionFlagAsync(AuthInfo authInfo, SignMode signMode);

    // Whose account a social identity belongs to: this account's (given accountInfo holding it), none
    // (not signed in, or no account takes it), or another one, with that account's session and summary.
    static async::Task<LinkInfo> GetSignLinkInfoAsync(SignMode signMode, std::shared_ptr<ISignAuthInfo> signInfo,
                                                      std::shared_ptr<IServerAccountInfo> accountInfo,
                                                      bool readSyncData);
    // Removes a sign-in identity from an account: true at once when the account does not hold it;
    // the account's last identity is first replaced by a fresh dynamic anonymous one, so the account
    // keeps a way in. An unauthenticated answer counts as done.
    static async::Task<bool> UnlinkSignInfoFromAccountAsync(std::shared_ptr<ISignAuthInfo> signInfo, AuthInfo authInfo,
                                                            std::shared_ptr<IServerAccountInfo> accountInfo);
    // Moves an identity from the account of fromAuthInfo (none: from nowhere) to the account of
    // toAuthInfo (none: only removes it). False when a server step failed.
    static async::Task<bool> SwitchLinkAsync(std::shared_ptr<ISignAuthInfo> signInfo, AuthInfo fromAuthInfo,
                                             AuthInfo toAuthInfo);
    static bool IsActiveInfoId(const std::shared_ptr<IServerStorageWriteId>& writeId);
    static bool IsMainDataId(const std::shared_ptr<IServerStorageWriteId>& writeId);

    // The public id records carry in place of the anonymous device id: the hex of its SHA-256. Empty
    // for an empty id.
    static std::string PublicInstallationId(const std::string& anonymousDeviceId);
    // This installation's device part of an active record: public id and the system's device name.
    static DeviceInfo CurrentDeviceInfo();
};

} // namespace online
