#pragma once
// MCDark: dims a UI image to a grey level (0 ... 255), keeping its alpha. Static.

namespace engine {
class GameObject;
class Image;
} // namespace engine

namespace studio {

class MCDark {
public:
    static void SetImage(engine::Image* image, int value = 150);
    // The object's UI image; nothing when there is none.
    static void SetImage(engine::GameObject* target, int value = 150);
};

} // namespace studio
