/*
 * Runs a scripted routine on an object of its own, so that scene changes don't cut it short.
 * RunOnHost creates the host, marks it to survive scene loads and starts the script there. It then
 * waits until the host has destroyed itself, which is the only sign of completion passed back.
 */
#include "app/CareMealRoad.h"

#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/MonoBehaviour.h"

namespace app::mealroad {

namespace {

// The script's host: it survives the scene changes and goes when the script is over.
class MealRoadHost : public engine::MonoBehaviour {
    HF_COMPONENT(MealRoadHost, "app::mealroad::MealRoadHost")
public:
    MealRoadHost() = default;
    MealRoadHost(const MealRoadHost& other) : engine::MonoBehaviour(other) {}

    void Begin(std::function<engine::Routine()> play) { StartCoroutine(PlayThenGo(std::move(play)), "MealRoad"); }

private:
    engine::Routine PlayThenGo(std::function<engine::Routine()> play) {
        // The function is kept as a parameter of this routine for as long as the script runs. If
        // it is a lambda coroutine, its captures live in that function object, and dropping it
        // early would leave the script reading dead captures.
        engine::Routine script = play();
        co_yield std::move(script);
        engine::Object::Destroy(gameObject());
    }
};

} // namespace

engine::Routine RunOnHost(std::string name, std::function<engine::Routine()> play) {
    auto* host = engine::GameObject::Create(name);
    engine::Object::DontDestroyOnLoad(host);
    // A Ref rather than the raw pointer, because the wait below keeps asking about the host after
    // it is destroyed.
    engine::Ref<engine::GameObject> alive(host);
    host->AddComponent<MealRoadHost>()->Begin(std::move(play));
    engine::WaitWhile running{[alive] { return alive.IsAlive(); }};
    co_yield std::move(running);
}

} // namespace app::mealroad

HF_REGISTER_COMPONENT(app::mealroad::MealRoadHost)
