#pragma once
// The world the scene tests share: a kernel carrying the full scene manager and the back-key
// service, test scenes with and without controllers, and small entries and exits to steer.
#include "framework/core/logging/CoreLogger.h"
#include "framework/kernel/boot/GameApplication.h"
#include "framework/kernel/scenes/SceneController.h"
#include "framework/kernel/scenes/SceneEntry.h"
#include "framework/kernel/scenes/SceneExit.h"
#include "framework/kernel/scenes/SceneManager.h"
#include "framework/kernel/scenes/SceneTransition.h"
#include "framework/services/BackButtonService.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Templates.h"
#include "runtime/engine/scenes/SceneManager.h"
#include "testing/engine/EngineFixture.h"

#include <functional>
#include <string>

namespace scenetest {

// An entry that is done once the test says so.
class GateEntry : public fw::SceneEntry {
    HF_COMPONENT(GateEntry, "scenetest::GateEntry")
public:
    GateEntry() = default;
    GateEntry(const GateEntry& other) : fw::SceneEntry(other), openAtStart(other.openAtStart) {}
    void Open() { _done = true; }
    bool openAtStart = false;

protected:
    void Awake() override { _done = openAtStart; }
};

// An exit that finishes `frames` frames after it was activated.
class SlowExit : public fw::SceneExit {
    HF_COMPONENT(SlowExit, "scenetest::SlowExit")
public:
    SlowExit() = default;
    SlowExit(const SlowExit& other) : fw::SceneExit(other), frames(other.frames) {}
    int frames = 3;
    int activatedFrame = -1;
    static int s_finishedFrame;
    void Update() override;

protected:
    void OnActivate() override;
};

// A listener registered after the controller that takes the back key itself.
class BackKeyTaker : public fw::IBackButtonListener {
public:
    void SubscribeToBackButtonEvent() override {}
    void UnSubscribeFromBackButtonEvent() override {}
    bool HandleBackButtonPress() override {
        ++presses;
        return true;
    }
    int presses = 0;
};

inline constexpr const char* kSceneA = "ScenesTestA";
inline constexpr const char* kSceneB = "ScenesTestB";
inline constexpr const char* kPlain = "ScenesTestPlain";
inline constexpr const char* kGated = "ScenesTestGated";
inline constexpr const char* kSlowExit = "ScenesTestSlowExit";
inline constexpr const char* kAdditive = "ScenesTestAdditive";
inline constexpr const char* kCamA = "ScenesTestCamA";
inline constexpr const char* kCamB = "ScenesTestCamB";
inline constexpr const char* kFadeTemplate = "ScenesTest/Fade";

class SceneFixture : public hftest::EngineFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // Adds more service components to the kernel's object before the kernel starts.
    using KernelExtras = std::function<void(engine::GameObject&)>;
    // The kernel with a SceneManager (set up by `configure`) and the back-key service, started.
    fw::GameApplication* StartKernel(std::function<void(fw::SceneManager&)> configure = {},
                                     KernelExtras extras = {});
    // The kernel without a scene manager component: the resolver falls back to VexaSceneManager.
    fw::GameApplication* StartPlainKernel(KernelExtras extras = {});
    fw::SceneManager& manager() { return *_manager; }
    fw::BackButtonService& backButtons() { return *_backButtons; }
    // Loads a scene the way the engine's first scene is loaded (no manager involved).
    void OpenScene(const std::string& name);
    std::string ActiveScene() const { return engine::SceneManager::GetActiveScene().name(); }
    // The transition template: out and in stages of the given seconds.
    fw::SceneTransition* FadeTemplate(float outSeconds, float inSeconds);
    // Steps frames until the predicate holds; false when it did not within the limit.
    bool StepFramesUntil(const std::function<bool()>& done, int maxFrames = 2000);

private:
    fw::SceneManager* _manager = nullptr;
    fw::BackButtonService* _backButtons = nullptr;
};

} // namespace scenetest
