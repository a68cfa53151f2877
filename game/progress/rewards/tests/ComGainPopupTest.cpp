// The gain popup: shown on the popup stack with its title, closing by itself once its items played.
#include "game/progress/rewards/ComGainPopup.h"
#include "game/ui/ComPopupManager.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/ui/Text.h"
#include "studio/core/localization/GameLocalization.h"
#include "testing/engine/EngineFixture.h"

#include <gtest/gtest.h>

namespace progresstest {

using ComGainPopupTest = hftest::EngineFixture;

// Follows a popup from opening until it closes itself, for one item and for three. The times run
// from the end of the entrance, so maxAnimTime is stepped first and closesAt is counted from
// there.
TEST_F(ComGainPopupTest, ItShowsTheTitleAndClosesAfterItsItemsLeft) {
    studio::MirraLocalization::Set("English", {{"txt_fly_clothes_title", "New clothes!"}});
    struct Case {
        int items;
        float closesAt; // seconds after the popup finished showing
        std::vector<float> xs;
    };
    // Two further items add 1.2 s, from 2.25 to 3.45. The row keeps 250 units between neighbours
    // and stays centred on zero, so three items stand at -250, 0 and 250.
    for (const Case& c : {Case{1, 2.25f, {0.0f}}, Case{3, 3.45f, {-250.0f, 0.0f, 250.0f}}}) {
        std::vector<game::ComGainData> datas;
        for (int i = 0; i < c.items; ++i) {
            datas.push_back({"girl_top_00" + std::to_string(i), "girl_top_00" + std::to_string(i), 1});
        }
        // With an empty title the popup shows the localized text set above.
        auto* popup = game::ComGainPopup::ShowPop(datas, "", game::PrePopHideType::NotHide);
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->titleUi->text(), "New clothes!");
        EXPECT_EQ(popup->gainDatas.size(), static_cast<std::size_t>(c.items));
        auto* manager = game::ComPopupManager::Instance();
        EXPECT_EQ(manager->PopupCount(), 1);
        StepFrames(1);
        StepSeconds(popup->maxAnimTime + 0.05f);
        ASSERT_EQ(popup->icons().size(), static_cast<std::size_t>(c.items));
        for (int k = 0; k < c.items; ++k) {
            EXPECT_FLOAT_EQ(popup->icons()[k]->transform()->localPosition().x, c.xs[k]) << "centred row";
        }
        // Checks a window of about 0.1 s on either side of closesAt. With the 0.05 s already
        // stepped, one item is looked at near 2.15 s, still open, and near 2.35 s, gone.
        StepSeconds(c.closesAt - 0.15f);
        EXPECT_EQ(manager->PopupCount(), 1) << c.items << " items: still playing";
        StepSeconds(0.2f);
        EXPECT_EQ(manager->PopupCount(), 0) << c.items << " items: closed by itself";
    }
}

// An empty list still yields a popup, unlike the clothes hook, which answers nullptr. The popup
// then goes away within half a second.
TEST_F(ComGainPopupTest, WithoutItemsItClosesAtOnce) {
    auto* popup = game::ComGainPopup::ShowPop({}, "Kept title", game::PrePopHideType::NotHide);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->titleUi->text(), "") << "a given title keeps the template's text";
    StepSeconds(0.5f);
    EXPECT_EQ(game::ComPopupManager::Instance()->PopupCount(), 0);
}

} // namespace progresstest
