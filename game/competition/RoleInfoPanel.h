#pragma once
// RoleInfoPanel: one rider's row of the billboard shown before a run (template "RoleInfoitem"):
// background, head picture, name, trophy count and an optional description badge. Owned by the
// engine; it lives under its billboard.

#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/core/Ref.h"
#include "runtime/engine/math/Color.h"

#include <string>

namespace engine {
class Image;
class RawImage;
class Text;
class Texture;
class Transform;
} // namespace engine

namespace game {

class RoleInfoPanel : public engine::MonoBehaviour {
    HF_COMPONENT(RoleInfoPanel, "game::RoleInfoPanel")
public:
    static constexpr const char* kTemplatePath = "RoleInfoitem";
    static constexpr float kMyNameWidth = 300.0f;

    RoleInfoPanel() = default;
    RoleInfoPanel(const RoleInfoPanel& other) = default;

    // Odd rows grey, even rows white.
    static RoleInfoPanel* Create(engine::Transform* parent, int index);

    engine::Ref<engine::Image> _mainBg;
    engine::Ref<engine::RawImage> _mainImage;
    engine::Ref<engine::Text> _nameText;
    engine::Ref<engine::Text> _trophyText;
    engine::Ref<engine::Transform> _describeRoot;
    engine::Color isMeColor{1.0f, 239.0f / 255.0f, 131.0f / 255.0f, 1.0f};
    engine::Color greyColor{241.0f / 255.0f, 241.0f / 255.0f, 241.0f / 255.0f, 1.0f};

    bool isMe() const { return _isMe; }
    int describe() const { return _describe; }

    void UpdateBg(bool me);
    void SetMainImage(engine::Texture* texture);
    // The player's row: the (escaped) name with " | you"; an opponent's: its display name.
    void UpdateOtherInfo(const std::string& name, int trophies);
    // The badge "UI/describe_{0:D3}" under the describe root.
    void SetDescribe(int badge);

private:
    bool _isMe = false;
    int _describe = 0;
};

} // namespace game
