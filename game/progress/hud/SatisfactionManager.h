#pragma once
// SatisfactionManager: the farm's satisfaction; a component on the start module's object, bound as
// a value in the game context. The feature is off until the story switches it on; every change of
// its state is announced on the class-wide state-change signal, which the satisfaction HUD and the
// buildings follow. The class-wide instance is the manager that awoke first and still lives (per
// engine world). The engine owns it.

#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/inject/Signal.h"

namespace game {

class SatisfactionManager : public engine::MonoBehaviour {
    HF_COMPONENT(SatisfactionManager, "game::SatisfactionManager")
public:
    SatisfactionManager() = default;
    SatisfactionManager(const SatisfactionManager& other)
        : engine::MonoBehaviour(other), m_FunctionEnable(other.m_FunctionEnable) {}

    // The live manager, or none.
    static SatisfactionManager* Instance();
    // Raised with the feature's switch on every DispatchChangeSate.
    static inject::Signal<bool>& ChangeStateSignal();

    bool FunctionEnable() const { return m_FunctionEnable; }
    void set_FunctionEnable(bool enable) { m_FunctionEnable = enable; }
    // Announces the current state.
    void DispatchChangeSate();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    bool m_FunctionEnable = false;
};

} // namespace game
