#pragma once
// BETipPopup: the short tip of the backend-mode switch. One tip at a time: a new tip while one shows
// replaces its text and restarts its one-second life. Owned by the engine; made from its template
// under the given parent, destroyed when its time is up. The current tip is kept per engine world.

#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/core/Ref.h"
#include "runtime/engine/ui/Text.h"

#include <string>

namespace engine {
class Transform;
}

namespace debugtools {

class BETipPopup : public engine::MonoBehaviour {
    HF_COMPONENT(BETipPopup, "debugtools::BETipPopup")
public:
    static constexpr const char* kTemplate = "BETipPopup";
    static constexpr float kLifeSeconds = 1.0f;

    BETipPopup() = default;
    BETipPopup(const BETipPopup& other) : engine::MonoBehaviour(other), m_TipTxt(other.m_TipTxt) {}

    engine::Ref<engine::Text> m_TipTxt;

    // The tip under parent showing text; null when the template cannot be made.
    static BETipPopup* Create(engine::Transform* parent, const std::string& text);
    static BETipPopup* Instance();
    static void DestroyInstance();

    void Update() override;
    void OnDestroy() override;

private:
    float m_Remaining = kLifeSeconds;
    bool m_Timing = false;
};

} // namespace debugtools
