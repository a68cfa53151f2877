#pragma once
// OpponentControl: one display place of the competition arena. It holds the rider-and-horse pair
// shown there and keeps it alive while it stands: an idle variation every few seconds while the
// horse stands in its standby state, the win or lose pose and a trophy once the result is known.
// The arena's scene manager gives each place its pair and owns the pairs' avatars; the control owns
// only the trophy prop it makes.

#include "game/competition/OpponentPair.h"
#include "runtime/base/FreshOnCopy.h"
#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/core/Ref.h"

#include <string>
#include <vector>

namespace engine {
class Animator;
} // namespace engine

namespace game {

// What the OpponentControl holds once it runs; a clone of its template starts without it.
struct OpponentControlHeld {
    std::vector<std::string> playedSounds_;
};

class OpponentControl : public engine::MonoBehaviour, private base::FreshOnCopyFields<OpponentControlHeld> {
    HF_COMPONENT(OpponentControl, "game::OpponentControl")
public:
    static constexpr const char* kOpponentGirlAnim = "Animator/opponentGirl";
    static constexpr const char* kOpponentHorseAnim = "Animator/opponentHorse";
    static constexpr const char* kWinGirlAnim = "Animator/WinAnim_Girl";
    static constexpr const char* kWinHorseAnim = "Animator/WinAnim_Horse";
    static constexpr const char* kLoseGirlAnim = "Animator/LoseAnim_Girl";
    static constexpr const char* kLoseHorseAnim = "Animator/LoseAnim_Horse";

    OpponentControl() = default;
    OpponentControl(const OpponentControl& other);

    OpponentPair _opponentPair;
    float _interval = 0.0f;
    int randomPos = 0;
    bool _needSound = false;
    engine::Ref<engine::Animator> _award;
    std::string standbyName = "horse_standby";

    // Takes the pair into this place and starts its idle clock; only the player's place has sound.
    void Init(const OpponentPair& pair, bool needSound);
    void RandomPos();
    void SetPlayPos();
    // The pose of the final place; the podium places also get their trophy.
    void SetResult(int ranking);
    void Reset();

    // The idle variation sounds played so far, oldest first (what the player heard from this place).
    const std::vector<std::string>& PlayedSounds() const { return playedSounds_; }

    void Update() override;

private:
    void SetControllers(const char* girlPath, const char* horsePath);
    void PlaySound(const std::string& clip);
    void PlaySoundLater(float seconds, std::string clip);
    bool HorseInStandby() const;
};

} // namespace game
