#pragma once
// ComAnimTool: the animation of a UI object (a button's attention pulse "ComBtnScale", its still
// look "ComBtnNone"). It plays its animator's default state when the object becomes active, so
// whoever wants it shown activates the object; PlayAnimState switches the state by name. Owned by
// the engine.

#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/core/Ref.h"

#include <string>

namespace engine {
class Animator;
}

namespace game {

class ComAnimTool : public engine::MonoBehaviour {
    HF_COMPONENT(ComAnimTool, "game::ComAnimTool")
public:
    ComAnimTool() = default;
    ComAnimTool(const ComAnimTool&) = default;

    // The UI object's animator; the object's own when none is set.
    engine::Ref<engine::Animator> animator;

    // Plays the state from its start; the last state asked for is kept when there is no animator,
    // and played once the object is active again.
    void PlayAnimState(const std::string& stateName);
    const std::string& CurState() const { return curState; }

protected:
    void OnEnable() override;

private:
    engine::Animator* Target() const;
    std::string curState;
};

} // namespace game
