#pragma once
// LeadboardBgItem: the background of one place of the result board (template "rankBGItem"): the
// medal and prize pictures for places 1 to 3, the place number for the others. Owned by the
// engine; it lives under its board.

#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/core/Ref.h"
#include "runtime/engine/math/Color.h"

namespace engine {
class Image;
class Text;
class Transform;
} // namespace engine

namespace game {

class LeadboardBgItem : public engine::MonoBehaviour {
    HF_COMPONENT(LeadboardBgItem, "game::LeadboardBgItem")
public:
    static constexpr const char* kTemplatePath = "rankBGItem";

    LeadboardBgItem() = default;
    LeadboardBgItem(const LeadboardBgItem& other) = default;

    // Odd indexes get the grey background, even ones white.
    static LeadboardBgItem* Create(engine::Transform* parent, int index);

    engine::Ref<engine::Image> _rankingImage;
    engine::Ref<engine::Image> _prizeImage;
    engine::Ref<engine::Image> _bgImage;
    engine::Ref<engine::Text> _rankingText;
    engine::Ref<engine::Text> _prizeText;
    engine::Color greyColor{241.0f / 255.0f, 241.0f / 255.0f, 241.0f / 255.0f, 1.0f};

    int place() const { return _place; }
    void SetRank(int place);

private:
    int _place = 0;
};

} // namespace game
