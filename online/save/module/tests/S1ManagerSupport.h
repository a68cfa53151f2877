/*
 * Replaces the game and the two server-facing units around the cloud-save manager with scripted
 * ones. The manager calls the units for authentication and the summary, then reports to the
 * adapter, which writes down what it was told. Tests steer the run through public fields set
 * beforehand and read the records afterwards. End actions of a sync selection are kept and not
 * run, so a test decides when the game is done. An authentication in Pending mode likewise stays
 * open until the test completes its source.
 */
#pragma once
// Test helpers for the cloud-save manager: an adapter that records what the manager tells the game,
// and units whose authentication and summary read a test scripts (answer now, answer later, throw).

#include "online/client/NakamaAuthInfo.h"
#include "online/save/module/AuthUnit.h"
#include "online/save/module/DataUnit.h"
#include "online/save/module/IBaaSSaveAdapter.h"
#include "runtime/async/TaskCompletionSource.h"

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace s1test {

// One report of a finished start-up. The adapter leaves out the third argument, a float, so tests
// cannot check it here.
struct StartupReport {
    online::StartUpStatus status;
    online::SummaryStatus dataStatus;
};

// Its answers are fixed and mostly passive: the local data is not original, no prompt point is
// reached and no reward content exists. Calls that carry an end action run it at once, except
// ApplySyncSelection, which stores it.
class RecordingSaveAdapter : public online::IBaaSSaveAdapter {
public:
    // ApplySyncSelection: what the game was asked and what it read of the pending save then.
    struct Apply {
        bool cloud;
        // A copy made during the call. It keeps its value after the manager drops the pending
        // save.
        std::optional<std::string> pendingRead;
    };
    std::vector<Apply> applies;
    // Runs parallel to `applies`: entry n ends apply n. An action left here unrun stands for a
    // game that is still applying.
    std::vector<std::function<void()>> applyEnds;
    std::vector<StartupReport> startups;
    std::vector<bool> resets;
    std::vector<std::string> renames;
    // May stay unset; pendingRead is then recorded as std::nullopt, just as when no save is
    // pending.
    std::function<std::optional<std::string>()> readPending;
    bool authStartPointReached = false;
    bool throwOnApply = false;

    // Throws before anything is recorded, so a broken apply adds no entry to either list and their
    // indices stay in step.
    void ApplySyncSelection(bool cloud, std::function<void()> endAction) override {
        if (throwOnApply) {
            throw std::runtime_error("apply broke");
        }
        applies.push_back({cloud, readPending ? readPending() : std::nullopt});
        applyEnds.push_back(std::move(endAction));
    }
    bool IsLocalDataOriginal() override { return false; }
    bool IsAuthStartPointReached() override { return authStartPointReached; }
    void OnAuthenticationChanged(online::SignMode, std::shared_ptr<online::IServerAuthInfo>, bool, bool) override {}
    void OnStartupFinished(online::StartUpStatus status, online::SummaryStatus dataStatus, float) override {
        startups.push_back({status, dataStatus});
    }
    bool IsLinkPromptPointReached(int) override { return false; }
    std::shared_ptr<online::ILinkRewardContent> GenerateLinkRewardContent() override { return nullptr; }
    void GrantLinkRewardContentDirectly(std::shared_ptr<online::ILinkRewardContent>) override {}
    void ShowGrantLinkRewardContentEffect(std::shared_ptr<online::ILinkRewardContent>,
                                          std::function<void()> endAction) override {
        endAction();
    }
    bool CanLinkToPlatform(const std::string&, online::SignMode) override { return false; }
    void OnSocialLoginResult(online::SignMode, online::ResultStatus, const std::string&,
                             online::LinkFromSource) override {}
    void OnLinkRewardContentGranted(online::SignMode, std::shared_ptr<online::ILinkRewardContent>) override {}
    void OnLinkedSignInfoChanged() override {}
    void OnSocialAuthenticateResult(online::SignMode, bool, online::LinkFromSource,
                                    std::shared_ptr<online::IResultInfo>) override {}
    void OnGameReset(bool resetProgress) override { resets.push_back(resetProgress); }
    bool IsPrivacyReady() override { return true; }
    bool IsPrivacyConsent() override { return true; }
    std::shared_ptr<online::RpcRequest> PrivacyForgetMeDeleteAccountRpcRequest() override { return nullptr; }
    std::vector<std::shared_ptr<online::RpcRequest>> PrivacyForgetMeAdditionalRpcRequests() override { return {}; }
    void WantToChangePrivacySettings() override {}
    // Answers each popup immediately with -1 and records nothing, so a flow that opens one does
    // not hang in these tests.
    void ShowSelectionPopup(online::PopupType, std::shared_ptr<online::PopupShowOptions>,
                            std::shared_ptr<online::IPopupExtraInfo>, std::function<void(int)> endAction) override {
        endAction(-1);
    }
    void ShowProcessIndicator(const std::string&, bool) override {}
    void HideProcessIndicator(const std::string&) override {}
    std::string GameRoleName() override { return "Rider"; }
    int GameCurrLevel() override { return 3; }
    void UpdateGameRoleName(const std::string& displayName) override { renames.push_back(displayName); }
};

// Builds a session with just a status and a message. No server session is put in, so it suits
// tests that compare identity, status or text, not ones that need an expiry time.
inline std::shared_ptr<online::IServerAuthInfo> MakeSession(online::ResultStatus status,
                                                            const std::string& message = {}) {
    auto info = std::make_shared<online::NakamaAuthInfo>();
    info->set_Status(status);
    info->set_Message(message);
    return info;
}

// Answers each authentication from the script: a session now, a pending task, or a throw.
class ScriptedAuthUnit : public online::AuthUnit {
public:
    enum class Mode { Answer, Pending, Throw };
    Mode mode = Mode::Answer;
    // Handed out as the same object on each Answer call, so a test can compare pointers. Replace
    // it before the run to script a failure.
    std::shared_ptr<online::IServerAuthInfo> answer = MakeSession(online::ResultStatus::Completed);
    // Completed by the test. Calls made while one source is in place share its task, so a new run
    // in Pending mode needs a new source.
    async::TaskCompletionSource<std::shared_ptr<online::IServerAuthInfo>> pending;
    int calls = 0;
    std::vector<bool> retries;

    void Init(const std::string&) override {}
    async::Task<std::shared_ptr<online::IServerAuthInfo>> AnonymousAuthAsync(bool, bool retry) override {
        // Counted before the mode is looked at, so an attempt that throws or stays open is counted
        // too.
        ++calls;
        retries.push_back(retry);
        if (mode == Mode::Throw) {
            // This method is no coroutine, so the exception leaves the call itself and not the
            // returned task. To script a failure inside the task, use Pending and set an exception
            // on the source.
            throw std::runtime_error("auth step broke");
        }
        if (mode == Mode::Pending) {
            return pending.Task();
        }
        async::TaskCompletionSource<std::shared_ptr<online::IServerAuthInfo>> now;
        // The source is completed before its task is returned, so the caller gets a finished task
        // and need not wait for a frame.
        now.SetResult(answer);
        return now.Task();
    }
};

// The summary read holds writes as the real one does, then keeps the scripted summary or throws.
class ScriptedDataUnit : public online::DataUnit {
public:
    // Starts as a default summary. Set it to std::nullopt to script a read that ends normally
    // without storing any summary.
    std::optional<online::SummaryInfo> summary = online::SummaryInfo{};
    bool throwOnRead = false;
    int reads = 0;

    void Init() override {}
    async::Task<void> InitSummaryInfoAsync(std::shared_ptr<online::IServerAuthInfo>) override {
        ++reads;
        // The hold comes before the possible throw, so a failed read leaves writes disabled, and
        // releasing them is up to the manager.
        DisableDataWrite(DISABLE_KEY_SUMMARY_SYNC);
        if (throwOnRead) {
            throw std::runtime_error("unreadable active record");
        }
        if (summary) {
            UpdateSummaryInfo(*summary);
        }
        // Makes this a coroutine, so the throw above goes to the promise of the returned task
        // instead of leaving the call directly, unlike the throw in the authentication unit.
        co_return;
    }
};

} // namespace s1test
