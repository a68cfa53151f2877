/*
 * Maps function names to typed callables in one process-wide table and runs them when an animation
 * event reaches a game object. Add fills the table; Dispatch walks the object's active behaviours
 * and lets at most one entry handle the event on each. An event that finds no taker is noted in
 * the same table, which keeps its warning from repeating.
 */
#include "runtime/engine/anim/AnimationEventHandlers.h"

#include "runtime/engine/core/Behaviour.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"

#include <map>
#include <set>
#include <typeindex>

namespace engine {

namespace {

struct Entry {
    std::type_index type;
    std::function<bool(Component&, const AnimationEvent&)> call;
};

struct HandlerTable {
    std::map<std::string, std::vector<Entry>, std::less<>> byName;
    // (object instance id, function) already reported as unhandled.
    std::set<std::pair<int, std::string>> reported;
};

HandlerTable& Table() {
    static HandlerTable table;
    return table;
}

} // namespace

void AnimationEventHandlers::Add(const std::string& functionName, const std::type_info& type,
                                 std::function<bool(Component&, const AnimationEvent&)> call) {
    auto& list = Table().byName[functionName];
    for (Entry& e : list) {
        if (e.type == std::type_index(type)) {
            // Overwriting in place keeps the entry's position, which decides who is asked first in
            // Dispatch.
            e.call = std::move(call);
            return;
        }
    }
    list.push_back(Entry{std::type_index(type), std::move(call)});
}

void AnimationEventHandlers::Unregister(const std::string& functionName) {
    Table().byName.erase(functionName);
}

int AnimationEventHandlers::Dispatch(GameObject& go, const AnimationEvent& event) {
    auto it = Table().byName.find(event.functionName);
    int handled = 0;
    if (it != Table().byName.end()) {
        const std::vector<Entry> entries = it->second; // a handler may register others
        for (Component* component : go.GetAllComponents()) {
            auto* behaviour = dynamic_cast<Behaviour*>(component);
            if (behaviour == nullptr || !behaviour->isActiveAndEnabled()) {
                continue;
            }
            // Entries are tried in registration order, so a base class registered before a derived
            // one takes the derived component's events too.
            for (const Entry& entry : entries) {
                try {
                    if (entry.call(*component, event)) {
                        ++handled;
                        break; // one handler per component: the first registered class it is
                    }
                } catch (const std::exception& e) {
                    Debug::LogException(e, component);
                    // A throw counts as handled, so the event isn't also reported as having no
                    // receiver.
                    ++handled;
                    break;
                }
            }
        }
    }
    // The pair is recorded only when nothing handled the event, and second is true just for a new
    // pair.
    if (handled == 0 && Table().reported.emplace(go.GetInstanceID(), event.functionName).second) {
        Debug::LogWarning("AnimationEvent '" + event.functionName + "' on object '" + go.name() +
                              "' has no receiver; register a handler with AnimationEventHandlers::Register",
                          &go);
    }
    return handled;
}

} // namespace engine
