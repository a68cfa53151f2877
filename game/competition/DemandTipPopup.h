#pragma once
// DemandTipPopup: the popup "DressageDemandTipPopup" that lists a dressage competition's outfit
// demands in full, one text line and one demand cell each; the dress-up step opens it when the
// outfit does not meet them yet. The popup manager owns it.

#include "game/competition/LabelDemandStruct.h"
#include "game/ui/ComPopupBase.h"
#include "runtime/base/FreshOnCopy.h"

#include <vector>

namespace engine {
class Transform;
}

namespace game {

// What a DemandTipPopup holds once it runs; a clone of its template starts without it.
struct DemandTipPopupRun {
    std::vector<LabelDemandStruct> demands;
};

class DemandTipPopup : public ComPopupBase,
                       public base::FreshOnCopyFields<DemandTipPopupRun> {
    HF_COMPONENT(DemandTipPopup, "game::DemandTipPopup")
public:
    static constexpr const char* kTemplatePath = "DressageDemandTipPopup";

    DemandTipPopup() = default;
    DemandTipPopup(const DemandTipPopup&) = default;

    engine::Ref<engine::Transform> listRoot;

    // Opens the popup (hide type HideAll) listing the demands; none when it cannot open.
    static DemandTipPopup* Create(const std::vector<LabelDemandStruct>& demands);
    void InitData(const std::vector<LabelDemandStruct>& list);
};

} // namespace game
