#pragma once
// GameAssetPreInitSample: a pre-initialisation step of the kernel that prepares the resource
// manager (GameAssetHelperSample), then loads every location and asset bundle, showing progress in
// a bar's fill (0.1 for the configuration, 0.6 for the locations, 0.3 for the bundles) and
// collecting the group loads' errors in a text, one per line. Done reports false when the
// configuration could not be prepared (nothing is loaded then), else true, even when group loads
// had errors. Without a bar or text those updates are skipped. Owned by the engine with the first
// scene's object.

#include "framework/kernel/boot/GameInitializer.h"
#include "runtime/base/FreshOnCopy.h"
#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/core/Ref.h"
#include "runtime/engine/routines/Routine.h"
#include "studio/core/resources/LoadRequest.h"

namespace engine {
class Image;
class Text;
} // namespace engine

namespace debugtools {

// What a sample raises when its work is over; a clone of its template starts with an event of its own.
struct GameAssetPreInitSampleHeld {
    GameAssetPreInitSampleHeld() {
        _done.Subscribe([](bool) {});
    }

    fw::AtomicEvent<bool> _done;
};

class GameAssetPreInitSample : public engine::MonoBehaviour,
                               public fw::IApplicationPreInit,
                               private base::FreshOnCopyFields<GameAssetPreInitSampleHeld> {
    HF_COMPONENT(GameAssetPreInitSample, "debugtools::GameAssetPreInitSample")
public:
    GameAssetPreInitSample() = default;
    GameAssetPreInitSample(const GameAssetPreInitSample&) = default;

    engine::Ref<engine::Image> _loadingBar;
    engine::Ref<engine::Text> _loadingInfo;

    fw::AtomicEvent<bool>& Done() override { return _done; }
    // Starts InitAsync on this component.
    void Init() override;
    // A task of the resolver's task factory running InitAsync.
    fw::TaskPtr GetInitializer(fw::IServiceResolver& resolver) override;

    engine::Routine InitAsync();

private:
    engine::Routine RunLoadRequest(studio::LoadRequestPtr request, float start, float step);
    void ShowProgress(float value);
};

} // namespace debugtools
