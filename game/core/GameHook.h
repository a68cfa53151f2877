#pragma once
// GameHook<R(Args...)>: one call the game's base makes into a layer above it (a feature or the
// online layer), whose code the base cannot name. The base declares the hook (the slots are listed
// in GameHooks.h) and calls it; the layer that owns the called code sets it once, from a static
// registrar next to that code, so it is in place before the game starts:
//
//     const game::GameHook<bool()>::Registrar kLocalDataOriginal{
//         game::GameHooks::IsLocalDataOriginal, [] { return online::BaaSSaveBridge::IsLocalDataOriginal();
//         }};
//
// A hook holds a plain function pointer and is constant-initialised, so a registrar in any source
// may run before or after the hook's own source is initialised. Calling a hook nobody set does
// nothing and answers R{} (each slot says what that means to its caller). Process-wide; set during
// static initialisation and called on the main thread only.

#include <type_traits>
#include <utility>

namespace game {

template <class Signature> class GameHook;

template <class R, class... Args> class GameHook<R(Args...)> {
public:
    using Function = R (*)(Args...);

    constexpr GameHook() = default;
    GameHook(const GameHook&) = delete;
    GameHook& operator=(const GameHook&) = delete;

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
        Registrar(GameHook& hook, Function function) { hook.Set(function); }
    };

private:
    Function function_ = nullptr;
};

} // namespace game
