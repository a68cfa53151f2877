#pragma once
// The interfaces a singleton class implements to hear about its own life: created and registered,
// awakened as the component instance, destroyed, and the application quitting. SingletonUtil calls
// each one only on instances that implement it.

#include <string>

namespace studio {

class ISingletonCreateHandler {
public:
    virtual ~ISingletonCreateHandler() = default;
    // Once, after the instance was created and registered.
    virtual void OnSingletonCreated() = 0;
};

class IMonoSingletonAwakeHandler {
public:
    virtual ~IMonoSingletonAwakeHandler() = default;
    virtual void OnSingletonAwake() = 0;
};

class IMonoSingletonDestroyHandler {
public:
    virtual ~IMonoSingletonDestroyHandler() = default;
    virtual void OnSingletonDestroy() = 0;
};

class IMonoSingletonQuitHandler {
public:
    virtual ~IMonoSingletonQuitHandler() = default;
    virtual void OnSingletonQuit() = 0;
};

// Produces the instance of a singleton, or null when it cannot. Plain objects it makes are handed to
// SingletonUtil::Adopt, which keeps them for the life of the engine's world.
template <class TSingleton> class ISingletonProvider {
public:
    virtual ~ISingletonProvider() = default;
    virtual TSingleton* ProvideSingleton() = 0;
};

// A provider that loads its instance from the resources.
class IResourceSingletonProvider {
public:
    virtual ~IResourceSingletonProvider() = default;
    virtual std::string SingletonResourcePath() const = 0;
};

} // namespace studio
