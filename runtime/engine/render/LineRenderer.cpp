/*
 * Edits a line's points; the vector's size is the point count, so there is no second number to
 * keep in step. SetPosition only overwrites existing points.
 */
#include "runtime/engine/render/LineRenderer.h"

#include "runtime/engine/core/Debug.h"

HF_REGISTER_COMPONENT(engine::LineRenderer)

namespace engine {

void LineRenderer::set_positionCount(int count) {
    // Surviving points keep their values: going from 4 to 2 drops the last two, and going back to
    // 4 adds two zero points.
    positions_.resize(count > 0 ? static_cast<std::size_t>(count) : 0u, Vector3::zero());
}

void LineRenderer::SetPosition(int index, Vector3 position) {
    if (index < 0 || index >= positionCount()) {
        Debug::LogError("LineRenderer.SetPosition: index " + std::to_string(index) + " is outside the " +
                            std::to_string(positionCount()) + " points of '" + name() +
                            "'; raise positionCount first",
                        this);
        return;
    }
    positions_[static_cast<std::size_t>(index)] = position;
}

Vector3 LineRenderer::GetPosition(int index) const {
    // Not logged, unlike SetPosition.
    if (index < 0 || index >= positionCount()) {
        return Vector3::zero();
    }
    return positions_[static_cast<std::size_t>(index)];
}

void LineRenderer::SetPositions(std::span<const Vector3> positions) {
    positions_.assign(positions.begin(), positions.end());
}

} // namespace engine
