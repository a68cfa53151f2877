#pragma once
// MWDebugSetter: a button that shows or hides the studio's on-screen log overlay. From its start the
// label reads "MWDebug On" while an overlay exists and is active, else "MWDebug Off"; a click flips
// the overlay's active state and writes the label again (without an overlay nothing changes). The
// click acts only while the debug tools are on (asked at each click). Owned by the engine.

#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/core/Ref.h"

namespace engine {
class Button;
class Text;
} // namespace engine

namespace debugtools {

class MWDebugSetter : public engine::MonoBehaviour {
    HF_COMPONENT(MWDebugSetter, "debugtools::MWDebugSetter")
public:
    MWDebugSetter() = default;
    MWDebugSetter(const MWDebugSetter& other) = default;

    engine::Ref<engine::Button> m_Button;
    engine::Ref<engine::Text> m_Text;

    void Start() override;

private:
    void Refresh();
};

} // namespace debugtools
