/*
 * Moves a part vertically by rewriting only its local y, so the height is relative to the parent.
 */
#include "game/competition/ObstacleItem.h"

#include "runtime/engine/core/Transform.h"

namespace game {

void ObstacleItem::SetHeight(float height) {
    _Height = height;
    engine::Vector3 p = transform()->localPosition();
    p.y = height;
    transform()->set_localPosition(p);
}

} // namespace game

HF_REGISTER_COMPONENT(game::ObstacleItem)
