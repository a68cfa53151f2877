// The offer step: each step and event moves to the stored step the table names, with the window's
// end kept or renewed on the game clock; pending offer popups leave the queue once bought; the map
// buttons and their countdowns; the grant of a bought pack.
#include "game/store/offers/tests/OfferSupport.h"

#include "game/progress/rewards/ComGiftRewardPopup.h"
#include "game/progress/rewards/ComGiftRewardTool.h"
#include "game/store/offers/SpecialOfferPopup.h"
#include "runtime/engine/ui/LayoutElement.h"
#include "runtime/engine/ui/Text.h"

#include <gtest/gtest.h>

namespace offertest {

namespace {

// The first two are the false and true arguments of CheckSpecialOfferStep, the two starts are
// OnOfferPopupStart with each pack's store id, and WindowOver is CheckWindowOver.
enum class OfferStepEvent { ClosedUnbought, Purchase, StarterPopupStarts, SpecialPopupStarts, WindowOver };

// Kept means that the window's end has the very same ticks as before the event; Renewed means that
// it lies 48 hours from now.
enum class OfferStepWindow { Kept, Renewed };

// One row of the step table: the step before the event, the event, and the step and window
// expected after it.
struct OfferStepCase {
    int from;
    OfferStepEvent event;
    int to;
    OfferStepWindow window;
};

// Used only in failure messages. The switch has no default, so a compiler that warns about
// unhandled enumerators can point out a new event; the last return covers values outside the enum.
const char* OfferStepEventName(OfferStepEvent event) {
    switch (event) {
    case OfferStepEvent::ClosedUnbought:
        return "closed unbought";
    case OfferStepEvent::Purchase:
        return "purchase";
    case OfferStepEvent::StarterPopupStarts:
        return "starter pack popup starts";
    case OfferStepEvent::SpecialPopupStarts:
        return "special offer popup starts";
    case OfferStepEvent::WindowOver:
        return "window over";
    }
    return "?";
}

} // namespace

// Adds nothing to the base fixture; it gives these tests a suite name of their own.
class OfferStepTest : public OfferWorldTest {};

TEST_F(OfferStepTest, EachStepAndEventGivesTheStoredStepAndWindow) {
    // The starter pack uses steps 1 to 4 and the special offer 5 to 9. An unbought close moves 1
    // to 2 and 6 to 7, a window that is over moves 1 and 2 to 3 and 6 and 7 to 8, and a purchase
    // moves 1, 2 and 3 to 4 and 6, 7 and 8 to 9. Buying the starter pack renews the window from 2
    // or 3 but not from 1. Rows with equal steps check that an event in the wrong place, or a
    // repeated one, changes nothing.
    const std::vector<OfferStepCase> cases = {
        {-1, OfferStepEvent::StarterPopupStarts, 1, OfferStepWindow::Renewed},
        {1, OfferStepEvent::StarterPopupStarts, 1, OfferStepWindow::Kept},
        {1, OfferStepEvent::ClosedUnbought, 2, OfferStepWindow::Kept},
        {2, OfferStepEvent::ClosedUnbought, 2, OfferStepWindow::Kept},
        {3, OfferStepEvent::ClosedUnbought, 3, OfferStepWindow::Kept},
        {1, OfferStepEvent::Purchase, 4, OfferStepWindow::Kept},
        {2, OfferStepEvent::Purchase, 4, OfferStepWindow::Renewed},
        {3, OfferStepEvent::Purchase, 4, OfferStepWindow::Renewed},
        {4, OfferStepEvent::Purchase, 4, OfferStepWindow::Kept},
        {5, OfferStepEvent::Purchase, 5, OfferStepWindow::Kept},
        {0, OfferStepEvent::Purchase, 0, OfferStepWindow::Kept},
        {5, OfferStepEvent::SpecialPopupStarts, 6, OfferStepWindow::Renewed},
        {6, OfferStepEvent::SpecialPopupStarts, 6, OfferStepWindow::Kept},
        {5, OfferStepEvent::StarterPopupStarts, 5, OfferStepWindow::Kept},
        {6, OfferStepEvent::ClosedUnbought, 7, OfferStepWindow::Kept},
        {7, OfferStepEvent::ClosedUnbought, 7, OfferStepWindow::Kept},
        {8, OfferStepEvent::ClosedUnbought, 8, OfferStepWindow::Kept},
        {6, OfferStepEvent::Purchase, 9, OfferStepWindow::Kept},
        {7, OfferStepEvent::Purchase, 9, OfferStepWindow::Kept},
        {8, OfferStepEvent::Purchase, 9, OfferStepWindow::Kept},
        {9, OfferStepEvent::Purchase, 9, OfferStepWindow::Kept},
        {1, OfferStepEvent::WindowOver, 3, OfferStepWindow::Kept},
        {2, OfferStepEvent::WindowOver, 3, OfferStepWindow::Kept},
        {4, OfferStepEvent::WindowOver, 4, OfferStepWindow::Kept},
        {6, OfferStepEvent::WindowOver, 8, OfferStepWindow::Kept},
        {7, OfferStepEvent::WindowOver, 8, OfferStepWindow::Kept},
        {-1, OfferStepEvent::WindowOver, -1, OfferStepWindow::Kept},
    };
    for (const OfferStepCase& c : cases) {
        const std::string what = std::to_string(c.from) + " / " + OfferStepEventName(c.event);
        SetStep(c.from);
        // The running window ends in 5 hours, or ended an hour ago for the window-over events.
        const double hoursLeft = c.event == OfferStepEvent::WindowOver ? -1.0 : 5.0;
        record().set_specialOfferTime(record().nowTime().AddHours(hoursLeft));
        record().SaveState();
        // Taken after the new end is set and before the event, as the value that a kept window
        // must still have.
        const base::DateTime before = record().specialOfferTime();
        switch (c.event) {
        case OfferStepEvent::ClosedUnbought:
            game::SpecialOfferControl::CheckSpecialOfferStep(false);
            break;
        case OfferStepEvent::Purchase:
            game::SpecialOfferControl::CheckSpecialOfferStep(true);
            break;
        case OfferStepEvent::StarterPopupStarts:
            game::SpecialOfferControl::OnOfferPopupStart(studio::MirraStoreID::StarterPack);
            break;
        case OfferStepEvent::SpecialPopupStarts:
            game::SpecialOfferControl::OnOfferPopupStart(studio::MirraStoreID::SpecialOffer);
            break;
        case OfferStepEvent::WindowOver:
            game::SpecialOfferControl::CheckWindowOver();
            break;
        }
        EXPECT_EQ(StoredStep(), c.to) << what;
        const base::DateTime stored = Reloaded().specialOfferTime;
        if (c.window == OfferStepWindow::Renewed) {
            // The tolerance is in hours, so 0.01 allows 36 seconds around the 48 hours.
            EXPECT_NEAR((stored - record().nowTime()).TotalHours(), 48.0, 0.01) << what;
        } else {
            // A kept window is compared by exact ticks on the live record, so even a rewrite to
            // nearly the same time would fail.
            EXPECT_EQ(record().specialOfferTime().Ticks(), before.Ticks()) << what;
        }
    }
}

TEST_F(OfferStepTest, TheStarterPackQueuesOnceForcedAndLeavesTheQueueWhenBought) {
    // The queue is keyed by template name: the second call adds no second entry, but its shop
    // source replaces the first one's.
    game::SpecialOfferControl::ShowStarterPackPopup("Starter pack", "auto_popUp", "Starter pack",
                                                    "Starter pack");
    game::SpecialOfferControl::ShowStarterPackPopup("Other", "map_starter_pack_btn", "Other", "Other");
    ASSERT_EQ(Queued(), std::vector<std::string>{"StarterPackPopup"});
    // The lookup gives a pointer and is dereferenced unchecked; the ASSERT on the queue just
    // before it guarantees that the entry is there.
    const game::ComPopupData& entry = *global_->prepareShowPopups.get("StarterPackPopup");
    EXPECT_EQ(entry.popupName, "StarterPackPopup");
    EXPECT_EQ(entry.order, 2);
    EXPECT_TRUE(entry.forceShow);
    EXPECT_TRUE(entry.saveKey.empty());
    EXPECT_TRUE(entry.specialPopupType.empty()) << "the map shows it as a plain template";
    EXPECT_TRUE(game::SpecialOfferControl::starterPackShowed());
    EXPECT_EQ(game::SpecialOfferPopup::shopSource(), "map_starter_pack_btn") << "the last opener's context";

    game::SpecialOfferControl::ShowSpecialOfferPopup("Special offer", "auto_popUp", "Special offer",
                                                     "Special offer");
    EXPECT_EQ(Queued(), (std::vector<std::string>{"StarterPackPopup", "SpecialOfferPopup"}));
    // A purchase at step 2 belongs to the starter pack and takes only that popup off the queue;
    // the one at step 7 does the same for the special offer.
    SetStep(2);
    game::SpecialOfferControl::CheckSpecialOfferStep(true);
    EXPECT_EQ(Queued(), std::vector<std::string>{"SpecialOfferPopup"});
    SetStep(7);
    game::SpecialOfferControl::CheckSpecialOfferStep(true);
    EXPECT_EQ(Queued(), std::vector<std::string>{});
}

TEST_F(OfferStepTest, TheMapStartUpQueuesEachAutomaticPopupOncePerRun) {
    struct Case {
        int step;
        std::vector<std::string> queued;
    };
    // The starter pack is offered by itself at -1, 1 and 2, but the special offer only at 5: at 7
    // its window is already running and nothing is queued.
    const std::vector<Case> cases = {
        {0, {}},
        {-1, {"StarterPackPopup"}},
        {1, {"StarterPackPopup"}},
        {2, {"StarterPackPopup"}},
        {3, {}},
        {4, {}},
        {5, {"SpecialOfferPopup"}},
        {7, {}},
        {9, {}},
    };
    for (const Case& c : cases) {
        // The queue and both shown flags outlive a row, so they are reset to make each row look
        // like the first map start of a run. The flag functions return references, which is why
        // they can be assigned to.
        global_->prepareShowPopups.clear();
        game::SpecialOfferControl::starterPackShowed() = false;
        game::SpecialOfferControl::specialOfferPackShowed() = false;
        SetStep(c.step);
        game::SpecialOfferControl::CheckAutoPopups();
        EXPECT_EQ(Queued(), c.queued) << "step " << c.step;
        // Only the queue is emptied here. The flags keep what the first call set, and they alone
        // must stop the second call from queuing the popup again.
        global_->prepareShowPopups.clear();
        game::SpecialOfferControl::CheckAutoPopups();
        EXPECT_EQ(Queued(), std::vector<std::string>{}) << "step " << c.step << ": once per run";
    }
}

TEST_F(OfferStepTest, TheMapButtonsShowTheirStepWithUnlimitedHoursAndEndTheWindow) {
    auto* root = engine::GameObject::Create("OfferButtons");
    // The layout element is added first, because the control's reference to it is taken from the
    // same object by hand.
    root->AddComponent<engine::LayoutElement>();
    auto* control = root->AddComponent<game::SpecialOfferControl>();
    // All references are set before the first frame is stepped, so the control starts fully wired.
    control->_layoutElement = engine::Ref<engine::LayoutElement>(root->GetComponent<engine::LayoutElement>());
    auto* starter = engine::GameObject::Create("StarterPack", root->transform());
    auto* special = engine::GameObject::Create("SpecialOffer", root->transform());
    control->starterPackUi = engine::Ref<engine::GameObject>(starter);
    control->specialOfferUi = engine::Ref<engine::GameObject>(special);
    control->starterPackTimeText = engine::Ref<engine::Text>(
        engine::GameObject::Create("StarterTime", starter->transform())->AddComponent<engine::Text>());
    control->specialOfferTimeText = engine::Ref<engine::Text>(
        engine::GameObject::Create("SpecialTime", special->transform())->AddComponent<engine::Text>());
    engine::Ref<game::SpecialOfferControl> ref(control);

    SetStep(2);
    // 5 h 5 min 7.5 s must read "5:05:07": the hours have no leading zero and the half second is
    // cut off, not rounded up. It also leaves room for a little time to pass before the text is
    // read.
    record().set_specialOfferTime(record().nowTime().AddHours(5).AddMinutes(5).AddSeconds(7.5));
    StepSeconds(0.3f);
    ASSERT_EQ(game::SpecialOfferControl::Instance(), control);
    EXPECT_TRUE(starter->activeSelf());
    EXPECT_FALSE(special->activeSelf());
    EXPECT_EQ(control->starterPackTimeText->text(), "5:05:07");
    // The element reserves a height of 160 while a button is shown and 0 when neither is, so the
    // hidden buttons take no room on the map.
    EXPECT_FLOAT_EQ(control->_layoutElement->minHeight(), 160.0f);

    SetStep(7);
    // More than a day left must read as 30 hours rather than as a day and 6 hours.
    record().set_specialOfferTime(record().nowTime().AddHours(30).AddSeconds(0.5));
    StepSeconds(0.3f);
    EXPECT_FALSE(starter->activeSelf());
    EXPECT_TRUE(special->activeSelf());
    EXPECT_EQ(control->specialOfferTimeText->text(), "30:00:00");

    // 31 hours pass the 30-hour window. The test calls no step function here: the control itself
    // finds the window over, moves 7 to 8 and hides the button.
    Advance(base::TimeSpan::FromHours(31));
    StepSeconds(0.3f);
    EXPECT_EQ(StoredStep(), 8);
    EXPECT_FALSE(special->activeSelf());
    EXPECT_FLOAT_EQ(control->_layoutElement->minHeight(), 0.0f);

    // A second control while one is live goes away.
    auto* second = engine::GameObject::Create("SecondButtons")->AddComponent<game::SpecialOfferControl>();
    engine::Ref<game::SpecialOfferControl> secondRef(second);
    // The second control needs frames to start and be destroyed; the first must still be the
    // instance after that.
    StepFrames(2);
    EXPECT_FALSE(secondRef);
    EXPECT_EQ(game::SpecialOfferControl::Instance(), ref.get());

    // The click is given to the control directly, since the button is hidden at step 8. It queues
    // the popup and records the map button as the shop source.
    control->ClickChildBtn("specialOfferBtn");
    EXPECT_EQ(Queued(), std::vector<std::string>{"SpecialOfferPopup"});
    EXPECT_EQ(game::SpecialOfferPopup::shopSource(), "map_special_offer_btn");
}

TEST_F(OfferStepTest, ABoughtPackGrantsItsBundleOnceAndShowsItWithoutGrantingAgain) {
    // One row: the pack bought and how much of each item the record must gain from it.
    struct Case {
        studio::MirraStoreID id;
        int gems;
        int coins;
        int energy;
        int nails;
    };
    // GemsPack1 has no bundle here, so nothing is granted, yet the gift box must still open.
    const std::vector<Case> cases = {
        {studio::MirraStoreID::StarterPack, 100, 2000, 50, 5},
        {studio::MirraStoreID::SpecialOffer, 250, 5000, 0, 0},
        {studio::MirraStoreID::GemsPack1, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        const std::string what = studio::ToString(c.id);
        // The record keeps growing from row to row, so each row compares with its own starting
        // values.
        const auto before = Reloaded();
        const int nails = Count("Nail");
        game::SpecialOfferControl::FlyPurchaseReward(c.id);
        const auto after = Reloaded();
        EXPECT_EQ(after.diamond - before.diamond, c.gems) << what;
        EXPECT_EQ(after.coinNum - before.coinNum, c.coins) << what;
        EXPECT_EQ(after.energy - before.energy, c.energy) << what;
        EXPECT_EQ(Count("Nail") - nails, c.nails) << what;
        // The grant is checked before this step, so it cannot depend on the box, which gets its
        // time to open only now.
        StepSeconds(1.0f);
        game::ComGiftRewardPopup* box = nullptr;
        for (auto* open : game::ComPopupManager::Instance()->OpenPopups()) {
            // Keeps the first gift box found; later ones do not replace it.
            box = box != nullptr ? box : dynamic_cast<game::ComGiftRewardPopup*>(open);
        }
        ASSERT_NE(box, nullptr) << what;
        EXPECT_EQ(box->giftType, game::GiftType::Gift) << what;
        ASSERT_TRUE(box->giftRewardTool);
        // The bundle is already in the record, so a box that saved its rewards at the start would
        // pay it twice.
        EXPECT_FALSE(box->giftRewardTool->saveRewardAtStart) << what << ": shown, not granted again";
        CloseAllPopups();
        StepSeconds(1.0f);
        // Checked again after the box has opened and closed: for the starter pack the gain must
        // still be 100 gems, not 200.
        EXPECT_EQ(Reloaded().diamond - before.diamond, c.gems) << what;
    }
}

} // namespace offertest
