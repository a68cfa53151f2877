#pragma once
// LayoutRebuilder: the layout pass. For a subtree it asks every layout element for its horizontal
// sizes (children before parents), lets the controllers set widths (parents before children, on
// each object the self controllers first), then does the same vertically. The UI runs it over
// every active canvas after LateUpdate each frame; ForceRebuildLayoutImmediate runs it at once
// for code that reads laid-out sizes in the same frame. Static functions, no state.

#include <vector>

namespace engine {

class Canvas;
class RectTransform;

class LayoutRebuilder {
public:
    static void ForceRebuildLayoutImmediate(RectTransform* layoutRoot);
    // Layout runs every frame, so marking only exists for callers.
    static void MarkLayoutForRebuild(RectTransform*) {}
    // The pass over each active root canvas of the list.
    static void RebuildCanvases(const std::vector<Canvas*>& canvases);
};

} // namespace engine
