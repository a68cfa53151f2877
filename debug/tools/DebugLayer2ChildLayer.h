#pragma once
// DebugLayer2ChildLayer: an entry of the layer-2 debug menu that holds labelled buttons, made from
// the template "layer2_ChildPrefabs". Tools fill it through AddButton. Owned by the engine.

#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/core/Ref.h"

#include <functional>
#include <string>

namespace engine {
class GameObject;
class Transform;
} // namespace engine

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

    // For template builders: an empty child layer named `name` (a 64-high row whose buttons go into
    // a grid of 200 x 56 cells under "ButtonRoot").
    static DebugLayer2ChildLayer* BuildLayer(const std::string& name);
    // For template builders: a 200 x 56 button "name" with a label under the layer's button root,
    // carrying a Button (and an Image to catch touches); the caller adds the component it drives.
    static engine::GameObject* BuildButton(DebugLayer2ChildLayer* layer, const std::string& name,
                                           const std::string& label);
};

} // namespace debugtools
