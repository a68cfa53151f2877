#pragma once
// FtueSelectHorsePopup: the horse choice's popup, opened by the map from the template
// "FtueSelectHorsePopup" with the candidates on offer. It reports the player's pick (an index into
// horses) or, when it ends any other way, -1, exactly once, through selectEvent; the map's choice
// routine charges and applies the pick. The engine owns it on the popup stack.

#include "game/map/SelectHorseData.h"
#include "game/ui/ComPopupBase.h"
#include "runtime/base/Event.h"
#include "runtime/base/FreshOnCopy.h"

#include <vector>

namespace game {

// What a FtueSelectHorsePopup holds once it runs; a clone of its template starts without it.
struct FtueSelectHorsePopupRun {
    base::Event<int> selectEvent;
};

struct FtueSelectHorsePopupHeld {
    bool m_Reported = false;
};

class FtueSelectHorsePopup : public ComPopupBase,
                             public base::FreshOnCopyFields<FtueSelectHorsePopupRun>,
                             private base::FreshOnCopyFields<FtueSelectHorsePopupHeld> {
    HF_COMPONENT(FtueSelectHorsePopup, "game::FtueSelectHorsePopup")
public:
    static constexpr const char* kTemplatePath = "FtueSelectHorsePopup";

    FtueSelectHorsePopup() = default;
    FtueSelectHorsePopup(const FtueSelectHorsePopup&) = default;

    std::vector<SelectHorseData> horses;

    // The confirm button for the candidate at index; an index out of range is ignored.
    void OnConfirm(int index);
    void OnDestroy() override;

private:
    void Report(int index);
};

} // namespace game
