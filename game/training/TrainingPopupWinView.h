#pragma once
// TrainingPopupWinView: the win popup of a training game: the experience won (GameData.gameWinXp)
// with the skill bonus (GameData.gameSkillPoint percent) added on top. Opened and owned by the popup
// manager.

#include "game/ui/ComPopupBase.h"
#include "runtime/base/FreshOnCopy.h"
#include "runtime/engine/core/Ref.h"
#include "runtime/engine/routines/Routine.h"

#include <string>

namespace engine {
class Text;
}

namespace studio {
class MirraUINormalButton;
}

namespace game {

// What a TrainingPopupWinView holds once it runs; a clone of its template starts without it.
struct TrainingPopupWinViewRun {
    bool isClose = false;
};

struct TrainingPopupWinViewHeld {
    // The bonus joins the experience once, however often the listeners are set up.
    bool m_XpShown = false;
};

class TrainingPopupWinView : public ComPopupBase,
                             public base::FreshOnCopyFields<TrainingPopupWinViewRun>,
                             private base::FreshOnCopyFields<TrainingPopupWinViewHeld> {
    HF_COMPONENT(TrainingPopupWinView, "game::TrainingPopupWinView")
public:
    static constexpr const char* kSuccessKey = "FeedGainSuccess";
    static constexpr float kCloseDelaySeconds = 2.0f;

    TrainingPopupWinView() = default;
    TrainingPopupWinView(const TrainingPopupWinView&) = default;

    engine::Ref<engine::Text> bounsText;
    engine::Ref<engine::Text> xpText;
    engine::Ref<studio::MirraUINormalButton> successBtn;

    // The bonus line for a skill bonus in percent on the experience, which grows by the bonus
    // (truncated); empty without a bonus.
    static std::string BonusText(int skillPoint, int& winXp);

    void ClickChildBtn(const std::string& buttonName) override;

protected:
    void AddListeners() override;

private:
    engine::Routine CloseLater();
};

} // namespace game
