#pragma once
// GameContextExtensions: the game context's bindings of types that live above the framework (the
// game's own signals), which the framework cannot name. The game context's table keeps a slot for
// each such row at its place in the binding order; the layer that owns the type registers the
// slot's binder once, from a static registrar next to the type, so it is in place before the kernel
// builds any context. When the table reaches a slot it runs that slot's binder; a slot nobody filled
// binds nothing (a build without the game). Process-wide; filled during static initialisation and
// read on the main thread only.
//
//     const fw::GameContextExtensions::Registrar kRow{"UpdateRvStatusSignal", [](fw::GameContext& c) {
//         c.injectionBinder().Bind<game::UpdateRvStatusSignal>().ToSingleton();
//     }};

#include <string_view>

namespace fw {

class GameContext;

class GameContextExtensions {
public:
    using Binder = void (*)(GameContext& context);

    // One binder per slot: a second registration of a slot replaces the first.
    static void Register(std::string_view slot, Binder binder);
    static void Unregister(std::string_view slot);
    // Runs the slot's binder; false (nothing bound) when no binder fills the slot.
    static bool Run(std::string_view slot, GameContext& context);
    static bool Has(std::string_view slot);

    struct Registrar {
        Registrar(std::string_view slot, Binder binder) { Register(slot, binder); }
    };
};

} // namespace fw
