#pragma once
// SocialNotConnectedCanvas: the notice that the games platform needs a connection, the resource
// "SocialNotConnectedCanvas" the bridge instantiates. Its panel takes the middle of the screen,
// shaped by the orientation; the close button destroys the notice. Owned by the engine.
#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/core/Ref.h"

namespace engine {
class RectTransform;
}

namespace platform {

class SocialNotConnectedCanvas : public engine::MonoBehaviour {
    HF_COMPONENT(SocialNotConnectedCanvas, "platform::SocialNotConnectedCanvas")
public:
    SocialNotConnectedCanvas() = default;
    SocialNotConnectedCanvas(const SocialNotConnectedCanvas& other)
        : engine::MonoBehaviour(other), mainPanelRectTransform(other.mainPanelRectTransform) {}

    engine::Ref<engine::RectTransform> mainPanelRectTransform;

    void Start() override;
    void OnClickClose();
};

} // namespace platform
