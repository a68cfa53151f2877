#pragma once
// base::Hook<R(Args...)>: one call that a lower layer makes into a layer above it, whose code the
// lower layer cannot name (a server layer, a game feature, a debug tool). The lower layer declares
// the hook as a slot in its own list (game::GameHooks, studio::DebugToolHooks, a class's static
// member) and calls it; the layer that owns the called code sets it once, from a static registrar
// next to that code, so it is in place before the game starts:
//
//     const base::Hook<bool()>::Registrar kLocalDataOriginal{
//         game::GameHooks::IsLocalDataOriginal, [] { return online::BaaSSaveBridge::IsLocalDataOriginal(); }};
//
// A hook holds a plain function pointer and is constant-initialised, so a registrar in any source
// may run before or after the hook's own source is initialised. Calling a hook nobody set does
// nothing and answers R{} (each slot says what that means to its caller): a build without the
// providing layer behaves as if the part were absent. Process-wide; set during static
// initialisation and called on the main thread only.
//
// For an interface with several calls, see base::Provided.

#include <type_traits>
#include <utility>

namespace base {

template <class Signature> class Hook;

template <class R, class... Args> class Hook<R(Args...)> {
public:
    using Function = R (*)(Args...);

    constexpr Hook() = default;
    Hook(const Hook&) = delete;
    Hook& operator=(const Hook&) = delete;

    // A second Set replaces the first; null unsets.
    void Set(Function function) { function_ = function; }
    bool IsSet() const { return function_ != nullptr; }

    // The set function's answer; R{} (nothing for void) while the hook is unset.
    R operator()(Args... args) const {
        if (function_ != nullptr) {
            return function_(std::forward<Args>(args)...);
        }
        if constexpr (!std::is_void_v<R>) {
            return R{};
        }
    }

    struct Registrar {
        Registrar(Hook& hook, Function function) { hook.Set(function); }
    };

private:
    Function function_ = nullptr;
};

} // namespace base
