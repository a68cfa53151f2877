#pragma once
// base::Hook: one action that a lower layer starts and a higher layer provides, for the few places
// where code must reach a part of the program it cannot name (a server layer, a game feature). The
// lower layer declares the hook as a type and runs it; the layer that provides the action sets it
// once, from a static registrar next to its own code, so it is in place before anything runs. A
// hook nobody set does nothing and says so (Run answers false): a build without the providing layer
// behaves as if the part were absent. Process-wide; set during static initialisation, run on the
// main thread.
//
//     // lower layer
//     using CrossDeviceSaveHook = base::Hook<struct CrossDeviceSaveTag>;
//     CrossDeviceSaveHook::Run();
//     // higher layer, next to the action
//     const CrossDeviceSaveHook::Registrar kSave{[] { ... }};

namespace base {

template <class Tag, class... Args> class Hook {
public:
    using Action = void (*)(Args...);

    // A second setting replaces the first; null clears the hook.
    static void Set(Action action) { Slot() = action; }
    static bool IsSet() { return Slot() != nullptr; }
    // Runs the action; false when no action is set (nothing ran).
    static bool Run(Args... args) {
        Action action = Slot();
        if (action == nullptr) {
            return false;
        }
        action(args...);
        return true;
    }

    struct Registrar {
        explicit Registrar(Action action) { Set(action); }
    };

private:
    static Action& Slot() {
        static Action action = nullptr;
        return action;
    }
};

} // namespace base
