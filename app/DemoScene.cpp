/*
 * Sets up a scene with a clock object that exercises stored preferences, the frame loop and timed
 * routines, next to the demo panel. The clock raises its launch count on waking, starts a
 * three-step routine on Start and counts frames in Update. Its totals are logged on destruction.
 */
#include "app/DemoScene.h"

#include "app/DemoPanel.h"

#include "runtime/base/Format.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/prefs/PlayerPrefs.h"
#include "runtime/engine/routines/YieldValue.h"
#include "runtime/engine/scenes/SceneRegistry.h"
#include "runtime/engine/time/Time.h"

namespace app {

class FarmClock : public engine::MonoBehaviour {
    HF_COMPONENT(FarmClock, "app::FarmClock")
public:
    void Awake() override {
        // A missing key reads as 0, so the first run logs launch 1. The count is saved at once and
        // doesn't depend on a clean exit.
        const int launches = engine::PlayerPrefs::GetInt("demo.launches", 0) + 1;
        engine::PlayerPrefs::SetInt("demo.launches", launches);
        engine::PlayerPrefs::Save();
        engine::Debug::Log(base::Format("FarmClock->Awake: launch {0}", launches));
    }
    void Start() override { StartCoroutine(Dawn(), "Dawn"); }
    void Update() override { ++frames_; }
    void OnDestroy() override {
        engine::Debug::Log(base::Format("FarmClock->OnDestroy: {0} frames, {1:F2} s of game time", frames_,
                                        engine::Time::time()));
    }

private:
    // Each wait begins after the previous log, so hours 1 to 3 fall at about one, two and three
    // seconds of game time, each rounded up to a frame.
    engine::Routine Dawn() {
        for (int hour = 1; hour <= 3; ++hour) {
            co_yield engine::WaitForSeconds{1.0f};
            engine::Debug::Log(
                base::Format("FarmClock: hour {0} at frame {1}", hour, engine::Time::frameCount()));
        }
    }
    int frames_ = 0;
};

} // namespace app

HF_REGISTER_COMPONENT(app::FarmClock)

HF_SCENE("Demo", 4, [](engine::Scene) {
    auto* farm = engine::GameObject::Create("Farm");
    farm->AddComponent<app::FarmClock>();
    farm->AddComponent<app::DemoPanel>();
})
