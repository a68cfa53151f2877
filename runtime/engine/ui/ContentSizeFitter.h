#pragma once
// ContentSizeFitter: sizes its own rect to the min or preferred size of its content (the layout
// elements on its object: a Text, a layout group), per axis, in the layout pass. Owned by the
// registry.

#include "runtime/engine/ui/ILayoutElement.h"
#include "runtime/engine/ui/UIBehaviour.h"

namespace engine {

class ContentSizeFitter : public UIBehaviour, public ILayoutSelfController {
    HF_COMPONENT(ContentSizeFitter, "engine::ContentSizeFitter")
public:
    enum class FitMode { Unconstrained = 0, MinSize = 1, PreferredSize = 2 };

    ContentSizeFitter() = default;
    ContentSizeFitter(const ContentSizeFitter& other) = default;

    FitMode horizontalFit() const { return horizontalFit_; }
    void set_horizontalFit(FitMode m) { horizontalFit_ = m; }
    FitMode verticalFit() const { return verticalFit_; }
    void set_verticalFit(FitMode m) { verticalFit_ = m; }

    void SetLayoutHorizontal() override { Fit(0); }
    void SetLayoutVertical() override { Fit(1); }

private:
    void Fit(int axis);

    FitMode horizontalFit_ = FitMode::Unconstrained;
    FitMode verticalFit_ = FitMode::Unconstrained;
};

} // namespace engine
