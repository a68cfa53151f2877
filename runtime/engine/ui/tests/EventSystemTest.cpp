/*
 * Checks how pointer input turns into events on objects: which target is hit, how events bubble to
 * parents, when a press becomes a drag, and what hover and click handlers receive. Small recorder
 * components append "<object>.<event>" to one shared list, which the tests compare with the
 * expected sequence. The fixture owns that list and points g_events at it for the length of a
 * test. Simulated input is queued first and then played by StepFrames, so the checks follow the
 * stepping.
 */
#include "runtime/engine/input/Input.h"
#include "runtime/engine/input/InputSimulator.h"
#include "runtime/engine/ui/Button.h"
#include "runtime/engine/ui/CanvasGroup.h"
#include "runtime/engine/ui/EventInterfaces.h"
#include "runtime/engine/ui/EventTrigger.h"
#include "runtime/engine/ui/Mask.h"
#include "runtime/engine/ui/tests/UiTestUtil.h"
#include "testing/engine/EngineFixture.h"
#include "testing/engine/EscapedExceptions.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Recorders are created by the engine and cannot be handed the fixture's list, so they reach it
// through this pointer. It is null outside a test, and recorders then write nothing.
std::vector<std::string>* g_events = nullptr;

// Records every pointer event it gets as "<object>.<event>".
class PointerRecorder : public MonoBehaviour,
                        public IPointerDownHandler,
                        public IPointerUpHandler,
                        public IPointerClickHandler,
                        public IPointerEnterHandler,
                        public IPointerExitHandler,
                        public IBeginDragHandler,
                        public IDragHandler,
                        public IEndDragHandler {
    HF_COMPONENT(PointerRecorder, "engine::tests::PointerRecorder")
public:
    // Movement reported with each drag event, in order of arrival.
    std::vector<Vector2> dragDeltas;
    Vector2 lastPressPosition;

    void OnPointerDown(PointerEventData&) override { Record("down"); }
    void OnPointerUp(PointerEventData&) override { Record("up"); }
    void OnPointerClick(PointerEventData& e) override {
        // Kept so a test can tell where the press behind this click began, as opposed to where an
        // earlier press did.
        lastPressPosition = e.pressPosition();
        Record("click");
    }
    void OnPointerEnter(PointerEventData&) override { Record("enter"); }
    void OnPointerExit(PointerEventData&) override { Record("exit"); }
    void OnBeginDrag(PointerEventData&) override { Record("beginDrag"); }
    void OnDrag(PointerEventData& e) override {
        dragDeltas.push_back(e.delta());
        Record("drag");
    }
    void OnEndDrag(PointerEventData&) override { Record("endDrag"); }

private:
    void Record(const std::string& what) {
        if (g_events != nullptr) {
            g_events->push_back(name() + "." + what);
        }
    }
};

// Records clicks only.
class ClickRecorder : public MonoBehaviour, public IPointerClickHandler {
    // Handles no press or release, so it also shows that a click reaches an object that has just a
    // click handler.
    HF_COMPONENT(ClickRecorder, "engine::tests::ClickRecorder")
public:
    void OnPointerClick(PointerEventData&) override {
        if (g_events != nullptr) {
            g_events->push_back(name() + ".click");
        }
    }
};

// Shared by the recorders below, which differ in the events they accept and not in how they log
// them.
void RecordEvent(const Component* c, const char* what) {
    if (g_events != nullptr) {
        g_events->push_back(c->name() + "." + what);
    }
}

// Takes presses and clicks (like a button).
class PressRecorder : public MonoBehaviour,
                      public IPointerDownHandler,
                      public IPointerUpHandler,
                      public IPointerClickHandler {
    // Takes no drags, so a drag that starts on this object has to bubble to a parent that does.
    HF_COMPONENT(PressRecorder, "engine::tests::PressRecorder")
public:
    void OnPointerDown(PointerEventData&) override { RecordEvent(this, "down"); }
    void OnPointerUp(PointerEventData&) override { RecordEvent(this, "up"); }
    void OnPointerClick(PointerEventData&) override { RecordEvent(this, "click"); }
};

// Takes drags (like a scroll view).
class DragRecorder : public MonoBehaviour,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler {
    // Takes no presses or clicks, so those stay with the item inside it and the two roles show up
    // separately in the log.
    HF_COMPONENT(DragRecorder, "engine::tests::DragRecorder")
public:
    void OnBeginDrag(PointerEventData&) override { RecordEvent(this, "beginDrag"); }
    void OnDrag(PointerEventData&) override { RecordEvent(this, "drag"); }
    void OnEndDrag(PointerEventData&) override { RecordEvent(this, "endDrag"); }
};

class EventSystemTest : public hftest::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The list is a member of the fixture, so the pointer is valid exactly as long as the test
        // object lives.
        g_events = &events;
    }
    void TearDown() override {
        // Cleared before the base class tears down, so events raised during the teardown are not
        // recorded.
        g_events = nullptr;
        EngineFixture::TearDown();
    }
    // Leaves out presses, hovers and drags, for tests that care just about who got the click. The
    // order of the clicks is kept.
    std::vector<std::string> Clicks() const {
        std::vector<std::string> out;
        for (const auto& e : events) {
            if (e.ends_with(".click")) {
                out.push_back(e);
            }
        }
        return out;
    }
    std::vector<std::string> events;
};

TEST_F(EventSystemTest, ClickReachesTheTopmostTarget) {
    // Screen centre is (500, 500); canvas units are pixels.
    struct Case {
        const char* name;
        Vector2 tap;
        std::vector<std::string> clicks;
    };
    const std::vector<Case> cases = {
        {"overlap: the later sibling is on top", {500, 500}, {"Front.click"}},
        {"only the back one is there", {350, 500}, {"Back.click"}},
        {"the higher sorting order wins over hierarchy order", {500, 850}, {"Popup.click"}},
        {"nothing under the point", {50, 50}, {}},
    };
    // The second argument is the sorting order: the popup canvas at 20 lies above the HUD at 10.
    auto* hud = uitest::MakeCanvas("Hud", 10);
    auto* popupCanvas = uitest::MakeCanvas("PopupCanvas", 20);
    // Back spans x 300..500, Front 400..600 (both at y 400..600).
    uitest::MakeImage("Back", hud->transform(), {-100, 0}, {200, 200})
        ->gameObject()
        ->AddComponent<ClickRecorder>();
    uitest::MakeImage("Front", hud->transform(), {0, 0}, {200, 200})
        ->gameObject()
        ->AddComponent<ClickRecorder>();
    // The popup canvas comes first in the hierarchy but sorts above; the HUD's banner is under it.
    popupCanvas->transform()->SetAsFirstSibling();
    // The banner covers x 300..700 and y 800..900, and the popup x 450..550 at the same height.
    // The tap at (500, 850) is inside both, so the sorting order has to choose.
    uitest::MakeImage("Banner", hud->transform(), {0, 350}, {400, 100})
        ->gameObject()
        ->AddComponent<ClickRecorder>();
    uitest::MakeImage("Popup", popupCanvas->transform(), {0, 350}, {100, 100})
        ->gameObject()
        ->AddComponent<ClickRecorder>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one scene, so clicks from the case before must not carry over.
        events.clear();
        InputSimulator::Tap(c.tap);
        StepFrames(3);
        EXPECT_EQ(Clicks(), c.clicks);
    }
}

TEST_F(EventSystemTest, EventsBubbleToTheFirstParentThatHandlesThem) {
    auto* canvas = uitest::MakeCanvas();
    auto* card = uitest::MakeImage("Card", canvas->transform(), {0, 0}, {400, 400});
    auto* buttonGo = card->gameObject();
    auto* button = buttonGo->AddComponent<Button>();
    int clicks = 0;
    button->onClick().AddListener([&] { ++clicks; });
    // The icon and its label lie over the card and handle nothing themselves.
    auto* icon = uitest::MakeImage("Icon", card->transform(), {0, 0}, {100, 100});
    // The tap at the centre hits this label first. The click then has to climb through the icon to
    // reach the card.
    uitest::MakeImage("Label", icon->transform(), {0, 0}, {50, 50});
    auto* outer = uitest::MakeRect("Outer", canvas->transform(), {0, 0}, {1000, 1000});
    outer->gameObject()->AddComponent<ClickRecorder>();
    // Gives the button an ancestor that also handles clicks, so bubbling too far would be noticed.
    // Both rects are centred on the canvas, so keeping the local placement leaves the card under
    // the tap.
    card->transform()->SetParent(outer, false);

    InputSimulator::Tap({500, 500});
    StepFrames(3);
    EXPECT_EQ(clicks, 1);
    EXPECT_THAT(Clicks(), IsEmpty()) << "the button took the click; it must not bubble further";

    button->set_interactable(false);
    InputSimulator::Tap({500, 500});
    StepFrames(3);
    // The count stays at 1 from the first tap, because a button that is not interactable does not
    // raise onClick.
    EXPECT_EQ(clicks, 1) << "a disabled button takes the press but raises nothing";
}

TEST_F(EventSystemTest, DragStartsOnlyPastTheThresholdAndCancelsTheItemsClick) {
    // A pressable item inside a list that scrolls by dragging, as in a scroll view.
    struct Case {
        const char* name;
        float move;
        std::vector<std::string> events;
    };
    const std::vector<Case> cases = {
        {"below the threshold: the item is clicked", 9, {"Item.down", "Item.up", "Item.click"}},
        {"at the threshold: the list drags, the item is released unclicked",
         10,
         {"Item.down", "List.beginDrag", "Item.up", "List.drag", "List.endDrag"}},
    };
    auto* canvas = uitest::MakeCanvas();
    // Set here so the cases at 9 and 10 pixels do not depend on the default.
    EventSystem::current()->set_pixelDragThreshold(10);
    // A bare rect without an image cannot be hit itself; the list gets its drags by bubbling from
    // the item.
    auto* list = uitest::MakeRect("List", canvas->transform(), {0, 0}, {600, 600});
    list->gameObject()->AddComponent<DragRecorder>();
    uitest::MakeImage("Item", list, {0, 0}, {300, 300})->gameObject()->AddComponent<PressRecorder>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        events.clear();
        // The whole distance is covered in one step, so the threshold is tested once against the
        // full move.
        InputSimulator::Drag({500, 500}, {500 + c.move, 500}, 1);
        StepFrames(4);
        // The full order matters: the list begins its drag before the item is released, and the
        // first drag event follows that release. An item released this way gets no click.
        EXPECT_EQ(events, c.events);
    }
}

TEST_F(EventSystemTest, TheMouseHoversClicksAndLeaves) {
    auto* canvas = uitest::MakeCanvas();
    auto* panel = uitest::MakeImage("Panel", canvas->transform(), {0, 0}, {400, 400});
    panel->gameObject()->AddComponent<PointerRecorder>();
    uitest::MakeImage("Icon", panel->transform(), {0, 0}, {100, 100})
        ->gameObject()
        ->AddComponent<PointerRecorder>();
    // Inside the panel, which starts at x 300, but left of the icon, which starts at x 450. The
    // panel is therefore entered on its own first.
    InputSimulator::MoveMouse({350, 500});
    InputSimulator::Click({500, 500});
    // Outside both objects, as the panel ends at 700.
    InputSimulator::MoveMouse({900, 900});
    StepFrames(5);
    // Moving onto the icon enters it without leaving the panel that holds it; leaving everything
    // exits in the order they were entered.
    EXPECT_EQ(events, (std::vector<std::string>{"Panel.enter", "Icon.enter", "Icon.down", "Icon.up",
                                                "Icon.click", "Panel.exit", "Icon.exit"}));
    EXPECT_FALSE(EventSystem::current()->IsPointerOverGameObject());
}

TEST_F(EventSystemTest, DragReportsDeltasAndThePressPosition) {
    auto* canvas = uitest::MakeCanvas();
    auto* rec = uitest::MakeImage("Target", canvas->transform(), {0, 0}, {600, 600})
                    ->gameObject()
                    ->AddComponent<PointerRecorder>();
    // Three steps of 100 pixels. The step that starts the drag also reports its movement, so three
    // deltas are expected, adding up to the full 300.
    InputSimulator::Drag({400, 400}, {400, 700}, 3);
    StepFrames(6);
    EXPECT_THAT(rec->dragDeltas, ElementsAre(Vector2{0, 100}, Vector2{0, 100}, Vector2{0, 100}));
    // A tap afterwards still reports where it was pressed.
    InputSimulator::Tap({450, 460});
    StepFrames(3);
    // The drag before it was pressed at (400, 400), so a press position left over from it would
    // show up here.
    EXPECT_EQ(rec->lastPressPosition, (Vector2{450, 460}));
}

TEST_F(EventSystemTest, GroupsMasksAndSwitchesLetPointersThrough) {
    struct Case {
        const char* name;
        // A change applied to the finished scene before the tap. The lambdas in the table capture
        // nothing, so they convert to a plain function pointer.
        void (*change)(GameObject* front, Canvas* canvas);
        std::vector<std::string> clicks;
    };
    const std::vector<Case> cases = {
        {"as built", [](GameObject*, Canvas*) {}, {"Front.click"}},
        {"front not a raycast target",
         [](GameObject* f, Canvas*) { f->GetComponent<Image>()->set_raycastTarget(false); },
         {"Back.click"}},
        {"front's group does not block",
         [](GameObject* f, Canvas*) { f->AddComponent<CanvasGroup>()->set_blocksRaycasts(false); },
         {"Back.click"}},
        {"front outside its parent's mask",
         [](GameObject* f, Canvas* c) {
             // The mask area is centred at screen (100, 100) and covers 50..150, far from the tap
             // at the centre.
             auto* maskRect = uitest::MakeRect("MaskArea", c->transform(), {-400, -400}, {100, 100});
             maskRect->gameObject()->AddComponent<Image>()->set_raycastTarget(false);
             maskRect->gameObject()->AddComponent<Mask>();
             // Keeping the world position leaves the front image under the tap but outside its new
             // parent's mask, so the mask is what stops it from being hit.
             f->transform()->SetParent(maskRect, true);
         },
         {"Back.click"}},
        {"raycaster off",
         [](GameObject*, Canvas* c) { c->GetComponent<GraphicRaycaster>()->set_enabled(false); },
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The changes last, so each case builds its own canvas instead of undoing the one before.
        auto* canvas = uitest::MakeCanvas();
        uitest::MakeImage("Back", canvas->transform(), {0, 0}, {300, 300})
            ->gameObject()
            ->AddComponent<ClickRecorder>();
        // Both images cover the screen centre and the front one is the later sibling, so the back
        // one gets the click only when the front lets it through.
        auto* front = uitest::MakeImage("Front", canvas->transform(), {0, 0}, {200, 200})->gameObject();
        front->AddComponent<ClickRecorder>();
        c.change(front, canvas);
        events.clear();
        InputSimulator::Tap({500, 500});
        StepFrames(3);
        // With the raycaster off the list is empty, since the back image is on the same canvas and
        // cannot be hit either.
        EXPECT_EQ(Clicks(), c.clicks);
        Object::Destroy(canvas->gameObject());
        // Steps a frame after the destroy, so the old canvas is gone before the next case adds its
        // own.
        StepFrames(1);
    }
}

TEST_F(EventSystemTest, EventTriggerEntriesAndPointerOverQueries) {
    auto* canvas = uitest::MakeCanvas();
    // Covers the whole screen, so the tap lands on it wherever it is.
    auto* mask = uitest::MakeImage("Mask", canvas->transform(), {0, 0}, {1000, 1000});
    auto* trigger = mask->gameObject()->AddComponent<EventTrigger>();
    std::vector<Vector2> clicks;
    trigger->AddListener(EventTriggerType::PointerClick, [&](BaseEventData* data) {
        // The listener gets the base type; a click entry is sent pointer data, which makes this
        // cast valid.
        clicks.push_back(static_cast<PointerEventData*>(data)->position());
    });
    bool overDuringPress = false;
    // The query is made from the Update phase, as game code would, after the Input phase has
    // processed the touch. It has to run inside the frame because the touch has ended by the time
    // StepFrames returns.
    auto hook = engine().AddPhaseHook(Engine::Phase::Update, [&] {
        if (Input::touchCount() > 0 && Input::GetTouch(0).phase == TouchPhase::Began) {
            // Asked both for the touch by its id and without an id, and the two must agree while
            // the finger is down.
            overDuringPress = EventSystem::current()->IsPointerOverGameObject(0) &&
                              EventSystem::current()->IsPointerOverGameObject();
        }
    });
    InputSimulator::Tap({123, 456});
    StepFrames(3);
    // The hook captures locals by reference, so it is removed before they go out of scope.
    engine().RemovePhaseHook(hook);
    EXPECT_THAT(clicks, ElementsAre(Vector2{123, 456}));
    EXPECT_TRUE(overDuringPress);
    EXPECT_FALSE(EventSystem::current()->IsPointerOverGameObject(0)) << "the finger has lifted";
}

TEST_F(EventSystemTest, AClickHandlerThatThrowsIsLoggedAndTheFrameGoesOn) {
    // Announced before the tap, so that the exception thrown below is expected by the test
    // harness.
    hftest::ExpectEscapedExceptions(); // a click handler that throws, on purpose
    auto* canvas = uitest::MakeCanvas();
    auto* button = uitest::MakeImage("Button", canvas->transform(), {0, 0}, {200, 200})
                       ->gameObject()
                       ->AddComponent<Button>();
    int later = 0;
    button->onClick().AddListener([] { throw std::runtime_error("boom in handler"); });
    // Counts the frames that get as far as the Update phase.
    auto hook = engine().AddPhaseHook(Engine::Phase::Update, [&] { ++later; });
    InputSimulator::Tap({500, 500});
    StepFrames(3);
    engine().RemovePhaseHook(hook);
    // Three frames were stepped and three updates ran, so the exception did not cut short the
    // frame it was thrown in.
    EXPECT_EQ(later, 3);
    // The message must still reach the log, so the failure is not swallowed.
    ExpectLogContains("boom in handler");
}

} // namespace
} // namespace engine
