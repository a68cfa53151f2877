#pragma once
// IGameStoreBEItemButton: what the store asks of a backend item tile: the package it sells and the
// tile's object (for scrolling to it and removing it).

namespace engine {
class GameObject;
}

namespace online {

class IGameStoreBEItemButton {
public:
    virtual ~IGameStoreBEItemButton() = default;
    virtual int packageID() const = 0;
    // The tile's object; null once it is gone.
    virtual engine::GameObject* target() const = 0;
};

} // namespace online
