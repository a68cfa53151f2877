#include "game/competition/ReadySelectTip.h"

namespace game {

ReadySelectTip* ReadySelectTip::Create(engine::Transform* parent) {
    (void)parent;
    return nullptr;
}

void ReadySelectTip::ShowTip(const LevelData& data) { (void)data; }

} // namespace game

HF_REGISTER_COMPONENT(game::ReadySelectTip)
