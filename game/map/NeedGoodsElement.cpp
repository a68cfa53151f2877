/*
 * Makes and fills a row showing one kind of goods, held against needed. Create instantiates the
 * template, stores the goods name and amount, then calls Init, which sets the icon and passes on
 * to UpdateUI. UpdateUI can be called again alone, since it reads the inventory each time and
 * leaves the icon as it is. The template at the end builds the objects whose image and texts these
 * methods fill.
 */
#include "game/map/NeedGoodsElement.h"

#include "game/core/GameGoodsConfig.h"
#include "game/core/GameGoodsControl.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Templates.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/ui/Image.h"
#include "runtime/engine/ui/RectTransform.h"
#include "runtime/engine/ui/Text.h"
#include "studio/core/util/MirraLoad.h"
#include "studio/ui/MirraSprite.h"

namespace game {

NeedGoodsElement* NeedGoodsElement::Create(engine::Transform* parent, const std::string& goodType, int count) {
    auto* element = studio::MirraLoad::InstantiateOrCreate<NeedGoodsElement>(kTemplatePath, parent,
                                                                             studio::MirraLoad::TransStayOption::Non);
    if (element == nullptr) {
        engine::Debug::LogError("NeedGoodsElement->Create: no element for " + goodType);
        return nullptr;
    }
    // Both values must be set before Init: it picks the icon by goodType, and UpdateUI compares
    // against goodCount.
    element->goodType = goodType;
    element->goodCount = count;
    element->Init();
    return element;
}

void NeedGoodsElement::Init() {
    const auto& icons = GameGoodsConfig::goodsMapingIcon();
    // Goods without an icon entry leave the image as the template made it; the amounts are still
    // written.
    if (auto it = icons.find(goodType); it != icons.end() && _mainIcon) {
        studio::MirraSprite::SetSprite(_mainIcon.get(), it->second, true);
    }
    UpdateUI();
}

void NeedGoodsElement::UpdateUI() {
    GameGoodsControl* goods = GameGoodsControl::Instance();
    GameGoodsEntry* entry = goods != nullptr ? goods->GetGoodsByName(goodType) : nullptr;
    // The inventory's own check decides the colour, not a comparison with held below. Without an
    // inventory the row counts as short.
    goodEnough = goods != nullptr && goods->HasEnoughCount(goodType, goodCount);
    // A goods name the inventory does not know shows 0 held.
    const int held = entry != nullptr ? entry->count : 0;
    // For 3 held of 5 needed, when the check fails, this text becomes "<color=#FF0000>3</color>"
    // and the next one "/5".
    if (engine::Text* cur = _curCount.get()) {
        cur->set_text("<color=#" + std::string(goodEnough ? kEnoughColor : kShortColor) + ">" +
                      std::to_string(held) + "</color>");
    }
    if (engine::Text* need = _needCount.get()) {
        need->set_text("/" + std::to_string(goodCount));
    }
}

} // namespace game

HF_REGISTER_COMPONENT(game::NeedGoodsElement)

HF_TEMPLATE(game::NeedGoodsElement::kTemplatePath, [] {
    auto* root = engine::GameObject::Create("needGoodsItem");
    root->AddComponent<engine::RectTransform>()->set_sizeDelta(engine::Vector2(160.0f, 48.0f));
    auto* element = root->AddComponent<game::NeedGoodsElement>();
    auto* icon = engine::GameObject::Create("Icon", root->transform());
    // The three references are set here on the template itself. They are ordinary members outside
    // NeedGoodsElementRun, so copying the element carries them over while the goods name and
    // amounts start fresh.
    element->_mainIcon = engine::Ref<engine::Image>(icon->AddComponent<engine::Image>());
    auto* cur = engine::GameObject::Create("CurCount", root->transform());
    element->_curCount = engine::Ref<engine::Text>(cur->AddComponent<engine::Text>());
    auto* need = engine::GameObject::Create("NeedCount", root->transform());
    element->_needCount = engine::Ref<engine::Text>(need->AddComponent<engine::Text>());
    return root;
})
