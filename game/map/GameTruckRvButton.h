#pragma once
// GameTruckRvButton: the rewarded-video skip button on a building's video timer bar ("UI/TruckRvBtn").
// Its owner, the building's panel, names the video (rvOrigin, rvName), sets the minutes one video
// skips and listens to onRvResultAction (the skip) and RvReadyEvent (whether a video can be shown,
// so the panel swaps its plain and video bars). The label reads "skip 30m". Owned by the engine
// under the panel's video bar.

#include "game/store/ads/GameComRvBtn.h"
#include "runtime/base/FreshOnCopy.h"

#include <string>

namespace engine {
class Text;
}

namespace game {

// What a GameTruckRvButton holds once it runs; a clone of its template starts without it.
struct GameTruckRvButtonRun {
    // (ready) raised on every readiness change and once when the button starts.
    base::Event<bool> RvReadyEvent;
};

class GameTruckRvButton : public GameComRvBtn, public base::FreshOnCopyFields<GameTruckRvButtonRun> {
    HF_COMPONENT(GameTruckRvButton, "game::GameTruckRvButton")
    HF_INJECTABLE(GameTruckRvButton, GameComRvBtn);

public:
    static constexpr const char* kPath = "UI/TruckRvBtn";

    GameTruckRvButton() = default;
    GameTruckRvButton(const GameTruckRvButton&) = default;

    engine::Ref<engine::Text> skipTimeText;
    int skipTimeMinute = 0;

    // The label for that many minutes: the localised "txt_agegate_skip" in lower case, then "30m".
    static std::string SkipText(int minutes);
    void UpdateSkipText();
    void OnRvStateChange() override;
    void Start() override;
};

} // namespace game
