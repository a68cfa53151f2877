#pragma once
// GameCenter: the games-service buttons of the profile and settings screens. They show only when
// the age gate allows the games service (the platform's own buttons: the iOS games button, or the
// Android games and leaderboard buttons), and the buttons keyed "Profile_GameCenter" and
// "Profile_Achievement" open the leaderboard and the achievements. Owned by the engine with its
// screen.

#include "framework/kernel/injection/GameView.h"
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

class GameCenter : public fw::GameView {
    HF_COMPONENT(GameCenter, "game::GameCenter")
public:
    static constexpr const char* kLeaderboardKey = "Profile_GameCenter";
    static constexpr const char* kAchievementKey = "Profile_Achievement";

    GameCenter() = default;
    GameCenter(const GameCenter& other)
        : fw::GameView(other), GameCenterIOS(other.GameCenterIOS), GameCenterGP(other.GameCenterGP),
          LeaderBoardGP(other.LeaderBoardGP) {}

    engine::Ref<engine::GameObject> GameCenterIOS;
    engine::Ref<engine::GameObject> GameCenterGP;
    engine::Ref<engine::GameObject> LeaderBoardGP;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnButtonClick(studio::MirraUINormalButton* button);

    std::shared_ptr<studio::MirraUIButtonClickSignal> uiButtonClickSignal_;
    inject::ListenerId clickListener_{};
};

} // namespace game
