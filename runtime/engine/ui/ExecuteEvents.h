#pragma once
// ExecuteEvents: sends one event to the handlers of an object. Execute calls every enabled
// component of the object that implements the handler interface H; ExecuteHierarchy walks from
// the object up through its parents and sends to the first that has such a handler (bubbling);
// GetEventHandler finds that object without sending. An exception from a handler is logged
// with the component and does not stop the event system. Static functions, no state.

#include "runtime/engine/core/Behaviour.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Transform.h"

#include <exception>
#include <vector>

namespace engine {

class ExecuteEvents {
public:
    // Components of `go` that implement H and may receive events now.
    template <class H> static std::vector<H*> Handlers(const GameObject* go) {
        std::vector<H*> out;
        if (go == nullptr || !go->activeInHierarchy()) {
            return out;
        }
        for (Component* c : go->GetAllComponents()) {
            H* h = dynamic_cast<H*>(c);
            if (h == nullptr) {
                continue;
            }
            if (auto* b = dynamic_cast<Behaviour*>(c); b != nullptr && !b->isActiveAndEnabled()) {
                continue;
            }
            out.push_back(h);
        }
        return out;
    }

    template <class H> static bool CanHandleEvent(const GameObject* go) { return !Handlers<H>(go).empty(); }

    // Calls `call(H&)` on each handler of `target`; true when there was one.
    template <class H, class F> static bool Execute(GameObject* target, F&& call) {
        const std::vector<H*> handlers = Handlers<H>(target);
        for (H* h : handlers) {
            try {
                call(*h);
            } catch (const std::exception& e) {
                Debug::LogException(e, dynamic_cast<Component*>(h));
            }
        }
        return !handlers.empty();
    }

    // The first object from `root` upwards with a handler of H, or null.
    template <class H> static GameObject* GetEventHandler(GameObject* root) {
        for (Transform* t = root != nullptr ? root->transform() : nullptr; t != nullptr; t = t->parent()) {
            if (CanHandleEvent<H>(t->gameObject())) {
                return t->gameObject();
            }
        }
        return nullptr;
    }

    // Sends to the first object from `root` upwards that handles H; returns it, or null.
    template <class H, class F> static GameObject* ExecuteHierarchy(GameObject* root, F&& call) {
        GameObject* target = GetEventHandler<H>(root);
        if (target != nullptr) {
            Execute<H>(target, call);
        }
        return target;
    }
};

} // namespace engine
