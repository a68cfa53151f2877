#pragma once
// IWillRenderObject: implemented by components that prepare their object just before a camera
// draws it (a mirror renders its reflection then). The headless renderer calls it once per camera
// render for every enabled component of an active, enabled renderer's object whose layer the
// camera shows; HeadlessRenderer::currentCamera() is that camera during the call.

namespace engine {

class IWillRenderObject {
public:
    virtual ~IWillRenderObject() = default;
    virtual void OnWillRenderObject() = 0;
};

} // namespace engine
