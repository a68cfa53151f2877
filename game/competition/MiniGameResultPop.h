#pragma once
// MiniGameResultPop: the duel's result popup: "You win" with the won medals flying to the medal bar
// (the scene raises the bar and pulses its icon on this popup's events), or "Nice try" with nothing
// flying; 5 s after its first second it raises ExitSceneEvent and the scene closes it. The medals it
// shows are the ones the duel actually granted. Opened by the duel scene; the back button does
// nothing. Owned by the engine.

#include "game/ui/ComPopupBase.h"

#include <string>

namespace game {

class MiniGameResultPop : public ComPopupBase {
    HF_COMPONENT(MiniGameResultPop, "game::MiniGameResultPop")
public:
    static constexpr const char* kTemplatePath = "MiniGameResultPop";

    MiniGameResultPop() = default;
    MiniGameResultPop(const MiniGameResultPop& other) : ComPopupBase(other) {}

    static MiniGameResultPop* CreateMiniGameResultPop();

    // 1 win, 2 loss.
    int GameResult = 2;
    int MetalCount = 0;
    engine::Vector3 FlyTargetPos;
    bool YouWin = false;
    bool NiceTry = false;
    bool winParticle = false;
    bool giftShown = false;
    // "+n" in white on a win, "-n" in red on a loss.
    std::string winGiftText;
    // The medals flew to the bar.
    bool medalsFlown = false;

    base::Event<> ShowUIMedalBarEvent;
    base::Event<> FlyEndEvent;
    base::Event<> ExitSceneEvent;

    void SetResultData(int result, int medals) {
        GameResult = result;
        MetalCount = medals;
    }

    void Init() override;
    bool OnBackButtonPress() override { return true; }

private:
    engine::Routine Sequence();
    engine::Routine WinEffect();
    engine::Routine HorsePats();
    engine::Routine LoseEffect();
};

} // namespace game
