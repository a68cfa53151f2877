/*
 * Ties the UI to the engine's frame and keeps the lists of canvases, raycasters and event systems.
 * The constructor hooks two phases: Input advances the input, places the root canvases and runs
 * the current event system, and LateUpdate rebuilds layout. The lists hold Ref entries that can
 * die at any time, so additions and removals prune dead ones and readers skip them.
 */
#include "runtime/engine/ui/UISystem.h"

#include "runtime/engine/core/Engine.h"
#include "runtime/engine/input/InputState.h"
#include "runtime/engine/ui/Canvas.h"
#include "runtime/engine/ui/CanvasScaler.h"
#include "runtime/engine/ui/EventSystem.h"
#include "runtime/engine/ui/GraphicRaycaster.h"
#include "runtime/engine/ui/LayoutRebuilder.h"

#include <algorithm>

namespace engine {

namespace {
// Registering an item twice keeps its first place in the list, which matters because
// currentEventSystem picks the earliest usable entry.
template <class T> void AddUnique(std::vector<Ref<T>>& list, T& item) {
    std::erase_if(list, [](const Ref<T>& r) { return !r.IsAlive(); });
    if (std::none_of(list.begin(), list.end(), [&](const Ref<T>& r) { return r.get() == &item; })) {
        list.emplace_back(&item);
    }
}
template <class T> void Remove(std::vector<Ref<T>>& list, T& item) {
    std::erase_if(list, [&](const Ref<T>& r) { return !r.IsAlive() || r.get() == &item; });
}
// Hands out a separate vector, so canvases may register or unregister while a caller loops over
// it.
template <class T> std::vector<T*> Live(const std::vector<Ref<T>>& list) {
    std::vector<T*> out;
    for (const auto& r : list) {
        if (T* t = r.get()) {
            out.push_back(t);
        }
    }
    return out;
}
} // namespace

UISystem::UISystem() : engine_(Engine::Current()) {
    if (engine_ != nullptr) {
        hooks_.push_back(engine_->AddPhaseHook(Engine::Phase::Input, [this] { OnInput(); }));
        hooks_.push_back(engine_->AddPhaseHook(Engine::Phase::LateUpdate,
                                               [this] { LayoutRebuilder::RebuildCanvases(canvases()); }));
    }
}

UISystem::~UISystem() {
    // The hooks capture this, so they must be gone before the object is.
    if (engine_ != nullptr) {
        for (int id : hooks_) {
            engine_->RemovePhaseHook(id);
        }
    }
}

UISystem* UISystem::Current() {
    Engine* engine = Engine::Current();
    return engine != nullptr ? &engine->Service<UISystem>() : nullptr;
}

void UISystem::Register(Canvas& canvas) {
    AddUnique(canvases_, canvas);
}
void UISystem::Unregister(Canvas& canvas) {
    Remove(canvases_, canvas);
}
void UISystem::Register(GraphicRaycaster& raycaster) {
    AddUnique(raycasters_, raycaster);
}
void UISystem::Unregister(GraphicRaycaster& raycaster) {
    Remove(raycasters_, raycaster);
}
void UISystem::Register(EventSystem& eventSystem) {
    AddUnique(eventSystems_, eventSystem);
}
void UISystem::Unregister(EventSystem& eventSystem) {
    Remove(eventSystems_, eventSystem);
    // Forgetting the chosen system lets currentEventSystem fall back to the first enabled one.
    if (current_.get() == &eventSystem) {
        current_.Reset();
    }
}

std::vector<Canvas*> UISystem::canvases() const {
    return Live(canvases_);
}

std::vector<GraphicRaycaster*> UISystem::raycasters() const {
    return Live(raycasters_);
}

EventSystem* UISystem::currentEventSystem() const {
    // A system that was set explicitly is returned even when disabled, which is why OnInput checks
    // it again.
    if (EventSystem* es = current_.get()) {
        return es;
    }
    for (const auto& r : eventSystems_) {
        if (EventSystem* es = r.get(); es != nullptr && es->isActiveAndEnabled()) {
            return es;
        }
    }
    return nullptr;
}

void UISystem::set_currentEventSystem(EventSystem* eventSystem) {
    current_ = Ref<EventSystem>(eventSystem);
}

void UISystem::PlaceCanvases() {
    for (Canvas* c : canvases()) {
        // Nested canvases are skipped; just active root canvases are scaled and placed.
        if (!c->isActiveAndEnabled() || !c->isRootCanvas()) {
            continue;
        }
        if (CanvasScaler* scaler = c->GetComponent<CanvasScaler>()) {
            scaler->Handle();
        }
        c->UpdateRootPlacement();
    }
}

void UISystem::UpdateCanvases() {
    PlaceCanvases();
    LayoutRebuilder::RebuildCanvases(canvases());
}

void UISystem::OnInput() {
    if (InputState* input = InputState::Current()) {
        input->AdvanceFrame();
    }
    // Placed before events are dispatched, so pointers are tested against canvases that already
    // follow this frame's screen.
    PlaceCanvases();
    if (EventSystem* es = currentEventSystem(); es != nullptr && es->isActiveAndEnabled()) {
        es->Process();
    }
}

} // namespace engine
