// The forage purchase popup, opened directly (no flow of the game opens it): the price against the
// gems held, the item rows, the buy press with and without a purchase, what it reports to the shop
// analytics, and the store's pack pictures of its item view.

#include "analytics/MirraFlurry.h"
#include "game/care/BuyFeedFoodsPopItemView.h"
#include "game/care/BuyFeedFoodsPopView.h"
#include "game/core/tests/GoodsTestSupport.h"
#include "game/map/GameUpgradeBuildingNeedGoodsPopupTool.h"
#include "game/core/StoreRewardType.h"
#include "game/ui/ComPopupManager.h"
#include "runtime/engine/core/Templates.h"
#include "runtime/engine/ui/Text.h"
#include "studio/core/data/MirraSignals.h"
#include "testing/engine/ScopedTemplate.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Opens the popup through the popup manager from a small template built in code, then presses its
// buttons and reads its texts and the analytics events it sends. The fixture records those events
// as "name:button" strings, which is how the tests tell a buy press from a plain close. The gems
// come from the goods record, so a price test changes the record and then sends the price signal.
// A popup may destroy itself after a press, so the test that presses buy watches it through an
// engine reference.
constexpr const char* kBuyFeedTemplate = "BuyFeedFoodsPopView";

class BuyFeedFoodsPopViewTest : public goodstest::GoodsWorldTest {
protected:
    void SetUp() override {
        GoodsWorldTest::SetUp();
        StartGoods();
        // The template holds just what the tests use: the buy button with the price text under it
        // and the row for the items. It has to be registered before Open() asks for it by name.
        template_ = std::make_unique<hftest::ScopedTemplate>(kBuyFeedTemplate, [] {
            auto* root = engine::GameObject::Create(kBuyFeedTemplate);
            auto* popup = root->AddComponent<game::BuyFeedFoodsPopView>();
            auto* button = engine::GameObject::Create(game::BuyFeedFoodsPopView::kBuyButton, root->transform());
            popup->shoesCount = engine::GameObject::Create("Price", button->transform())->AddComponent<engine::Text>();
            popup->ItemContent = engine::GameObject::Create("Items", root->transform())->transform();
            return root;
        });
        // The listener is global and captures this fixture, so TearDown clears it first. Other
        // events are dropped to keep the list to the shop's own.
        analytics::MirraFlurry::set_EventListener(
            [this](const std::string& name, const analytics::MirraFlurry::Parameters& parameters) {
                if (name != "shopClicked" && name != "shopEntered") {
                    return;
                }
                std::string button;
                if (auto it = parameters.find("buttonID"); it != parameters.end()) {
                    // The pointer form of any_cast gives null when the value has another type, so
                    // such an event is stored with an empty button and does not throw.
                    if (const auto* id = std::any_cast<std::string>(&it->second)) {
                        button = *id;
                    }
                }
                shopEvents_.push_back(name + ":" + button);
            });
        StepFrames(1);
    }
    void TearDown() override {
        analytics::MirraFlurry::set_EventListener(nullptr);
        template_.reset();
        GoodsWorldTest::TearDown();
    }
    game::BuyFeedFoodsPopView* Open() {
        auto* popup = game::ComPopupManager::ShowPopupOf<game::BuyFeedFoodsPopView>(
            kBuyFeedTemplate, game::PrePopHideType::HideAll, "BuyFeedFoodsPopViewTest");
        // Gives the popup half a second to finish opening before a test touches it.
        StepSeconds(0.5f);
        return popup;
    }
    bool Clicked(const std::string& button) const {
        for (const std::string& e : shopEvents_) {
            if (e == "shopClicked:" + button) {
                return true;
            }
        }
        return false;
    }

    std::unique_ptr<hftest::ScopedTemplate> template_;
    std::vector<std::string> shopEvents_;
};

TEST_F(BuyFeedFoodsPopViewTest, ThePriceFollowsTheGemsHeld) {
    // 20 gems do not cover a price of 30, so the number is red. With 50 it turns white, but the
    // popup has to hear the price signal to redraw, as nobody sets the price again.
    record().set_diamond(20);
    game::BuyFeedFoodsPopView* popup = Open();
    ASSERT_NE(popup, nullptr);
    popup->SetShoesCount(30);
    EXPECT_NE(popup->shoesCount->text().find("<color=#FF0000>30</color>"), std::string::npos);
    record().set_diamond(50);
    studio::MirraSignals::updatePriceSignal().Dispatch();
    EXPECT_NE(popup->shoesCount->text().find("<color=#FFFFFF>30</color>"), std::string::npos);
    EXPECT_EQ(popup->shoesCount->text(), game::GameUpgradeBuildingNeedGoodsPopupTool::GetBuyButtonTextString(30));
}

TEST_F(BuyFeedFoodsPopViewTest, ItemsAreAddedUnderTheRow) {
    game::BuyFeedFoodsPopView* popup = Open();
    ASSERT_NE(popup, nullptr);
    game::BuyFeedFoodsPopItemView* item = popup->AddItem("Wheat", "3");
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->transform()->parent(), popup->ItemContent.get());
    // The count is passed as text and gets an X in front.
    EXPECT_EQ(item->Text->text(), "X3");
    EXPECT_EQ(item->transform()->localScale(), (engine::Vector3{1.0f, 1.0f, 0.0f}));
    EXPECT_EQ(item->transform()->localPosition(), engine::Vector3::zero());
}

// The buy handler's answer decides: true closes the popup, while false or no handler at all leaves
// it open. The click is reported before anyone knows how the purchase went, so it appears in all
// three cases.
TEST_F(BuyFeedFoodsPopViewTest, OnlyAPurchaseThatHappenedClosesIt) {
    struct Case {
        const char* name;
        int action; // 0 none, 1 fails, 2 buys
        bool closes;
    };
    for (const Case& c : {Case{"NoAction", 0, false}, Case{"Fails", 1, false}, Case{"Buys", 2, true}}) {
        SCOPED_TRACE(c.name);
        // The events pile up over the whole test, so each case starts with an empty list.
        shopEvents_.clear();
        game::BuyFeedFoodsPopView* popup = Open();
        ASSERT_NE(popup, nullptr);
        // The reference turns false once the popup is destroyed; the raw pointer would not show
        // that.
        engine::Ref<game::BuyFeedFoodsPopView> ref(popup);
        popup->SetShoesCount(12);
        int calls = 0;
        if (c.action > 0) {
            popup->buyBtnEvent = [&calls, bought = c.action == 2] {
                ++calls;
                return bought;
            };
        }
        popup->ClickChildBtn(game::BuyFeedFoodsPopView::kBuyButton);
        EXPECT_TRUE(Clicked("12 Gems for forages")) << "the click is reported in every case";
        EXPECT_EQ(calls, c.action > 0 ? 1 : 0);
        // Time for a closing popup to play out and be destroyed before the reference is checked.
        StepSeconds(1.0f);
        EXPECT_EQ(!ref, c.closes);
        // A popup that stayed open is closed by hand, which also brings the "X" report expected
        // below and leaves nothing open for the next case.
        if (ref) {
            ref->CloseBtnClick();
            StepSeconds(1.0f);
        }
        ASSERT_FALSE(ref);
        EXPECT_EQ(Clicked("X"), !c.closes) << "a popup left without buying reports its close";
    }
}

// Ranks count from 0 and the picture numbers from 1, so rank 2 of the energy packs shows Energy03.
TEST_F(BuyFeedFoodsPopViewTest, TheStoreShowsThePackPictureOfItsRank) {
    struct Case {
        int rank;
        game::StoreRewardType type;
        const char* sprite;
    };
    for (const Case& c : {Case{0, game::StoreRewardType::Coin, "Coins01"},
                          Case{2, game::StoreRewardType::energy, "Energy03"},
                          Case{1, game::StoreRewardType::Diamond, ""}}) {
        EXPECT_EQ(game::BuyFeedFoodsPopItemView::StorePackSprite(c.rank, c.type), c.sprite);
    }
}

} // namespace
