#include "runtime/engine/ui/LayoutRebuilder.h"

#include "runtime/engine/core/Behaviour.h"
#include "runtime/engine/core/ComponentClass.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/ui/Canvas.h"
#include "runtime/engine/ui/ILayoutElement.h"
#include "runtime/engine/ui/RectTransform.h"

#include <algorithm>

namespace engine {

namespace {

// Which layout interfaces a component's class has. The pass runs over every UI object each frame
// and most components take no part in it: knowing that per class spares a chain of casts per
// component and pass.
struct LayoutKinds {
    bool element = false;
    bool controller = false;
};

LayoutKinds KindsOf(Component* c) {
    return {IsOfClass<ILayoutElement>(*c), IsOfClass<ILayoutController>(*c)};
}

// One object's part in the pass, in component order: its layout elements, its self controllers and
// its other controllers.
struct LayoutNode {
    // behaviour: the component as a Behaviour (its enabled state is read when it is called), or null.
    struct Element {
        ILayoutElement* layout;
        Behaviour* behaviour;
    };
    struct Controller {
        ILayoutController* layout;
        Behaviour* behaviour;
    };
    std::vector<Element> elements;
    std::vector<Controller> selfControllers;
    std::vector<Controller> controllers;
};

bool Usable(const Behaviour* b) {
    return b == nullptr || b->isActiveAndEnabled();
}

std::vector<LayoutNode> Gather(const std::vector<GameObject*>& objects) {
    std::vector<LayoutNode> nodes(objects.size());
    for (std::size_t i = 0; i < objects.size(); ++i) {
        for (Component* c : objects[i]->GetAllComponents()) {
            const LayoutKinds kinds = KindsOf(c);
            if (!kinds.element && !kinds.controller) {
                continue;
            }
            auto* behaviour = dynamic_cast<Behaviour*>(c);
            if (kinds.element) {
                nodes[i].elements.push_back({dynamic_cast<ILayoutElement*>(c), behaviour});
            }
            if (kinds.controller) {
                auto* controller = dynamic_cast<ILayoutController*>(c);
                (dynamic_cast<ILayoutSelfController*>(c) != nullptr ? nodes[i].selfControllers
                                                                    : nodes[i].controllers)
                    .push_back({controller, behaviour});
            }
        }
    }
    return nodes;
}

void Inputs(const LayoutNode& node, bool horizontal) {
    for (const auto& e : node.elements) {
        if (Usable(e.behaviour)) {
            if (horizontal) {
                e.layout->CalculateLayoutInputHorizontal();
            } else {
                e.layout->CalculateLayoutInputVertical();
            }
        }
    }
}

void Controllers(const LayoutNode& node, bool horizontal) {
    for (const auto* list : {&node.selfControllers, &node.controllers}) {
        for (const auto& c : *list) {
            if (Usable(c.behaviour)) {
                if (horizontal) {
                    c.layout->SetLayoutHorizontal();
                } else {
                    c.layout->SetLayoutVertical();
                }
            }
        }
    }
}

} // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* layoutRoot) {
    if (layoutRoot == nullptr || layoutRoot->gameObject() == nullptr) {
        return;
    }
    const std::vector<LayoutNode> nodes = Gather(layoutRoot->gameObject()->Descendants(false));
    for (auto it = nodes.rbegin(); it != nodes.rend(); ++it) {
        Inputs(*it, true);
    }
    for (const LayoutNode& node : nodes) {
        Controllers(node, true);
    }
    for (auto it = nodes.rbegin(); it != nodes.rend(); ++it) {
        Inputs(*it, false);
    }
    for (const LayoutNode& node : nodes) {
        Controllers(node, false);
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
