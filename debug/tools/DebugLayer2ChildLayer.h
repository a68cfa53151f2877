#pragma once
// DebugLayer2ChildLayer: an entry of the layer-2 debug menu that holds labelled buttons, made from
// the template "layer2_ChildPrefabs". Tools fill it through AddButton. Owned by the engine.

#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/core/Ref.h"

#include <functional>
#include <string>

namespace engine {
class Transform;
}

namespace debugtools {

class DebugLayer2Button;

class DebugLayer2ChildLayer : public engine::MonoBehaviour {
    HF_COMPONENT(DebugLayer2ChildLayer, "debugtools::DebugLayer2ChildLayer")
public:
    static constexpr const char* PrefabsName = "layer2_ChildPrefabs";

    DebugLayer2ChildLayer() = default;
    DebugLayer2ChildLayer(const DebugLayer2ChildLayer& other) = default;

    // Parent of the buttons; unset: the layer itself.
    engine::Ref<engine::Transform> m_ButtonRoot;

    // A new active button "layer2_ItemButton" with that label, calling onClick on every click; null
    // (logged) when the template cannot be made.
    DebugLayer2Button* AddButton(const std::string& text, std::function<void()> onClick);
};

} // namespace debugtools
