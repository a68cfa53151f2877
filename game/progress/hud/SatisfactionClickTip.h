#pragma once
// SatisfactionClickTip: a button that explains satisfaction in a short bubble. Set up in the
// scenes; owned by the engine.

#include "studio/ui/MirraUINormalButton.h"

namespace game {

class SatisfactionClickTip : public studio::MirraUINormalButton {
    HF_COMPONENT(SatisfactionClickTip, "game::SatisfactionClickTip")
    HF_INJECTABLE(SatisfactionClickTip, studio::MirraUINormalButton);

public:
    SatisfactionClickTip() = default;
    SatisfactionClickTip(const SatisfactionClickTip&) = default;

    void OnClick() override;
};

} // namespace game
