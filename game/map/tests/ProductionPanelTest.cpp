// The production side of the mill's, smith's and pump's panels: the bar and queue view made once,
// the slots as the queue holds them, the done-product tip and the bar's scroll reset.
#include "game/map/BuildingQueTipControl.h"
#include "game/map/BuildingStateManager.h"
#include "game/map/NormalTimeBar.h"
#include "game/map/ProduceQueUI.h"
#include "game/map/ProductionBarControl.h"
#include "game/map/tests/BuildingPanelSupport.h"
#include "runtime/engine/ui/Text.h"

namespace maptest {
namespace {

using game::BuildingType;

class ProductionPanelTest : public BuildingPanelWorld {
protected:
    // A panel with its drag handle in a group, as the shipped panel has it.
    void SetUp() override {
        BuildingPanelWorld::SetUp();
        // The base fixture has to run first, since its template of this name is replaced here.
        // Each panel built afterwards comes from the new one.
        engine::Templates::Unregister("ComBuildingUiPrefab");
        engine::Templates::Register("ComBuildingUiPrefab", [] {
            auto* root = panelsupport::PanelTemplate();
            // The group gives the bars and queue views a parent of their own. HandleGroup finds it
            // again later through the drag handle.
            auto* group = panelsupport::Child(panelsupport::Child(root, "Normal2"), "HandleGroup");
            auto* panel = root->GetComponent<game::MainSceneBuildingUiInfo>();
            panel->pumpDragUi = engine::Ref<engine::GameObject>(panelsupport::Child(group, "PumpDrag"));
            auto* cannotEnterGroup = panelsupport::Child(panel->normalUiParent.get(), "CannotEnterGroup");
            // Passing false keeps the local placement under the new parent.
            panel->enterBtn_canotEnter->transform()->SetParent(cannotEnterGroup->transform(), false);
            return root;
        });
    }
    // Returns the manager's own queue, not a copy, so slots added or changed through it are what
    // the views and the tip read.
    game::ProduceQueData& Queue(BuildingType type) {
        game::ProduceQueData* queue = buildings_->GetQueData(type);
        EXPECT_NE(queue, nullptr);
        return *queue;
    }
    // Appends a slot of the product that ends that many seconds from now.
    void AddSlot(BuildingType type, const std::string& product, int secondsLeft, int lengthSeconds) {
        game::ProduceData slot;
        slot.product = product;
        slot.count = 1;
        slot.endTime = record().nowTime().AddSeconds(secondsLeft);
        // The start is worked back from the end. With 3601 seconds left of 7200, the slot ends
        // 3601 seconds from now and began 3599 seconds ago.
        slot.startTime = slot.endTime.AddSeconds(-lengthSeconds);
        Queue(type).slots.push_back(slot);
        // The slot is put in without DoAddProduce, so the state has to be set along with it.
        Queue(type).State = game::ProduceState::Progress;
    }
    static engine::Transform* HandleGroup(game::MainSceneBuildingUiInfo* panel) {
        return panel->pumpDragUi->transform()->parent();
    }
    // Inactive children are included, because the bars of the mill and the smith are hidden until
    // their panel opens.
    template <class T> static std::vector<T*> Under(game::MainSceneBuildingUiInfo* panel) {
        return panel->gameObject()->GetComponentsInChildren<T>(true);
    }
};

// The mill and the smith have a scrolling bar, hidden at first; the pump has a plain holder that
// shows from the start. In each case the queue view sits directly under it.
TEST_F(ProductionPanelTest, EachProducerGetsOneBarOrHolderWithItsQueueView) {
    struct Case {
        BuildingType type;
        const char* holder;
        bool holderShows;
    };
    const Case cases[] = {{BuildingType::FoodMill, "FodderBar", false},
                          {BuildingType::Smith, "SmithBar", false},
                          {BuildingType::WaterPump, "temp", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.holder);
        auto* panel = Building(c.type, 1);
        panel->InitUis(true, true); // a refresh never builds a second one
        auto views = Under<game::ProduceQueUI>(panel);
        ASSERT_EQ(views.size(), 1u);
        EXPECT_EQ(views[0]->buildingType, c.type);
        engine::GameObject* holder = views[0]->transform()->parent()->gameObject();
        // rfind from position 0 is a prefix test, so a suffix added to the name of a created copy
        // doesn't matter.
        EXPECT_EQ(holder->name().rfind(c.holder, 0), 0u) << holder->name();
        EXPECT_EQ(holder->activeSelf(), c.holderShows);
        EXPECT_EQ(holder->transform()->parent(), HandleGroup(panel)) << "next to the drag handle";
        EXPECT_FLOAT_EQ(HandleGroup(panel)->localScale().x, 0.9f);
        auto tips = Under<game::BuildingQueTipControl>(panel);
        ASSERT_EQ(tips.size(), 1u);
        // The tip watches the panel's own normal view, which is how it knows whether the panel is
        // open.
        EXPECT_EQ(tips[0]->NormalUI.get(), panel->normalUiParent.get());
    }
}

TEST_F(ProductionPanelTest, TheQueueViewShowsTheSlotsAndTheHeadsTotalMinutes) {
    auto* panel = Building(BuildingType::FoodMill, 1);
    game::ProduceQueUI* view = Under<game::ProduceQueUI>(panel).at(0);
    AddSlot(BuildingType::FoodMill, "Plain Wheat Bag", 3601, 7200);
    AddSlot(BuildingType::FoodMill, "Plain Wheat Bag", 7200, 600);
    view->Refresh();
    EXPECT_TRUE(view->slotItems[0]->activeSelf());
    EXPECT_TRUE(view->slotItems[1]->activeSelf());
    EXPECT_FALSE(view->slotItems[2]->activeSelf());
    // 3601 seconds are 60 full minutes and 1 second. The minutes are not turned into hours, and
    // only the head slot is counted, not the 7200 seconds of the second.
    EXPECT_EQ(view->headTimeBar->timeText->text(), "60:01");
    Queue(BuildingType::FoodMill).slots.clear();
    // The view doesn't follow the queue by itself here; the cleared slots disappear with the
    // refresh.
    view->Refresh();
    EXPECT_FALSE(view->slotItems[0]->activeSelf());
}

TEST_F(ProductionPanelTest, TheTipShowsADoneProductOnlyWhileThePanelIsClosed) {
    auto* panel = Building(BuildingType::Smith, 1);
    game::BuildingQueTipControl* tip = Under<game::BuildingQueTipControl>(panel).at(0);
    AddSlot(BuildingType::Smith, "Horseshoe", 600, 600);
    EXPECT_FALSE(tip->ShouldShowTip()) << "still running";
    // Moves the end one second into the past, which makes the slot done without moving the clock.
    Queue(BuildingType::Smith).slots[0].endTime = record().nowTime().AddSeconds(-1);
    EXPECT_TRUE(tip->ShouldShowTip());
    panel->ShowUiInfo();
    ASSERT_TRUE(panel->normalUiParent->activeSelf());
    // The product is still done and uncollected; the tip goes only because the panel is now open.
    EXPECT_FALSE(tip->ShouldShowTip());
}

// Two ways to open the panel behave differently: ShowUiInfo leaves the bar where the player
// scrolled it, a tap on the building puts it back to the start.
TEST_F(ProductionPanelTest, OpeningShowsTheBarAndATapScrollsItBack) {
    auto* panel = Building(BuildingType::FoodMill, 1);
    game::ProductionBarControl* bar = Under<game::ProductionBarControl>(panel).at(0);
    panel->ShowUiInfo();
    EXPECT_TRUE(bar->gameObject()->activeSelf());
    EXPECT_FALSE(panel->enterBtn->activeSelf());
    bar->content->set_localPosition(engine::Vector3(-300.0f, 0.0f, 0.0f));
    panel->HideUiInfo();
    panel->ShowUiInfo();
    EXPECT_EQ(bar->content->localPosition().x, -300.0f) << "no reset asked";
    // Closed first, so that the tap opens the panel instead of meeting an open one.
    panel->HideUiInfo();
    panel->OnTapBuildingEvent(panel->buildingTag.get());
    EXPECT_TRUE(panel->isShowUi());
    EXPECT_EQ(bar->content->localPosition().x, 0.0f);
}

} // namespace
} // namespace maptest
