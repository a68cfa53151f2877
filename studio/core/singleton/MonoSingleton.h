#pragma once
// MonoSingleton: the one instance of a component class. The first read of Instance asks the
// provider (by default a new persistent object named "_Singleton_" + the class name holding the
// component; native answers are addressed to that name). A component of the class placed in a
// scene becomes the instance when it awakens first; any later one is a duplicate and destroys its
// object (or itself). Once the instance is destroyed, or once the application quits, Instance reads
// null and creates nothing until another component of the class awakens.
//
//     class AdsBinding : public studio::MonoDefaultSingleton<AdsBinding>,
//                        public studio::ISingletonCreateHandler {
//         HF_COMPONENT(AdsBinding, "platform::AdsBinding")
//     public:
//         void OnSingletonCreated() override;
//     };
//
// Awake, OnDestroy and OnApplicationQuit belong to the singleton: a class hears about them through
// the handler interfaces (SingletonHandlers.h). Main thread only.

#include "runtime/engine/core/Engine.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/core/Ref.h"
#include "studio/core/singleton/SingletonProviders.h"
#include "studio/core/singleton/SingletonUtil.h"

namespace studio {

template <class TSingleton, class TProvider> class MonoSingleton : public engine::MonoBehaviour {
public:
    // The instance; null while it is destroyed, while the application quits, or when the provider
    // failed (tried again on the next read).
    static TSingleton* Instance() {
        State& s = detail::World<State>();
        if (s.isOnDestroying || IsQuitting()) {
            return nullptr;
        }
        if (!s.instance.IsAlive()) {
            s.isCreatedByProvider = true;
            s.instance = SingletonUtil::Create<TSingleton, TProvider>();
        }
        return s.instance.get();
    }
    static bool IsOnDestroying() { return detail::World<State>().isOnDestroying; }
    static bool IsCreatedByProvider() { return detail::World<State>().isCreatedByProvider; }

    // The instance survives scene loads.
    virtual bool IsGlobal() const { return true; }
    // A duplicate destroys its whole object (else only itself).
    virtual bool DestroyGameObjectIfDuplicate() const { return true; }

    void Awake() final {
        State& s = detail::World<State>();
        TSingleton* self = static_cast<TSingleton*>(this);
        if (!s.instance.IsAlive()) {
            s.instance = InstanceContainer::Get<TSingleton>();
        }
        if (!s.instance.IsAlive()) {
            s.instance = self;
            if (!s.isCreatedByProvider) {
                SingletonUtil::Bind(self);
                SingletonUtil::CallOnCreateIfPossible(self);
            }
        }
        if (s.instance.get() != self) {
            DestroyDuplicate(s.instance.get());
            return;
        }
        s.isOnDestroying = false;
        if (IsGlobal()) {
            engine::Object::DontDestroyOnLoad(gameObject());
        }
        SingletonUtil::CallOnAwakeIfPossible(s.instance.get());
    }

    void OnDestroy() final {
        State& s = detail::World<State>();
        TSingleton* self = static_cast<TSingleton*>(this);
        if (s.instance.get() != self) {
            return;
        }
        SingletonUtil::CallOnDestroyIfPossible(self);
        SingletonUtil::Unbind(self);
        s.instance.Reset();
        s.isOnDestroying = true;
        s.isCreatedByProvider = false;
    }

    void OnApplicationQuit() final {
        if (TSingleton* current = detail::World<State>().instance.get()) {
            SingletonUtil::CallOnQuitIfPossible(current);
        }
    }

protected:
    MonoSingleton() = default;
    MonoSingleton(const MonoSingleton& other) : engine::MonoBehaviour(other) {}

private:
    struct State {
        bool isOnDestroying = false;
        bool isCreatedByProvider = false;
        engine::Ref<TSingleton> instance;
    };

    static bool IsQuitting() {
        engine::Engine* e = engine::Engine::Current();
        return e == nullptr || e->quitRequested();
    }

    void DestroyDuplicate(TSingleton* instance) {
        engine::GameObject* go = gameObject();
        engine::Debug::LogWarning(inject::ShortTypeName<TSingleton>() + "->DestroyDuplicate: destroy self [" +
                                  (go ? go->name() : std::string()) + "] because instance [" +
                                  (instance ? instance->name() : std::string()) + "] ALREADY exists.");
        if (DestroyGameObjectIfDuplicate() && go != nullptr) {
            engine::Object::Destroy(go);
        } else {
            engine::Object::Destroy(this);
        }
    }
};

template <class TSingleton>
class MonoDefaultSingleton : public MonoSingleton<TSingleton, ComponentSingletonProvider<TSingleton>> {
protected:
    MonoDefaultSingleton() = default;
    MonoDefaultSingleton(const MonoDefaultSingleton& other)
        : MonoSingleton<TSingleton, ComponentSingletonProvider<TSingleton>>(other) {}
};

template <class TSingleton>
class MonoResourceDefaultSingleton
    : public MonoSingleton<TSingleton, ComponentResourceSingletonProvider<TSingleton>> {
protected:
    MonoResourceDefaultSingleton() = default;
    MonoResourceDefaultSingleton(const MonoResourceDefaultSingleton& other)
        : MonoSingleton<TSingleton, ComponentResourceSingletonProvider<TSingleton>>(other) {}
};

} // namespace studio
