#pragma once
// BEDebugTip: the backend debug panel's short-lived tip ("copy success: ..."). One tip at a time:
// a new one destroys the old one at once. Made from the template "BEDebugTip" without a parent; it
// destroys itself after its hold time. Owned by the engine; the current tip is kept per engine
// world.

#include "runtime/base/FreshOnCopy.h"
#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/core/Ref.h"
#include "runtime/engine/routines/Routine.h"

#include <string>

namespace engine {
class Text;
}

namespace debugtools {

// What a BEDebugTip holds once it runs; a clone of its template starts without it.
struct BEDebugTipHeld {
    float m_HoldTime = 1.0f;
};

class BEDebugTip : public engine::MonoBehaviour,
                   private base::FreshOnCopyFields<BEDebugTipHeld> {
    HF_COMPONENT(BEDebugTip, "debugtools::BEDebugTip")
public:
    static constexpr const char* kTemplate = "BEDebugTip";

    BEDebugTip() = default;
    BEDebugTip(const BEDebugTip&) = default;

    engine::Ref<engine::Text> m_TipTxt;

    static BEDebugTip* Create(const std::string& text, float holdTime);
    static BEDebugTip* Create(const std::string& text) { return Create(text, 1.0f); }
    static BEDebugTip* Instance();

    void Init(const std::string& text);
    void Init(const std::string& text, float holdTime);
    float HoldTime() const { return m_HoldTime; }

    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine HoldThenDestroy();

};

} // namespace debugtools
