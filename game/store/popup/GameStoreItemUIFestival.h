#pragma once
// GameStoreItemUIFestival: the festival look of a gem row: while a festival sale runs it shows the
// larger gem count the sale grants next to the crossed-out normal count, the sale's decoration and
// the festival's colours; for Normal it returns to the plain look. shownDiscount is the discount the
// shown count includes, which a purchase from this row is granted with. A part of the gem row's
// object, owned by the engine; the store popup themes it.

#include "online/liveops/FestivalName.h"
#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/core/Ref.h"

#include <string>
#include <vector>

namespace engine {
class GameObject;
class Image;
class Text;
class Transform;
} // namespace engine

namespace game {

class GameStoreItemUIFestival : public engine::MonoBehaviour {
    HF_COMPONENT(GameStoreItemUIFestival, "game::GameStoreItemUIFestival")
public:
    engine::Ref<engine::Image> _bg;
    engine::Ref<engine::GameObject> _oldAwardPlane;
    engine::Ref<engine::Text> _oldAwardText;
    engine::Ref<engine::Text> _curAwardText;
    engine::Ref<engine::Transform> _discountRoot;
    engine::Ref<engine::Text> _priceText;
    // The gem row, 0-based.
    int Index = 0;
    std::vector<engine::Ref<engine::GameObject>> m_decorateList;
    float centerLeftX = -41.0f;
    float centerRightX = 37.0f;
    // The discount fraction the shown gem count includes (0 in the normal look).
    float shownDiscount = 0.0f;
    // The festival of the look shown.
    online::FestivalName shownFestival = online::FestivalName::Normal;

    // Themes the row with the festival's discount for this gem row (FestivalControl).
    void SetUITheme(online::FestivalName festival);
    // As SetUITheme with the discount fraction given.
    void SetUITheme(online::FestivalName festival, float discount);
    static std::string GetFestivalColor(online::FestivalName festival);
    // ceil((1 + discount) x gems), as the purchase grants (game::DiscountedGems).
    static int DiscountedGems(int gems, float discount);

private:
    void ClearDecorations();
};

} // namespace game
