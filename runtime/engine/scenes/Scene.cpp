/*
 * Answers questions about a scene by looking its handle up in the current engine on each call, so
 * a Scene holds no pointer that could outlive the scene data. When the lookup fails, each query
 * returns a neutral default instead of throwing.
 */
#include "runtime/engine/scenes/Scene.h"

#include "runtime/engine/core/Engine.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/scenes/SceneSystem.h"

namespace engine {

namespace {
// Null without an engine or for handle 0, which a default Scene holds.
const SceneData* Data(int handle) {
    Engine* engine = Engine::Current();
    return engine != nullptr && handle != 0 ? engine->scenes().Get(handle) : nullptr;
}
} // namespace

bool Scene::IsValid() const {
    return Data(handle_) != nullptr;
}

std::string Scene::name() const {
    const SceneData* d = Data(handle_);
    return d ? d->name : std::string();
}

int Scene::buildIndex() const {
    const SceneData* d = Data(handle_);
    return d ? d->buildIndex : -1;
}

bool Scene::isLoaded() const {
    const SceneData* d = Data(handle_);
    return d != nullptr && d->loaded;
}

int Scene::rootCount() const {
    const SceneData* d = Data(handle_);
    int count = 0;
    if (d != nullptr) {
        for (const auto& r : d->roots) {
            // Null root entries are skipped: three entries with one null count as 2, the size
            // GetRootGameObjects would return.
            count += r ? 1 : 0;
        }
    }
    return count;
}

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> out;
    if (const SceneData* d = Data(handle_)) {
        for (const auto& r : d->roots) {
            if (Transform* t = r.get()) {
                out.push_back(t->gameObject());
            }
        }
    }
    return out;
}

} // namespace engine
