#pragma once
// StorePanelView: marks the store panel for the main injection context; it has no behaviour of its
// own. Owned by the engine.

#include "framework/kernel/injection/GameView.h"

namespace fw {

class StorePanelView : public MainView {
    HF_COMPONENT(StorePanelView, "fw::StorePanelView")
    HF_INJECTABLE(StorePanelView, MainView);

public:
    StorePanelView() = default;
    StorePanelView(const StorePanelView&) = default;
};

} // namespace fw
