#pragma once
// UISystem: the UI bookkeeping of one engine (a per-engine service, Engine::Service<UISystem>()),
// so each test's engine starts without canvases or event systems. It lists the enabled canvases,
// raycasters and event systems, and plugs the UI into the frame:
//   Input phase       this frame's input is applied (InputState), canvas scalers and root canvas
//                     placement follow the screen, then the current event system dispatches
//                     pointer, selection and key events;
//   LateUpdate phase  the layout pass (layout groups, fitters) over every active canvas.
// Main thread only.

#include "runtime/engine/core/Ref.h"

#include <vector>

namespace engine {

class Canvas;
class Engine;
class EventSystem;
class GraphicRaycaster;

class UISystem {
public:
    UISystem();
    ~UISystem();
    UISystem(const UISystem&) = delete;
    UISystem& operator=(const UISystem&) = delete;

    // The current engine's UI; null without an engine.
    static UISystem* Current();

    void Register(Canvas& canvas);
    void Unregister(Canvas& canvas);
    void Register(GraphicRaycaster& raycaster);
    void Unregister(GraphicRaycaster& raycaster);
    void Register(EventSystem& eventSystem);
    void Unregister(EventSystem& eventSystem);

    // Live entries in the order they were enabled.
    std::vector<Canvas*> canvases() const;
    std::vector<GraphicRaycaster*> raycasters() const;
    // The current event system: the one set, else the first enabled; null when none.
    EventSystem* currentEventSystem() const;
    void set_currentEventSystem(EventSystem* eventSystem);

    // Scalers, root placement and the layout pass, now.
    void UpdateCanvases();

private:
    void OnInput();
    void PlaceCanvases();

    Engine* engine_ = nullptr;
    std::vector<int> hooks_;
    std::vector<Ref<Canvas>> canvases_;
    std::vector<Ref<GraphicRaycaster>> raycasters_;
    std::vector<Ref<EventSystem>> eventSystems_;
    Ref<EventSystem> current_;
};

} // namespace engine
