#pragma once
// GameContextExtensions: the kernel contexts' bindings of types that live above the framework (the
// game's own signals, the studio's models, the platform's providers), which the framework cannot
// name. The game context's and the main context's tables keep a slot for each such row at its place
// in the binding order; the layer that owns the type registers the slot's binder once, from a static
// registrar next to the type, so it is in place before the kernel builds any context. When a table
// reaches a slot it runs that slot's binder; a slot nobody filled binds nothing (a build without
// that layer). A main-context slot may also register the check of its row (MainContextBinding).
// Process-wide; filled during static initialisation and read on the main thread only.
//
//     const fw::GameContextExtensions::Registrar kRow{"UpdateRvStatusSignal", [](fw::GameContext& c) {
//         c.injectionBinder().Bind<game::UpdateRvStatusSignal>().ToSingleton();
//     }};

#include <string_view>

namespace fw {

class GameContext;
class MainContext;

class GameContextExtensions {
public:
    using Binder = void (*)(GameContext& context);
    using MainBinder = void (*)(MainContext& context);

    // One binder per slot: a second registration of a slot replaces the first.
    static void Register(std::string_view slot, Binder binder);
    // A main-context slot: its binder and the check of its binding (none: nothing to check).
    static void Register(std::string_view slot, MainBinder binder, MainBinder check = nullptr);
    static void Unregister(std::string_view slot);
    // Runs the slot's binder; false (nothing bound) when no binder fills the slot.
    static bool Run(std::string_view slot, GameContext& context);
    static bool Run(std::string_view slot, MainContext& context);
    // Runs the main-context slot's check (it throws when the binding is not usable); false when the
    // slot has no check.
    static bool Check(std::string_view slot, MainContext& context);
    static bool Has(std::string_view slot);

    struct Registrar {
        Registrar(std::string_view slot, Binder binder) { Register(slot, binder); }
        Registrar(std::string_view slot, MainBinder binder, MainBinder check = nullptr) {
            Register(slot, binder, check);
        }
    };
};

} // namespace fw
