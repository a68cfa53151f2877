#pragma once
// BaseContext: the base of the system's two injection contexts (MainContext, GameContext): an
// injection context whose commands are bound to signals, with the dispatch of its start and
// destruction signals. The derived context makes its bindings after this constructor returned.
// Owned by its root component.
#include "runtime/inject/Context.h"

#include <span>

namespace fw {

class BaseContext : public inject::Context {
public:
    explicit BaseContext(engine::Object* root) : inject::Context(root) {}
    // Dispatches the context's StartSignal instance.
    void SendStartSignal();
    // Dispatches the context's OnDestroySignal instance.
    void SendOnDestroySignal();

protected:
    void OnRemove() override { SendOnDestroySignal(); }
};

class GameContext;

// One row of the game context's binding table.
struct GameContextBinding {
    const char* step;
    const char* key;
    void (*bind)(GameContext& context);
};

// Binds the game side: the life-cycle signals of its own, the launch-time listener, the services
// re-bound for every context, the game-only signals that exist and the game's session-start
// command. Rows of types above the framework are slots the owning layer fills through
// GameContextExtensions.
class GameContext : public BaseContext {
public:
    // The slot of the game's rewarded-video status signal (game::UpdateRvStatusSignal).
    static constexpr const char* kUpdateRvStatusSignalSlot = "UpdateRvStatusSignal";
    // The studio's nine finger-gesture signals (filled by studio/ui).
    static constexpr const char* kFingerGestureSignalsSlot = "FingerGestureSignals";
    // The studio's launch-time listener, the game's global record and its session-start command
    // (filled by studio/core/data).
    static constexpr const char* kLaunchTimeListenerSlot = "LaunchTimeListener";
    static constexpr const char* kGlobalRecordModelSlot = "MirraGlobalRecordModel";
    static constexpr const char* kSessionStartCommandSlot = "MirraSessionStartCommand";

    explicit GameContext(engine::Object* root);
    // Makes the table's bindings again; only the constructor calls it.
    void StartStrange();
    static std::span<const GameContextBinding> Bindings();
};

} // namespace fw
