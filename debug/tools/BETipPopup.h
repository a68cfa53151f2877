#pragma once
// BETipPopup: the short tip of the backend-mode switch. One tip at a time: a new tip while one shows
// replaces its text and restarts its one-second life. Owned by the engine; made from its template
// under the given parent, destroyed when its time is up. The current tip is kept per engine world.

#include "runtime/base/FreshOnCopy.h"
#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/core/Ref.h"
#include "runtime/engine/ui/Text.h"

#include <string>

namespace engine {
class Transform;
}

namespace debugtools {

// What a tip counts down once it shows; a clone of its template starts a whole life.
struct BETipPopupHeld {
    static constexpr float kLifeSeconds = 1.0f;

    float m_Remaining = kLifeSeconds;
    bool m_Timing = false;
};

class BETipPopup : public engine::MonoBehaviour, private base::FreshOnCopyFields<BETipPopupHeld> {
    HF_COMPONENT(BETipPopup, "debugtools::BETipPopup")
public:
    static constexpr const char* kTemplate = "BETipPopup";
    static constexpr float kLifeSeconds = BETipPopupHeld::kLifeSeconds;

    BETipPopup() = default;
    BETipPopup(const BETipPopup&) = default;

    engine::Ref<engine::Text> m_TipTxt;

    // The tip under parent showing text; null when the template cannot be made.
    static BETipPopup* Create(engine::Transform* parent, const std::string& text);
    static BETipPopup* Instance();
    static void DestroyInstance();

    void Update() override;
    void OnDestroy() override;
};

} // namespace debugtools
