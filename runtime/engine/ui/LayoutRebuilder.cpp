#include "runtime/engine/ui/LayoutRebuilder.h"

#include "runtime/engine/core/Behaviour.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/ui/Canvas.h"
#include "runtime/engine/ui/ILayoutElement.h"
#include "runtime/engine/ui/RectTransform.h"

#include <algorithm>

namespace engine {

namespace {

bool Usable(Component* c) {
    auto* b = dynamic_cast<Behaviour*>(c);
    return b == nullptr || b->isActiveAndEnabled();
}

template <class I, class F> void ForEach(GameObject* go, F&& f) {
    for (Component* c : go->GetAllComponents()) {
        if (auto* i = dynamic_cast<I*>(c); i != nullptr && Usable(c)) {
            f(*i);
        }
    }
}

void Controllers(GameObject* go, bool horizontal) {
    auto run = [horizontal](ILayoutController& c) {
        if (horizontal) {
            c.SetLayoutHorizontal();
        } else {
            c.SetLayoutVertical();
        }
    };
    ForEach<ILayoutSelfController>(go, run);
    for (Component* c : go->GetAllComponents()) {
        auto* controller = dynamic_cast<ILayoutController*>(c);
        if (controller != nullptr && dynamic_cast<ILayoutSelfController*>(c) == nullptr && Usable(c)) {
            run(*controller);
        }
    }
}

} // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* layoutRoot) {
    if (layoutRoot == nullptr || layoutRoot->gameObject() == nullptr) {
        return;
    }
    const std::vector<GameObject*> nodes = layoutRoot->gameObject()->Descendants(false);
    for (auto it = nodes.rbegin(); it != nodes.rend(); ++it) {
        ForEach<ILayoutElement>(*it, [](ILayoutElement& e) { e.CalculateLayoutInputHorizontal(); });
    }
    for (GameObject* go : nodes) {
        Controllers(go, true);
    }
    for (auto it = nodes.rbegin(); it != nodes.rend(); ++it) {
        ForEach<ILayoutElement>(*it, [](ILayoutElement& e) { e.CalculateLayoutInputVertical(); });
    }
    for (GameObject* go : nodes) {
        Controllers(go, false);
    }
}

void LayoutRebuilder::RebuildCanvases(const std::vector<Canvas*>& canvases) {
    for (Canvas* c : canvases) {
        if (c->isActiveAndEnabled() && c->isRootCanvas()) {
            ForceRebuildLayoutImmediate(c->rectTransform());
        }
    }
}

} // namespace engine
