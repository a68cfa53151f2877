#pragma once
// SingletonBase: the common face of the game's lazily created plain singletons (the design-data
// readers and tools of the map, competitions, training, dress-up, store and live operations). Each
// is made by SingletonTool on first use and lives as long as the engine's world; nothing releases
// one earlier.

namespace game {

class SingletonBase {
public:
    virtual ~SingletonBase() = default;

    // Fills the instance; runs once, right after the instance is created.
    virtual void Init() = 0;
    virtual void Update() {}
    // Does nothing: calling it right after GetInstance only makes sure the instance exists early.
    virtual void Retain() {}

protected:
    SingletonBase() = default;
    SingletonBase(const SingletonBase&) = delete;
    SingletonBase& operator=(const SingletonBase&) = delete;
};

} // namespace game
