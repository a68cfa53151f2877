#pragma once
// Binder operations of the system's contexts over the shared cross-context binder. ReBind replaces
// a binding that another context shared (the game context re-binds the social and analytics
// services this way); Wire binds an implementation locally and shares its interface. Free
// functions over a context's injection binder; main thread only.
#include "runtime/inject/InjectionBinder.h"

namespace fw {

struct ICrossContextInjectionBinderExtensions {
    // When the binder already resolves T (its own or a shared binding), removes T from the shared
    // binder; then starts a new binding of T in this binder (CrossContext() shares it again).
    template <class T> static inject::BindingBuilder<T> ReBind(inject::InjectionBinder& binder) {
        return binder.ReBind<T>();
    }
    // S as a singleton of this binder, then T re-bound to S as a singleton across contexts. The
    // binder builds T's instance itself: it is not the instance S's binding gives.
    template <class T, class S> static void Wire(inject::InjectionBinder& binder) {
        binder.Bind<S>().ToSingleton();
        binder.ReBind<T>().template To<S>().ToSingleton().CrossContext();
    }
};

} // namespace fw
