#pragma once
// SatisfactionTip: sits on a map building's tag and pulses while the horse's mood is in the red
// band; on every satisfaction change it also asks the building's icons to look again. Set up in
// the map scene; owned by the engine.

#include "runtime/base/FreshOnCopy.h"
#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/core/Ref.h"
#include "runtime/inject/Signal.h"

namespace engine {
class Animator;
class GameObject;
} // namespace engine

namespace game {

class MainSceneBuildingUiInfo;

// What a SatisfactionTip holds once it runs; a clone of its template starts without it.
struct SatisfactionTipHeld {
    bool _listening = false;
    inject::ListenerId _listener = 0;
};

class SatisfactionTip : public engine::MonoBehaviour, private base::FreshOnCopyFields<SatisfactionTipHeld> {
    HF_COMPONENT(SatisfactionTip, "game::SatisfactionTip")
public:
    SatisfactionTip() = default;
    SatisfactionTip(const SatisfactionTip&) = default;

    engine::Ref<engine::GameObject> mainIcon;
    engine::Ref<engine::GameObject> Root;
    engine::Ref<engine::Animator> Animator;
    engine::Ref<MainSceneBuildingUiInfo> UiInfo;

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Refresh();
};

} // namespace game
