#pragma once
// BEDebugPopup: the backend debug panel's detail popup with two pages behind tabs: status
// (BEDebugStatusLayer) and event JSON (BEDebugEventLayer). Close deactivates it; it opens on the
// status page. Owned by the engine, a child of the overlay.

#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/core/Ref.h"

namespace engine {
class Button;
}

namespace debugtools {

class BEDebugEventLayer;
class BEDebugStatusLayer;

class BEDebugPopup : public engine::MonoBehaviour {
    HF_COMPONENT(BEDebugPopup, "debugtools::BEDebugPopup")
public:
    enum class LayerType { StatusLayer = 0, JsonLayer = 1, Other = 2 };

    BEDebugPopup() = default;
    BEDebugPopup(const BEDebugPopup& other)
        : engine::MonoBehaviour(other), m_ButtonClose(other.m_ButtonClose), m_ButttonState(other.m_ButttonState),
          m_ButtonEventJson(other.m_ButtonEventJson), m_StatusLayer(other.m_StatusLayer),
          m_EventLayer(other.m_EventLayer) {}

    engine::Ref<engine::Button> m_ButtonClose;
    engine::Ref<engine::Button> m_ButttonState;
    engine::Ref<engine::Button> m_ButtonEventJson;
    engine::Ref<BEDebugStatusLayer> m_StatusLayer;
    engine::Ref<BEDebugEventLayer> m_EventLayer;

    // Hides both pages, shows the page of the current layer type and marks its tab selected.
    void ShowLayer();
    void ShowLayer(LayerType type);
    LayerType CurrentLayer() const { return m_LayerType; }

    void Start() override;

private:
    void Wire();

    LayerType m_LayerType = LayerType::StatusLayer;
    engine::Ref<engine::Button> m_SelectButton;
    bool m_Wired = false;
};

} // namespace debugtools
