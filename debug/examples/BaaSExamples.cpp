/*
 * Walks through the online service's sign-in, authentication, linking, account and storage calls,
 * logging each step under the operation's name. Most operations come in two forms, one answering
 * through an end callback and one as a coroutine, and both hand the work to BaaSManager. The
 * explicit sign-in flows share a first step that turns a failed sign-in into null, which the flow
 * then answers with a fault record of its own kind. After an authentication UpdatePreferences
 * saves the result, and Setup looks for that saved record before it signs in.
 */
#include "debug/examples/BaaSExamples.h"

#include "online/client/ISignAuthInfo.h"
#include "online/client/ISignUserInfo.h"

HF_REGISTER_COMPONENT(debug::BaaSExamples)

namespace debug {

using online::BaaSManager;
using online::ResultStatus;
using online::SignMode;

namespace {

// Takes the common base record, so every kind of result can be logged through it. Null is allowed,
// which lets callers log an answer before they check it.
std::string BaaSExamplesText(const std::shared_ptr<const online::IResultInfo>& record) {
    return record ? record->ToString() : "null";
}

// A null record counts as a failure, and so does any status other than Completed.
bool BaaSExamplesSucceeded(const std::shared_ptr<const online::IResultInfo>& record) {
    return record && record->Status() == ResultStatus::Completed;
}

const char* BaaSExamplesBool(bool value) { return value ? "True" : "False"; }

// Text for the fault record handed to the caller. It names the mode and the flag, while
// BaaSExamplesFailText carries the signer's own message to the log.
std::string BaaSExamplesSignFault(SignMode mode, bool explicitly) {
    return "sign in failed by sign mode: " + online::SignModeName(mode) + ", explicitly: " +
           BaaSExamplesBool(explicitly);
}

std::string BaaSExamplesSignStart(SignMode mode, bool explicitly) {
    return "sign in, mode: " + online::SignModeName(mode) + ", explicitly: " + BaaSExamplesBool(explicitly);
}

// A null sign info has no message, so the text then ends after the prefix.
std::string BaaSExamplesFailText(const std::shared_ptr<online::ISignAuthInfo>& signInfo) {
    return "sign in failed: " + (signInfo ? signInfo->Message() : std::string());
}

} // namespace

// Called from callbacks that capture no object, so it has to stay static.
void BaaSExamples::Log(const std::string& operation, const std::string& text) {
    BaaSManager::Instance()->Logger().LogInfo("BaaSExamples->" + operation + ": " + text);
}

// The sign-in that starts the explicit operations: logged, and answered with the sign info only when
// it completed (a failure is logged and answered with null).
void BaaSExamples::SignInStep(const std::string& op, SignMode signMode, bool explicitly,
                              std::function<void(std::shared_ptr<online::ISignAuthInfo>)> then) {
    Log(op, BaaSExamplesSignStart(signMode, explicitly));
    // The callback holds copies of op and then, because the answer may arrive after this call has
    // returned.
    BaaSManager::Instance()->SignIn(signMode, explicitly,
                                    [op, then](std::shared_ptr<online::ISignAuthInfo> signInfo) {
                                        Log(op, "sign in auth info: " + BaaSExamplesText(signInfo));
                                        if (!BaaSExamplesSucceeded(signInfo)) {
                                            Log(op, BaaSExamplesFailText(signInfo));
                                            // Reducing every failure to null leaves the follow-up
                                            // with a single null check and no status to examine.
                                            signInfo = nullptr;
                                        }
                                        // Runs after a failure too, so the flow can still answer
                                        // its caller. It is called without a check, so callers
                                        // must pass a callable.
                                        then(std::move(signInfo));
                                    });
}

// The coroutine form of SignInStep, with the same log lines and the same null for a failure. The
// operation name is taken by value so that the coroutine frame keeps its own copy across the
// suspension.
async::Task<std::shared_ptr<online::ISignAuthInfo>> BaaSExamples::SignInStepAsync(std::string op, SignMode signMode,
                                                                               bool explicitly) {
    Log(op, BaaSExamplesSignStart(signMode, explicitly));
    auto signInfo = co_await BaaSManager::Instance()->SignInAsync(signMode, explicitly);
    Log(op, "sign in auth info: " + BaaSExamplesText(signInfo));
    if (!BaaSExamplesSucceeded(signInfo)) {
        Log(op, BaaSExamplesFailText(signInfo));
        co_return nullptr;
    }
    co_return signInfo;
}

std::shared_ptr<online::ISigner> BaaSExamples::RegisterSignMode(SignMode signMode) {
    return BaaSManager::Instance()->RegisterSigner(signMode, nullptr, false);
}

void BaaSExamples::FilterLogLevel(online::LogLevel level) { BaaSManager::Instance()->Logger().set_FilterLevel(level); }

void BaaSExamples::UpgradeLogLevel(online::LogLevel level) {
    // The upgrade level is set as a plain integer, unlike the filter level above, hence the cast.
    BaaSManager::Instance()->Logger().set_UpgradeLevel(static_cast<int>(level));
}

// --- set-up

void BaaSExamples::Setup(const std::string& serverName, bool autoAuth, std::function<void(AuthInfo)> endAction) {
    // Static storage lets the nested callbacks use the name without capturing it, even after this
    // call has returned.
    static const std::string op = "Setup";
    // Wraps the optional end action once, so each exit below can call it without testing for an
    // empty function.
    auto end = [endAction](AuthInfo info) {
        if (endAction) endAction(std::move(info));
    };
    auto* manager = BaaSManager::Instance();
    Log(op, "setup, server: " + serverName + ", auto auth: " + BaaSExamplesBool(autoAuth));
    manager->Setup(serverName, online::ServerStorageAccess::ReadWrite);
    auto saved = manager->PreferredAuthInfo();
    // Two cases end here without a sign-in: the saved record is authenticated, or autoAuth is off.
    // In the second case the caller gets the saved record as it is, which may be null or not
    // authenticated.
    if ((saved && saved->IsAuthenticated()) || !autoAuth) {
        Log(op, "setup end by saved auth info: " + BaaSExamplesText(saved));
        end(saved);
        return;
    }
    SignMode mode = manager->PreferredSignMode();
    Log(op, "implicit sign in by sign mode: " + online::SignModeName(mode));
    // Uses the saved preferred mode with explicitly set to false. The steps are nested because
    // authentication needs the sign info that this callback receives.
    manager->SignIn(mode, false, [this, mode, end](std::shared_ptr<online::ISignAuthInfo> signInfo) {
        auto* manager = BaaSManager::Instance();
        if (!BaaSExamplesSucceeded(signInfo)) {
            Log(op, "sign in failed, sign info: " + BaaSExamplesText(signInfo));
            // A failed sign-in is answered with a fault record, not with null, and the saved
            // preferences stay as they were.
            end(manager->MakeAuthFault("sign in failed by sign mode: " + online::SignModeName(mode) + ", explicitly: false"));
            return;
        }
        Log(op, "signed in, start authenticate");
        // The final false is the argument that SignInAndAuth fills from its create parameter; this
        // implicit path leaves no choice to the caller.
        manager->Authenticate(
            signInfo,
            [this, mode, end](AuthInfo authInfo) {
                Log(op, "authenticate end, auth info: " + BaaSExamplesText(authInfo));
                // The preferences are updated before the caller is told, so an end action that
                // reads them finds the new record. An unauthenticated answer is only logged there
                // and still reaches the caller.
                UpdatePreferences(authInfo, mode);
                end(authInfo);
            },
            false);
    });
}

// Takes the same path as Setup with the same exits, but answers through co_return. The server name
// is a copy, so it stays valid for the whole life of the coroutine.
async::Task<BaaSExamples::AuthInfo> BaaSExamples::SetupAsync(std::string serverName, bool autoAuth) {
    static const std::string op = "SetupAsync";
    auto* manager = BaaSManager::Instance();
    Log(op, "setup, server: " + serverName + ", auto auth: " + BaaSExamplesBool(autoAuth));
    manager->Setup(serverName, online::ServerStorageAccess::ReadWrite);
    auto saved = manager->PreferredAuthInfo();
    if ((saved && saved->IsAuthenticated()) || !autoAuth) {
        Log(op, "setup end by saved auth info: " + BaaSExamplesText(saved));
        // As in Setup, this can be null when autoAuth is off and nothing was saved.
        co_return saved;
    }
    SignMode mode = manager->PreferredSignMode();
    Log(op, "implicit sign in by sign mode: " + online::SignModeName(mode));
    auto signInfo = co_await manager->SignInAsync(mode, false);
    if (!BaaSExamplesSucceeded(signInfo)) {
        Log(op, "sign in failed, sign info: " + BaaSExamplesText(signInfo));
        co_return manager->MakeAuthFault("sign in failed by sign mode: " + online::SignModeName(mode) + ", explicitly: false");
    }
    Log(op, "signed in, start authenticate");
    auto authInfo = co_await manager->AuthenticateAsync(signInfo, false);
    Log(op, "authenticate end, auth info: " + BaaSExamplesText(authInfo));
    // Done before the return, so the awaiting code already finds the saved record in place.
    UpdatePreferences(authInfo, mode);
    co_return authInfo;
}

// --- sign-in and authentication

void BaaSExamples::SignInAndAuth(SignMode signMode, bool explicitly, std::function<void(AuthInfo)> endAction,
                                 bool create) {
    static const std::string op = "SignInAndAuth";
    // The follow-up gets either a completed sign info or null; the failure itself has already been
    // logged by SignInStep.
    SignInStep(
        op, signMode, explicitly, [this, signMode, explicitly, endAction, create](std::shared_ptr<online::ISignAuthInfo> signInfo) {
            auto* manager = BaaSManager::Instance();
            if (!signInfo) {
                // The fault record tells the caller which mode failed and whether the sign-in was
                // explicit, so it never has to interpret a null.
                if (endAction) endAction(manager->MakeAuthFault(BaaSExamplesSignFault(signMode, explicitly)));
                return;
            }
            // The user info is requested for the log only, and nothing here waits for it.
            // Authentication starts right after the request, so the user info lines can appear
            // before or after the server's answer.
            manager->RequestSignUserInfo(
                signMode, [](std::shared_ptr<online::ISignUserInfo> part) { Log(op, "part user info: " + BaaSExamplesText(part)); },
                [](std::shared_ptr<online::ISignUserInfo> result) {
                    Log(op, "result user info: " + BaaSExamplesText(result));
                });
            Log(op, "signed in, start Authenticate");
            manager->Authenticate(
                signInfo,
                [this, signMode, endAction](AuthInfo authInfo) {
                    Log(op, "server auth info: " + BaaSExamplesText(authInfo));
                    // Saves the mode used for this sign-in together with the record, but only if
                    // the server's answer is authenticated.
                    UpdatePreferences(authInfo, signMode);
                    if (endAction) endAction(authInfo);
                },
                create);
        });
}

async::Task<BaaSExamples::AuthInfo> BaaSExamples::SignInAndAuthAsync(SignMode signMode, bool explicitly, bool create) {
    static const std::string op = "SignInAndAuthAsync";
    auto* manager = BaaSManager::Instance();
    auto signInfo = co_await SignInStepAsync(op, signMode, explicitly);
    if (!signInfo) {
        co_return manager->MakeAuthFault(BaaSExamplesSignFault(signMode, explicitly));
    }
    online::ISigner::UserAction partLog = [](std::shared_ptr<online::ISignUserInfo> part) {
        Log(op, "part user info: " + BaaSExamplesText(part));
    };
    // Unlike the callback form, this waits for the user info before it authenticates, so a slow
    // answer delays the authentication. The result is logged and not tested, so a failed record
    // does not stop the flow.
    auto userInfo = co_await manager->RequestSignUserInfoAsync(signMode, partLog);
    Log(op, "result user info: " + BaaSExamplesText(userInfo));
    Log(op, "signed in, start Authenticate");
    auto authInfo = co_await manager->AuthenticateAsync(signInfo, create);
    Log(op, "server auth info: " + BaaSExamplesText(authInfo));
    // Must come before the return, as in SetupAsync, so that the caller continues with the
    // preferences already saved.
    UpdatePreferences(authInfo, signMode);
    co_return authInfo;
}

void BaaSExamples::UnAuthAndSignOut(SignMode signMode) {
    static const std::string op = "UnAuthAndSignOut";
    auto* manager = BaaSManager::Instance();
    // The saved record is cleared and written out before the sign-out, so it is gone whatever the
    // sign-out does. The preferred sign mode is not changed here, and a later Setup with autoAuth
    // will sign in by whatever mode is preferred then.
    manager->set_PreferredAuthInfo(nullptr);
    manager->SavePrefs();
    Log(op, "clear prefered auth info");
    manager->SignOut(signMode);
    Log(op, "sign out: " + online::SignModeName(signMode));
}

// --- linking

void BaaSExamples::SignInAndLink(SignMode signMode, bool explicitly, std::function<void(LinkInfo)> endAction) {
    static const std::string op = "SignInAndLink";
    // The sign-in supplies the account that is to be linked. Unlike SignInAndAuth, this flow does
    // not call UpdatePreferences, so the saved record and mode stay as they are.
    SignInStep(
        op, signMode, explicitly, [signMode, explicitly, endAction](std::shared_ptr<online::ISignAuthInfo> signInfo) {
            auto* manager = BaaSManager::Instance();
            if (!signInfo) {
                if (endAction) endAction(manager->MakeLinkFault(BaaSExamplesSignFault(signMode, explicitly)));
                return;
            }
            Log(op, "signed in, start link");
            // The server's answer is passed on whether it succeeded or not, so the end action has
            // to check its status.
            manager->LinkAccount(signInfo, [endAction](LinkInfo linkInfo) {
                Log(op, "server link info: " + BaaSExamplesText(linkInfo));
                if (endAction) endAction(linkInfo);
            });
        });
}

// The coroutine form of SignInAndLink: a failed sign-in returns a link fault without contacting
// the manager for a link, and otherwise the server's answer is returned unfiltered.
async::Task<BaaSExamples::LinkInfo> BaaSExamples::SignInAndLinkAsync(SignMode signMode, bool explicitly) {
    static const std::string op = "SignInAndLinkAsync";
    auto* manager = BaaSManager::Instance();
    auto signInfo = co_await SignInStepAsync(op, signMode, explicitly);
    if (!signInfo) {
        co_return manager->MakeLinkFault(BaaSExamplesSignFault(signMode, explicitly));
    }
    Log(op, "signed in, start link");
    auto linkInfo = co_await manager->LinkAccountAsync(signInfo);
    Log(op, "server link info: " + BaaSExamplesText(linkInfo));
    co_return linkInfo;
}

void BaaSExamples::UnlinkAndSignOut(SignMode signMode, bool explicitly, std::function<void(UnlinkInfo)> endAction) {
    static const std::string op = "UnlinkAndSignOut";
    // Signs in first because UnlinkAccount takes the sign info of the account to be removed. A
    // failed sign-in therefore ends the operation before any unlink is requested.
    SignInStep(
        op, signMode, explicitly, [signMode, explicitly, endAction](std::shared_ptr<online::ISignAuthInfo> signInfo) {
            auto* manager = BaaSManager::Instance();
            if (!signInfo) {
                if (endAction) endAction(manager->MakeUnlinkFault(BaaSExamplesSignFault(signMode, explicitly)));
                return;
            }
            Log(op, "signed in, start unlink");
            manager->UnlinkAccount(signInfo, [endAction](UnlinkInfo unlinkInfo) {
                Log(op, "server unlink info: " + BaaSExamplesText(unlinkInfo));
                if (endAction) endAction(unlinkInfo);
            });
        });
}

// Follows the same path as the callback form. The caller receives either the unlink fault made
// here or the server's record, and tells them apart by what the record says.
async::Task<BaaSExamples::UnlinkInfo> BaaSExamples::UnlinkAndSignOutAsync(SignMode signMode, bool explicitly) {
    static const std::string op = "UnlinkAndSignOutAsync";
    auto* manager = BaaSManager::Instance();
    auto signInfo = co_await SignInStepAsync(op, signMode, explicitly);
    if (!signInfo) {
        co_return manager->MakeUnlinkFault(BaaSExamplesSignFault(signMode, explicitly));
    }
    Log(op, "signed in, start unlink");
    auto unlinkInfo = co_await manager->UnlinkAccountAsync(signInfo);
    Log(op, "server unlink info: " + BaaSExamplesText(unlinkInfo));
    co_return unlinkInfo;
}

// Saves a sign-in for the next Setup. A null or unauthenticated record changes nothing, so a
// failed attempt does not wipe an earlier good one.
void BaaSExamples::UpdatePreferences(const AuthInfo& authInfo, SignMode signMode) {
    static const std::string op = "UpdatePreferences";
    if (authInfo && authInfo->IsAuthenticated()) {
        auto* manager = BaaSManager::Instance();
        manager->set_PreferredAuthInfo(authInfo);
        // The mode is stored with the record because Setup signs in by the preferred mode when the
        // saved record is no longer authenticated.
        manager->set_PreferredSignMode(signMode);
        // One save after both setters writes the record and its mode as a pair.
        manager->SavePrefs();
        Log(op, "save prefered auth info: " + BaaSExamplesText(authInfo));
    } else {
        Log(op, "invalid auth info: " + BaaSExamplesText(authInfo));
    }
}

// --- account

void BaaSExamples::GetAccountInfo(std::function<void(AccountInfo)> endAction) {
    static const std::string op = "GetAccountInfo";
    Log(op, "start");
    // The end action is copied into the callback, since the answer may come after this call has
    // returned.
    BaaSManager::Instance()->GetAccountInfo([endAction](AccountInfo info) {
        Log(op, "result: " + BaaSExamplesText(info));
        // Failures arrive here as well: the record is passed on unfiltered, and the end action
        // must check it. The update and storage operations below work the same way.
        if (endAction) endAction(info);
    });
}

// Returns the record as received, with no fault made here, so the awaiting code must be ready for
// a failed one.
async::Task<BaaSExamples::AccountInfo> BaaSExamples::GetAccountInfoAsync() {
    static const std::string op = "GetAccountInfoAsync";
    Log(op, "start");
    auto info = co_await BaaSManager::Instance()->GetAccountInfoAsync();
    Log(op, "result: " + BaaSExamplesText(info));
    co_return info;
}

void BaaSExamples::UpdateAccountInfo(std::shared_ptr<online::IServerAccountUpdateContent> content,
                                     std::function<void(AccountUpdateInfo)> endAction) {
    static const std::string op = "UpdateAccountInfo";
    // Null content is logged as "null" and still handed to the manager; nothing is rejected here.
    Log(op, "start, update content: " + (content ? content->ToString() : std::string("null")));
    BaaSManager::Instance()->UpdateAccountInfo(content, [endAction](AccountUpdateInfo info) {
        Log(op, "result: " + BaaSExamplesText(info));
        if (endAction) endAction(info);
    });
}

async::Task<BaaSExamples::AccountUpdateInfo>
BaaSExamples::UpdateAccountInfoAsync(std::shared_ptr<online::IServerAccountUpdateContent> content) {
    static const std::string op = "UpdateAccountInfoAsync";
    Log(op, "start, update content: " + (content ? content->ToString() : std::string("null")));
    auto info = co_await BaaSManager::Instance()->UpdateAccountInfoAsync(content);
    Log(op, "result: " + BaaSExamplesText(info));
    co_return info;
}

// --- storage

void BaaSExamples::ReadData(std::shared_ptr<online::IServerStorageId> storageId,
                            std::function<void(online::IServerStorage::ReadInfo)> endAction) {
    static const std::string op = "ReadData";
    Log(op, "id: " + (storageId ? storageId->ToString() : std::string("null")));
    // The manager's call works on a list of ids, so the single id is wrapped in one. A null id is
    // not filtered out before that.
    BaaSManager::Instance()->ReadStorage(
        [endAction](online::IServerStorage::ReadInfo info) {
            Log(op, "result: " + BaaSExamplesText(info));
            if (endAction) endAction(info);
        },
        nullptr, {storageId});
}

async::Task<online::IServerStorage::ReadInfo>
BaaSExamples::ReadDataAsync(std::shared_ptr<online::IServerStorageId> storageId) {
    static const std::string op = "ReadDataAsync";
    Log(op, "id: " + (storageId ? storageId->ToString() : std::string("null")));
    // The list is a local of the coroutine, so it lives in the frame until the awaited read is
    // done.
    online::ServerStorageIds ids{storageId};
    auto info = co_await BaaSManager::Instance()->ReadStorageAsync(nullptr, ids);
    Log(op, "result: " + BaaSExamplesText(info));
    co_return info;
}

void BaaSExamples::WriteData(std::shared_ptr<online::IServerStorageData> storageData,
                             std::function<void(online::IServerStorage::WriteInfo)> endAction) {
    static const std::string op = "WriteData";
    Log(op, "data: " + (storageData ? storageData->ToString() : std::string("null")));
    // Wraps the single data object in a list, as ReadData does with its id. Null data is logged as
    // "null" and passed on.
    BaaSManager::Instance()->WriteStorage(
        [endAction](online::IServerStorage::WriteInfo info) {
            Log(op, "result: " + BaaSExamplesText(info));
            if (endAction) endAction(info);
        },
        nullptr, {storageData});
}

async::Task<online::IServerStorage::WriteInfo>
BaaSExamples::WriteDataAsync(std::shared_ptr<online::IServerStorageData> storageData) {
    static const std::string op = "WriteDataAsync";
    Log(op, "data: " + (storageData ? storageData->ToString() : std::string("null")));
    // Kept in the coroutine frame during the write, like the id list in ReadDataAsync.
    online::ServerStorageDatas datas{storageData};
    auto info = co_await BaaSManager::Instance()->WriteStorageAsync(nullptr, datas);
    Log(op, "result: " + BaaSExamplesText(info));
    co_return info;
}

void BaaSExamples::ListData(const std::string& collection, int limit,
                            std::function<void(online::IServerStorage::ListInfo)> endAction, std::string cursor) {
    static const std::string op = "ListData";
    // Logs the collection alone; the coroutine form also logs the limit and the cursor, so the two
    // traces differ.
    Log(op, "collection: " + collection);
    // The limit goes to the manager unchecked. The cursor is this function's own copy and is not
    // used again, so it can be moved into the call.
    BaaSManager::Instance()->ListStorage(
        collection, limit,
        [endAction](online::IServerStorage::ListInfo info) {
            Log(op, "result: " + BaaSExamplesText(info));
            if (endAction) endAction(info);
        },
        std::move(cursor), {}, nullptr);
}

async::Task<online::IServerStorage::ListInfo> BaaSExamples::ListDataAsync(std::string collection, int limit,
                                                                           std::string cursor) {
    static const std::string op = "ListDataAsync";
    Log(op, "collection: " + collection + ", limit: " + std::to_string(limit) + ", cursor: " + cursor);
    // The cursor comes straight after the limit here, whereas the callback form has its callback
    // between them. The empty string and the null stand for the two last arguments that ListData
    // also leaves at empty values.
    auto info = co_await BaaSManager::Instance()->ListStorageAsync(collection, limit, cursor, std::string(), nullptr);
    Log(op, "result: " + BaaSExamplesText(info));
    co_return info;
}

void BaaSExamples::DeleteData(std::shared_ptr<online::IServerStorageId> storageId,
                              std::function<void(online::IServerStorage::DeleteInfo)> endAction) {
    static const std::string op = "DeleteData";
    Log(op, "id: " + (storageId ? storageId->ToString() : std::string("null")));
    // Deletes one id through the manager's list call. The outcome is known only from the record
    // given to the end action, since this function itself returns nothing.
    BaaSManager::Instance()->DeleteStorage(
        [endAction](online::IServerStorage::DeleteInfo info) {
            Log(op, "result: " + BaaSExamplesText(info));
            if (endAction) endAction(info);
        },
        nullptr, {storageId});
}

async::Task<online::IServerStorage::DeleteInfo>
BaaSExamples::DeleteDataAsync(std::shared_ptr<online::IServerStorageId> storageId) {
    static const std::string op = "DeleteDataAsync";
    Log(op, "id: " + (storageId ? storageId->ToString() : std::string("null")));
    // Built before the await and kept in the frame, so the id stays alive through the deletion
    // even if the caller drops its own pointer.
    online::ServerStorageIds ids{storageId};
    auto info = co_await BaaSManager::Instance()->DeleteStorageAsync(nullptr, ids);
    Log(op, "result: " + BaaSExamplesText(info));
    co_return info;
}

} // namespace debug
