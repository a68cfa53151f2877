#pragma once
// SocialService: the games-service provider of ISocialService, over the publisher SDK's social
// bridge (LMKSocial). Right after injection it starts a silent sign-in; Authenticate starts one the
// player asked for. Each sign-in's outcome goes to the onAuthenticateEvent listeners present when
// it arrives (none: dropped). Created once by the injection context and kept for the process.
#include "framework/services/KernelServices.h"
#include "runtime/base/Event.h"
#include "runtime/inject/Injectable.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace fw {

class SocialService : public ISocialService, public std::enable_shared_from_this<SocialService> {
    HF_INJECTABLE(SocialService);

public:
    base::EventToken add_onAuthenticateEvent(std::function<void(bool)> listener) override;
    void remove_onAuthenticateEvent(base::EventToken token) override;
    base::EventToken add_onSignOutEvent(std::function<void()> listener) override;
    void remove_onSignOutEvent(base::EventToken token) override;

    void SignOut() override;
    void Init() override;
    HF_POST_CONSTRUCT(Init);
    void Authenticate() override;
    void ReportProgress(const std::string& achievementID, double progress) override;
    void ResetAllAchievements() override;
    void SetPlayerScore(const std::string& leaderboardId, std::int64_t score) override;
    void ShowLeaderboard() override;
    void ShowLeaderboard(const std::string& gameId);
    void ShowAchievements() override;
    bool IsAuthenticated() const override;
    // The bridge offers no account id: logs an error and answers "".
    std::string SocialId() const override;
    void Setup() {}

private:
    void SignIn(bool force, const std::string& logText);

    base::Event<bool> _onAuthenticate;
    base::Event<> _onSignOut;
};

} // namespace fw
