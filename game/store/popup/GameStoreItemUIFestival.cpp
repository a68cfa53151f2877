/*
 * Switches a gem row between its plain look and a festival's. The one-argument SetUITheme() asks
 * FestivalControl for the discount and hands it to the two-argument one, which rebuilds
 * everything: old decorations go first, then come the counts, the new decoration, the background
 * and the price colour. The shown count and shownDiscount are set in the same pass, because a
 * purchase from the row relies on the discount matching the number on screen.
 */
#include "game/store/popup/GameStoreItemUIFestival.h"

#include "game/core/MirraRootData.h"
#include "game/store/popup/GameStoreItemConfigData.h"
#include "game/store/popup/GameStoreItemUINormal.h"
#include "game/store/popup/StoreDiscount.h"
#include "online/liveops/FestivalCommonConfig.h"
#include "online/liveops/FestivalControl.h"
#include "runtime/base/Format.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Templates.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/math/ColorUtility.h"
#include "runtime/engine/ui/Image.h"
#include "runtime/engine/ui/Text.h"
#include "studio/core/localization/GameLocalization.h"

#include <cmath>
#include <limits>

namespace game {

namespace {

void SetLocalX(engine::Text* text, float x) {
    if (text != nullptr) {
        engine::Vector3 p = text->transform()->localPosition();
        p.x = x;
        text->transform()->set_localPosition(p);
    }
}

void SetColor(engine::Text* text, const std::string& hex) {
    engine::Color color;
    if (text != nullptr && engine::ColorUtility::TryParseHtmlString("#" + hex, color)) {
        text->set_color(color);
    }
}

// The true argument includes inactive children, so a text that is switched off in the template is
// found as well.
engine::Text* FirstText(engine::GameObject* object) {
    return object != nullptr ? object->GetComponentInChildren<engine::Text>(true) : nullptr;
}

// Find() looks the child up by name; a missing object, child or text gives null, which the caller
// skips.
engine::Text* ChildText(engine::GameObject* object, const char* name) {
    engine::Transform* child = object != nullptr ? object->transform()->Find(name) : nullptr;
    return child != nullptr ? child->GetComponent<engine::Text>() : nullptr;
}

} // namespace

int GameStoreItemUIFestival::DiscountedGems(int gems, float discount) {
    // The game:: qualifier is needed: inside the class the plain name finds this method first, and
    // the call would recurse without end.
    return game::DiscountedGems(gems, static_cast<double>(discount));
}

// The colour strings carry no '#'; SetColor() adds it before parsing. Festivals without a case of
// their own share the normal colour.
std::string GameStoreItemUIFestival::GetFestivalColor(online::FestivalName festival) {
    switch (festival) {
    case online::FestivalName::NewYearSale:
        return online::FestivalCommonConfig::NewYearPriceColorString;
    case online::FestivalName::PatrickDaySale:
    case online::FestivalName::EasterSale:
        return online::FestivalCommonConfig::PatrickDaySalePriceColorString;
    default:
        return online::FestivalCommonConfig::NormalPriceColorString;
    }
}

void GameStoreItemUIFestival::SetUITheme(online::FestivalName festival) {
    online::FestivalControl* control = MirraRootData::FestivalControl();
    // Without a control the discount is 0, so a festival theme is then dropped by the percent
    // test, while Normal still goes through.
    SetUITheme(festival, control != nullptr ? control->FestivalStoreDiscount(festival, Index) : 0.0f);
}

void GameStoreItemUIFestival::SetUITheme(online::FestivalName festival, float discount) {
    const int percent = static_cast<int>(discount * 100.0f);
    const std::string name = online::FestivalNameText(festival);
    // The percent is cut to a whole number, so 0.25 gives 25 and 0.004 gives 0. With 0 a festival
    // leaves the row in the look it already has; Normal skips this test because it must be able to
    // reset the row at any time.
    if (festival != online::FestivalName::Normal && percent == 0) {
        return;
    }
    if (engine::Transform* root = _discountRoot.get()) {
        // Themes can be applied repeatedly, so the earlier decoration has to go before a new one
        // is added. The loop runs backwards so that removing a child can't shift those still to be
        // visited.
        for (int i = root->childCount() - 1; i >= 0; --i) {
            engine::Object::Destroy(root->GetChild(i)->gameObject());
        }
        // The decorations were children of the root.
        m_decorateList.clear();
    }
    const auto price = GameStoreItemConfigData::GetPriceData(StoreRewardType::Diamond, Index);
    // A row without a design entry counts as 0 gems, and both amount labels then start from 0.
    const int gems = price ? price->RewardsCount : 0;
    if (festival != online::FestivalName::Normal) {
        if (_oldAwardPlane) {
            _oldAwardPlane->SetActive(true);
        }
        engine::GameObject* decoration = nullptr;
        if (engine::Transform* root = _discountRoot.get()) {
            root->gameObject()->SetActive(true);
            const std::string path = "Discountbg_" + name;
            engine::GameObject* source = engine::Templates::Load(path);
            // When no template is found under the festival's path, an object created under that
            // path takes its place.
            decoration = source != nullptr ? engine::Object::Instantiate(source, root, false)
                                           : engine::GameObject::Create(path, root);
        }
        // The two StoreSale kinds use another layout: their value sits in a named child text and
        // the price label moves to x 35. The other festivals write a localised text into the first
        // text found. The normal look puts the label at x 23.
        if (festival != online::FestivalName::StoreSale && festival != online::FestivalName::StoreSale2) {
            if (engine::Text* text = FirstText(decoration)) {
                text->set_text(studio::GameLocalization::Format("txt_store_abtest_discount", discount * 100.0f));
            }
        } else {
            if (engine::Text* text = ChildText(decoration, "discount_value_text")) {
                text->set_text(base::Format("+{0}%", discount * 100.0f));
            }
            SetLocalX(_priceText.get(), 35.0f);
        }
        if (decoration != nullptr) {
            m_decorateList.emplace_back(decoration);
        }
        // Must change together with the count below, since GameStoreItemUIView::ShownDiscount()
        // hands this value on.
        shownDiscount = discount;
        if (engine::Text* current = _curAwardText.get()) {
            current->set_text(base::Format("{0}", DiscountedGems(gems, discount)));
            GameStoreItemUINormal::CenterLabel(current, centerLeftX, 40.0f);
        }
        if (engine::Text* old = _oldAwardText.get()) {
            old->set_text(base::Format("{0}", gems));
            GameStoreItemUINormal::CenterLabel(old, centerLeftX, 30.0f);
        }
    } else {
        if (_oldAwardPlane) {
            _oldAwardPlane->SetActive(false);
        }
        if (_discountRoot) {
            _discountRoot->gameObject()->SetActive(false);
        }
        // Back to 0 so that a purchase from the plain look carries no festival discount.
        shownDiscount = 0.0f;
        if (engine::Text* current = _curAwardText.get()) {
            current->set_text(base::Format("{0}", gems));
            GameStoreItemUINormal::CenterLabel(current, centerLeftX, 40.0f);
        }
        SetLocalX(_priceText.get(), 23.0f);
        ClearDecorations();
    }
    shownFestival = festival;
    GameStoreItemUINormal::SetSprite(_bg.get(), "StoreItemBg_" + name, "GameStoreItemUIFestival->SetUITheme");
    SetColor(_priceText.get(), GetFestivalColor(festival));
}

// When _discountRoot is set, SetUITheme() has already emptied the list before it calls this, so
// the loop matters for a row without that root. Entries whose object is gone are skipped.
void GameStoreItemUIFestival::ClearDecorations() {
    for (auto& decoration : m_decorateList) {
        if (engine::GameObject* object = decoration.get()) {
            engine::Object::Destroy(object);
        }
    }
    m_decorateList.clear();
}

} // namespace game

HF_REGISTER_COMPONENT(game::GameStoreItemUIFestival)
