// The game's small store widgets: the no-ads button's art and texts, the pack button that names
// what the pack grants, and the plain price label that keeps its template text until a price is
// known.
#include "game/core/GameAssetsControl.h"
#include "game/store/core/CommonIAPPrice.h"
#include "game/store/core/GameIapCoinItem.h"
#include "game/store/core/GameNoadsButton.h"
#include "game/store/core/tests/LockableSupport.h"

#include "runtime/engine/core/Transform.h"
#include "runtime/engine/render/Sprite.h"
#include "runtime/engine/render/Texture2D.h"
#include "runtime/engine/ui/Image.h"
#include "runtime/engine/ui/Text.h"
#include "studio/core/localization/GameLocalization.h"

#include <gtest/gtest.h>

namespace locktest {

using studio::MirraStoreID;

// The first two rows grant 80 and 450 gems. The third has empty cells, which leaves GemsPack3
// without an amount; the second block holds the currency ratios.
const char* kStoreWidgetIap = "USD-GEMS,1,$0.99,80\n"
                              ",2,$4.99,450\n"
                              ",,,\n"
                              "\n"
                              "Currency-Ratio,,Gems-Energy,Gems-Coins\n"
                              ",,2,100\n";

class StoreWidgetTest : public LockableWorldTest {
protected:
    // The asset tables are static, so they are cleared before loading and again in TearDown;
    // otherwise one test's rows could show up in the next.
    void SetUp() override {
        LockableWorldTest::SetUp();
        game::GameAssetsControl::ResetForTests();
        game::GameAssetsControl::InitGLD("IAPLinked", kStoreWidgetIap, "");
    }
    void TearDown() override {
        game::GameAssetsControl::ResetForTests();
        LockableWorldTest::TearDown();
    }
    // Makes a named child object holding one text and returns a plain pointer; callers wrap it in
    // a Ref before storing it on a widget.
    static engine::Text* AddText(engine::Transform* parent, const char* name, const char* text) {
        auto* label = engine::GameObject::Create(name, parent)->AddComponent<engine::Text>();
        label->set_text(text);
        return label;
    }
    // Expected texts come from the same lookup by key, so the tests don't depend on the wording of
    // a translation.
    static std::string Localized(const char* key) { return studio::GameLocalization::Get(key); }
};

// Follows one button from unowned to owned. References, sprites and price are all set before the
// first StepFrames, because that frame is when the button first fills in its look.
TEST_F(StoreWidgetTest, TheNoAdsButtonSwapsArtTextsAndHeightOnceAdsAreRemoved) {
    using Button = LockablePriced<game::GameNoadsButton>;
    auto* go = engine::GameObject::Create("NoAds");
    auto* image = go->AddComponent<engine::Image>();
    auto* button = go->AddComponent<Button>();
    button->shownPrice = "$2.99";
    button->price = engine::Ref<engine::Text>(AddText(go->transform(), "Price", ""));
    button->nameText = engine::Ref<engine::Text>(AddText(go->transform(), "Name", ""));
    auto* texture = engine::Texture2D::Create(8, 8);
    // Both sprites are halves of one texture, so the checks compare sprite pointers, not textures.
    auto* origin = engine::Sprite::Create(texture, {0, 0, 8, 4}, {0.5f, 0.5f});
    auto* bought = engine::Sprite::Create(texture, {0, 4, 8, 4}, {0.5f, 0.5f});
    button->originBg = engine::Ref<engine::Sprite>(origin);
    button->purchesBg = engine::Ref<engine::Sprite>(bought);
    StepFrames(1);
    EXPECT_EQ(image->sprite().get(), origin);
    EXPECT_EQ(button->nameText->text(), Localized("txt_store_remove_ads"));
    // The name stands at 4.5 while the price is shown and at 0 once the price is hidden.
    EXPECT_FLOAT_EQ(button->nameText->transform()->localPosition().y, 4.5f);
    EXPECT_EQ(button->price->text(), "$2.99");

    // No frame is stepped after this call: the swap has to be complete by the time SetOwned
    // returns.
    SetOwned(MirraStoreID::NoAds, true);
    EXPECT_EQ(image->sprite().get(), bought);
    EXPECT_EQ(button->nameText->text(), Localized("txt_store_no_ads"));
    EXPECT_FLOAT_EQ(button->nameText->transform()->localPosition().y, 0.0f);
    // The price's whole object is switched off, so its text needn't be cleared.
    EXPECT_FALSE(button->price->gameObject()->activeSelf());

    button->OnClick();
    EXPECT_EQ(clicks_, std::vector<std::string>{"NoAds"}) << "an owned no-ads item is only reported";
}

TEST_F(StoreWidgetTest, APackButtonNamesTheGemsItsPurchaseGrants) {
    struct Case {
        MirraStoreID id;
        const char* label;
    };
    // Ids with a row in the table get its amount, 80 or 450; the other two must keep the text they
    // were built with.
    const Case cases[] = {
        {MirraStoreID::GemsPack1, "Get 80 Gems"},
        {MirraStoreID::GemsPack2, "Get 450 Gems"},
        {MirraStoreID::GemsPack3, "template"}, // no gem row: left as the template has it
        {MirraStoreID::AllItems, "template"},
    };
    for (const Case& c : cases) {
        // Names the id in a failure message, since all cases share the same assertions.
        SCOPED_TRACE(studio::ToString(c.id));
        using Button = LockablePriced<game::GameIapCoinItem>;
        auto* go = engine::GameObject::Create("Pack");
        auto* button = go->AddComponent<Button>();
        button->m_StoreID = c.id;
        button->shownPrice = "$0.99";
        button->price = engine::Ref<engine::Text>(AddText(go->transform(), "Price", ""));
        button->getCointText = engine::Ref<engine::Text>(AddText(go->transform(), "Get", "template"));
        StepFrames(1);
        EXPECT_EQ(button->getCointText->text(), c.label);
        // The price is filled in for every case, including those whose gem text stays as it was.
        EXPECT_EQ(button->price->text(), "$0.99");
    }
    // Checked once after the loop, and for GemsPack3 only; the AllItems case makes no claim about
    // logging.
    ExpectLogContains("GemsPack3 grants no gems");
}

TEST_F(StoreWidgetTest, APackButtonTapBuysThroughTheStoreAndReportsWithoutTheStudioClick) {
    int uiClicks = 0;
    // Counts the studio's own click signal, which must stay silent when the pack button is tapped.
    // The lambda holds uiClicks by reference, so the counter has to outlive every tap made here.
    binder().GetInstance<studio::MirraUIButtonClickSignal>()->AddListener(
        [&](studio::MirraUINormalButton* const&) { ++uiClicks; });
    // The button is used without the LockablePriced wrapper and with no text references, so
    // starting and tapping must also work when both are empty.
    auto* button = engine::GameObject::Create("Pack")->AddComponent<game::GameIapCoinItem>();
    button->m_StoreID = MirraStoreID::GemsPack2;
    StepFrames(1);
    button->OnButtonClick();
    EXPECT_EQ(clicks_, std::vector<std::string>{"GemsPack2"});
    EXPECT_EQ(uiClicks, 0);
}

TEST_F(StoreWidgetTest, APriceLabelKeepsItsTemplateTextUntilAStoreUpdateBringsAPrice) {
    using Label = LockablePriced<game::CommonIAPPrice>;
    auto* go = engine::GameObject::Create("Ticket");
    auto* label = go->AddComponent<Label>();
    label->m_price = engine::Ref<engine::Text>(AddText(go->transform(), "Price", "--"));
    // The id is never assigned in this test; the check pins the component's default.
    EXPECT_EQ(label->m_StoreID, MirraStoreID::SilverSpinTheWheel);
    StepFrames(1);
    EXPECT_EQ(label->m_price->text(), "--");
    // Changing the shown price does nothing by itself; the label is read again only after
    // StoreUpdated.
    label->shownPrice = "$1.99";
    StoreUpdated();
    EXPECT_EQ(label->m_price->text(), "$1.99");
    // An empty price counts as unknown, so the label keeps the last known one and doesn't go
    // blank.
    label->shownPrice = "";
    StoreUpdated();
    EXPECT_EQ(label->m_price->text(), "$1.99");
}

} // namespace locktest
