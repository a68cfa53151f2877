#pragma once
// TranslatedPosition: a position with a translation to apply to it, as plain data.

#include "runtime/engine/math/Vector3.h"

namespace fw {

class TranslatedPosition {
public:
    TranslatedPosition(const engine::Vector3& position, const engine::Vector3& translation)
        : _position(position), _translation(translation) {}
    const engine::Vector3& Position() const { return _position; }
    const engine::Vector3& Translation() const { return _translation; }
    engine::Vector3 FinalPosition() const {
        return engine::Vector3(_position.x + _translation.x, _position.y + _translation.y,
                               _position.z + _translation.z);
    }

private:
    engine::Vector3 _position;
    engine::Vector3 _translation;
};

} // namespace fw
