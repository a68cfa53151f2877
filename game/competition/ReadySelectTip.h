#pragma once
// ReadySelectTip: the level tip for a level not yet open (template "SelectTip_Ready"): it names the
// highest level the player has unlocked. Owned by the engine, like every SelectTip.

#include "game/competition/SelectTip.h"

namespace game {

class ReadySelectTip : public SelectTip {
    HF_COMPONENT(ReadySelectTip, "game::ReadySelectTip")
public:
    static constexpr const char* kTemplatePath = "SelectTip_Ready";

    ReadySelectTip() = default;
    ReadySelectTip(const ReadySelectTip&) = default;

    // A copy of the template under the parent; none when the template is missing.
    static ReadySelectTip* Create(engine::Transform* parent);

    engine::Ref<engine::Text> _tipText;

    void ShowTip(const LevelData& data);
};

} // namespace game
