#pragma once
// StableInfoPanel: the small panel beside the dragged wheat pack that lists what one pack costs
// (the goods "Wheat" and its amount), one needed-goods row per goods under _elementRoot.
// Owned by the engine; the wheat-pack tool shows and hides it.

#include "runtime/base/FreshOnCopy.h"
#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/core/Ref.h"

#include <string>
#include <vector>

namespace engine {
class GameObject;
class Transform;
} // namespace engine

namespace game {

class NeedGoodsElement;

// What a StableInfoPanel holds once it runs; a clone of its template starts without it.
struct StableInfoPanelRun {
    // The listed rows (held and needed amount of each goods).
    std::vector<engine::Ref<NeedGoodsElement>> _elements;
};

class StableInfoPanel : public engine::MonoBehaviour,
                        public base::FreshOnCopyFields<StableInfoPanelRun> {
    HF_COMPONENT(StableInfoPanel, "game::StableInfoPanel")
public:
    StableInfoPanel() = default;
    StableInfoPanel(const StableInfoPanel&) = default;

    engine::Ref<engine::Transform> _elementRoot;

    // Activates the panel and lists the materials.
    void Show();
    void InitMaterialsInfo();
    void Hide();
};

} // namespace game
