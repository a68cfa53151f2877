// The scroll list with drag-out items: how a drag is classified, drops over and away from the list,
// the ways back (insert, fly-back, AutoBack), content sizes, the insertion index, and the reload
// slide that holds touch off and gives it back even when the list dies on the way.
#include "studio/ui/MirraScrollControl.h"
#include "studio/ui/MirraScrollDragButton.h"

#include "framework/kernel/injection/GameStateModel.h"
#include "framework/kernel/injection/KernelSignals.h"
#include "runtime/engine/app/Screen.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/render/Camera.h"
#include "runtime/engine/ui/EventData.h"
#include "runtime/engine/ui/LayoutGroup.h"
#include "runtime/engine/ui/RectTransform.h"
#include "runtime/engine/ui/ScrollRect.h"
#include "runtime/inject/Context.h"
#include "studio/core/MirraMainController.h"
#include "studio/core/modules/MirraRoot.h"
#include "testing/engine/EngineFixture.h"

#include "studio/ui/tests/BareControllerSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using engine::Vector2;
using engine::Vector3;
using studio::DragMoveType;
using studio::MirraScrollControl;
using studio::MirraScrollDragButton;

// A 1000 x 1600 screen seen by an orthographic UI camera whose world units are screen pixels. The
// list's top-left corner is at (0, 1000): its collider covers x 0..500, y 800..1000.
class MirraScrollListTest : public hftest::EngineFixture {
protected:
    void SetUp() override {
        hftest::EngineFixture::SetUp();
        // The screen height matches the camera below: an orthographic size of 800 is half of 1600,
        // and the camera's place at (500, 800) is the screen's middle. A screen point such as
        // (160, 950) is therefore the same point in world x and y.
        engine::Screen::SetResolution(1000, 1600, true);
        contextRoot_ = engine::GameObject::Create("ContextRoot");
        context_ = std::make_unique<inject::Context>(contextRoot_);
        context_->injectionBinder().Bind<fw::StartSignal>().ToSingleton();
        context_->injectionBinder().Bind<fw::StartSceneSignal>().ToSingleton();
        context_->injectionBinder().Bind<fw::GameStateModel>().ToSingleton();
        studio::MirraRoot::set_Context(context_.get());
        // The controller owns the touch switch and its hold count, which the fly-back and reload
        // tests read after the list has taken its hold.
        controller_ = uitest::MakeBareController(&mask_);
        StepFrames(1);
        auto* cameraObj = engine::GameObject::Create("UICamera");
        cameraObj->transform()->set_position({500, 800, -10});
        auto* camera = cameraObj->AddComponent<engine::Camera>();
        camera->set_orthographic(true);
        camera->set_orthographicSize(800);
        studio::MirraMainController::set_UICamera(camera);
    }
    void TearDown() override {
        // The root drops its pointer first, because the context is destroyed on the next line.
        studio::MirraRoot::set_Context(nullptr);
        context_.reset();
        hftest::EngineFixture::TearDown();
    }

    // A list scrolling as asked with `items` items of 100 x 100 and spacing 10 on one row.
    MirraScrollControl* MakeList(bool horizontal, bool vertical, int items,
                                 const std::function<void(MirraScrollDragButton*)>& configure = {}) {
        auto* go = engine::GameObject::Create("List");
        // The object stays inactive while grid and items are put together, so the list component
        // starts with a complete tree once it is activated below.
        go->SetActive(false);
        auto* rect = go->AddComponent<engine::RectTransform>();
        // With the pivot at the top left, the position (0, 1000) is the list's upper left corner,
        // and its 500 x 200 size reaches right and down from there.
        rect->set_pivot({0, 1});
        rect->set_sizeDelta({500, 200});
        go->transform()->set_position({0, 1000, 0});
        auto* scroll = go->AddComponent<engine::ScrollRect>();
        scroll->set_horizontal(horizontal);
        scroll->set_vertical(vertical);
        auto* gridObj = engine::GameObject::Create("Grid", go->transform());
        auto* gridRect = gridObj->AddComponent<engine::RectTransform>();
        gridRect->set_pivot({0, 1});
        gridRect->set_sizeDelta({500, 200});
        auto* grid = gridObj->AddComponent<engine::GridLayoutGroup>();
        grid->set_cellSize({100, 100});
        grid->set_spacing({10, 10});
        grid->set_constraint(engine::GridLayoutGroup::Constraint::FixedRowCount);
        grid->set_constraintCount(1);
        grid->set_enabled(false); // the list's own slots are under test
        for (int i = 0; i < items; ++i) {
            auto* itemObj = engine::GameObject::Create("Item" + std::to_string(i), gridObj->transform());
            itemObj->AddComponent<engine::RectTransform>()->set_sizeDelta({100, 100});
            auto* item = itemObj->AddComponent<MirraScrollDragButton>();
            if (configure) {
                // The settings are made while the list is still inactive, so an item already has
                // them when it starts.
                configure(item);
            }
        }
        auto* list = go->AddComponent<MirraScrollControl>();
        go->SetActive(true);
        StepFrames(1);
        // The grid layout is off, so the list has to place the items itself. Item i ends up at
        // local x 50 + 110 * i, that is 50, 160 and 270, and at world y 950.
        for (MirraScrollDragButton* item : Items(list)) {
            list->MoveItem(item->gameObject(), false);
        }
        return list;
    }
    // The items come in their present sibling order. A lifted item hangs under the drag root and
    // is not found here, so tests fetch the items before they drag.
    std::vector<MirraScrollDragButton*> Items(MirraScrollControl* list) {
        std::vector<MirraScrollDragButton*> items;
        engine::Transform* grid = list->GridGroup()->transform();
        for (int i = 0; i < grid->childCount(); ++i) {
            items.push_back(grid->GetChild(i)->gameObject()->GetComponent<MirraScrollDragButton>());
        }
        return items;
    }
    // Press at the item's screen point, drag by each offset in turn (a move per offset), release.
    void Drag(MirraScrollDragButton* item, Vector2 from, const std::vector<Vector2>& moves,
              bool release = true) {
        // One event object serves the whole gesture, with only its position changing, and the
        // handlers are called directly in the order press, begin, moves, release.
        engine::PointerEventData data;
        data.set_position(from);
        item->OnPointerDown(data);
        item->OnBeginDrag(data);
        // Every offset counts from the press point and not from the previous move: {0, 1} followed
        // by {0, 4} ends 4 px above the press.
        for (Vector2 m : moves) {
            data.set_position(from + m);
            item->OnDrag(data);
        }
        // Without a release the item stays in its drag, so a test can look at its parent and
        // position while the finger is still down.
        if (release) {
            item->OnEndDrag(data);
        }
    }
    bool TouchOn() const { return controller_->TouchEnable(); }

    engine::GameObject* contextRoot_ = nullptr;
    engine::GameObject* mask_ = nullptr;
    std::unique_ptr<inject::Context> context_;
    studio::MirraMainController* controller_ = nullptr;
};

TEST_F(MirraScrollListTest, ClassifiesTheFirstMovementOfADrag) {
    struct Case {
        DragMoveType defaultType;
        Vector2 move;
        DragMoveType expected;
    };
    // A movement counts once its squared length is above 2, and the steeper side then decides: (0,
    // 3) has 9 and is vertical, while (-3, 3.1) is only just vertical. Items set to Both skip the
    // test and report Both even without movement.
    const std::vector<Case> cases = {
        {DragMoveType::Vertical, {0, 3}, DragMoveType::Vertical},
        {DragMoveType::Vertical, {0, 1}, DragMoveType::None},       // squared distance 1 is not above 2
        {DragMoveType::Vertical, {1, 1}, DragMoveType::None},       // 2 is not above 2
        {DragMoveType::Vertical, {3, 3}, DragMoveType::Horizontal}, // exactly 45 degrees
        {DragMoveType::Vertical, {-3, 3.1f}, DragMoveType::Vertical},
        {DragMoveType::Horizontal, {-5, 1}, DragMoveType::Horizontal},
        {DragMoveType::Both, {0, 0}, DragMoveType::Both},
        {DragMoveType::Both, {0, 50}, DragMoveType::Both},
    };
    MirraScrollControl* list = MakeList(true, false, 1);
    MirraScrollDragButton* item = Items(list)[0];
    for (const Case& c : cases) {
        // One item serves all cases, because GetMoveType gets both points as arguments and the
        // default type is set anew each time.
        item->m_DefaultDragType = c.defaultType;
        EXPECT_EQ(item->GetMoveType({100, 100}, Vector2(100, 100) + c.move), c.expected)
            << "move (" << c.move.x << ", " << c.move.y << ")";
    }
}

TEST_F(MirraScrollListTest, TheDefaultDirectionLiftsTheItemAndTheListsDirectionScrolls) {
    struct Case {
        std::string what;
        bool horizontal, vertical;
        DragMoveType defaultType;
        std::vector<Vector2> moves;
        bool lifted;
    };
    // An item is lifted when the drag goes its default way, and otherwise the list scrolls. The
    // first decision holds for the whole drag: after (3, 3) has been taken as horizontal, going 60
    // px straight up no longer lifts the item. A movement that is too short leaves the choice open
    // for the next one.
    const std::vector<Case> cases = {
        {"3 px up in a horizontal list lifts a vertical item",
         true,
         false,
         DragMoveType::Vertical,
         {{0, 3}},
         true},
        {"1 px decides nothing yet", true, false, DragMoveType::Vertical, {{0, 1}}, false},
        {"1 px then 3 px lifts", true, false, DragMoveType::Vertical, {{0, 1}, {0, 4}}, true},
        {"45 degrees scrolls", true, false, DragMoveType::Vertical, {{3, 3}, {0, 60}}, false},
        {"Both lifts in a horizontal list", true, false, DragMoveType::Both, {{40, 0}}, true},
        {"Both lifts in a vertical list", false, true, DragMoveType::Both, {{0, 40}}, true},
        {"Both scrolls a list that scrolls both ways", true, true, DragMoveType::Both, {{0, 40}}, false},
    };
    for (const Case& c : cases) {
        MirraScrollControl* list = MakeList(c.horizontal, c.vertical, 3, [&c](MirraScrollDragButton* b) {
            b->m_DefaultDragType = c.defaultType;
        });
        // The middle item is used because its index of 1 would show a change in the order at
        // either end.
        MirraScrollDragButton* item = Items(list)[1];
        Drag(item, {160, 950}, c.moves, false);
        // A lifted item changes its parent to the drag root, while a scrolling one stays in the
        // grid. The list reports a drag in both cases.
        EXPECT_EQ(item->transform()->parent() == list->DragRootObj()->transform(), c.lifted) << c.what;
        EXPECT_TRUE(list->InDrag) << c.what;
        if (c.lifted) {
            // The item has to stand where the last move ended. Pixels and world units agree here,
            // so the two can be compared directly.
            const Vector2 p = Vector2(160, 950) + c.moves.back();
            EXPECT_NEAR(item->transform()->position().x, p.x, 1e-3f) << c.what << ": follows the finger";
            EXPECT_NEAR(item->transform()->position().y, p.y, 1e-3f) << c.what;
        } else {
            EXPECT_EQ(item->transform()->GetSiblingIndex(), 1) << c.what;
        }
        // The lists of all cases lie on the same screen area, so the old one has to be gone before
        // the next is built.
        engine::Object::Destroy(list->gameObject());
        StepFrames(1);
    }
}

TEST_F(MirraScrollListTest, ADropOverTheListReturnsAndOneElsewhereStays) {
    struct Case {
        std::string what;
        std::function<void(MirraScrollDragButton*)> configure;
        bool stayOutside;
        Vector2 dropAt;
        bool returns;
    };
    // The list covers x 0 to 500 and y 800 to 1000, so (300, 900) is a drop over it and (300, 400)
    // is one well below it. Away from the list, the item stays only if the list allows it,
    // AutoBack is off and the item follows the finger.
    const std::vector<Case> cases = {
        {"over the list", {}, true, {300, 900}, true},
        {"away from the list", {}, true, {300, 400}, false},
        {"away, items may not stay outside", {}, false, {300, 400}, true},
        {"away with AutoBack", [](MirraScrollDragButton* b) { b->AutoBack = true; }, true, {300, 400}, true},
        {"away without following the finger",
         [](MirraScrollDragButton* b) { b->m_EnableSetPos = false; },
         true,
         {300, 400},
         true},
    };
    for (const Case& c : cases) {
        MirraScrollControl* list = MakeList(true, false, 3, c.configure);
        list->Enable_Stay_Outside = c.stayOutside;
        // The pointers are collected before the drag, since a dropped item may stay outside the
        // grid and would then be absent from a later lookup.
        std::vector<MirraScrollDragButton*> items = Items(list);
        Drag(items[0], {50, 950}, {c.dropAt - Vector2(50, 950)});
        EXPECT_FALSE(list->InDrag) << c.what;
        EXPECT_FALSE(items[0]->InDrag()) << c.what;
        // Half a second lets the items slide to their slots before the positions are compared.
        StepSeconds(0.5f);
        engine::Transform* grid = list->GridGroup()->transform();
        if (c.returns) {
            // The first item comes back to index 0 and to the slot at 50, so neither the order nor
            // the place has changed.
            EXPECT_EQ(items[0]->transform()->parent(), grid) << c.what;
            EXPECT_EQ(items[0]->transform()->GetSiblingIndex(), 0) << c.what;
            EXPECT_NEAR(items[0]->transform()->localPosition().x, 50.0f, 0.5f) << c.what << ": in its slot";
        } else {
            EXPECT_EQ(items[0]->transform()->parent(), list->DragRootObj()->transform()) << c.what;
            EXPECT_NEAR(items[0]->transform()->position().x, c.dropAt.x, 0.5f) << c.what << ": where dropped";
            // With the first item gone the others move up by one slot of 110: the second goes from
            // 160 to 50 and the third from 270 to 160.
            EXPECT_NEAR(items[1]->transform()->localPosition().x, 50.0f, 0.5f) << c.what << ": gap closed";
            EXPECT_NEAR(items[2]->transform()->localPosition().x, 160.0f, 0.5f) << c.what;
        }
        // MakeList turned the layout off, so an enabled one shows that the list switched it on
        // after the drop.
        EXPECT_TRUE(list->GridGroup()->enabled()) << c.what << ": the grid layout is back";
        engine::Object::Destroy(list->gameObject());
        StepFrames(1);
    }
}

TEST_F(MirraScrollListTest, WithoutTheInsertActionTheItemFliesBack) {
    MirraScrollControl* list =
        MakeList(true, false, 3, [](MirraScrollDragButton* b) { b->m_EnableBackAnimation = true; });
    // With inserting switched off, a drop over the list takes the other way back, a flight to the
    // old slot.
    list->Enable_Insert_Action = false;
    MirraScrollDragButton* item = Items(list)[1];
    // The drop at y 890 is still within the list's 800 to 1000, so the return is not caused by a
    // drop outside.
    Drag(item, {160, 950}, {{0, -60}}); // dropped over the list
    // The parent and the index are restored on release, and only the position is animated. The
    // grid layout has to be off meanwhile, or it would place the item itself.
    EXPECT_EQ(item->transform()->parent(), list->GridGroup()->transform()) << "back under its parent at once";
    EXPECT_EQ(item->transform()->GetSiblingIndex(), 1);
    EXPECT_FALSE(TouchOn()) << "touch held off during the flight";
    EXPECT_FALSE(list->GridGroup()->enabled());
    // The slot's world point is (160, 1150, 0), the drop point (160, 890, -10): about 8.7 s at 30 a second.
    StepSeconds(8.0f);
    // After 8 s the item has covered 240 of about 260 units, so touch must still be held.
    EXPECT_FALSE(TouchOn());
    StepSeconds(1.0f);
    // The count has to be back at zero, which shows that the flight gave back the hold it took.
    EXPECT_EQ(controller_->TouchHoldCount(), 0);
    EXPECT_TRUE(TouchOn());
    EXPECT_NEAR(item->transform()->localPosition().x, 160.0f, 1e-3f);
    EXPECT_TRUE(list->GridGroup()->enabled()) << "the finish turns the grid layout on";
}

TEST_F(MirraScrollListTest, WithMovingOffEveryDragScrolls) {
    MirraScrollControl* list = MakeList(true, false, 3, [](MirraScrollDragButton* b) {
        // A vertical default with a vertical drag would lift the item, so only this flag makes the
        // list scroll instead.
        b->m_EnableMove = false;
        b->m_DefaultDragType = DragMoveType::Vertical;
    });
    MirraScrollDragButton* item = Items(list)[1];
    // The second move ends at y 1250, outside the list, and still neither takes the item out nor
    // changes its index.
    Drag(item, {160, 950}, {{0, 30}, {0, 300}});
    StepSeconds(0.5f);
    EXPECT_EQ(item->transform()->parent(), list->GridGroup()->transform());
    EXPECT_EQ(item->transform()->GetSiblingIndex(), 1);
    EXPECT_FALSE(list->InDrag);
}

TEST_F(MirraScrollListTest, ContentSizeFollowsTheActiveItems) {
    struct Case {
        std::string what;
        bool horizontal;
        int items;
        int constraintCount;
        engine::RectOffset padding;
        float expected;
    };
    // The length is lines * 110 - 10 plus the padding on that axis. 7 items in 3 columns need 3
    // lines, so 3 * 110 - 10 = 320; 5 items on 2 rows need 3 columns, so 320 + 5 + 7 = 332. With
    // no items the spacing is still taken off, which gives -10 without padding.
    const std::vector<Case> cases = {
        {"7 items in 3 columns", false, 7, 3, {}, 320.0f},
        {"6 items in 3 columns", false, 6, 3, {}, 210.0f},
        {"empty vertical list: padding less one spacing", false, 0, 3, {0, 0, 20, 30}, 40.0f},
        {"5 items on 2 rows", true, 5, 2, {5, 7, 0, 0}, 332.0f},
        {"empty horizontal list", true, 0, 1, {}, -10.0f},
    };
    for (const Case& c : cases) {
        MirraScrollControl* list = MakeList(c.horizontal, !c.horizontal, c.items);
        engine::GridLayoutGroup* grid = list->GridGroup();
        // The constraint kind is the same for both directions. The list's own direction decides
        // how the count is read: as columns when it scrolls vertically, as rows when it scrolls
        // horizontally.
        grid->set_constraint(engine::GridLayoutGroup::Constraint::FixedColumnCount);
        grid->set_constraintCount(c.constraintCount);
        grid->set_padding(c.padding);
        // The size has to be computed again here, as the list started with a different constraint
        // and no padding.
        list->InitSize();
        auto* rect = dynamic_cast<engine::RectTransform*>(grid->transform());
        EXPECT_FLOAT_EQ(c.horizontal ? rect->rect().width : rect->rect().height, c.expected) << c.what;
        // Only the side along the scroll direction is computed; the other one keeps the 500 x 200
        // given by MakeList.
        EXPECT_FLOAT_EQ(c.horizontal ? rect->rect().height : rect->rect().width,
                        c.horizontal ? 200.0f : 500.0f)
            << c.what << ": the other side is unchanged";
        engine::Object::Destroy(list->gameObject());
        StepFrames(1);
    }
}

TEST_F(MirraScrollListTest, InsertGoesBetweenTheEnclosingItems) {
    // Slots of a horizontal list at world x 50, 160, 270 (y 950).
    struct Case {
        float x;
        int index;
    };
    // Despite the name, the result is the number of items left of the probe and not the closest
    // one: 200 is nearer to 160 than to 270 but gives 2. A probe exactly on an item goes before
    // it, so 160 gives 1, and 400 is past the last item and gives 3.
    const std::vector<Case> cases = {{0, 0}, {100, 1}, {160, 1}, {200, 2}, {240, 2}, {400, 3}};
    MirraScrollControl* list = MakeList(true, false, 3);
    // The probe hangs under the drag root like a lifted item, so it is not one of the grid's
    // children while the index is sought.
    auto* probe = engine::GameObject::Create("Probe", list->DragRootObj()->transform());
    probe->AddComponent<engine::RectTransform>();
    for (const Case& c : cases) {
        probe->transform()->set_position({c.x, 950, 0});
        EXPECT_EQ(list->NearestIndex(probe), c.index) << "x " << c.x;
    }
    probe->transform()->set_position({200, 950, 0});
    // Insert uses the same index: at x 200 the probe lands between the second and third item.
    list->Insert(probe);
    EXPECT_EQ(probe->transform()->parent(), list->GridGroup()->transform());
    EXPECT_EQ(probe->transform()->GetSiblingIndex(), 2);

    // Without a scroll direction there is no axis to compare positions on.
    MirraScrollControl* still = MakeList(false, false, 2);
    EXPECT_EQ(still->NearestIndex(probe), -1) << "a list that does not scroll inserts nothing";
}

TEST_F(MirraScrollListTest, ReloadHoldsTouchOffAndGivesItBack) {
    MirraScrollControl* list = MakeList(true, false, 3);
    engine::GameObject* grid = list->GridGroup()->gameObject();
    int loads = 0;
    // The callback stands for the game's loading code. It fills the grid with one new item and
    // counts its calls, since it has to run once per reload.
    list->StartCoroutine(list->LoadItemList([&] {
        ++loads;
        auto* fresh = engine::GameObject::Create("Fresh", grid->transform());
        fresh->AddComponent<MirraScrollDragButton>();
    }));
    // No frame has passed yet, so touch and scrolling go off as soon as the coroutine is started
    // and a finger cannot get in before the slide.
    EXPECT_FALSE(TouchOn());
    EXPECT_FALSE(list->ScrollRect()->enabled());
    // 0.31 s is just past the slide out, when the grid is down at y -768.
    StepSeconds(0.31f);
    EXPECT_NEAR(grid->transform()->localPosition().y, -768.0f, 1.0f) << "slid out";
    StepSeconds(0.7f);
    EXPECT_EQ(loads, 1);
    // Three old items were replaced by the one from the callback, so the old ones are removed and
    // not kept beside it.
    EXPECT_EQ(grid->transform()->childCount(), 1) << "the old items are gone";
    EXPECT_NEAR(grid->transform()->localPosition().y, 0.0f, 1e-3f) << "slid back";
    EXPECT_TRUE(list->ScrollRect()->enabled());
    EXPECT_TRUE(TouchOn());

    // A list destroyed mid-slide does not leave the UI blocked.
    list->StartCoroutine(list->LoadItemList({}));
    EXPECT_FALSE(TouchOn());
    // 0.1 s is in the middle of the slide out, when the coroutine has taken the hold and is far
    // from giving it back.
    StepSeconds(0.1f);
    engine::Object::Destroy(list->gameObject());
    StepFrames(2);
    EXPECT_TRUE(TouchOn());
    // The controller outlives the list, so a hold left behind would block touch for everything
    // else. The zero count shows that destroying the list released it.
    EXPECT_EQ(controller_->TouchHoldCount(), 0);
}

TEST_F(MirraScrollListTest, ClickingAnItemStopsTheListsInertia) {
    MirraScrollControl* list = MakeList(true, false, 2);
    // The velocity stands for a list still gliding after a swipe. It has to be zero right after
    // the click, without a frame in between.
    list->ScrollRect()->set_velocity({300, 0});
    Items(list)[0]->OnClick();
    EXPECT_EQ(list->ScrollRect()->velocity(), Vector2(0, 0));
}

} // namespace
