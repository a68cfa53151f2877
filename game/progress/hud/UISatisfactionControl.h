#pragma once
// UISatisfactionControl: the satisfaction bar of the heads-up display. UpdateContent brings what it
// shows in line with the satisfaction manager. The class-wide instance is the
// bar that awoke first and still lives (per engine world). Owned by the engine.

#include "runtime/engine/core/MonoBehaviour.h"

namespace game {

class UISatisfactionControl : public engine::MonoBehaviour {
    HF_COMPONENT(UISatisfactionControl, "game::UISatisfactionControl")
public:
    UISatisfactionControl() = default;
    UISatisfactionControl(const UISatisfactionControl& other) : engine::MonoBehaviour(other) {}

    // The live bar, or none.
    static UISatisfactionControl* instance();

    // Refreshes the bar from the satisfaction manager (off without one).
    void UpdateContent();
    // The feature state the bar shows since its last refresh.
    bool showsFeature() const { return m_ShowsFeature; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    bool m_ShowsFeature = false;
};

} // namespace game
