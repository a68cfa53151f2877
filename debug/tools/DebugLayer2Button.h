#pragma once
// DebugLayer2Button: a labelled button of the layer-2 debug menu, made from the template
// "layer2_ItemButton". From its start every click of the button on its object calls OnClickAction,
// when set. Owned by the engine.

#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/core/Ref.h"

#include <functional>
#include <string>

namespace engine {
class Text;
}

namespace debugtools {

class DebugLayer2Button : public engine::MonoBehaviour {
    HF_COMPONENT(DebugLayer2Button, "debugtools::DebugLayer2Button")
public:
    static constexpr const char* PrefabsName = "layer2_ItemButton";

    DebugLayer2Button() = default;
    DebugLayer2Button(const DebugLayer2Button& other) = default;

    engine::Ref<engine::Text> m_TextButton;
    std::function<void()> OnClickAction;

    void SetText(const std::string& text);
    // The label shown ("" without a label).
    std::string Text() const;

    void Start() override;
};

} // namespace debugtools
