#pragma once
// GameStoreItemUIBE: the backend look of a gem row while a backend sale event covers its gem pack:
// the sale's icon and background arts, its price colour, the granted amount and, when the sale says
// so, the crossed-out design-table count with the sale's title. Art names come from the backend and
// are used only when they are plain names. A part of the row's object, owned by the engine; the
// row's view (GameStoreItemUIView) drives it.

#include "online/liveops/GameBEStoreItemData.h"
#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/core/Ref.h"

#include <optional>
#include <string>

namespace engine {
class GameObject;
class Image;
class Text;
class Transform;
} // namespace engine

namespace game {

class GameStoreItemUIBE : public engine::MonoBehaviour {
    HF_COMPONENT(GameStoreItemUIBE, "game::GameStoreItemUIBE")
public:
    engine::Ref<engine::Image> m_ImageBG;
    engine::Ref<engine::Image> m_ImageIcon;
    engine::Ref<engine::Text> m_TextPrice;
    engine::Ref<engine::Text> m_OldAwardText;
    engine::Ref<engine::Text> m_CurAwardText;
    engine::Ref<engine::GameObject> m_OldAwardPlane;
    engine::Ref<engine::Transform> m_DiscountRoot;
    float centerLeftX = -41.0f;
    float centerRightX = 37.0f;
    std::optional<online::GameBEStoreItemData> m_SaleItemData;
    bool m_InBESale = false;

    void SetSaleData(const online::GameBEStoreItemData& item) { m_SaleItemData = item; }
    const std::optional<online::GameBEStoreItemData>& ItemData() const { return m_SaleItemData; }
    bool InBESale() const { return m_InBESale; }
    // Shows the sale item; false (and hidden) when its store id is no gem pack.
    bool Init();
    // Back to the plain look of a row out of sale.
    void Clear();
    // A backend art name without its extension; empty (logged) when it is no plain name.
    static std::string PlainArtName(const std::string& name);
};

} // namespace game
