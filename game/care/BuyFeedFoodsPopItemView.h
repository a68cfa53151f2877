#pragma once
// BuyFeedFoodsPopItemView: one row of a purchase confirmation: a picture and a label. It shows a
// goods item with its amount ("X" and the count) in the forage purchase popup, or a coin or energy
// pack picture in the store's confirmation. Owned by the engine; it lives in its popup's item row.

#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/core/Ref.h"

#include <string>

namespace engine {
class Image;
class Text;
} // namespace engine

namespace game {

enum class StoreRewardType;

class BuyFeedFoodsPopItemView : public engine::MonoBehaviour {
    HF_COMPONENT(BuyFeedFoodsPopItemView, "game::BuyFeedFoodsPopItemView")
public:
    static constexpr const char* kTemplatePath = "BuyFeedFoodsPopItem";

    BuyFeedFoodsPopItemView() = default;
    BuyFeedFoodsPopItemView(const BuyFeedFoodsPopItemView&) = default;

    engine::Ref<engine::Image> img;
    engine::Ref<engine::Text> Text;

    // The goods' icon and "X" followed by the text.
    void InitItem(const std::string& name, const std::string& text);
    // The pack picture of a coin ("Coins0{0}") or energy ("Energy0{0}") button of that rank (the
    // rank + 1 in the name), at its native size; other rewards show no picture.
    void StoreInitItem(int btnRank, StoreRewardType rewardType);
    // The sprite name StoreInitItem shows; empty for none.
    static std::string StorePackSprite(int btnRank, StoreRewardType rewardType);
};

} // namespace game
