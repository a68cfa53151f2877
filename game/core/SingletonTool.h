#pragma once
// SingletonTool<T>: the lazy singleton of a plain game class T (a design-data reader or tool), which
// derives from it with itself as T and overrides Init:
//
//     class FodderGLDData : public game::SingletonTool<FodderGLDData> {
//     public:
//         void Init() override;
//     };
//     game::FodderGLDData::GetInstance()->Retain(); // created early, at start
//
// The instance belongs to the engine's world (a new engine starts without one) and is kept until that
// world ends. Main thread only; the creation is not guarded for other threads.

#include "game/core/SingletonBase.h"
#include "studio/core/singleton/SingletonUtil.h"
#include "studio/core/singleton/SingletonWorld.h"

#include <memory>

namespace game {

template <class T> class SingletonTool : public SingletonBase {
public:
    // The instance; the first call constructs it and runs its Init once. The instance is stored
    // before Init runs, so an Init that reads GetInstance gets the same object.
    static T* GetInstance() {
        State& s = studio::detail::World<State>();
        if (s.m_instance == nullptr) {
            s.m_instance = studio::SingletonUtil::Adopt(std::make_unique<T>());
            s.m_instance->Init();
        }
        return s.m_instance;
    }
    // The instance when one was made in this world, else null; makes none.
    static T* ExistingInstance() { return studio::detail::World<State>().m_instance; }

protected:
    SingletonTool() = default;

private:
    struct State {
        T* m_instance = nullptr;
    };
};

} // namespace game
