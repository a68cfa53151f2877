/*
 * Dresses a gem row with the sale package stored by SetSaleData(), and undresses it again. Init()
 * works on that stored copy: it looks up the pack's design entry, picks icon and background from
 * the backend's arts and fills the amount labels. Clear() resets the flag, the background and the
 * price colour but not the icon or the amount, so the row's view has to show the normal look after
 * it.
 */
#include "game/store/popup/GameStoreItemUIBE.h"

#include "game/store/popup/GameStoreItemConfigData.h"
#include "game/store/popup/GameStoreItemUINormal.h"
#include "online/liveops/BESubItemDataExtensions.h"
#include "online/liveops/GameBEColorConfig.h"
#include "runtime/base/Format.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Templates.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/math/ColorUtility.h"
#include "runtime/engine/ui/Image.h"
#include "runtime/engine/ui/Text.h"

namespace game {

namespace {
constexpr const char* kPriceColor = "502B65";
}

// Cuts at the last dot and checks what is left: "bg.png" gives "bg" and "a.b.png" gives "a.b",
// while "a/b.png" and ".png" give an empty string.
std::string GameStoreItemUIBE::PlainArtName(const std::string& name) {
    const std::size_t dot = name.rfind('.');
    std::string plain = dot == std::string::npos ? name : name.substr(0, dot);
    return GameStoreItemConfigData::IsSafeResourceName(plain, "GameStoreItemUIBE") ? plain : std::string();
}

bool GameStoreItemUIBE::Init() {
    const auto price = m_SaleItemData
                           ? GameStoreItemConfigData::GetPriceData(static_cast<studio::MirraStoreID>(m_SaleItemData->storeID))
                           : std::nullopt;
    // No price means no sale data, a store id outside the gem packs or no design entry. Nothing of
    // the look has been touched yet, and the caller falls back to the normal look on false.
    if (!price) {
        gameObject()->SetActive(false);
        return false;
    }
    m_InBESale = true;
    const online::GameBEStoreItemData& sale = *m_SaleItemData;
    const auto& package = sale.packageData;
    const auto icon = online::BESubItemDataExtensions::GetArtData(sale.itemData, package.artId);
    // A missing art and a refused name both end as an empty name, which selects the pack's own
    // icon below.
    const std::string iconName = icon ? PlainArtName(icon->name) : std::string();
    GameStoreItemUINormal::SetSprite(
        m_ImageIcon.get(),
        !iconName.empty() ? "store/" + iconName
                          : GameStoreItemConfigData::GetIconPath(static_cast<studio::MirraStoreID>(sale.storeID)),
        "GameStoreItemUIBE->Init");
    const auto background = online::BESubItemDataExtensions::GetArtData(sale.itemData, package.backgroundArtId);
    const std::string backgroundName = background ? PlainArtName(background->name) : std::string();
    if (!backgroundName.empty()) {
        GameStoreItemUINormal::SetSprite(m_ImageBG.get(), "store/" + backgroundName, "GameStoreItemUIBE->Init");
        if (m_TextPrice) {
            // The colour lookup takes the bare art name, without the "store/" folder that the
            // sprite path needs.
            m_TextPrice->set_color(online::GameBEColorConfig::GetColor(backgroundName, kPriceColor));
        }
    } else if (m_TextPrice) {
        m_TextPrice->set_color(online::GameBEColorConfig::GetColor("", kPriceColor));
    }
    if (engine::Text* current = m_CurAwardText.get()) {
        // Only the first grant is shown; the empty test is needed because front() on an empty list
        // is undefined.
        current->set_text(base::Format("{0}", package.grants.empty() ? 0 : package.grants.front().grantValue));
        GameStoreItemUINormal::CenterLabel(current, centerLeftX, 40.0f);
    }
    if (package.showOldValue) {
        if (m_OldAwardPlane) {
            m_OldAwardPlane->SetActive(true);
        }
        if (engine::Transform* root = m_DiscountRoot.get()) {
            root->gameObject()->SetActive(true);
            // A repeated Init() would otherwise stack a second decoration on the first. Going from
            // last to first keeps the remaining indexes valid even if a destroyed child leaves the
            // list at once.
            for (int i = root->childCount() - 1; i >= 0; --i) {
                engine::Object::Destroy(root->GetChild(i)->gameObject());
            }
            if (!backgroundName.empty()) {
                const std::string path = "store/" + backgroundName + "_discount";
                engine::GameObject* source = engine::Templates::Load(path);
                engine::GameObject* decoration = source != nullptr ? engine::Object::Instantiate(source, root, false)
                                                                   : engine::GameObject::Create(path, root);
                if (auto* title = decoration->GetComponentInChildren<engine::Text>(true)) {
                    title->set_text(online::BESubItemDataExtensions::GetTitleText(sale.itemData, package.title));
                }
            }
        }
        if (engine::Text* old = m_OldAwardText.get()) {
            // The old amount is the design table's count, not a value from the sale.
            old->set_text(base::Format("{0}", price->RewardsCount));
            GameStoreItemUINormal::CenterLabel(old, centerLeftX, 30.0f);
        }
    }
    return true;
}

void GameStoreItemUIBE::Clear() {
    m_InBESale = false;
    if (m_OldAwardPlane) {
        m_OldAwardPlane->SetActive(false);
    }
    if (m_DiscountRoot) {
        m_DiscountRoot->gameObject()->SetActive(false);
    }
    engine::Color color;
    // The constant has no '#', which the parser needs in front of the digits.
    if (m_TextPrice && engine::ColorUtility::TryParseHtmlString(std::string("#") + kPriceColor, color)) {
        m_TextPrice->set_color(color);
    }
    GameStoreItemUINormal::SetSprite(m_ImageBG.get(), "StoreItemBg_Normal", "GameStoreItemUIBE->Clear");
}

} // namespace game

HF_REGISTER_COMPONENT(game::GameStoreItemUIBE)
