#pragma once
// MirraGcGpgsService: the game's single entry to the platform's games service. It keeps the age
// chosen at the age gate in the game record (integer key "GameAgeGateAgeKey"), allows the games
// service only from age 13, opens the platform's leaderboard and achievement screens and reports
// scores and achievement progress by the names the game uses (looked up in the leaderboard and
// achievement configuration for the running store). The platform side is the injected social
// service. One process-wide component on its own persistent object "MirraGcGpgsService", made by
// Instance; main thread only.

#include "runtime/base/FreshOnCopy.h"
#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/core/Ref.h"

#include <string>

namespace game {

class ComPopupBase;

// What a MirraGcGpgsService holds once it runs; a clone of its template starts without it.
struct MirraGcGpgsServiceRun {
    bool processingAgeGate = false;
    engine::Ref<ComPopupBase> ageGatePopup;
};

class MirraGcGpgsService : public engine::MonoBehaviour,
                           public base::FreshOnCopyFields<MirraGcGpgsServiceRun> {
    HF_COMPONENT(MirraGcGpgsService, "game::MirraGcGpgsService")
public:
    static constexpr const char* ageGatePopupPath = "GameAgeGatePopup";
    static constexpr const char* ageGateAgeKey = "GameAgeGateAgeKey";

    MirraGcGpgsService() = default;
    MirraGcGpgsService(const MirraGcGpgsService&) = default;

    // The service; made on first use. Null without an engine.
    static MirraGcGpgsService* Instance();

    // Stores the age in the record (which saves). The flag is not read.
    void SetAgeGateAge(int age, bool needAddFlurry);
    // An age was chosen (the key exists).
    bool AgeGateAgeSelected() const;
    // An age above 12 was chosen.
    bool IsGcGpgsAllowed() const;
    // The player is signed in to the games service.
    bool IsGcGpgsReady() const;
    // Opens the age gate when no age is stored and this service shows none yet.
    void ShowAgeGatePopup();

    void ShowLeaderboard();
    void ShowAchievements();
    // A name without a configured id for the running store is logged and sends nothing.
    void SetLeaderboardScoreByName(const std::string& name, int score);
    void SetLeaderboardScoreById(const std::string& id, int score);
    // Progress in percent.
    void SetAchievementProgressByName(const std::string& name, int progress);
    void SetAchievementProgressById(const std::string& id, int progress);
    // Sign-in is the social service's own; nothing to do here.
    void AuthenticateGcGpgs() {}
    void onAuthenticateEvent(bool success);

protected:
    void OnDestroy() override;
};

} // namespace game
