#pragma once
// MiniGameScorePop: the duel's score popup: it takes both sides' style, dance-move and competition
// scores from the duel data, tells the scene the result at once (GameRusltEvent), then reveals the
// scores over 7.5 s (style rows, bars counting up, competition rows) and reports the result of the
// shown totals through closeScorePopEvent before it closes itself. Opened by the duel scene; the
// back button does nothing. Owned by the engine.

#include "game/ui/ComPopupBase.h"

#include <memory>

namespace game {

class DressageMiniGameData;

class MiniGameScorePop : public ComPopupBase {
    HF_COMPONENT(MiniGameScorePop, "game::MiniGameScorePop")
public:
    static constexpr const char* kTemplatePath = "MiniGameScorePop";

    MiniGameScorePop() = default;
    MiniGameScorePop(const MiniGameScorePop& other);

    static MiniGameScorePop* CreateMiniGameScorePop();

    std::shared_ptr<DressageMiniGameData> data;
    int playerStyleScore = 0, playerDanceScore = 0, playerCompetitionScore = 0;
    int opponentStyleScore = 0, opponentDanceScore = 0, opponentCompetitionScore = 0;
    int barFullValue = 1;
    // The totals the bars show while counting up.
    int leftTotal = 0, rightTotal = 0;
    bool barsShown = false;
    // The badges' anchors on the popup.
    engine::Ref<engine::Transform> leftHeadAnchor, rightHeadAnchor;

    base::Event<> ShowHeadEvent;
    base::Event<> HideHeadPopEvent;
    base::Event<int> closeScorePopEvent;
    base::Event<int> GameRusltEvent;

    engine::Routine PlayStep();
    void ShowBar();
    void HideBar() { barsShown = false; }
    void AddScoreToLeftBar(int score) { leftTotal += score; }
    void AddScoreToRightBar(int score) { rightTotal += score; }
    // Reports the shown totals' result and closes.
    void ShowResultPop();

    void Init() override;
    bool OnBackButtonPress() override { return true; }
};

} // namespace game
