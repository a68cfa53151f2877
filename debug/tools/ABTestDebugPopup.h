#pragma once
// ABTestDebugPopup: the testers' A/B-test group chooser shown by the cover page before it runs the
// A/B tests. It lists every test of the configuration asset "ABTestConfigData" as one line
// (ABTestDebugItemLayer) under a vertical layout; a choice is stored at once. The close button
// destroys the popup and then runs OnCloseAction. A plain component, not a game popup; owned by
// the engine.

#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/core/Ref.h"

#include <functional>

namespace engine {
class Button;
class VerticalLayoutGroup;
} // namespace engine

namespace debugtools {

class ABTestDebugItemLayer;

class ABTestDebugPopup : public engine::MonoBehaviour {
    HF_COMPONENT(ABTestDebugPopup, "debugtools::ABTestDebugPopup")

public:
    static constexpr const char* kTemplatePath = "ABTestDebugPopup";

    ABTestDebugPopup() = default;
    ABTestDebugPopup(const ABTestDebugPopup& other)
        : engine::MonoBehaviour(other), m_Root(other.m_Root), m_ItemTemplate(other.m_ItemTemplate),
          m_CloseButton(other.m_CloseButton) {}

    // The template "ABTestDebugPopup" of the resources, instantiated; null (logged) when it is
    // missing or holds no popup. The caller sets OnCloseAction.
    static ABTestDebugPopup* Create();

    // Template parts.
    engine::Ref<engine::VerticalLayoutGroup> m_Root;
    // A hidden line under m_Root that the test lines copy.
    engine::Ref<ABTestDebugItemLayer> m_ItemTemplate;
    engine::Ref<engine::Button> m_CloseButton;

    std::function<void()> OnCloseAction;

    void Start() override;
    // Destroys the popup's object, then runs OnCloseAction.
    void Close();
};

} // namespace debugtools
