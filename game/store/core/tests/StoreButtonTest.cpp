// Store buttons: the price label (kept while the price is unknown, "unlocked" once owned), the tap
// that buys only what is not owned and is reported either way, the no-ads button's two looks, the
// pulse that leaves the button at rest, and the restore and legal buttons.
#include "game/store/core/MirraNoadsButton.h"
#include "game/store/core/MirraPrivacyPolicyButton.h"
#include "game/store/core/MirraRestoreButton.h"
#include "game/store/core/MirraStoreItemButton.h"
#include "game/store/core/MirraTermsOfUseButton.h"
#include "game/store/core/tests/LockableSupport.h"

#include "runtime/engine/core/Transform.h"
#include "runtime/engine/ui/Text.h"
#include "studio/core/localization/GameLocalization.h"

#include <gtest/gtest.h>

namespace locktest {

using studio::MirraStoreID;

class StoreButtonTest : public LockableWorldTest {
protected:
    // Builds a button with a child label and sets its id, label and price before any frame is
    // stepped, so the button's start already sees them. T needs a shownPrice field, which is why
    // the tests pass a LockablePriced type.
    template <class T> T* MakeButton(MirraStoreID id, const std::string& priceText) {
        auto* go = engine::GameObject::Create("Button");
        auto* button = go->AddComponent<T>();
        button->m_StoreID = id;
        auto* label = engine::GameObject::Create("Price", go->transform())->AddComponent<engine::Text>();
        label->set_text("template");
        button->price = engine::Ref<engine::Text>(label);
        button->shownPrice = priceText;
        return button;
    }
    static std::string Localized(const char* key) { return studio::GameLocalization::Get(key); }
    // Call this before the first click, since clicks dispatched earlier are not counted.
    void CountUiClicks() {
        binder().GetInstance<studio::MirraUIButtonClickSignal>()->AddListener(
            [this](studio::MirraUINormalButton* const&) { ++uiClicks_; });
    }
    int uiClicks_ = 0;
};

TEST_F(StoreButtonTest, ThePriceLabelKeepsItsTextUntilAPriceIsKnownAndShowsUnlockedOnceOwned) {
    using Button = LockablePriced<game::MirraStoreItemButton>;
    auto* button = MakeButton<Button>(MirraStoreID::WinterLook, "");
    StepFrames(1);
    // An empty price has two outcomes: at the start it wipes the placeholder, while on a later
    // update it is skipped and the last known price stays.
    EXPECT_EQ(button->price->text(), "") << "the start clears the template text";

    button->shownPrice = "$4.99";
    StoreUpdated();
    EXPECT_EQ(button->price->text(), "$4.99");
    button->shownPrice = "";
    StoreUpdated();
    EXPECT_EQ(button->price->text(), "$4.99") << "an unknown price leaves the last one";

    // The price is still empty here and no separate store update is sent, so ownership alone has
    // to change the label and takes precedence over the price.
    SetOwned(MirraStoreID::WinterLook, true);
    EXPECT_EQ(button->price->text(), Localized("txt_store_product_unlocked"));
}

TEST_F(StoreButtonTest, ATapBuysOnlyWhatIsNotOwnedAndIsReportedWithTheItemsNameEitherWay) {
    using Button = LockablePriced<game::MirraStoreItemButton>;
    CountUiClicks();
    auto* button = MakeButton<Button>(MirraStoreID::GrandHorse, "$9.99");
    StepFrames(1);
    // Drops whatever was logged during the setup, so the counts below belong to the taps alone.
    ClearLog();
    button->OnClick();
    // The message marks the branch for owned items. Its absence shows that the first tap took the
    // buying path.
    EXPECT_EQ(CountLog("Is Already Buy Item"), 0);
    SetOwned(MirraStoreID::GrandHorse, true);
    button->OnClick();
    // The log is not cleared between the taps, so the count covers both: 0 from the first and 1
    // from the second.
    EXPECT_EQ(CountLog("Is Already Buy Item"), 1) << "an owned item is not bought again";
    EXPECT_EQ(clicks_, (std::vector<std::string>{"GrandHorse", "GrandHorse"}));
    EXPECT_EQ(uiClicks_, 2) << "the studio button's click runs first";
}

TEST_F(StoreButtonTest, TheNoAdsButtonSwitchesTextsAndLayoutWhenAdsAreRemoved) {
    using Button = LockablePriced<game::MirraNoadsButton>;
    auto* button = MakeButton<Button>(MirraStoreID::NoAds, "$2.99");
    auto* name = engine::GameObject::Create("Name", button->transform())->AddComponent<engine::Text>();
    // The name label is attached before the first frame, so the button's start can already write
    // its text and position.
    button->m_ItemName = engine::Ref<engine::Text>(name);
    StepFrames(1);
    EXPECT_EQ(name->text(), Localized("txt_store_remove_ads"));
    // The name sits at a height of 12 while the price label is shown, and drops to 0 once the
    // price is gone.
    EXPECT_FLOAT_EQ(name->transform()->localPosition().y, 12.0f);
    EXPECT_TRUE(button->price->gameObject()->activeSelf());
    EXPECT_EQ(button->price->text(), "$2.99");

    SetOwned(MirraStoreID::NoAds, true);
    EXPECT_EQ(name->text(), Localized("txt_store_no_ads"));
    EXPECT_FLOAT_EQ(name->transform()->localPosition().y, 0.0f);
    // Unlike the plain item button, which writes "unlocked" into its price label, this one
    // switches the label's object off.
    EXPECT_FALSE(button->price->gameObject()->activeSelf());

    SetOwned(MirraStoreID::NoAds, false);
    EXPECT_TRUE(button->price->gameObject()->activeSelf()) << "a revoke brings the offer back";
    EXPECT_EQ(name->text(), Localized("txt_store_remove_ads"));
}

TEST_F(StoreButtonTest, APulsingButtonComesToRestWhenDisabledOrPressedAndPulsesAgainOnRelease) {
    using Button = LockablePriced<game::MirraStoreItemButton>;
    auto* go = engine::GameObject::Create("Pulse");
    // The object stays inactive while it is set up, so that enabling it finds the scale of 2 and
    // the animation flag already in place.
    go->SetActive(false);
    go->transform()->set_localScale(engine::Vector3{2.0f, 2.0f, 2.0f});
    auto* button = go->AddComponent<Button>();
    button->m_StoreID = MirraStoreID::SpringLook;
    button->m_AnimationEnable = true;
    go->SetActive(true);
    StepFrames(1);
    const float startScale = go->transform()->localScale().x;
    // The pulse starts at 97 percent of the button's own scale, here 2.0 * 0.97 = 1.94. The
    // tolerance leaves room for the movement of the first frame.
    EXPECT_NEAR(startScale, 2.0f * 0.97f, 0.01f);
    StepSeconds(0.5f);
    const float midScale = go->transform()->localScale().x;
    // After half a second the scale is on its way up, between 1.94 and 2.0. The upper bound shows
    // that the pulse shrinks the button and does not enlarge it.
    EXPECT_GT(midScale, startScale);
    EXPECT_LT(midScale, 2.0f);

    go->SetActive(false);
    // Checked without stepping a frame: disabling has to restore the scale at once and exactly,
    // wherever the pulse was.
    EXPECT_EQ(go->transform()->localScale(), (engine::Vector3{2.0f, 2.0f, 2.0f}));
    StepSeconds(0.3f);
    EXPECT_EQ(go->transform()->localScale(), (engine::Vector3{2.0f, 2.0f, 2.0f})) << "no tween runs on";

    go->SetActive(true);
    StepSeconds(0.3f);
    // The pulse has run for 0.3 seconds, so the press interrupts it in the middle and must bring
    // back the full scale in the same call.
    button->OnButtonPress(true);
    EXPECT_EQ(go->transform()->localScale(), (engine::Vector3{2.0f, 2.0f, 2.0f}));
    StepSeconds(0.3f);
    EXPECT_EQ(go->transform()->localScale(), (engine::Vector3{2.0f, 2.0f, 2.0f})) << "held at rest";
    button->OnButtonPress(false);
    StepSeconds(0.3f);
    EXPECT_NE(go->transform()->localScale(), (engine::Vector3{2.0f, 2.0f, 2.0f})) << "pulsing again";

    // A template switches the animation on after the button was enabled: it pulses from its start.
    auto* late = engine::GameObject::Create("Late")->AddComponent<Button>();
    // The flag is set after AddComponent, so the pulse cannot depend on enabling alone. The new
    // object has a scale of 1, which gives a start of 0.97.
    late->m_AnimationEnable = true;
    StepFrames(1);
    EXPECT_NEAR(late->transform()->localScale().x, 0.97f, 0.01f);
}

TEST_F(StoreButtonTest, RestoreOnlyReportsAndTheLegalLinksOpenTheirPagesWithoutAClick) {
    CountUiClicks();
    auto* restore = engine::GameObject::Create("Restore")->AddComponent<game::MirraRestoreButton>();
    auto* privacy = engine::GameObject::Create("Privacy")->AddComponent<game::MirraPrivacyPolicyButton>();
    auto* terms = engine::GameObject::Create("Terms")->AddComponent<game::MirraTermsOfUseButton>();
    std::vector<std::string> pages;
    // The handlers are static and hold a reference to the local list, so they are cleared at the
    // end of the test, before that list goes away.
    game::MirraPrivacyPolicyButton::set_OpenPage([&] { pages.push_back("privacy"); });
    game::MirraTermsOfUseButton::set_OpenPage([&] { pages.push_back("terms"); });
    StepFrames(1);
    restore->OnButtonClick();
    privacy->OnButtonClick();
    terms->OnButtonClick();
    // The two legal buttons leave no entry here. Their taps show up only in the list of pages.
    EXPECT_EQ(clicks_, std::vector<std::string>{"restore"});
    EXPECT_EQ(pages, (std::vector<std::string>{"privacy", "terms"}));
    EXPECT_EQ(uiClicks_, 1) << "only the restore button runs the studio click";
    game::MirraPrivacyPolicyButton::set_OpenPage(nullptr);
    game::MirraTermsOfUseButton::set_OpenPage(nullptr);
}

} // namespace locktest
