/*
 * Gives the game one object for sign-in, accounts, storage, gameplay calls and the socket, and
 * forwards the work to a sign controller or to a part of the server object. A server part is
 * fetched again on each call and may be null, which counts as not set up. A callback form then
 * hands a fault to endAction before it returns, an async form returns a task holding the fault,
 * and a subscription logs an error and returns 0. Sign-in calls go to the controller instead and
 * need no server part. The manager itself keeps little state: the logger, the prefs in use, the
 * controller and the server.
 */
#include "online/client/BaaSManager.h"

#include "online/client/BaaSUtil.h"
#include "online/client/BufferSettings.h"
#include "online/client/DefaultPrefs.h"
#include "online/client/IBufferedStorage.h"
#include "online/client/IServerAuthenticator.h"
#include "online/client/NakamaAccountInfo.h"
#include "online/client/NakamaAccountLinkInfo.h"
#include "online/client/NakamaAccountUnlinkInfo.h"
#include "online/client/NakamaAccountUpdateInfo.h"
#include "online/client/NakamaAuthInfo.h"
#include "online/client/NakamaLeaderboardRecordDeleteInfo.h"
#include "online/client/NakamaLeaderboardRecordInfo.h"
#include "online/client/NakamaLeaderboardRecordListInfo.h"
#include "online/client/NakamaConnectionInfo.h"
#include "online/client/NakamaDisconnectionInfo.h"
#include "online/client/NakamaFollowUserInfo.h"
#include "online/client/NakamaRoomInfo.h"
#include "online/client/NakamaRpcInfo.h"
#include "online/client/NakamaUnfollowUserInfo.h"
#include "online/client/NakamaUpdateStatusInfo.h"
#include "online/client/NakamaServer.h"
#include "online/client/NakamaStorageDeleteInfo.h"
#include "online/client/NakamaStorageListInfo.h"
#include "online/client/NakamaStorageReadInfo.h"
#include "online/client/NakamaStorageWriteInfo.h"
#include "online/client/SignController.h"

namespace online {

// The controller, server and default prefs exist from construction on, which is why the methods
// below dereference them without a check. The online:: prefix on Logger is needed because the
// class has a member function of that name, which would hide the type.
BaaSManager::BaaSManager()
    : logger_(std::make_shared<online::Logger>()), defaultPrefs_(std::make_unique<DefaultPrefs>()),
      signController_(std::make_unique<online::SignController>()), server_(std::make_unique<NakamaServer>()) {
}

// Defined in this file because the headers included above make the owned types complete, and a
// unique_ptr needs a complete type to delete its object.
BaaSManager::~BaaSManager() = default;

// Custom prefs win over the default ones. The reference should not be kept across set_Prefs, since
// that call can release the object behind it.
IPrefs& BaaSManager::Prefs() const {
    return prefs_ ? *prefs_ : *defaultPrefs_;
}

// Passing null goes back to the default prefs. Nothing is copied from the former prefs to the new
// ones, and the former ones aren't saved here.
void BaaSManager::set_Prefs(std::shared_ptr<IPrefs> prefs) {
    prefs_ = std::move(prefs);
}

// Saves only the prefs in use: while custom prefs are set, the default ones are left alone.
void BaaSManager::SavePrefs() {
    Prefs().Save();
}

// The buffer mode is read from the settings at this moment and handed over once, so a later change
// of the setting isn't passed on by the manager until Setup is called again.
void BaaSManager::Setup(const std::string& serverName, ServerStorageAccess storageAccess) {
    server_->Setup(serverName, BufferSettings::StorageBufferMode(), storageAccess);
}

// The preferred auth info is asked of the server object itself and not of its authenticator, so
// there is no not-set-up case to answer here.
std::shared_ptr<IServerAuthInfo> BaaSManager::PreferredAuthInfo() {
    return server_->PreferredAuthInfo();
}

void BaaSManager::set_PreferredAuthInfo(std::shared_ptr<IServerAuthInfo> authInfo) {
    server_->set_PreferredAuthInfo(std::move(authInfo));
}

// The authenticator receives all three arguments untouched; neither signInfo nor its status is
// examined here, so a faulted sign-in result is passed on as well.
void BaaSManager::Authenticate(std::shared_ptr<ISignAuthInfo> signInfo,
                               std::function<void(std::shared_ptr<IServerAuthInfo>)> endAction, bool create) {
    if (auto authenticator = server_->Authenticator()) {
        authenticator->Authenticate(std::move(signInfo), std::move(endAction), create);
        // Needed because endAction has been moved from by now; falling through would use it again
        // for the fault.
        return;
    }
    // The fault is made even if there is no callback to receive it, unlike in the account methods
    // below, which make one only for a callback.
    auto fault = NotSetUpFault<IServerAuthInfo>("Authenticate");
    if (endAction) {
        endAction(fault);
    }
}

async::Task<std::shared_ptr<IServerAuthInfo>>
BaaSManager::AuthenticateAsync(std::shared_ptr<ISignAuthInfo> signInfo, bool create) {
    if (auto authenticator = server_->Authenticator()) {
        return authenticator->AuthenticateAsync(std::move(signInfo), create);
    }
    // The caller gets a task in this case too, so it can wait for the answer in one way whether or
    // not the client was set up. The operation name carries the Async suffix, so the fault tells
    // which form was called.
    return async::Task<std::shared_ptr<IServerAuthInfo>>::FromResult(
        NotSetUpFault<IServerAuthInfo>("AuthenticateAsync"));
}

// Callers see only the IServerAuthInfo interface; the concrete Nakama record is chosen here, so
// another backend's record would be swapped in at this place.
std::shared_ptr<IServerAuthInfo> BaaSManager::MakeAuthFault(const std::string& error) {
    return BaaSUtil::MakeResultFault<NakamaAuthInfo>(error);
}

// --- sign-in

std::shared_ptr<ISigner> BaaSManager::RegisterSigner(SignMode signMode, std::shared_ptr<ISigner> signer,
                                                     bool replaceExists) {
    // The signer is handed over to the controller, which also gets replaceExists and so settles
    // what happens when the mode already has a signer.
    return signController_->RegisterSigner(signMode, std::move(signer), replaceExists);
}

// Nothing else is undone here: this method calls neither SignOut nor anything on the server.
void BaaSManager::UnRegisterSigner(SignMode signMode) {
    signController_->UnRegisterSigner(signMode);
}

bool BaaSManager::IsSignSupported(SignMode signMode) const {
    return signController_->IsSignSupported(signMode);
}

bool BaaSManager::IsUserAvatarSupported(SignMode signMode) const {
    return signController_->IsUserAvatarSupported(signMode);
}

// This is about the sign-in on the device, not about the server. With an anonymous signer it comes
// down to a saved id being present, so it can be true before any Authenticate call.
bool BaaSManager::IsSignedIn(SignMode signMode) const {
    return signController_->IsSignedIn(signMode);
}

std::shared_ptr<ISignAuthInfo> BaaSManager::GetSignInfo(SignMode signMode) const {
    return signController_->GetSignInfo(signMode);
}

// endAction can run before this method returns, since anonymous signers complete their sign-in
// within the call. Code that sets up state for the callback belongs before the call, not after it.
void BaaSManager::SignIn(SignMode signMode, bool explicitly, ISigner::AuthAction endAction) {
    signController_->SignIn(signMode, explicitly, std::move(endAction));
}

async::Task<std::shared_ptr<ISignAuthInfo>> BaaSManager::SignInAsync(SignMode signMode, bool explicitly) {
    return signController_->SignInAsync(signMode, explicitly);
}

// Only the controller is told. This method leaves the server's preferred auth info, the socket
// connection and the storage buffer as they are, so a caller that wants those ended has to do so
// separately.
void BaaSManager::SignOut(SignMode signMode) {
    signController_->SignOut(signMode);
}

// Two callbacks allow a profile to arrive in steps. An anonymous signer uses both at once with the
// same object, so a caller that handles both sees that profile twice.
void BaaSManager::RequestSignUserInfo(SignMode signMode, ISigner::UserAction partAction,
                                      ISigner::UserAction endAction) {
    signController_->RequestUserInfo(signMode, std::move(partAction), std::move(endAction));
}

// The task yields only the final profile; an earlier partial one still arrives through partAction.
async::Task<std::shared_ptr<ISignUserInfo>>
BaaSManager::RequestSignUserInfoAsync(SignMode signMode, ISigner::UserAction partAction) {
    return signController_->RequestUserInfoAsync(signMode, std::move(partAction));
}

std::string BaaSManager::AnonymousDeviceId() const {
    return signController_->AnonymousDeviceId();
}

std::shared_ptr<ISignAuthInfo> BaaSManager::MakeAnonymousAuthInfo(const std::string& deviceId) const {
    return signController_->MakeAnonymousAuthInfo(deviceId);
}

// The mode is kept by the controller, so there is no second copy here that could differ from it.
SignMode BaaSManager::PreferredSignMode() const {
    return signController_->PreferredSignMode();
}

void BaaSManager::set_PreferredSignMode(SignMode mode) {
    signController_->set_PreferredSignMode(mode);
}

// --- account

void BaaSManager::LinkAccount(std::shared_ptr<ISignAuthInfo> signInfo,
                              std::function<void(std::shared_ptr<IServerAccountLinkInfo>)> endAction,
                              std::shared_ptr<IServerAuthInfo> authInfo) {
    // The two branches exclude each other, so endAction is either moved into the authenticator or
    // used for the fault, never both. Without a callback a call before setup ends with no fault
    // record made.
    if (auto authenticator = server_->Authenticator()) {
        authenticator->LinkAccount(std::move(signInfo), std::move(endAction), std::move(authInfo));
    } else if (endAction) {
        endAction(NotSetUpFault<IServerAccountLinkInfo>("LinkAccount"));
    }
}

async::Task<std::shared_ptr<IServerAccountLinkInfo>>
BaaSManager::LinkAccountAsync(std::shared_ptr<ISignAuthInfo> signInfo,
                              std::shared_ptr<IServerAuthInfo> authInfo) {
    // Both pointers are moved on, so the authenticator gets the caller's references without
    // further count changes. A null authInfo is not replaced here.
    if (auto authenticator = server_->Authenticator()) {
        return authenticator->LinkAccountAsync(std::move(signInfo), std::move(authInfo));
    }
    return async::Task<std::shared_ptr<IServerAccountLinkInfo>>::FromResult(
        NotSetUpFault<IServerAccountLinkInfo>("LinkAccountAsync"));
}

// Mirrors LinkAccount but answers with its own record type, so a handler for linking can't be
// passed here by mistake.
void BaaSManager::UnlinkAccount(std::shared_ptr<ISignAuthInfo> signInfo,
                                std::function<void(std::shared_ptr<IServerAccountUnlinkInfo>)> endAction,
                                std::shared_ptr<IServerAuthInfo> authInfo) {
    if (auto authenticator = server_->Authenticator()) {
        authenticator->UnlinkAccount(std::move(signInfo), std::move(endAction), std::move(authInfo));
    } else if (endAction) {
        endAction(NotSetUpFault<IServerAccountUnlinkInfo>("UnlinkAccount"));
    }
}

async::Task<std::shared_ptr<IServerAccountUnlinkInfo>>
BaaSManager::UnlinkAccountAsync(std::shared_ptr<ISignAuthInfo> signInfo,
                                std::shared_ptr<IServerAuthInfo> authInfo) {
    // The sign info says which identity is to be detached, the auth info for which session; the
    // manager doesn't check that the two belong together.
    if (auto authenticator = server_->Authenticator()) {
        return authenticator->UnlinkAccountAsync(std::move(signInfo), std::move(authInfo));
    }
    return async::Task<std::shared_ptr<IServerAccountUnlinkInfo>>::FromResult(
        NotSetUpFault<IServerAccountUnlinkInfo>("UnlinkAccountAsync"));
}

// Like MakeAuthFault for the link record: error becomes the fault of a Nakama record, returned as
// its interface.
std::shared_ptr<IServerAccountLinkInfo> BaaSManager::MakeLinkFault(const std::string& error) {
    return BaaSUtil::MakeResultFault<NakamaAccountLinkInfo>(error);
}

// Separate from MakeLinkFault because the unlink answer is an unrelated type for callers, though
// both are built in the same way.
std::shared_ptr<IServerAccountUnlinkInfo> BaaSManager::MakeUnlinkFault(const std::string& error) {
    return BaaSUtil::MakeResultFault<NakamaAccountUnlinkInfo>(error);
}

// The callback comes first and the auth info last, the reverse of what the name might suggest to
// someone used to the async form, which has only the auth info.
void BaaSManager::GetAccountInfo(std::function<void(std::shared_ptr<IServerAccountInfo>)> endAction,
                                 std::shared_ptr<IServerAuthInfo> authInfo) {
    if (auto authenticator = server_->Authenticator()) {
        authenticator->GetAccountInfo(std::move(endAction), std::move(authInfo));
    } else if (endAction) {
        endAction(NotSetUpFault<IServerAccountInfo>("GetAccountInfo"));
    }
}

async::Task<std::shared_ptr<IServerAccountInfo>>
BaaSManager::GetAccountInfoAsync(std::shared_ptr<IServerAuthInfo> authInfo) {
    // The account is fetched through the authenticator on each call; no copy is kept in the
    // manager, so two calls in a row are two requests to it.
    if (auto authenticator = server_->Authenticator()) {
        return authenticator->GetAccountInfoAsync(std::move(authInfo));
    }
    return async::Task<std::shared_ptr<IServerAccountInfo>>::FromResult(
        NotSetUpFault<IServerAccountInfo>("GetAccountInfoAsync"));
}

// updateContent is passed on as it is, so a null or empty one is for the authenticator to deal
// with.
void BaaSManager::UpdateAccountInfo(std::shared_ptr<IServerAccountUpdateContent> updateContent,
                                    std::function<void(std::shared_ptr<IServerAccountUpdateInfo>)> endAction,
                                    std::shared_ptr<IServerAuthInfo> authInfo) {
    if (auto authenticator = server_->Authenticator()) {
        authenticator->UpdateAccountInfo(std::move(updateContent), std::move(endAction), std::move(authInfo));
    } else if (endAction) {
        endAction(NotSetUpFault<IServerAccountUpdateInfo>("UpdateAccountInfo"));
    }
}

async::Task<std::shared_ptr<IServerAccountUpdateInfo>>
BaaSManager::UpdateAccountInfoAsync(std::shared_ptr<IServerAccountUpdateContent> updateContent,
                                    std::shared_ptr<IServerAuthInfo> authInfo) {
    // The content is shared, not copied, so a caller that keeps its pointer should not change the
    // object while the update is running.
    if (auto authenticator = server_->Authenticator()) {
        return authenticator->UpdateAccountInfoAsync(std::move(updateContent), std::move(authInfo));
    }
    return async::Task<std::shared_ptr<IServerAccountUpdateInfo>>::FromResult(
        NotSetUpFault<IServerAccountUpdateInfo>("UpdateAccountInfoAsync"));
}

// storage

namespace {

// Hands a not-set-up fault to the callback form's endAction.
template <class Info>
void AnswerNow(const std::function<void(std::shared_ptr<Info>)>& endAction, std::shared_ptr<Info> fault) {
    // Runs on the caller's stack, before the storage method returns. Callers name Info explicitly,
    // so that the callback and the fault both convert to the same record type.
    if (endAction) {
        endAction(std::move(fault));
    }
}

// Here Info is deduced from the fault itself, so the task's type follows the record named in
// NotSetUpFault.
template <class Info> async::Task<std::shared_ptr<Info>> FaultTask(std::shared_ptr<Info> fault) {
    return async::Task<std::shared_ptr<Info>>::FromResult(std::move(fault));
}

} // namespace

// gameplay
namespace {

// The callback form's answer when there is no gameplay object yet.
template <class Record, class Action> void AnswerNotSetUp(const BaaSManager& manager, const char* operation,
                                                          const Action& endAction) {
    // Serves the connector's calls as well as the gameplay ones. Action is a free template
    // parameter, so any callback type that accepts the record fits. Being a free function, it
    // needs NotSetUpFault to stay public and const on the manager.
    auto fault = manager.NotSetUpFault<Record>(operation);
    if (endAction) {
        endAction(fault);
    }
}

// The async twin of AnswerNotSetUp. Record can't be deduced from the arguments, so each caller
// spells it out, and it must match the record in that caller's return type.
template <class Record> async::Task<std::shared_ptr<Record>> NotSetUpTask(const BaaSManager& manager,
                                                                          const char* operation) {
    return async::Task<std::shared_ptr<Record>>::FromResult(manager.NotSetUpFault<Record>(operation));
}

} // namespace

// The handler goes to the storage object of this moment, and the manager keeps no list of its own.
// A handler offered too early is dropped, so the caller must subscribe again after Setup.
IServerStorage::ListenerId BaaSManager::SubscribeStorageWritten(IServerStorage::WrittenHandler handler) {
    if (auto storage = server_->Storage()) {
        return storage->SubscribeWritten(std::move(handler));
    }
    logger_->LogError("BaaSManager->OnStorageWritten: client is NOT initialized");
    // Stands for no subscription, so a caller can test the id to see whether the handler was
    // taken.
    return 0;
}

// Without storage there is nothing to remove and nothing is logged, so teardown code may call this
// even if setup never happened.
void BaaSManager::UnsubscribeStorageWritten(IServerStorage::ListenerId id) {
    if (auto storage = server_->Storage()) {
        storage->UnsubscribeWritten(id);
    }
}

// False has two meanings, access not granted and no storage yet, and the caller can't tell them
// apart from this answer.
bool BaaSManager::IsAccessAllowed(ServerStorageAccess storageAccess) const {
    auto storage = server_->Storage();
    return storage && storage->IsAccessAllowed(storageAccess);
}

// The request isn't remembered when there is no storage. Access wanted from the start is passed to
// Setup as storageAccess.
void BaaSManager::EnableStorageAccess(ServerStorageAccess storageAccess) {
    if (auto storage = server_->Storage()) {
        storage->EnableStorageAccess(storageAccess);
        return;
    }
    logger_->LogError("BaaSManager->EnableStorageAccess: client is NOT initialized");
}

// As with enabling, a call without storage changes nothing but the log, so it has no influence on
// the access a later Setup grants.
void BaaSManager::DisableStorageAccess(ServerStorageAccess storageAccess) {
    if (auto storage = server_->Storage()) {
        storage->DisableStorageAccess(storageAccess);
        return;
    }
    logger_->LogError("BaaSManager->DisableStorageAccess: client is NOT initialized");
}

// Uses the storage as it was set up, with its buffer if it has one; ReadStorageWithoutBuffer is
// the way around the buffer.
void BaaSManager::ReadStorage(std::function<void(IServerStorage::ReadInfo)> endAction,
                              IServerStorage::AuthInfo authInfo, ServerStorageIds storageIds) {
    // The local shared pointer keeps the storage object alive until the call returns, even if the
    // server lets go of it meanwhile.
    if (auto storage = server_->Storage()) {
        storage->Read(std::move(endAction), std::move(authInfo), std::move(storageIds));
        return;
    }
    AnswerNow<IServerStorageReadInfo>(endAction, NotSetUpFault<IServerStorageReadInfo>("ReadStorage"));
}

// The ids are taken by value and moved on, so the caller's list isn't tied to the life of the
// task.
async::Task<IServerStorage::ReadInfo> BaaSManager::ReadStorageAsync(IServerStorage::AuthInfo authInfo,
                                                                    ServerStorageIds storageIds) {
    if (auto storage = server_->Storage()) {
        return storage->ReadAsync(std::move(authInfo), std::move(storageIds));
    }
    return FaultTask(NotSetUpFault<IServerStorageReadInfo>("ReadStorageAsync"));
}

// With buffered storage, success reported here is that storage's answer and follows its rules; a
// caller that needs the write to bypass the buffer uses WriteStorageWithoutBuffer.
void BaaSManager::WriteStorage(std::function<void(IServerStorage::WriteInfo)> endAction,
                               IServerStorage::AuthInfo authInfo, ServerStorageDatas storageDatas) {
    if (auto storage = server_->Storage()) {
        storage->Write(std::move(endAction), std::move(authInfo), std::move(storageDatas));
        return;
    }
    // endAction is still intact here, because it is moved only inside the branch above, which
    // returns.
    AnswerNow<IServerStorageWriteInfo>(endAction, NotSetUpFault<IServerStorageWriteInfo>("WriteStorage"));
}

// Order of the arguments differs from the callback form only by the missing endAction; auth info
// comes before the data in both.
async::Task<IServerStorage::WriteInfo> BaaSManager::WriteStorageAsync(IServerStorage::AuthInfo authInfo,
                                                                      ServerStorageDatas storageDatas) {
    if (auto storage = server_->Storage()) {
        return storage->WriteAsync(std::move(authInfo), std::move(storageDatas));
    }
    return FaultTask(NotSetUpFault<IServerStorageWriteInfo>("WriteStorageAsync"));
}

// limit, cursor and userId are passed on unchecked. In the async form endAction drops out and the
// other arguments keep their order.
void BaaSManager::ListStorage(const std::string& collection, int limit,
                              std::function<void(IServerStorage::ListInfo)> endAction, std::string cursor,
                              std::string userId, IServerStorage::AuthInfo authInfo) {
    if (auto storage = server_->Storage()) {
        storage->List(collection, limit, std::move(endAction), std::move(cursor), std::move(userId),
                      std::move(authInfo));
        return;
    }
    AnswerNow<IServerStorageListInfo>(endAction, NotSetUpFault<IServerStorageListInfo>("ListStorage"));
}

// collection is taken by value here, unlike in the callback form, so it can be moved into the
// task's own state instead of referring to a string of the caller.
async::Task<IServerStorage::ListInfo> BaaSManager::ListStorageAsync(std::string collection, int limit,
                                                                    std::string cursor, std::string userId,
                                                                    IServerStorage::AuthInfo authInfo) {
    if (auto storage = server_->Storage()) {
        return storage->ListAsync(std::move(collection), limit, std::move(cursor), std::move(userId),
                                  std::move(authInfo));
    }
    return FaultTask(NotSetUpFault<IServerStorageListInfo>("ListStorageAsync"));
}

// Takes ids and not data, as reading does, since a deletion needs only to say which objects are
// meant.
void BaaSManager::DeleteStorage(std::function<void(IServerStorage::DeleteInfo)> endAction,
                                IServerStorage::AuthInfo authInfo, ServerStorageIds storageIds) {
    if (auto storage = server_->Storage()) {
        storage->Delete(std::move(endAction), std::move(authInfo), std::move(storageIds));
        return;
    }
    AnswerNow<IServerStorageDeleteInfo>(endAction, NotSetUpFault<IServerStorageDeleteInfo>("DeleteStorage"));
}

// An empty id list isn't treated specially here; it reaches the storage like any other.
async::Task<IServerStorage::DeleteInfo> BaaSManager::DeleteStorageAsync(IServerStorage::AuthInfo authInfo,
                                                                        ServerStorageIds storageIds) {
    if (auto storage = server_->Storage()) {
        return storage->DeleteAsync(std::move(authInfo), std::move(storageIds));
    }
    return FaultTask(NotSetUpFault<IServerStorageDeleteInfo>("DeleteStorageAsync"));
}

// The cast of a null pointer is null too, so this one test covers both a missing storage and a
// storage without a buffer. In either case there is no buffer to clear and the call does nothing.
void BaaSManager::ClearStorageBuffer() {
    if (auto buffered = std::dynamic_pointer_cast<IBufferedStorage>(server_->Storage())) {
        buffered->ClearBuffer();
    }
}

// False means that the buffer is idle, that the storage has none, or that there is no storage. All
// three mean there is no upload to wait for.
bool BaaSManager::IsStorageBufferUploading() const {
    const auto buffered = std::dynamic_pointer_cast<IBufferedStorage>(server_->Storage());
    return buffered != nullptr && buffered->IsBufferUploading();
}

// Applies to one user's buffered writes and has effect only with buffered storage. Nothing is
// reported back, so a caller can't see from the call whether a buffer was there.
void BaaSManager::RefuseBufferedWritesUntilSignOut(const std::string& userId) {
    if (auto buffered = std::dynamic_pointer_cast<IBufferedStorage>(server_->Storage())) {
        buffered->RefuseBufferedWritesUntilSignOut(userId);
    }
}

// The data is passed by reference and not moved, so the caller can go on to write the same data
// itself.
void BaaSManager::SupersedeStorageBuffer(const ServerStorageDatas& storageDatas) {
    if (auto buffered = std::dynamic_pointer_cast<IBufferedStorage>(server_->Storage())) {
        buffered->SupersedeBuffered(storageDatas);
    }
}

// Tries the buffered interface first, then the plain one. A storage without a buffer has nothing
// to go around, so its ordinary Read already does what is asked.
void BaaSManager::ReadStorageWithoutBuffer(std::function<void(IServerStorage::ReadInfo)> endAction,
                                           IServerStorage::AuthInfo authInfo, ServerStorageIds storageIds) {
    // Fetched once and used for both the cast and the fallback, so the two branches are sure to
    // speak of the same storage object.
    auto storage = server_->Storage();
    if (auto buffered = std::dynamic_pointer_cast<IBufferedStorage>(storage)) {
        buffered->ReadWithoutBuffer(std::move(endAction), std::move(authInfo), std::move(storageIds));
    } else if (storage) {
        storage->Read(std::move(endAction), std::move(authInfo), std::move(storageIds));
    } else {
        AnswerNow<IServerStorageReadInfo>(endAction,
                                          NotSetUpFault<IServerStorageReadInfo>("ReadStorageWithoutBuffer"));
    }
}

// The same choice as in the callback form, written with returns so that the fault remains as the
// last case.
async::Task<IServerStorage::ReadInfo>
BaaSManager::ReadStorageWithoutBufferAsync(IServerStorage::AuthInfo authInfo, ServerStorageIds storageIds) {
    auto storage = server_->Storage();
    if (auto buffered = std::dynamic_pointer_cast<IBufferedStorage>(storage)) {
        return buffered->ReadWithoutBufferAsync(std::move(authInfo), std::move(storageIds));
    }
    if (storage) {
        return storage->ReadAsync(std::move(authInfo), std::move(storageIds));
    }
    return FaultTask(NotSetUpFault<IServerStorageReadInfo>("ReadStorageWithoutBufferAsync"));
}

// The three branches exclude one another, which matters because endAction, authInfo and
// storageDatas are moved in each of the first two and would be empty for a second use.
void BaaSManager::WriteStorageWithoutBuffer(std::function<void(IServerStorage::WriteInfo)> endAction,
                                            IServerStorage::AuthInfo authInfo,
                                            ServerStorageDatas storageDatas) {
    auto storage = server_->Storage();
    if (auto buffered = std::dynamic_pointer_cast<IBufferedStorage>(storage)) {
        buffered->WriteWithoutBuffer(std::move(endAction), std::move(authInfo), std::move(storageDatas));
    } else if (storage) {
        storage->Write(std::move(endAction), std::move(authInfo), std::move(storageDatas));
    } else {
        // The fault names this method and not WriteStorage, so a log or message shows that the
        // unbuffered path was taken.
        AnswerNow<IServerStorageWriteInfo>(
            endAction, NotSetUpFault<IServerStorageWriteInfo>("WriteStorageWithoutBuffer"));
    }
}

// This method doesn't touch what is already in the buffer. If older data for the same objects may
// be waiting there, SupersedeStorageBuffer is the separate call that tells the buffer about the
// newer data.
async::Task<IServerStorage::WriteInfo>
BaaSManager::WriteStorageWithoutBufferAsync(IServerStorage::AuthInfo authInfo,
                                            ServerStorageDatas storageDatas) {
    auto storage = server_->Storage();
    if (auto buffered = std::dynamic_pointer_cast<IBufferedStorage>(storage)) {
        return buffered->WriteWithoutBufferAsync(std::move(authInfo), std::move(storageDatas));
    }
    if (storage) {
        return storage->WriteAsync(std::move(authInfo), std::move(storageDatas));
    }
    return FaultTask(NotSetUpFault<IServerStorageWriteInfo>("WriteStorageWithoutBufferAsync"));
}

// The cast result shares ownership with storage, so the object stays alive during the call
// whichever branch runs.
void BaaSManager::DeleteStorageWithoutBuffer(std::function<void(IServerStorage::DeleteInfo)> endAction,
                                             IServerStorage::AuthInfo authInfo, ServerStorageIds storageIds) {
    auto storage = server_->Storage();
    if (auto buffered = std::dynamic_pointer_cast<IBufferedStorage>(storage)) {
        buffered->DeleteWithoutBuffer(std::move(endAction), std::move(authInfo), std::move(storageIds));
    } else if (storage) {
        storage->Delete(std::move(endAction), std::move(authInfo), std::move(storageIds));
    } else {
        AnswerNow<IServerStorageDeleteInfo>(
            endAction, NotSetUpFault<IServerStorageDeleteInfo>("DeleteStorageWithoutBuffer"));
    }
}

// Returns the storage's own task directly, so its result and any failure in it reach the caller
// without being wrapped again.
async::Task<IServerStorage::DeleteInfo>
BaaSManager::DeleteStorageWithoutBufferAsync(IServerStorage::AuthInfo authInfo, ServerStorageIds storageIds) {
    auto storage = server_->Storage();
    if (auto buffered = std::dynamic_pointer_cast<IBufferedStorage>(storage)) {
        return buffered->DeleteWithoutBufferAsync(std::move(authInfo), std::move(storageIds));
    }
    if (storage) {
        return storage->DeleteAsync(std::move(authInfo), std::move(storageIds));
    }
    return FaultTask(NotSetUpFault<IServerStorageDeleteInfo>("DeleteStorageWithoutBufferAsync"));
}

// collection is passed by reference into the call, while cursor and userId are this method's own
// copies and can be moved.
void BaaSManager::ListStorageWithoutBuffer(const std::string& collection, int limit,
                                           std::function<void(IServerStorage::ListInfo)> endAction,
                                           std::string cursor, std::string userId,
                                           IServerStorage::AuthInfo authInfo) {
    auto storage = server_->Storage();
    if (auto buffered = std::dynamic_pointer_cast<IBufferedStorage>(storage)) {
        buffered->ListWithoutBuffer(collection, limit, std::move(endAction), std::move(cursor),
                                    std::move(userId), std::move(authInfo));
    } else if (storage) {
        storage->List(collection, limit, std::move(endAction), std::move(cursor), std::move(userId),
                      std::move(authInfo));
    } else {
        AnswerNow<IServerStorageListInfo>(endAction,
                                          NotSetUpFault<IServerStorageListInfo>("ListStorageWithoutBuffer"));
    }
}

// Here all three strings are own copies, so the caller's variables may change or go away as soon
// as the call returns.
async::Task<IServerStorage::ListInfo>
BaaSManager::ListStorageWithoutBufferAsync(std::string collection, int limit, std::string cursor,
                                           std::string userId, IServerStorage::AuthInfo authInfo) {
    auto storage = server_->Storage();
    if (auto buffered = std::dynamic_pointer_cast<IBufferedStorage>(storage)) {
        return buffered->ListWithoutBufferAsync(std::move(collection), limit, std::move(cursor),
                                                std::move(userId), std::move(authInfo));
    }
    if (storage) {
        return storage->ListAsync(std::move(collection), limit, std::move(cursor), std::move(userId),
                                  std::move(authInfo));
    }
    return FaultTask(NotSetUpFault<IServerStorageListInfo>("ListStorageWithoutBufferAsync"));
}


// An absent payload and an empty string stay different: std::nullopt and "" reach the gameplay
// object as distinct values.
void BaaSManager::Rpc(const std::string& rpcId, const std::optional<std::string>& payload,
                      IServerGameplay::RpcAction endAction, std::shared_ptr<IServerAuthInfo> authInfo) {
    if (auto gameplay = server_->Gameplay()) {
        gameplay->Rpc(rpcId, payload, std::move(endAction), std::move(authInfo));
        return;
    }
    // Reached only when there is no gameplay object, since the branch above returns; endAction
    // hasn't been moved from on this path.
    AnswerNotSetUp<IServerRpcInfo>(*this, "Rpc", endAction);
}

// rpcId isn't checked against any list, so a mistyped name is noticed only further on, in the
// answer to the call.
async::Task<std::shared_ptr<IServerRpcInfo>> BaaSManager::RpcAsync(const std::string& rpcId,
                                                                   const std::optional<std::string>& payload,
                                                                   std::shared_ptr<IServerAuthInfo> authInfo) {
    if (auto gameplay = server_->Gameplay()) {
        return gameplay->RpcAsync(rpcId, payload, std::move(authInfo));
    }
    return NotSetUpTask<IServerRpcInfo>(*this, "RpcAsync");
}

// The score is a signed 64-bit integer, so fractional results must be scaled by the caller, for
// example 12.34 seconds sent as 1234 hundredths. Nothing here compares it with an earlier record.
void BaaSManager::WriteLeaderboardRecord(const std::string& leaderboardId, std::int64_t score,
                                         const std::optional<std::string>& metadata,
                                         IServerGameplay::RecordAction endAction,
                                         std::shared_ptr<IServerAuthInfo> authInfo) {
    if (auto gameplay = server_->Gameplay()) {
        gameplay->WriteLeaderboardRecord(leaderboardId, score, metadata, std::move(endAction), std::move(authInfo));
        return;
    }
    AnswerNotSetUp<IServerLeaderboardRecordInfo>(*this, "WriteLeaderboardRecord", endAction);
}

async::Task<std::shared_ptr<IServerLeaderboardRecordInfo>>
BaaSManager::WriteLeaderboardRecordAsync(const std::string& leaderboardId, std::int64_t score,
                                         const std::optional<std::string>& metadata,
                                         std::shared_ptr<IServerAuthInfo> authInfo) {
    // Metadata is optional in the same way as the payload of Rpc and is passed on without being
    // parsed.
    if (auto gameplay = server_->Gameplay()) {
        return gameplay->WriteLeaderboardRecordAsync(leaderboardId, score, metadata, std::move(authInfo));
    }
    return NotSetUpTask<IServerLeaderboardRecordInfo>(*this, "WriteLeaderboardRecordAsync");
}

// endAction stands second here, ahead of the filters, while the async form goes straight from the
// leaderboard to ownerIds.
void BaaSManager::ListLeaderboardRecords(const std::string& leaderboardId, IServerGameplay::RecordListAction endAction,
                                         const IServerGameplay::OwnerIds& ownerIds, int limit,
                                         const std::optional<std::string>& cursor,
                                         std::shared_ptr<IServerAuthInfo> authInfo) {
    if (auto gameplay = server_->Gameplay()) {
        gameplay->ListLeaderboardRecords(leaderboardId, std::move(endAction), ownerIds, limit, cursor,
                                         std::move(authInfo));
        return;
    }
    AnswerNotSetUp<IServerLeaderboardRecordListInfo>(*this, "ListLeaderboardRecords", endAction);
}

// One call answers one page at most; to go on, the caller passes the cursor in again, because the
// manager remembers none.
async::Task<std::shared_ptr<IServerLeaderboardRecordListInfo>>
BaaSManager::ListLeaderboardRecordsAsync(const std::string& leaderboardId, const IServerGameplay::OwnerIds& ownerIds,
                                         int limit, const std::optional<std::string>& cursor,
                                         std::shared_ptr<IServerAuthInfo> authInfo) {
    if (auto gameplay = server_->Gameplay()) {
        return gameplay->ListLeaderboardRecordsAsync(leaderboardId, ownerIds, limit, cursor, std::move(authInfo));
    }
    return NotSetUpTask<IServerLeaderboardRecordListInfo>(*this, "ListLeaderboardRecordsAsync");
}

// Centred on one owner instead of walking from a cursor, so there is no cursor parameter and limit
// alone sets the size of the window.
void BaaSManager::ListLeaderboardRecordsAroundOwner(const std::string& leaderboardId, const std::string& ownerId,
                                                    IServerGameplay::RecordListAction endAction, int limit,
                                                    std::shared_ptr<IServerAuthInfo> authInfo) {
    if (auto gameplay = server_->Gameplay()) {
        gameplay->ListLeaderboardRecordsAroundOwner(leaderboardId, ownerId, std::move(endAction), limit,
                                                    std::move(authInfo));
        return;
    }
    AnswerNotSetUp<IServerLeaderboardRecordListInfo>(*this, "ListLeaderboardRecordsAroundOwner", endAction);
}

// The answer has the same record type as ListLeaderboardRecordsAsync, so one piece of display code
// can take either.
async::Task<std::shared_ptr<IServerLeaderboardRecordListInfo>>
BaaSManager::ListLeaderboardRecordsAroundOwnerAsync(const std::string& leaderboardId, const std::string& ownerId,
                                                    int limit, std::shared_ptr<IServerAuthInfo> authInfo) {
    if (auto gameplay = server_->Gameplay()) {
        return gameplay->ListLeaderboardRecordsAroundOwnerAsync(leaderboardId, ownerId, limit, std::move(authInfo));
    }
    return NotSetUpTask<IServerLeaderboardRecordListInfo>(*this, "ListLeaderboardRecordsAroundOwnerAsync");
}

// No owner id is given: the leaderboard and the auth info are all that say whose record is meant.
void BaaSManager::DeleteLeaderboardRecord(const std::string& leaderboardId,
                                          IServerGameplay::RecordDeleteAction endAction,
                                          std::shared_ptr<IServerAuthInfo> authInfo) {
    if (auto gameplay = server_->Gameplay()) {
        gameplay->DeleteLeaderboardRecord(leaderboardId, std::move(endAction), std::move(authInfo));
        return;
    }
    AnswerNotSetUp<IServerLeaderboardRecordDeleteInfo>(*this, "DeleteLeaderboardRecord", endAction);
}

// Has its own answer type, distinct from the one for writing a record, so the two handlers can't
// be mixed up.
async::Task<std::shared_ptr<IServerLeaderboardRecordDeleteInfo>>
BaaSManager::DeleteLeaderboardRecordAsync(const std::string& leaderboardId, std::shared_ptr<IServerAuthInfo> authInfo) {
    if (auto gameplay = server_->Gameplay()) {
        return gameplay->DeleteLeaderboardRecordAsync(leaderboardId, std::move(authInfo));
    }
    return NotSetUpTask<IServerLeaderboardRecordDeleteInfo>(*this, "DeleteLeaderboardRecordAsync");
}

// socket
IServerConnector::HandlerId BaaSManager::SubscribeConnectionClosed(IServerConnector::ClosedHandler handler) {
    // From here on the connector is the server part in use. It is separate from storage and
    // gameplay and has its own null check, so the presence of one says nothing about the others.
    if (auto connector = server_->Connector()) {
        return connector->SubscribeClosed(std::move(handler));
    }
    logger_->LogError("BaaSManager->OnConnectionClosed: client is NOT initialized");
    return 0;
}

// The three kinds of connector subscription share the type HandlerId, so the compiler won't notice
// an id given to the wrong method; each id must go back to the method that matches its
// subscription.
void BaaSManager::UnsubscribeConnectionClosed(IServerConnector::HandlerId id) {
    if (auto connector = server_->Connector()) {
        connector->UnsubscribeClosed(id);
    }
}

// Tells only about this moment. The connection may close right after, so a caller that depends on
// it should also handle the closed event or a fault in the answer.
bool BaaSManager::IsConnected() const {
    auto connector = server_->Connector();
    return connector && connector->IsConnected();
}

// Connecting is a step apart from Setup and Authenticate: this method triggers neither of them,
// and passes authInfo on even when it is null.
void BaaSManager::Connect(bool appearOnline, IServerConnector::ConnectionAction endAction,
                          std::shared_ptr<IServerAuthInfo> authInfo) {
    if (auto connector = server_->Connector()) {
        connector->Connect(appearOnline, std::move(endAction), std::move(authInfo));
        return;
    }
    AnswerNotSetUp<IServerConnectionInfo>(*this, "Connect", endAction);
}

// appearOnline is given at connect time; UpdateStatus is the call that sends a status afterwards.
async::Task<std::shared_ptr<IServerConnectionInfo>> BaaSManager::ConnectAsync(bool appearOnline,
                                                                              std::shared_ptr<IServerAuthInfo> authInfo) {
    if (auto connector = server_->Connector()) {
        return connector->ConnectAsync(appearOnline, std::move(authInfo));
    }
    return NotSetUpTask<IServerConnectionInfo>(*this, "ConnectAsync");
}

// Takes no auth info, since it concerns the connection the connector already holds. Without a
// connector the answer is a fault and not a success, although there was nothing to close.
void BaaSManager::Disconnect(IServerConnector::DisconnectionAction endAction) {
    if (auto connector = server_->Connector()) {
        connector->Disconnect(std::move(endAction));
        return;
    }
    AnswerNotSetUp<IServerDisconnectionInfo>(*this, "Disconnect", endAction);
}

// The handlers subscribed through the manager aren't removed by this method; they have to be
// unsubscribed one by one.
async::Task<std::shared_ptr<IServerDisconnectionInfo>> BaaSManager::DisconnectAsync() {
    if (auto connector = server_->Connector()) {
        return connector->DisconnectAsync();
    }
    return NotSetUpTask<IServerDisconnectionInfo>(*this, "DisconnectAsync");
}

// The list is taken by value and moved, so the caller's vector may change after the call. Doubled
// or empty ids aren't filtered out here.
void BaaSManager::FollowUsers(std::vector<std::string> userIds, IServerConnector::FollowAction endAction) {
    if (auto connector = server_->Connector()) {
        connector->FollowUsers(std::move(userIds), std::move(endAction));
        return;
    }
    AnswerNotSetUp<IServerFollowUserInfo>(*this, "FollowUsers", endAction);
}

// The task reports on the request to follow; status news has its own channel,
// SubscribeReceivedStatusInfo.
async::Task<std::shared_ptr<IServerFollowUserInfo>> BaaSManager::FollowUsersAsync(std::vector<std::string> userIds) {
    if (auto connector = server_->Connector()) {
        return connector->FollowUsersAsync(std::move(userIds));
    }
    return NotSetUpTask<IServerFollowUserInfo>(*this, "FollowUsersAsync");
}

// The manager keeps no record of who is followed, so ids that were never followed are passed on as
// well.
void BaaSManager::UnfollowUsers(std::vector<std::string> userIds, IServerConnector::UnfollowAction endAction) {
    if (auto connector = server_->Connector()) {
        connector->UnfollowUsers(std::move(userIds), std::move(endAction));
        return;
    }
    AnswerNotSetUp<IServerUnfollowUserInfo>(*this, "UnfollowUsers", endAction);
}

// Lets the caller wait for the unfollowing before it goes on, for instance before it drops its own
// list of these users.
async::Task<std::shared_ptr<IServerUnfollowUserInfo>> BaaSManager::UnfollowUsersAsync(std::vector<std::string> userIds) {
    if (auto connector = server_->Connector()) {
        return connector->UnfollowUsersAsync(std::move(userIds));
    }
    return NotSetUpTask<IServerUnfollowUserInfo>(*this, "UnfollowUsersAsync");
}

// Subscribing and following are independent calls: this one takes only the handler and names no
// users.
IServerConnector::HandlerId BaaSManager::SubscribeReceivedStatusInfo(IServerConnector::StatusHandler handler) {
    if (auto connector = server_->Connector()) {
        return connector->SubscribeReceivedStatusInfo(std::move(handler));
    }
    // The message names the event OnReceivedStatusInfo and not this method, so that is the text to
    // search for in a log.
    logger_->LogError("BaaSManager->OnReceivedStatusInfo: client is NOT initialized");
    return 0;
}

// Takes the id returned by SubscribeReceivedStatusInfo and does nothing when the connector is
// missing.
void BaaSManager::UnsubscribeReceivedStatusInfo(IServerConnector::HandlerId id) {
    if (auto connector = server_->Connector()) {
        connector->UnsubscribeReceivedStatusInfo(id);
    }
}

// The status is an opaque string to the manager; sender and receivers have to agree on its format.
void BaaSManager::UpdateStatus(std::string status, IServerConnector::UpdateStatusAction endAction) {
    if (auto connector = server_->Connector()) {
        connector->UpdateStatus(std::move(status), std::move(endAction));
        return;
    }
    AnswerNotSetUp<IServerUpdateStatusInfo>(*this, "UpdateStatus", endAction);
}

// As with the other socket calls, there is no check of IsConnected here, so the answer for a
// closed connection comes from the connector.
async::Task<std::shared_ptr<IServerUpdateStatusInfo>> BaaSManager::UpdateStatusAsync(std::string status) {
    if (auto connector = server_->Connector()) {
        return connector->UpdateStatusAsync(std::move(status));
    }
    return NotSetUpTask<IServerUpdateStatusInfo>(*this, "UpdateStatusAsync");
}

// A room is joined by name, while leaving and writing take a room id, so the two strings must not
// be swapped; both are plain std::string and the compiler can't tell. The room calls here come
// only in the async form.
async::Task<std::shared_ptr<IServerRoomInfo>> BaaSManager::JoinRoomAsync(std::string roomName) {
    if (auto connector = server_->Connector()) {
        return connector->JoinRoomAsync(std::move(roomName));
    }
    return NotSetUpTask<IServerRoomInfo>(*this, "JoinRoomAsync");
}

// Answers with the same record type as joining and writing, so the kind of operation has to be
// known from the call, not from the type.
async::Task<std::shared_ptr<IServerRoomInfo>> BaaSManager::LeaveRoomAsync(std::string roomId) {
    if (auto connector = server_->Connector()) {
        return connector->LeaveRoomAsync(std::move(roomId));
    }
    return NotSetUpTask<IServerRoomInfo>(*this, "LeaveRoomAsync");
}

// Two strings in a row, the room first and then the content. The content is sent on as it is, with
// no length or format check at this point.
async::Task<std::shared_ptr<IServerRoomInfo>> BaaSManager::WriteRoomMessageAsync(std::string roomId,
                                                                                 std::string content) {
    if (auto connector = server_->Connector()) {
        return connector->WriteRoomMessageAsync(std::move(roomId), std::move(content));
    }
    return NotSetUpTask<IServerRoomInfo>(*this, "WriteRoomMessageAsync");
}

// Names no room, so the subscription isn't tied to one JoinRoomAsync call by anything done here,
// and it can be made before a room is joined.
IServerConnector::HandlerId BaaSManager::SubscribeReceivedRoomMessage(IServerConnector::RoomMessageHandler handler) {
    if (auto connector = server_->Connector()) {
        return connector->SubscribeReceivedRoomMessage(std::move(handler));
    }
    logger_->LogError("BaaSManager->OnReceivedRoomMessage: client is NOT initialized");
    return 0;
}

// Leaving a room doesn't call this, so a handler whose owner goes away must be removed explicitly,
// or the connector may still hold it.
void BaaSManager::UnsubscribeReceivedRoomMessage(IServerConnector::HandlerId id) {
    if (auto connector = server_->Connector()) {
        connector->UnsubscribeReceivedRoomMessage(id);
    }
}

} // namespace online
