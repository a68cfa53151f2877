#pragma once
// ProductionModeSwitch: the hidden server-mode switch of the expansion-file scene. During the first
// two launches it watches for a burst of taps for a moment before the scene moves on; after that it
// is finished at once. The chosen server name (ModeName) is kept in the preferences and read by the
// contest server's choice of server. Six taps in the hot area within the watch open the mode popup,
// whose access code saves "staging"; a build without an access code never opens it, and a store build
// without one ignores a stored name. Owned by the engine; a component of the expansion-file scene,
// gone with it.

#include "runtime/engine/core/MonoBehaviour.h"
#include "debug/tools/ProductionModePopup.h"
#include "runtime/engine/core/Ref.h"
#include "runtime/engine/ui/RectTransform.h"

#include <string>

namespace debugtools {


class ProductionModeSwitch : public engine::MonoBehaviour {
    HF_COMPONENT(ProductionModeSwitch, "debugtools::ProductionModeSwitch")
public:
    static constexpr const char* kModeKey = "ProductionModeSwitch";
    static constexpr const char* kLaunchCountKey = "ProductionModeSwitch_LaunchCount";

    ProductionModeSwitch() = default;
    ProductionModeSwitch(const ProductionModeSwitch& other)
        : engine::MonoBehaviour(other), m_Rect(other.m_Rect), m_ModePopup(other.m_ModePopup) {}

    // The hot area for the taps, and the popup (inactive until the gesture succeeds).
    engine::Ref<engine::RectTransform> m_Rect;
    engine::Ref<ProductionModePopup> m_ModePopup;

    // True once the switch is finished for this launch; the scene waits for it.
    bool IsEnd = false;

    // The stored server name; empty when none was chosen. Only "test", "pro" or "staging" (or empty)
    // are taken; any other text, stored or set, is ignored with a log. Per engine world.
    static const std::string& ModeName();
    static void set_ModeName(const std::string& name);
    static bool IsModeName(const std::string& name);
    // Stores a newly chosen server name.
    void SaveMode(const std::string& name);
    // Whether this build takes a stored server mode or staging device id at all: a development
    // build, or one with a staging access code. Without either nothing in the game can have stored
    // one, so the stored value came from an edited or restored file: it is ignored, and the first
    // refusal of each preference in a run is logged (prefsKey names it).
    static bool AcceptsStoredMode(const char* prefsKey);

    int launchCount() const { return m_LaunchCount; }

    void Start() override;
    void Update() override;
    void LateUpdate() override;

private:
    int m_TouchCount = 0;
    float m_WaitTime = 0.0f;
    bool m_Watching = false;
    bool m_InPopup = false;
    int m_LaunchCount = 0;
};

} // namespace debugtools
