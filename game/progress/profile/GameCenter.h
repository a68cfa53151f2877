#pragma once
// GameCenter: the games-service buttons of the profile and settings screens. They show only when
// the age gate allows the games service (the platform's own buttons: the iOS games button, or the
// Android games and leaderboard buttons), and the buttons keyed "Profile_GameCenter" and
// "Profile_Achievement" open the leaderboard and the achievements. Owned by the engine with its
// screen.

#include "framework/kernel/injection/GameView.h"
#include "runtime/base/FreshOnCopy.h"
#include "runtime/engine/core/Ref.h"
#include "runtime/inject/Signal.h"

#include <memory>

namespace engine {
class GameObject;
}
namespace studio {
class MirraUIButtonClickSignal;
class MirraUINormalButton;
} // namespace studio

namespace game {

// What a GameCenter holds once it runs; a clone of its template starts without it.
struct GameCenterHeld {
    std::shared_ptr<studio::MirraUIButtonClickSignal> uiButtonClickSignal_;
    inject::ListenerId clickListener_{};
};

class GameCenter : public fw::GameView, private base::FreshOnCopyFields<GameCenterHeld> {
    HF_COMPONENT(GameCenter, "game::GameCenter")
public:
    static constexpr const char* kLeaderboardKey = "Profile_GameCenter";
    static constexpr const char* kAchievementKey = "Profile_Achievement";

    GameCenter() = default;
    GameCenter(const GameCenter&) = default;

    engine::Ref<engine::GameObject> GameCenterIOS;
    engine::Ref<engine::GameObject> GameCenterGP;
    engine::Ref<engine::GameObject> LeaderBoardGP;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnButtonClick(studio::MirraUINormalButton* button);
};

} // namespace game
