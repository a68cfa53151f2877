#pragma once
// ABTestDebugItemLayer: one A/B test's line in the A/B-test debug popup: its name, a "Clear"
// button and one button per valid group. Choosing a group stores it at once as the test's result
// (state "Included"), which the A/B tests read when they run; "Clear" stores an empty group and
// state. The stored group's button is highlighted. A click acts only while the A/B-test debug switch
// is on. Owned by the engine.

#include "game/core/ABTestResultData.h"
#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/core/Ref.h"

namespace engine {
class GameObject;
class GridLayoutGroup;
class Text;
} // namespace engine

namespace game {
struct ABTestConfigItemData;
}

namespace debugtools {

class ABTestDebugItemButton;

class ABTestDebugItemLayer : public engine::MonoBehaviour {
    HF_COMPONENT(ABTestDebugItemLayer, "debugtools::ABTestDebugItemLayer")

public:
    // Buttons per row of the grid.
    static constexpr int kButtonsPerRow = 4;
    // The room the name line takes above the grid.
    static constexpr float kNameHeight = 40.0f;

    ABTestDebugItemLayer() = default;
    ABTestDebugItemLayer(const ABTestDebugItemLayer& other)
        : engine::MonoBehaviour(other), m_TextName(other.m_TextName), m_ButtonRoot(other.m_ButtonRoot),
          m_ButtonTemplate(other.m_ButtonTemplate) {}

    // Template parts.
    engine::Ref<engine::Text> m_TextName;
    engine::Ref<engine::GridLayoutGroup> m_ButtonRoot;
    // A hidden button under m_ButtonRoot that the group buttons copy.
    engine::Ref<ABTestDebugItemButton> m_ButtonTemplate;

    // The highlighted button, or none.
    engine::Ref<ABTestDebugItemButton> m_SelectButton;
    game::ABTestResultDataPtr m_ResultData;
    // The line's height after layout.
    float height = 0.0f;

    void Init(const game::ABTestConfigItemData& item);

private:
    ABTestDebugItemButton* MakeButton(const std::string& group);
    void OnButtonClick(ABTestDebugItemButton* button);
    void Layout(int buttonCount);
};

} // namespace debugtools
