#pragma once
// ScriptableSingleton: the one instance of a data asset (an engine object holding settings), made
// on first use by its provider: loaded from the resources (ScriptableResourceSingletonProvider, or
// a settings-group provider) or created empty (ScriptableSingletonProvider). The asset belongs to
// the engine; the singleton keeps a Ref, so a freed asset is provided again on the next read.
// Main thread only.

#include "runtime/engine/core/Object.h"
#include "runtime/engine/core/Ref.h"
#include "studio/core/singleton/SingletonProviders.h"
#include "studio/core/singleton/SingletonUtil.h"

namespace studio {

template <class TSingleton, class TProvider> class ScriptableSingleton : public engine::Object {
public:
    // The asset, or null when the provider could not make one (tried again on the next read).
    static TSingleton* Instance() {
        State& s = detail::World<State>();
        if (!s.instance.IsAlive()) {
            s.instance = SingletonUtil::Create<TSingleton, TProvider>();
        }
        return s.instance.get();
    }

protected:
    ScriptableSingleton() = default;
    ScriptableSingleton(const ScriptableSingleton&) = default;

private:
    struct State {
        engine::Ref<TSingleton> instance;
    };
};

template <class TSingleton>
class ScriptableDefaultSingleton
    : public ScriptableSingleton<TSingleton, ScriptableSingletonProvider<TSingleton>> {};

template <class TSingleton>
class ScriptableResourceDefaultSingleton
    : public ScriptableSingleton<TSingleton, ScriptableResourceSingletonProvider<TSingleton>> {};

} // namespace studio
