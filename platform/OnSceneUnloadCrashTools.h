#pragma once
// OnSceneUnloadCrashTools: a view that the scene-manager events drop into every loaded scene (from
// the template "Debug/OnSceneUnloadCrashToolsImpl"); when its scene unloads and it is destroyed, it
// leaves the crash-report breadcrumb "On scene closing: <scene>". Owned by the engine with its scene.
#include "framework/kernel/injection/GameView.h"
#include "framework/services/platform/PlatformServices.h"

#include <memory>

namespace platform {

class OnSceneUnloadCrashTools : public fw::GameView {
    HF_COMPONENT(OnSceneUnloadCrashTools, "platform::OnSceneUnloadCrashTools")
    HF_INJECTABLE(OnSceneUnloadCrashTools, fw::GameView);

public:
    OnSceneUnloadCrashTools() = default;
    OnSceneUnloadCrashTools(const OnSceneUnloadCrashTools& other) : fw::GameView(other) {}

    HF_INJECT(std::shared_ptr<fw::ICrashTools>, crashTools);

    void OnDestroy() override;
};

} // namespace platform
