#pragma once
// GameStoreItemUINormal: the normal look of a store row: the icon, the amount and, for energy and
// coin rows, the gem price, all from the design table "IAPLinked". Gem rows leave the price label
// to their purchase button, which shows the store's localised price. A part of the row's object,
// owned by the engine; the row's view (GameStoreItemUIView) drives it.

#include "game/core/StoreRewardType.h"
#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/core/Ref.h"

namespace engine {
class Image;
class Text;
} // namespace engine

namespace game {

class GameStoreItemUINormal : public engine::MonoBehaviour {
    HF_COMPONENT(GameStoreItemUINormal, "game::GameStoreItemUINormal")
public:
    engine::Ref<engine::Image> m_ImageIcon;
    engine::Ref<engine::Text> m_TextPrice;
    engine::Ref<engine::Text> m_TextReward;
    float centerLeftX = -41.0f;
    float centerRightX = 37.0f;

    // Shows row `index` (0-based) of the kind's section; false when the row has no price entry or
    // icon, and the row is then a layout error the caller hides.
    bool Init(StoreRewardType type, int index);

    // An amount label sits in a parent centred by the label's width: x = leftX + (width + margin) / 2.
    static void CenterLabel(engine::Text* label, float leftX, float margin);
    // Sets the sprite of a path with its native size; a missing sprite leaves the image (logged).
    static void SetSprite(engine::Image* image, const std::string& path, const char* where);
};

} // namespace game
