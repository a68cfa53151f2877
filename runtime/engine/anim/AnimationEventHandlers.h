#pragma once
// Named handlers of animation events. A clip's event names a function; without reflection, a
// component class registers the handlers it offers under those names, once per process:
//
//     AnimationEventHandlers::Register<MiniGameVSView>("ShowEnd", &MiniGameVSView::ShowEnd);
//     AnimationEventHandlers::Register<Footsteps>("Step", [](Footsteps& f, const AnimationEvent& e) {
//         f.Step(e.intParameter);
//     });
//
// When an event fires, every enabled behaviour of the playing object (in component order) whose
// class or a base of it registered the name gets the call, as a message would reach it. An event
// nobody handles is logged once per name and object. Process-wide; main thread only.

#include "runtime/engine/anim/AnimationClip.h"

#include <functional>
#include <string>
#include <type_traits>

namespace engine {

class Component;
class GameObject;

namespace detail {
template <class Arg> decltype(auto) AnimationEventArgument(const AnimationEvent& e) {
    using A = std::remove_cvref_t<Arg>;
    if constexpr (std::is_same_v<A, AnimationEvent>) {
        return (e);
    } else if constexpr (std::is_same_v<A, std::string>) {
        return (e.stringParameter);
    } else if constexpr (std::is_same_v<A, float>) {
        return e.floatParameter;
    } else {
        static_assert(std::is_same_v<A, int>,
                      "an animation event handler takes the event, a string, float or int");
        return e.intParameter;
    }
}
// Member functions pick the parameter by their argument type; other callables get (T&, event).
template <class T, class U, class R>
void InvokeAnimationEventHandler(R (U::*fn)(), T& t, const AnimationEvent&) {
    (t.*fn)();
}
template <class T, class U, class R, class Arg>
void InvokeAnimationEventHandler(R (U::*fn)(Arg), T& t, const AnimationEvent& e) {
    (t.*fn)(AnimationEventArgument<Arg>(e));
}
template <class T, class Fn> void InvokeAnimationEventHandler(const Fn& fn, T& t, const AnimationEvent& e) {
    if constexpr (std::is_invocable_v<const Fn&, T&, const AnimationEvent&>) {
        fn(t, e);
    } else {
        fn(t);
    }
}
} // namespace detail

class AnimationEventHandlers {
public:
    // Registers fn for components of class T (and classes derived from it). fn is a member
    // function taking nothing, the event, its string, float or int parameter, or any callable
    // taking (T&, const AnimationEvent&). A second registration of the same class and name
    // replaces the first.
    template <class T, class Fn> static void Register(const std::string& functionName, Fn fn) {
        static_assert(std::is_base_of_v<Component, T>, "animation event handlers belong to components");
        Add(functionName, typeid(T), [fn](Component& c, const AnimationEvent& e) {
            T* t = dynamic_cast<T*>(&c);
            if (t == nullptr) {
                return false;
            }
            detail::InvokeAnimationEventHandler(fn, *t, e);
            return true;
        });
    }
    static void Unregister(const std::string& functionName);

    // Delivers the event to the handlers on go's enabled behaviours; returns how many ran. A
    // handler that throws is logged and the others still run.
    static int Dispatch(GameObject& go, const AnimationEvent& event);

private:
    static void Add(const std::string& functionName, const std::type_info& type,
                    std::function<bool(Component&, const AnimationEvent&)> call);
};

} // namespace engine
