/*
 * Keeps a stored record of the social identities linked to the account and brings it into line
 * with what sign-in and the server report. A refresh reads the account once, signs in to each
 * linkable mode and stores a LinkInfo for it, then walks the record and updates, keeps or removes
 * each mode's entry by that status. Link and removal calls change the same record, save it to
 * prefs, tell the adapter and push the account's name and picture through the save manager. The
 * record has to be loaded before the first refresh or save, because a save writes the whole
 * in-memory record over the stored text. Coroutines and callbacks that touch members after a wait
 * first check a lifetime watch, since the unit may be gone by then.
 */
#include "online/save/module/LinkUnit.h"

#include "online/client/BaaSManager.h"
#include "online/client/INakamaResultInfo.h"
#include "online/client/IServerAccountInfo.h"
#include "online/client/ISignAuthInfo.h"
#include "online/client/ISignAuthLinkInfo.h"
#include "online/client/ISignUserAvatarInfo.h"
#include "online/client/ISignUserInfo.h"
#include "online/client/JsonUtilityParser.h"
#include "online/client/NakamaServerUtil.h"
#include "online/save/module/BaaSSaveManager.h"
#include "online/save/module/BaaSSaveUtil.h"
#include "online/save/module/DataUnit.h"
#include "online/save/module/IBaaSSaveAdapter.h"
#include "runtime/base/Format.h"

#include <algorithm>

namespace online {

namespace {

// One parser shared by load and save, built on first use; C++ makes the initialisation of a
// function-local static thread-safe.
const JsonUtilityParser& LinkUnitParser() {
    static const JsonUtilityParser parser;
    return parser;
}

BaaSSaveManager* LinkUnitManager() { return BaaSSaveManager::Instance(); }

// Null when there is no manager or the manager has no adapter, so callers test the result and drop
// their notification in that case.
IBaaSSaveAdapter* Adapter() {
    BaaSSaveManager* manager = LinkUnitManager();
    return manager != nullptr ? manager->Adapter() : nullptr;
}

// Without a manager no mode counts as linkable, so a refresh then signs in to nothing.
bool IsLinkable(SignMode mode) {
    BaaSSaveManager* manager = LinkUnitManager();
    return manager != nullptr && manager->IsSignLinkable(mode);
}

std::string ModesText(const std::vector<SignMode>& modes) {
    std::string text;
    for (std::size_t i = 0; i < modes.size(); ++i) {
        text += (i ? ", " : "") + SignModeName(modes[i]);
    }
    return text;
}

// A sign-in that failed while the network still reports the player signed in failed for a passing
// reason (offline, a time-out); a cancelled one or one signed out of the network did not.
// The link check could not say whether the identity has an account: the server was unavailable or
// gave no answer (the transient failures), timed the request out (408) or limited its rate (429).
bool IsPassingLinkCheckFailure(const std::shared_ptr<IServerAuthInfo>& result) {
    // Transient failures are accepted first, whatever their code. After that only a Faulted result
    // can still be passing, and only when it carries server codes. A Faulted result with code 404
    // that the transient test did not claim gives false, and the caller goes on to decide whether
    // the entry must go; 429 gives true and the entry stays.
    if (NakamaServerUtil::IsTransientException(result)) {
        return true;
    }
    if (result == nullptr || result->Status() != ResultStatus::Faulted) {
        return false;
    }
    const auto* codes = dynamic_cast<const INakamaResultInfo*>(result.get());
    return codes != nullptr && (codes->StatusCode() == 408 || codes->StatusCode() == 429);
}

bool IsPassingSignFailure(const LinkInfo& info) {
    // Both halves are needed: a cancelled sign-in is not Faulted, and a fault after the player
    // signed out of the network finds IsSignedIn false. A null sign-in result also counts as not
    // passing.
    return info.signInfo != nullptr && info.signInfo->Status() == ResultStatus::Faulted &&
           BaaSManager::Instance()->IsSignedIn(info.signMode);
}

} // namespace

// The switch has no default, so a compiler can warn when a new enumerator lacks a case. A value
// outside the enum, such as 7, comes out as its number "7".
std::string LinkStatusName(LinkStatus status) {
    switch (status) {
    case LinkStatus::Unknown: return "Unknown";
    case LinkStatus::NoSigned: return "NoSigned";
    case LinkStatus::NoLinked: return "NoLinked";
    case LinkStatus::LinkSelf: return "LinkSelf";
    case LinkStatus::LinkOther: return "LinkOther";
    }
    return std::to_string(static_cast<int>(status));
}

std::string LinkInfo::ToString() const {
    // A generic lambda, because the three results are pointers to different types that share only
    // Status(). A result that was never read prints as "null", which keeps it apart from one that
    // failed.
    auto statusOf = [](const auto& info) {
        return info ? ResultStatusName(info->Status()) : std::string("null");
    };
    return base::Format("{0}: {1}, {2}: {3}, {4}: {5}, {6}: {7},", "signMode", SignModeName(signMode), "status",
                       LinkStatusName(status), "signInfo", statusOf(signInfo), "accountInfo", statusOf(accountInfo)) +
           base::Format(" {0}: {1}, {2}: {3}", "otherAuthInfo", statusOf(otherAuthInfo), "otherSummaryInfo",
                        otherSummaryInfo ? otherSummaryInfo->ToString() : std::string("null"));
}

std::string LinkedSignRecord::Info::ToString() const {
    // Identity ids and picture addresses are personal: shown by length.
    return base::Format("{0}: {1}, {2}: {3}, {4}: {5}, {6}: {7}", "mode", SignModeName(mode), "id",
                        std::to_string(id.size()) + " chars", "linkId", std::to_string(linkId.size()) + " chars",
                        "avatarUrl", avatarUrl.empty() ? "none" : "set");
}

std::string LinkedSignRecord::ToString() const {
    std::string entries;
    for (std::size_t i = 0; i < signInfos.size(); ++i) {
        entries += (i ? "; " : "") + signInfos[i].ToString();
    }
    return base::Format("{0}: {1}, {2}: {3}", "lastSignMode", SignModeName(lastSignMode), "signInfos", entries);
}

LinkUnit::~LinkUnit() = default;

void LinkUnit::Log(LogLevel level, const std::string& key, const std::string& message) {
    BaaSManager::Instance()->Logger().Log(level, "LinkUnit->" + key + ": " + message);
}

// The pointer leads into the vector, so adding or erasing an entry can invalidate it. Use it at
// once and look it up again after a co_await or in a callback; GetLinkedSignInfo returns a copy
// for code that must hold the values longer.
LinkedSignRecord::Info* LinkUnit::FindEntry(SignMode signMode) {
    auto& entries = _linkedSignRecord.signInfos;
    auto it = std::find_if(entries.begin(), entries.end(), [signMode](const auto& e) { return e.mode == signMode; });
    return it == entries.end() ? nullptr : &*it;
}

std::optional<LinkedSignRecord::Info> LinkUnit::GetLinkedSignInfo(SignMode signMode) const {
    for (const auto& entry : _linkedSignRecord.signInfos) {
        if (entry.mode == signMode) {
            return entry;
        }
    }
    return std::nullopt;
}

LinkInfo LinkUnit::GetLinkInfo(SignMode signMode) const {
    auto it = _linkInfos.find(signMode);
    if (it != _linkInfos.end()) {
        return it->second;
    }
    // A mode that has no stored result reads as NoSigned, not Unknown, and with a null signInfo.
    // In the record refresh this means that a recorded mode skipped as not linkable, with nothing
    // stored from before, fails the passing-failure test and loses its entry.
    LinkInfo fresh(signMode);
    fresh.status = LinkStatus::NoSigned;
    return fresh;
}

void LinkUnit::SetChangeType(SignMode signMode, LinkChangeType type) {
    // At most one change is held per mode: a later one overwrites the earlier in place, so Logout
    // followed by Replace leaves a single Replace.
    for (auto& [mode, change] : _linkedSignChangeTypes) {
        if (mode == signMode) {
            change = type;
            return;
        }
    }
    _linkedSignChangeTypes.emplace_back(signMode, type);
}

// --- the record

void LinkUnit::LoadLinkedSignInfos() {
    IPrefs& prefs = BaaSManager::Instance()->Prefs();
    // The JSON text takes precedence over the older single-mode keys. Those are read only when the
    // text is empty, so an unreadable record does not bring an old link back.
    const std::string text = prefs.GetString(PREFS_KEY_LINKED_SIGN_INFOS, "");
    if (!text.empty()) {
        json::JsonResult<LinkedSignRecord> parsed = LinkUnitParser().FromJson<LinkedSignRecord>(text);
        if (parsed) {
            _linkedSignRecord = parsed.value();
            return;
        }
        // The stored text stays as it is until the next change is written over it.
        Log(LogLevel::Error, "LoadLinkedSignInfos", "unreadable linked sign record (" + std::to_string(text.size()) +
                                                        " chars), starting empty");
        return;
    }
    // An older install stored one mode and its id under separate keys, with 0 for no link. The
    // entry built here lives in memory until some save writes the JSON text; from then on that
    // text is found first and these keys are no longer read.
    const int legacyMode = prefs.GetInt(PREFS_KEY_LINKED_SIGN_MODE, 0);
    if (legacyMode != 0) {
        LinkedSignRecord::Info entry;
        entry.mode = static_cast<SignMode>(legacyMode);
        entry.id = prefs.GetString(PREFS_KEY_LINKED_SIGN_ID, "");
        _linkedSignRecord.signInfos.push_back(entry);
    }
    const SignMode last = _linkedSignRecord.lastSignMode;
    if (last != SignMode::None && !IsLinkable(last)) {
        CorrectLastLinkedSignMode();
        Log(LogLevel::Verbose, "LoadLinkedSignInfos",
            base::Format("correct last mode: [{0}] -> {1}", SignModeName(last),
                         SignModeName(_linkedSignRecord.lastSignMode)));
    }
}

void LinkUnit::SaveLinkedSignInfos() {
    IPrefs& prefs = BaaSManager::Instance()->Prefs();
    const std::string text = LinkUnitParser().ToJson(_linkedSignRecord);
    // The serialized text is the test for a change, so callers may save freely without causing
    // disk writes or adapter calls. While _isLinkedSignRecordSaved is still false, even identical
    // text is written and announced once; after that only a difference gets through.
    const bool updated = text != prefs.GetString(PREFS_KEY_LINKED_SIGN_INFOS, "");
    if (!updated && _isLinkedSignRecordSaved) {
        return;
    }
    _isLinkedSignRecordSaved = true;
    prefs.SetString(PREFS_KEY_LINKED_SIGN_INFOS, text);
    // Saved at once: a kill must not forget a link the server holds.
    BaaSManager::Instance()->SavePrefs();
    if (IBaaSSaveAdapter* adapter = Adapter()) {
        adapter->OnLinkedSignInfoChanged();
    }
}

// Adds or updates the entry of one mode and saves. A null signInfo counts as an empty id, which
// overwrites a stored one. Callers that already hold the user info pass it in; the others pass
// null and let refreshAvatar decide whether a picture is requested.
void LinkUnit::UpdateLinkedSignInfo(SignMode signMode, std::shared_ptr<ISignAuthInfo> signInfo,
                                    std::shared_ptr<ISignUserInfo> signUserInfo, bool updateLast, bool refreshAvatar) {
    Log(LogLevel::Verbose, "UpdateLinkedSignInfo",
        base::Format("sign mode: {0}, user info: {1}, update last: {2}, refresh avatar: {3}", SignModeName(signMode),
                     signUserInfo ? "given" : "none", updateLast, refreshAvatar));
    if (signMode == SignMode::None) {
        return;
    }
    const std::string id = signInfo ? signInfo->Id() : std::string();
    bool idUpdated = false;
    LinkedSignRecord::Info* entry = FindEntry(signMode);
    if (entry != nullptr) {
        if (entry->id != id) {
            entry->id = id;
            idUpdated = true;
        }
    } else {
        LinkedSignRecord::Info added;
        added.mode = signMode;
        added.id = id;
        _linkedSignRecord.signInfos.push_back(added);
        // The pointer is taken after push_back, since growth may have moved the entries, and it is
        // used for the rest of the method.
        entry = &_linkedSignRecord.signInfos.back();
        idUpdated = true;
    }
    if (auto linkInfo = std::dynamic_pointer_cast<ISignAuthLinkInfo>(signInfo)) {
        const std::string linkId = linkInfo->LinkId();
        Log(LogLevel::Verbose, "UpdateLinkedSignInfo",
            base::Format("link id: {0} -> {1}, id updated: {2}", entry->linkId.size(), linkId.size(), idUpdated));
        // An empty link id must not erase a known one while the identity is the same, but a new
        // identity must not inherit the old one's. With id "A" unchanged and an empty link id, the
        // stored value stays; with "A" replaced by "B", it is overwritten even by an empty one.
        // The pair also goes to the data unit, from which the next refresh reads it back.
        if (idUpdated || !linkId.empty()) {
            entry->linkId = linkId;
            if (BaaSSaveManager* manager = LinkUnitManager()) {
                async::Task<void> mapped = manager->DataUnit().SetSignLinkIdAsync(signMode, id, linkId);
                (void)mapped;
            }
        }
    }
    // User info that carries no picture clears the stored address. When no user info is given, the
    // old address stays until a requested one arrives, and it stays for good if that request
    // yields nothing.
    if (signUserInfo != nullptr) {
        auto avatar = std::dynamic_pointer_cast<ISignUserAvatarInfo>(signUserInfo);
        entry->avatarUrl = avatar ? avatar->AvatarUrl() : std::string();
    } else if (refreshAvatar) {
        RefreshLinkedSignAvatar(signMode);
    }
    // Even when updateLast is false, the first linked mode fills an empty lastSignMode, so a plain
    // refresh can choose the last mode but cannot switch it.
    if (updateLast || _linkedSignRecord.lastSignMode == SignMode::None) {
        _linkedSignRecord.lastSignMode = signMode;
    }
    SaveLinkedSignInfos();
}

void LinkUnit::RemoveLinkedSignInfo(SignMode signMode, bool save) {
    Log(LogLevel::Verbose, "RemoveLinkedSignInfo",
        base::Format("start, sign mode: {0}, record: {1}", SignModeName(signMode), _linkedSignRecord.ToString()));
    if (signMode == SignMode::None) {
        return;
    }
    // Removing a mode that has no entry is harmless: nothing is erased and the save finds the text
    // unchanged. The last mode is corrected after the erase, because the replacement is taken from
    // the entries that remain.
    auto& entries = _linkedSignRecord.signInfos;
    auto it = std::find_if(entries.begin(), entries.end(), [signMode](const auto& e) { return e.mode == signMode; });
    if (it != entries.end()) {
        entries.erase(it);
    }
    if (_linkedSignRecord.lastSignMode == signMode) {
        CorrectLastLinkedSignMode();
    }
    if (save) {
        SaveLinkedSignInfos();
    }
}

void LinkUnit::CorrectLastLinkedSignMode() {
    // Updates happen in place and new entries go to the end, so the back is the one added most
    // recently. With entries A, B, C and last mode B, removing B makes C the last mode; with no
    // entries left it becomes None.
    _linkedSignRecord.lastSignMode =
        _linkedSignRecord.signInfos.empty() ? SignMode::None : _linkedSignRecord.signInfos.back().mode;
}

void LinkUnit::ClearLinkSignInfos() {
    BaaSManager::Instance()->Logger().LogVerbose(
        base::Format("{0}->{1}: record: {2}", "LinkUnit", "ClearLinkSignInfos", _linkedSignRecord.ToString()));
    _linkedSignRecord.signInfos.clear();
    _linkedSignRecord.lastSignMode = SignMode::None;
    SaveLinkedSignInfos();
}

void LinkUnit::RefreshLinkedSignAvatar(SignMode signMode) {
    Log(LogLevel::Verbose, "RefreshLinkedSignAvatar", "sign mode: " + SignModeName(signMode));
    if (!BaaSManager::Instance()->IsUserAvatarSupported(signMode)) {
        return;
    }
    // The reply may come after the unit is destroyed, so the watch is captured along with this and
    // tested before any member is touched.
    const UnitLifetime::Watch life = _lifetime.Take();
    BaaSManager::Instance()->RequestSignUserInfo(
        signMode, {}, [this, life, signMode](std::shared_ptr<ISignUserInfo> info) {
            if (life.IsGone()) {
                return;
            }
            Log(LogLevel::Verbose, "RefreshLinkedSignAvatar",
                base::Format("sign mode: {0}, user info: {1}", SignModeName(signMode),
                             info ? "received" : "none"));
            auto avatar = std::dynamic_pointer_cast<ISignUserAvatarInfo>(info);
            const std::string url = avatar ? avatar->AvatarUrl() : std::string();
            if (url.empty()) {
                return;
            }
            // The entry is looked up again because the link may have been removed while the
            // request ran; then the picture is dropped and not stored under a new entry.
            if (LinkedSignRecord::Info* entry = FindEntry(signMode)) {
                entry->avatarUrl = url;
                SaveLinkedSignInfos();
            }
        });
}

// --- refresh

async::Task<void> LinkUnit::RefreshAllSignLinkStatusesAsync(bool explicitly, LinkFromSource source) {
    std::vector<SignMode> modes;
    if (BaaSSaveManager* manager = LinkUnitManager()) {
        const std::set<SignMode> linkable = manager->LinkableSignModes();
        modes.assign(linkable.begin(), linkable.end());
    }
    // Pictures are requested only by the first full refresh. The flag is set before the wait so
    // that a second refresh started meanwhile does not request them again. A refresh of a single
    // mode asks for its picture each time.
    const bool refreshAvatar = !_isAllAvatarRefreshed;
    _isAllAvatarRefreshed = true;
    async::Task<void> refresh = RefreshLinkedSignStatusAsync(std::move(modes), explicitly, refreshAvatar, source);
    co_await refresh;
}

async::Task<void> LinkUnit::RefreshSignLinkStatusAsync(SignMode signMode, bool explicitly, LinkFromSource source) {
    async::Task<void> refresh = RefreshLinkedSignStatusAsync({signMode}, explicitly, true, source);
    co_await refresh;
}

// The mode list is taken by value because the coroutine outlives the caller's temporary, such as
// the one-element list built in RefreshSignLinkStatusAsync.
async::Task<void> LinkUnit::RefreshLinkedSignStatusAsync(std::vector<SignMode> signModes, bool explicitly,
                                                         bool refreshAvatar, LinkFromSource source) {
    BaaSSaveManager* manager = LinkUnitManager();
    if (manager == nullptr || !manager->IsSocialSignEnabled()) {
        BaaSManager::Instance()->Logger().LogVerbose(
            "LinkUnit->RefreshLinkedSignStatusAsync: skip refresh because social sign feature NOT enabled");
        co_return;
    }
    BaaSManager::Instance()->Logger().LogVerbose("LinkUnit->RefreshLinkedSignStatusAsync: refresh link infos: [" +
                                                 ModesText(signModes) + "]");
    const UnitLifetime::Watch life = _lifetime.Take();
    async::Task<std::shared_ptr<IServerAccountInfo>> read = BaaSManager::Instance()->GetAccountInfoAsync();
    std::shared_ptr<IServerAccountInfo> account = co_await read;
    if (life.IsGone()) {
        co_return;
    }
    // This step has to finish first: the record step decides from the LinkInfo values stored here.
    // Both get the same account result, so one refresh judges by one reading; a null result makes
    // a step read it again when it needs it.
    async::Task<void> infos = RefreshLinkInfosAsync(signModes, explicitly, source, account);
    co_await infos;
    if (life.IsGone()) {
        co_return;
    }
    async::Task<void> record = RefreshLinkedSignRecordAsync(signModes, account, refreshAvatar);
    co_await record;
}

async::Task<void> LinkUnit::RefreshLinkInfosAsync(std::vector<SignMode> signModes, bool explicitly,
                                                  LinkFromSource source,
                                                  std::shared_ptr<IServerAccountInfo> accountInfo) {
    Log(LogLevel::Verbose, "RefreshLinkInfosAsync",
        base::Format("start, sign modes: [{0}], explicitly: {1}", ModesText(signModes), explicitly));
    const UnitLifetime::Watch life = _lifetime.Take();
    if (accountInfo == nullptr) {
        async::Task<std::shared_ptr<IServerAccountInfo>> read = BaaSManager::Instance()->GetAccountInfoAsync();
        accountInfo = co_await read;
        if (life.IsGone()) {
            co_return;
        }
    }
    std::string statuses;
    for (SignMode mode : signModes) {
        LinkStatus status = LinkStatus::Unknown;
        // Such a mode is logged as Unknown, but no LinkInfo is stored for it, so an earlier result
        // stays as it was.
        if (!IsLinkable(mode)) {
            Log(LogLevel::Warning, "RefreshLinkInfosAsync", base::Format("sign mode: {0} is NOT linkable", SignModeName(mode)));
        } else {
            async::Task<std::shared_ptr<ISignAuthInfo>> sign = BaaSManager::Instance()->SignInAsync(mode, explicitly);
            std::shared_ptr<ISignAuthInfo> signInfo = co_await sign;
            if (life.IsGone()) {
                co_return;
            }
            // The link id has to be in place before the link check below, which receives this
            // sign-in object. The data unit's mapping for this very identity comes first, and the
            // record's entry, found by mode alone, is the fallback. The cast gives null for a null
            // sign-in or for one without link ids, and the step is then skipped.
            if (auto linkInfo = std::dynamic_pointer_cast<ISignAuthLinkInfo>(signInfo)) {
                BaaSSaveManager* manager = LinkUnitManager();
                const std::string fromSummary =
                    manager != nullptr ? manager->DataUnit().GetSignLinkId(mode, signInfo->Id()) : std::string();
                if (!fromSummary.empty()) {
                    Log(LogLevel::Verbose, "RefreshLinkInfosAsync", "fill link id from summary info: " + fromSummary);
                    linkInfo->set_LinkId(fromSummary);
                } else if (auto entry = GetLinkedSignInfo(mode)) {
                    Log(LogLevel::Verbose, "RefreshLinkInfosAsync", "fill link id from record info: " + entry->linkId);
                    linkInfo->set_LinkId(entry->linkId);
                }
            }
            Log(LogLevel::Verbose, "RefreshLinkInfosAsync",
                "get link info for sign info: " + std::string(signInfo ? ResultStatusName(signInfo->Status()) : "null"));
            BaaSSaveManager* manager = LinkUnitManager();
            const bool dataSync = manager != nullptr && manager->IsDataSyncEnabled();
            async::Task<LinkInfo> check = BaaSSaveUtil::GetSignLinkInfoAsync(mode, signInfo, accountInfo, dataSync);
            LinkInfo info = co_await check;
            if (life.IsGone()) {
                co_return;
            }
            // The adapter hears of an authentication result only when the check produced one, and
            // it hears before the new LinkInfo is stored.
            if (info.otherAuthInfo != nullptr) {
                OnSocialAuthenticateResult(mode, explicitly, source, info.otherAuthInfo);
            }
            status = info.status;
            SetLinkInfo(info);
        }
        statuses += (statuses.empty() ? "" : ", ") + SignModeName(mode) + ": " + LinkStatusName(status);
    }
    Log(LogLevel::Verbose, "RefreshLinkInfosAsync", "end, link statuses: [" + statuses + "]");
}

// Applies the stored LinkInfo of each mode to the record. An entry is removed only on a definite
// answer; a failure that may pass keeps it, since a dropped entry would lose a link the server
// still holds. Modes are handled one after another, so a last mode chosen for one is seen by the
// next.
async::Task<void> LinkUnit::RefreshLinkedSignRecordAsync(std::vector<SignMode> signModes,
                                                         std::shared_ptr<IServerAccountInfo> accountInfo,
                                                         bool refreshAvatar) {
    BaaSManager::Instance()->Logger().LogVerbose(
        base::Format("{0}->{1}: start: {2}", "LinkUnit", "RefreshLinkedSignRecordAsync", _linkedSignRecord.ToString()));
    const UnitLifetime::Watch life = _lifetime.Take();
    for (SignMode mode : signModes) {
        const LinkInfo info = GetLinkInfo(mode);
        // A copy, so the old id is still at hand for the deletion check after the entry has been
        // updated or erased.
        const std::optional<LinkedSignRecord::Info> before = GetLinkedSignInfo(mode);
        switch (info.status) {
        case LinkStatus::LinkSelf: {
            const SignMode lastBefore = _linkedSignRecord.lastSignMode;
            UpdateLinkedSignInfo(mode, info.signInfo, nullptr, false, refreshAvatar);
            // The login is announced only when this update filled an empty last mode. With no
            // record and modes A and B both LinkSelf, A becomes the last mode and is announced,
            // while B is merely added.
            if (_linkedSignRecord.lastSignMode != SignMode::None && _linkedSignRecord.lastSignMode != lastBefore) {
                OnAuthenticationChanged(mode, true);
            }
            break;
        }
        case LinkStatus::NoLinked:
            if (before && IsPassingLinkCheckFailure(info.otherAuthInfo)) {
                // The server could not say whether the identity has an account (unavailable, no
                // answer, timed out, rate-limited): as with a sign-in that fails in passing, the link
                // and the sign-in stay for the next try.
                Log(LogLevel::Warning, "RefreshLinkedSignRecordAsync",
                    base::Format("sign mode: {0}, link check failed in passing, keep record entry",
                                 SignModeName(mode)));
                break;
            }
            if (before) {
                if (accountInfo == nullptr) {
                    async::Task<std::shared_ptr<IServerAccountInfo>> read = BaaSManager::Instance()->GetAccountInfoAsync();
                    accountInfo = co_await read;
                    if (life.IsGone()) {
                        co_return;
                    }
                }
                if (accountInfo == nullptr || accountInfo->Status() != ResultStatus::Completed) {
                    // Without the account (offline, time-out) the server link is unknown, and it
                    // stays on the server: the entry stays too.
                    Log(LogLevel::Warning, "RefreshLinkedSignRecordAsync",
                        base::Format("sign mode: {0}, account NOT read, keep record entry", SignModeName(mode)));
                    break;
                }
                // An entry with a recorded id leaves a change for the prompt before it goes:
                // Replace when the account still has a link for this mode, Logout when it has
                // none. The identity on the device is then signed out, as it is not the account's.
                // An entry with an empty id is removed without either step.
                if (!before->id.empty()) {
                    SetChangeType(before->mode, accountInfo->IsLinkedSign(before->mode) ? LinkChangeType::Replace
                                                                                         : LinkChangeType::Logout);
                    BaaSManager::Instance()->SignOut(before->mode);
                }
                RemoveLinkedSignInfo(mode, true);
            }
            break;
        case LinkStatus::NoSigned:
            if (before && IsPassingSignFailure(info)) {
                Log(LogLevel::Warning, "RefreshLinkedSignRecordAsync",
                    base::Format("sign mode: {0}, sign in failed but still signed in, keep record entry",
                                 SignModeName(mode)));
                break;
            }
            // A sign-in that did not fail in passing is treated like an identity that belongs to
            // another account: the entry goes, with no change recorded and no sign-out.
            [[fallthrough]];
        case LinkStatus::Unknown:
        case LinkStatus::LinkOther:
            if (before) {
                RemoveLinkedSignInfo(mode, true);
            }
            break;
        }
        // Only a mode that had an entry before this pass is checked for deletion. The id compared
        // is the current one: if the update changed "A" to "B", the flag must name "B"; if the
        // entry was removed, the old "A" is used.
        if (before) {
            const std::optional<LinkedSignRecord::Info> after = GetLinkedSignInfo(mode);
            async::Task<bool> deletion = CheckLinkSignDeletionAsync(mode, after ? after->id : before->id);
            const bool deleted = co_await deletion;
            if (life.IsGone()) {
                co_return;
            }
            if (deleted) {
                async::Task<void> removed = RemoveLinkedSignModeAsync(mode);
                co_await removed;
                if (life.IsGone()) {
                    co_return;
                }
            }
        }
    }
    std::string changes;
    for (const auto& [mode, change] : _linkedSignChangeTypes) {
        changes += (changes.empty() ? "" : ", ") + SignModeName(mode) + ": " + std::to_string(static_cast<int>(change));
    }
    BaaSManager::Instance()->Logger().LogVerbose(base::Format("{0}->{1}: end: {2}, changes: [{3}]", "LinkUnit",
                                                              "RefreshLinkedSignRecordAsync",
                                                              _linkedSignRecord.ToString(), changes));
}

async::Task<bool> LinkUnit::CheckLinkSignDeletionAsync(SignMode signMode, std::string signUserId) {
    const std::string key = "LinkUnit->CheckLinkSignDeletionAsync";
    Logger& log = BaaSManager::Instance()->Logger();
    log.LogVerbose(base::Format("{0}: sign mode {1}, id {2}", key, SignModeName(signMode),
                                std::to_string(signUserId.size()) + " chars"));
    async::Task<std::optional<std::string>> read =
        BaaSSaveUtil::ReadSignDeletionFLagAsync(BaaSManager::Instance()->PreferredAuthInfo(), signMode);
    // A flag that could not be read counts as no flag, so a failed read does not remove a link.
    // Testing for empty first also keeps an empty user id from matching an absent flag.
    const std::string flag = (co_await read).value_or("");
    if (flag.empty()) {
        log.LogVerbose(key + ": no flag");
        co_return false;
    }
    if (flag == signUserId) {
        // The flag is cleared before the entry is removed, and the result is the outcome of the
        // clearing. If that fails, the caller keeps the entry and the flag can match again at the
        // next refresh. A flag that names another id is left in place.
        async::Task<bool> clear =
            BaaSSaveUtil::ClearSignDeletionFlagAsync(BaaSManager::Instance()->PreferredAuthInfo(), signMode);
        const bool cleared = co_await clear;
        log.LogVerbose(base::Format("{0}: cleared {1}", key, cleared));
        co_return cleared;
    }
    log.LogVerbose(key + ": deletion id: " + std::to_string(flag.size()) + " chars NOT matched");
    co_return false;
}

// --- after a link, removal

async::Task<std::shared_ptr<ISignUserInfo>> LinkUnit::UpdateLinkedSignModeAsync(SignMode signMode,
                                                                                 std::shared_ptr<ISignAuthInfo> signInfo) {
    BaaSManager::Instance()->Logger().LogVerbose(
        base::Format("{0}->{1}: sign mode: {2}, sign info: {3}", "LinkUnit", "UpdateLinkedSignModeAsync",
                     SignModeName(signMode), signInfo ? ResultStatusName(signInfo->Status()) : std::string("null")));
    if (signMode == SignMode::None) {
        co_return nullptr;
    }
    const UnitLifetime::Watch life = _lifetime.Take();
    async::Task<std::shared_ptr<ISignUserInfo>> request = BaaSManager::Instance()->RequestSignUserInfoAsync(signMode, {});
    std::shared_ptr<ISignUserInfo> userInfo = co_await request;
    if (life.IsGone()) {
        co_return userInfo;
    }
    // Read after the wait, so a change of last mode made by other code meanwhile is not taken for
    // one made here. Linking again with the mode that is already last announces no login, but the
    // account info is still pushed.
    const SignMode lastBefore = _linkedSignRecord.lastSignMode;
    UpdateLinkedSignInfo(signMode, signInfo, userInfo, true, true);
    if (_linkedSignRecord.lastSignMode != lastBefore) {
        OnAuthenticationChanged(_linkedSignRecord.lastSignMode, true);
    }
    async::Task<void> pushed = UpdateAccountInfoAsync(_linkedSignRecord.lastSignMode, userInfo ? userInfo->Name() : "");
    co_await pushed;
    co_return userInfo;
}

async::Task<void> LinkUnit::UpdateAccountInfoAsync(SignMode signMode, std::string displayName) {
    // The picture comes from the record, so the entry must be updated before this call. Nothing
    // here touches the unit after the wait, so no lifetime watch is needed.
    const std::optional<LinkedSignRecord::Info> entry = GetLinkedSignInfo(signMode);
    const std::string avatarUrl = entry ? entry->avatarUrl : std::string();
    if (BaaSSaveManager* manager = LinkUnitManager()) {
        async::Task<bool> upload = manager->UpdateAccountInfoAsync(std::move(displayName), avatarUrl);
        co_await upload;
    }
}

async::Task<void> LinkUnit::RemoveLinkedSignModeAsync(SignMode signMode) {
    BaaSManager::Instance()->Logger().LogVerbose(
        base::Format("{0}->{1}: sign mode: {2}", "LinkUnit", "RemoveLinkedSignModeAsync", SignModeName(signMode)));
    if (signMode == SignMode::None) {
        co_return;
    }
    const SignMode lastBefore = _linkedSignRecord.lastSignMode;
    RemoveLinkedSignInfo(signMode, true);
    // An unchanged last mode means that another mode was removed, so the account's shown identity
    // stands and nothing is announced or pushed. If the last mode was removed, it cannot equal the
    // old value, because a mode has one entry at most.
    if (_linkedSignRecord.lastSignMode == lastBefore) {
        co_return;
    }
    OnAuthenticationChanged(lastBefore, false);
    // With A and B linked and B last, removing B logs B out and pushes A's picture with an empty
    // name. When B was the only entry, there is nothing to fall back to and the account info is
    // cleared.
    if (_linkedSignRecord.lastSignMode != SignMode::None) {
        async::Task<void> pushed = UpdateAccountInfoAsync(_linkedSignRecord.lastSignMode, "");
        co_await pushed;
    } else if (BaaSSaveManager* manager = LinkUnitManager()) {
        async::Task<bool> cleared = manager->ClearAccountInfoAsync(false);
        co_await cleared;
    }
}

async::Task<void> LinkUnit::ClearLinkedSignModeAsync() {
    // The logout is announced before the record is cleared, because clearing sets the last mode to
    // None and the mode to report would be lost.
    if (_linkedSignRecord.lastSignMode != SignMode::None) {
        OnAuthenticationChanged(_linkedSignRecord.lastSignMode, false);
    }
    ClearLinkSignInfos();
    if (BaaSSaveManager* manager = LinkUnitManager()) {
        async::Task<bool> cleared = manager->ClearAccountInfoAsync(true);
        co_await cleared;
    }
}

void LinkUnit::Reset() {
    BaaSManager* client = BaaSManager::Instance();
    client->SignOut(SignMode::PersistentAnonymous);
    client->SignOut(SignMode::DynamicAnonymous);
    // The sign-outs must come before the clearing, which empties the list walked here. Unlike
    // ClearLinkedSignModeAsync, this announces no logout and leaves the server's account info
    // alone.
    for (const auto& entry : _linkedSignRecord.signInfos) {
        client->SignOut(entry.mode);
    }
    ClearLinkSignInfos();
}

// --- adapter notifications

void LinkUnit::OnAuthenticationChanged(SignMode signMode, bool login) {
    if (IBaaSSaveAdapter* adapter = Adapter()) {
        adapter->OnAuthenticationChanged(signMode, BaaSManager::Instance()->PreferredAuthInfo(), login, true);
    }
}

void LinkUnit::OnSocialLoginResult(const std::shared_ptr<ISignAuthInfo>& signInfo, LinkFromSource source) {
    IBaaSSaveAdapter* adapter = Adapter();
    // A null sign-in result has no mode or status to report, so it is dropped without a
    // notification.
    if (adapter != nullptr && signInfo != nullptr) {
        adapter->OnSocialLoginResult(signInfo->Mode(), signInfo->Status(), signInfo->Message(), source);
    }
}

void LinkUnit::OnSocialAuthenticateResult(SignMode signMode, bool explicitly, LinkFromSource source,
                                          std::shared_ptr<IServerAuthInfo> authInfo) {
    if (IBaaSSaveAdapter* adapter = Adapter()) {
        adapter->OnSocialAuthenticateResult(signMode, explicitly, source, std::move(authInfo));
    }
}

} // namespace online
