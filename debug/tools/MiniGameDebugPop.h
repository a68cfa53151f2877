#pragma once
// The dressage duel's tuning popups. MiniGameDebugPop is opened from the duel's debug button: it
// freezes the game, shows the duel's drawn values, samples the opponent's style and click draws
// 10,000 times each to show their spread, lists the worn clothes of both sides, biases the
// opponent's competition score and picks the speed the duel resumes at. MiniGameSimulartorPop is
// the same tool without the bias and speed buttons, kept as a template for testers; it always
// resumes at normal speed. Diagnostic labels are the tools' own. The popup manager owns instances.

#include "game/ui/ComPopupBase.h"
#include "runtime/base/FreshOnCopy.h"

#include <memory>
#include <string>

namespace engine {
class Text;
}
namespace studio {
class MirraUINormalButton;
}

namespace game {
class DressageMiniGameData;
}

namespace debugtools {

// What a MiniGameSimulartorPop holds once it runs; a clone of its template starts without it.
struct MiniGameSimulartorPopRun {
    // Below, equal and above counts of the last sample.
    int tCOunt1 = 0, tCount2 = 0, tCount3 = 0;
};

struct MiniGameSimulartorPopHeld {
    // The game is frozen by this popup.
    bool m_Frozen = false;
};

class MiniGameSimulartorPop : public game::ComPopupBase,
                              public base::FreshOnCopyFields<MiniGameSimulartorPopRun>,
                              protected base::FreshOnCopyFields<MiniGameSimulartorPopHeld> {
    HF_COMPONENT(MiniGameSimulartorPop, "debugtools::MiniGameSimulartorPop")

public:
    static constexpr int kSampleCount = 10000;
    static constexpr const char* kPopupName = "MiniGameSimulartorPop";

    MiniGameSimulartorPop() = default;
    MiniGameSimulartorPop(const MiniGameSimulartorPop& other);

    // Injected (found in the context when not given).
    std::shared_ptr<game::DressageMiniGameData> dressageMiniGameData;
    engine::Ref<engine::Text> text_1, text_2, text_3, text_4, text_5, text_6, text_7, text_8, text_9, text_10;
    engine::Ref<engine::Text> text;
    // Template buttons: btn_1 to btn_6 are keyed "btn_1" to "btn_6" and run Btn1Click1 to
    // Btn1Click6; closeBtn closes.
    engine::Ref<studio::MirraUINormalButton> btn_1, btn_2, btn_3, btn_4, btn_5, btn_6, closeBtn;

    void Start() override;
    void InitData();
    // Samples of the opponent's style draw and click draws; each draw is real and stays in the data.
    void Btn1Click1();
    void Btn1Click2();
    // Worn clothes: the player's girl and horse, the opponent's girl and horse.
    void Btn1Click3();
    void Btn1Click4();
    void Btn1Click5();
    void Btn1Click6();
    void CloseBtnClick() override;
    // A template button by its key.
    void ClickChildBtn(const std::string& buttonName) override;
    // A popup that goes without its close button (its scene ends) still lets the game run again.
    void OnDestroy() override;

protected:
    // The time scale the game resumes at.
    virtual float ResumeScale() const { return 1.0f; }
    // The opponent's three click draws shown on text_10.
    virtual const std::vector<int>& ShownOpponentClicks() const;
    void ShowCounts();
    void Count(int value);
};

class MiniGameDebugPop : public MiniGameSimulartorPop {
    HF_COMPONENT(MiniGameDebugPop, "debugtools::MiniGameDebugPop")

public:
    static constexpr const char* kPopupName = "MiniGameDebugPop";

    MiniGameDebugPop() = default;
    MiniGameDebugPop(const MiniGameDebugPop&) = default;

    // The time scale restored when the popup closes (the one at its start unless a speed button
    // chose another).
    float DebugTimeScale = 1.0f;

    void Start() override;
    // The opponent's competition score -2000 or +2000 for the rest of the duel; only while god mode
    // is on.
    void Btn1Click7();
    void Btn1Click8();
    // Resume at 5x or normal speed.
    void Btn1Click9();
    void Btn1Click10();
    // Also "btn_7" to "btn_10".
    void ClickChildBtn(const std::string& buttonName) override;

protected:
    const std::vector<int>& ShownOpponentClicks() const override;
    float ResumeScale() const override { return DebugTimeScale; }
};

} // namespace debugtools
