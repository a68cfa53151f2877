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
// providing layer behaves as if the part were absent. The call is reported by the hook's name to
// base::Slots, which a development build logs as an error, so a forgotten registrar shows. Each slot
// is named and listed beside its declaration, so a check after the program's boot finds every slot
// left unset:
//
//     static constinit inline base::Hook<bool()> SkipStartPage{"game::GameHooks::SkipStartPage"};
//     static inline const base::HookListing kSkipStartPageListing{SkipStartPage};
//
// Process-wide; set during static initialisation and called on the main thread only.
//
// For an interface with several calls, see base::Provided.

#include "runtime/base/Slots.h"

#include <type_traits>
#include <utility>

namespace base {

template <class Signature> class Hook;

template <class R, class... Args> class Hook<R(Args...)> {
public:
    using Function = R (*)(Args...);

    constexpr Hook() = default;
    // The name the slot is reported and listed by.
    constexpr explicit Hook(const char* name) : name_(name) {}
    Hook(const Hook&) = delete;
    Hook& operator=(const Hook&) = delete;

    // A second Set replaces the first; null unsets.
    void Set(Function function) { function_ = function; }
    bool IsSet() const { return function_ != nullptr; }
    const char* Name() const { return name_; }

    // The set function's answer; R{} (nothing for void) while the hook is unset.
    R operator()(Args... args) const {
        if (function_ != nullptr) {
            return function_(std::forward<Args>(args)...);
        }
        Slots::ReportUnsetCall(name_);
        if constexpr (!std::is_void_v<R>) {
            return R{};
        }
    }

    struct Registrar {
        Registrar(Hook& hook, Function function) { hook.Set(function); }
    };

private:
    const char* name_ = nullptr;
    Function function_ = nullptr;
};

// Lists a hook among the program's slots (base::Slots) under its name; declared beside the hook.
struct HookListing {
    template <class Signature> explicit HookListing(const Hook<Signature>& hook) {
        Slots::List({hook.Name(), &hook,
                     [](const void* slot) { return static_cast<const Hook<Signature>*>(slot)->IsSet(); }});
    }
};

} // namespace base
