#pragma once
// Command-binder operations of the system's contexts: SafeBind gives the command binding a signal
// already has instead of replacing it, so several groups can add commands to one signal. Free
// functions over a context's command binder; main thread only.
#include "runtime/inject/CommandBinder.h"

namespace fw {

struct ICommandBinderExtensions {
    template <class T> static inject::CommandBinding& SafeBind(inject::CommandBinder& binder) {
        if (inject::CommandBinding* existing = binder.GetBinding<T>()) {
            return *existing;
        }
        return binder.Bind<T>();
    }
};

} // namespace fw
