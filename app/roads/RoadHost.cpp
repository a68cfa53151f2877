/*
 * Runs a script as a coroutine of a separate persistent object, whose destruction tells the
 * waiting caller that the script is over.
 */
#include "app/roads/RoadHost.h"

#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/MonoBehaviour.h"

namespace app {

namespace {

// The script's host: it survives the scene changes and goes when the script is over.
class RoadHostBehaviour : public engine::MonoBehaviour {
    HF_COMPONENT(RoadHostBehaviour, "app::RoadHostBehaviour")
public:
    RoadHostBehaviour() = default;
    RoadHostBehaviour(const RoadHostBehaviour& other) : engine::MonoBehaviour(other) {}

    void Begin(std::function<engine::Routine()> play) { StartCoroutine(PlayThenGo(std::move(play)), "Road"); }

private:
    // Taking play by value keeps the callable in this coroutine's frame until the script ends; a
    // script that is a lambda coroutine reads its captures from there.
    engine::Routine PlayThenGo(std::function<engine::Routine()> play) {
        engine::Routine script = play();
        co_yield std::move(script);
        engine::Object::Destroy(gameObject());
    }
};

} // namespace

engine::Routine RoadHost::Run(std::string name, std::function<engine::Routine()> play) {
    auto* host = engine::GameObject::Create(name);
    engine::Object::DontDestroyOnLoad(host);
    // The raw pointer cannot show that the host is gone, so the wait below asks this reference.
    engine::Ref<engine::GameObject> alive(host);
    host->AddComponent<RoadHostBehaviour>()->Begin(std::move(play));
    engine::WaitWhile running{[alive] { return alive.IsAlive(); }};
    co_yield std::move(running);
}

} // namespace app

HF_REGISTER_COMPONENT(app::RoadHostBehaviour)
