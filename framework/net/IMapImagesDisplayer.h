#pragma once
// What the level map offers the social map view: draw a picture at a level. The map component
// that implements it decides how, and what two pictures at one level do; none exists in this
// system yet.
#include "runtime/engine/core/Object.h"
#include "runtime/engine/core/Ref.h"

namespace fw {

class IMapImagesDisplayer {
public:
    virtual ~IMapImagesDisplayer() = default;
    virtual void DisplayImageForLevel(int level, engine::Ref<engine::Object> picture) = 0;
};

} // namespace fw
