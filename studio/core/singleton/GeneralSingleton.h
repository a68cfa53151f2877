#pragma once
// GeneralSingleton: the one instance of a plain class, made on first use by its provider (by
// default GeneralSingletonProvider, which constructs it) and kept for the life of the engine's
// world. A class declares itself with itself as TSingleton:
//
//     class GameTimer : public studio::GeneralDefaultSingleton<GameTimer> { ... };
//     studio::GameTimer::Instance()->Start();
//
// A failed creation reads null and is tried again on the next read. Main thread only.

#include "studio/core/singleton/SingletonProviders.h"
#include "studio/core/singleton/SingletonUtil.h"

namespace studio {

template <class TSingleton, class TProvider> class GeneralSingleton {
public:
    static TSingleton* Instance() {
        State& s = detail::World<State>();
        if (s.instance == nullptr) {
            s.instance = SingletonUtil::Create<TSingleton, TProvider>();
        }
        return s.instance;
    }

protected:
    GeneralSingleton() = default;

private:
    struct State {
        TSingleton* instance = nullptr;
    };
};

template <class TSingleton>
class GeneralDefaultSingleton : public GeneralSingleton<TSingleton, GeneralSingletonProvider<TSingleton>> {};

} // namespace studio
