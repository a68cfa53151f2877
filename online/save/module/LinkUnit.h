#pragma once
// LinkUnit: which social sign-in identities are linked to the player's game-server account. It keeps
// the last refresh's link info per sign mode (memory) and the linked-sign record (stored prefs), brings
// both up to date by a status refresh, updates the record after a link, removes links, clears a
// social network's data-deletion flag and tells the game adapter. The link flows and prompts build
// on it. Owned by BaaSSaveManager for the process; main thread only.

#include "online/client/ILogHandler.h"
#include "online/client/SignMode.h"
#include "online/save/module/BaaSSaveEnums.h"
#include "online/save/module/LinkInfo.h"
#include "online/save/module/LinkedSignRecord.h"
#include "online/save/module/UnitLifetime.h"
#include "runtime/async/Task.h"

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace online {

class IServerAccountInfo;
class IServerAuthInfo;
class ISignAuthInfo;
class ISignUserInfo;

class LinkUnit {
public:
    static constexpr const char* PREFS_KEY_LINKED_SIGN_INFOS = "mw_baas_game_linked_sign_infos";
    static constexpr const char* PREFS_KEY_LINKED_SIGN_MODE = "mw_baas_game_linked_sign_mode";
    static constexpr const char* PREFS_KEY_LINKED_SIGN_ID = "mw_baas_game_linked_sign_id";

    LinkUnit() = default;
    virtual ~LinkUnit();
    LinkUnit(const LinkUnit&) = delete;
    LinkUnit& operator=(const LinkUnit&) = delete;

    void Init() { LoadLinkedSignInfos(); }
    // Reads the stored record (or the earlier single-link form); writes nothing.
    virtual void LoadLinkedSignInfos();
    // Writes the record when its text changed, and always the first time in a process.
    void SaveLinkedSignInfos();

    virtual SignMode LastLinkedSignMode() const { return _linkedSignRecord.lastSignMode; }
    const LinkedSignRecord& Record() const { return _linkedSignRecord; }
    std::optional<LinkedSignRecord::Info> GetLinkedSignInfo(SignMode signMode) const;
    // A NoSigned default (not stored) for a mode no refresh has covered.
    LinkInfo GetLinkInfo(SignMode signMode) const;
    void SetLinkInfo(const LinkInfo& linkInfo) { _linkInfos.insert_or_assign(linkInfo.signMode, linkInfo); }

    void UpdateLinkedSignInfo(SignMode signMode, std::shared_ptr<ISignAuthInfo> signInfo,
                              std::shared_ptr<ISignUserInfo> signUserInfo, bool updateLast, bool refreshAvatar);
    void RemoveLinkedSignInfo(SignMode signMode, bool save);
    void CorrectLastLinkedSignMode();
    void ClearLinkSignInfos();
    void RefreshLinkedSignAvatar(SignMode signMode);

    async::Task<void> RefreshAllSignLinkStatusesAsync(bool explicitly, LinkFromSource source);
    async::Task<void> RefreshSignLinkStatusAsync(SignMode signMode, bool explicitly, LinkFromSource source);
    async::Task<void> RefreshLinkedSignStatusAsync(std::vector<SignMode> signModes, bool explicitly, bool refreshAvatar,
                                                   LinkFromSource source);
    async::Task<void> RefreshLinkInfosAsync(std::vector<SignMode> signModes, bool explicitly, LinkFromSource source,
                                            std::shared_ptr<IServerAccountInfo> accountInfo);
    async::Task<void> RefreshLinkedSignRecordAsync(std::vector<SignMode> signModes,
                                                   std::shared_ptr<IServerAccountInfo> accountInfo, bool refreshAvatar);
    // True when a deletion flag for this identity was found and cleared.
    async::Task<bool> CheckLinkSignDeletionAsync(SignMode signMode, std::string signUserId);
    async::Task<std::shared_ptr<ISignUserInfo>> UpdateLinkedSignModeAsync(SignMode signMode,
                                                                          std::shared_ptr<ISignAuthInfo> signInfo);
    async::Task<void> UpdateAccountInfoAsync(SignMode signMode, std::string displayName);
    async::Task<void> RemoveLinkedSignModeAsync(SignMode signMode);
    async::Task<void> ClearLinkedSignModeAsync();
    // --- link flows: the player switches one sign mode's link; yields the mode's new status
    async::Task<LinkStatus> SwitchSignLinkStatusAsync(SignMode signMode, LinkFromSource source);
    async::Task<LinkInfo> LinkFromNoSignAsync(LinkInfo linkInfo, LinkFromSource source);
    async::Task<LinkInfo> LinkFromNoLinkAsync(LinkInfo fromLinkInfo);
    async::Task<LinkInfo> LinkFromSelfLinkAsync(LinkInfo fromLinkInfo);
    async::Task<LinkInfo> UnlinkFromSelfLinkAsync(LinkInfo fromLinkInfo);
    async::Task<LinkInfo> LinkFromOtherLinkAsync(LinkInfo fromLinkInfo);
    static bool AllowCrossLink(const LinkInfo& linkInfo);
    // An account without a cloud save cannot be moved to.
    static bool IsOtherSummaryInfoValid(const LinkInfo& linkInfo);

    // --- prompts; withReward is always set
    bool ShouldShowLinkPrompt(bool& withReward);
    // True once a sign mode ended linked to this account; false when the player closed the prompt.
    async::Task<bool> ShowLinkPromptFlowAsync(bool withReward);
    // True when at least one change was shown; the pending changes are cleared either way.
    async::Task<bool> ShowLinkChangePromptAsync();

    // Signs out of every mode and clears the record; link infos and pending changes stay.
    virtual void Reset();

    void OnAuthenticationChanged(SignMode signMode, bool login);
    void OnSocialLoginResult(const std::shared_ptr<ISignAuthInfo>& signInfo, LinkFromSource source);
    void OnSocialAuthenticateResult(SignMode signMode, bool explicitly, LinkFromSource source,
                                    std::shared_ptr<IServerAuthInfo> authInfo);

    // Changes found by refreshes, in the order found, until the change prompt clears them.
    const std::vector<std::pair<SignMode, LinkChangeType>>& LinkedSignChangeTypes() const {
        return _linkedSignChangeTypes;
    }
    void ClearLinkedSignChangeTypes() { _linkedSignChangeTypes.clear(); }

    static void Log(LogLevel level, const std::string& key, const std::string& message);

private:
    LinkedSignRecord::Info* FindEntry(SignMode signMode);
    void SetChangeType(SignMode signMode, LinkChangeType type);

    LinkedSignRecord _linkedSignRecord;
    std::vector<std::pair<SignMode, LinkChangeType>> _linkedSignChangeTypes;
    bool _isLinkedSignRecordSaved = false;
    bool _isAllAvatarRefreshed = false;
    std::map<SignMode, LinkInfo> _linkInfos;
    // Callbacks and the unit's own coroutines that come back after the unit went do nothing.
    UnitLifetime _lifetime;
};

} // namespace online
