/*
 * Exercises the three list views and the two toggle components on a simulated engine. The base
 * fixture builds two item templates and an asset lookup; the derived fixtures add a toggle to the
 * regular template before filling a list, so that the items made from it carry one. Handlers push
 * the views they receive into vectors, and the tests compare these with the items of the list to
 * check which events came and in what order. List types are small named subclasses, since the
 * templates need concrete arguments to become components.
 */
#include "framework/core/extensions/KernelAssets.h"
#include "framework/core/ui/GenericViewList.h"
#include "framework/core/ui/GoToggle.h"
#include "framework/core/ui/GoToggleViewList.h"
#include "framework/core/ui/ToggleViewList.h"
#include "runtime/engine/ui/Button.h"
#include "runtime/engine/ui/EventTrigger.h"
#include "testing/engine/EngineFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace fw {

// An item view that takes a text and is found by it.
class TextItem : public engine::MonoBehaviour,
                 public IGenericListData<std::string>,
                 public IIdentifiable<std::string> {
    HF_COMPONENT(TextItem, "fwtest::TextItem")
public:
    // Overwrites the text, which is also the id: an item fed "b" is found by "b" from then on.
    void SetData(const std::string& data) override {
        text = data;
        ++dataCalls;
    }
    std::string GetId() const override { return text; }
    bool Identify(const std::string& other) const override { return other == text; }
    // Set on the template and left alone by SetData, so an item's value tells which template it
    // was made from.
    std::string kind;
    std::string text;
    // Tells data fed once from data fed twice, which the text alone could not show.
    int dataCalls = 0;
};

// An item view that cannot be found by id.
class PlainItem : public engine::MonoBehaviour {
    HF_COMPONENT(PlainItem, "fwtest::PlainItem")
};

// Holds items as plain MonoBehaviour, so TextItem and PlainItem views can stand in one list; tests
// cast back to TextItem to read its fields.
class TextList : public GenericViewList<engine::MonoBehaviour, std::string> {
    HF_COMPONENT(TextList, "fwtest::TextList")
};

class ToggleList : public GoToggleViewList<engine::MonoBehaviour, std::string> {
    HF_COMPONENT(ToggleList, "fwtest::ToggleList")
};

class UiToggleList : public ToggleViewList<engine::MonoBehaviour, std::string> {
    HF_COMPONENT(UiToggleList, "fwtest::UiToggleList")
};

namespace {

class ListViewsTest : public hftest::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The lookup reads the member when it is called, not now, so it can be installed before
        // the regular template exists. Any path other than "Items/Text" gives null, which plays
        // the missing asset.
        KernelAssets::Install([this](const std::string& path) -> engine::GameObject* {
            return path == "Items/Text" ? regular : nullptr;
        });
        first = MakeTemplate("First", "first");
        regular = MakeTemplate("Regular", "regular");
    }
    void TearDown() override {
        // The installed lookup captures this fixture, so it is removed before the fixture goes
        // away.
        KernelAssets::Uninstall();
        EngineFixture::TearDown();
    }
    engine::GameObject* MakeTemplate(const std::string& name, const std::string& kind) {
        auto* go = engine::GameObject::Create(name);
        go->AddComponent<TextItem>()->kind = kind;
        return go;
    }
    // Sets the regular template only. A test that wants a different first item fills
    // prefabDataFirst itself, before adding items.
    template <class L> L* MakeList() {
        auto* go = engine::GameObject::Create("List");
        auto* list = go->AddComponent<L>();
        list->prefabData.itemPrefab = regular;
        return list;
    }
    engine::GameObject* first = nullptr;
    engine::GameObject* regular = nullptr;
};

// With both templates set, only index 0 may use the first one: "a" comes from "first", "b" and "c"
// from "regular".
TEST_F(ListViewsTest, FirstItemFromItsOwnTemplateAndDataFedOnceInOrder) {
    auto* list = MakeList<TextList>();
    list->prefabDataFirst.itemPrefab = first;
    list->SetItems({"a", "b", "c"});
    ASSERT_EQ(list->Count(), 3);
    const auto items = list->ItemList();
    const std::vector<std::string> kinds{"first", "regular", "regular"};
    const std::vector<std::string> texts{"a", "b", "c"};
    for (int i = 0; i < 3; ++i) {
        auto* item = dynamic_cast<TextItem*>(items[static_cast<std::size_t>(i)]);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->kind, kinds[static_cast<std::size_t>(i)]);
        EXPECT_EQ(item->text, texts[static_cast<std::size_t>(i)]);
        EXPECT_EQ(item->dataCalls, 1);
        EXPECT_EQ(item->transform()->parent(), list->transform());
    }
    EXPECT_EQ(list->GetItemIndexById("b"), 1);
    // An id that no item has gives null rather than some item.
    EXPECT_EQ(list->GetItemById("zz"), nullptr);
}

// The plain item sits at index 0 and has no id, so the search must step over it and still report
// "x" at its list position, 1. Swapping the template between the two adds works because it is read
// at each add.
TEST_F(ListViewsTest, IdsSkipViewsThatCannotIdentify) {
    auto* list = MakeList<TextList>();
    auto* plain = engine::GameObject::Create("Plain");
    plain->AddComponent<PlainItem>();
    list->prefabData.itemPrefab = plain;
    list->AddItem();
    list->prefabData.itemPrefab = regular;
    list->AddItem(std::string("x"));
    EXPECT_EQ(list->GetItemIndexById("x"), 1);
    list->RemoveItemById("x");
    EXPECT_EQ(list->Count(), 1);
}

TEST_F(ListViewsTest, RemovalAndReset) {
    auto* list = MakeList<TextList>();
    std::vector<std::string> removed;
    list->ItemRemovedAction = [&](engine::MonoBehaviour* v) {
        // Reads the view's text, so the notice must come while the view still exists.
        removed.push_back(dynamic_cast<TextItem*>(v)->text);
    };
    list->AddItems({"a", "b", "c"});
    // With three items the valid indexes are 0 to 2; -1 and 3 are the nearest ones outside and
    // must remove nothing.
    list->RemoveItemAt(-1);
    list->RemoveItemAt(3);
    EXPECT_EQ(list->Count(), 3);
    list->Reset();
    // Reset removes from the end, so the notices come in the reverse of the adding order.
    EXPECT_EQ(removed, (std::vector<std::string>{"c", "b", "a"}));
    EXPECT_EQ(list->Count(), 0);
    EXPECT_TRUE(list->gameObjectList.empty());
}

TEST_F(ListViewsTest, MissingTemplatesAreLoggedAndChangeNothing) {
    auto* list = MakeList<TextList>();
    list->prefabData.itemPrefab = nullptr;
    EXPECT_EQ(list->AddItem(), nullptr);
    EXPECT_TRUE(LogContains("GenericViewList:AddItemGo missing prefab"));
    // An object without any view component: the template is present this time, but there is
    // nothing to put in the list, so the add must leave the count at 0.
    auto* bare = engine::GameObject::Create("Bare");
    list->prefabData.itemPrefab = bare;
    EXPECT_EQ(list->AddItem(), nullptr);
    EXPECT_TRUE(LogContains("missing component"));
    EXPECT_EQ(list->Count(), 0);
    list->LoadPrefab("Items/Missing");
    EXPECT_TRUE(LogContains("LoadPrefab cannot find prefab Items/Missing"));
    list->LoadPrefab("Items/Text");
    // Succeeds only if LoadPrefab has put the regular template in place of the bare one, and shows
    // that the earlier failures left the list usable.
    EXPECT_NE(list->AddItem(), nullptr);
}

// The first pass runs with the lookup from SetUp, the second without it. The placed object must
// join the list and the path must become a template in the first pass only.
TEST_F(ListViewsTest, ObjectsPlacedBeforehandJoinAtCreationOnlyWithTheKernel) {
    for (bool kernel : {true, false}) {
        if (!kernel) {
            KernelAssets::Uninstall();
        }
        auto* go = engine::GameObject::Create("List");
        // Kept inactive so that the list's creation step waits until the placed object and the
        // template path are set; on an active object it would run at AddComponent and find
        // neither.
        go->SetActive(false);
        auto* list = go->AddComponent<TextList>();
        auto* placed = engine::GameObject::Create("Placed", go->transform());
        placed->AddComponent<TextItem>()->text = "p";
        list->gameObjectList.emplace_back(placed);
        list->prefabData.itemPrefabPath = "Items/Text";
        go->SetActive(true);
        EXPECT_EQ(list->Count(), kernel ? 1 : 0) << kernel;
        EXPECT_EQ(static_cast<bool>(list->prefabData.itemPrefab), kernel) << kernel;
    }
}

class GoToggleTest : public ListViewsTest {
protected:
    void SetUp() override {
        ListViewsTest::SetUp();
        // Added to the template before any list is filled, because items take their components
        // from it when they are made.
        regular->AddComponent<GoToggle>();
        list = MakeList<ToggleList>();
        list->AddItems({"a", "b", "c"});
        list->SubscribeToggleSelectedEvent([this](engine::MonoBehaviour* v) { selected.push_back(v); });
    }
    GoToggle* ToggleOf(int i) {
        return list->gameObjectList[static_cast<std::size_t>(i)]->GetComponent<GoToggle>();
    }
    ToggleList* list = nullptr;
    std::vector<engine::MonoBehaviour*> selected;
};

// Three selections and one reset give two events: the silent selection of 0 adds none, the click
// on 2 and the selection of "b" add one each, and the reset adds none.
TEST_F(GoToggleTest, ClickingAnItemMovesTheSelection) {
    list->SelectItemByIndex(0, false);
    EXPECT_TRUE(selected.empty());
    EXPECT_TRUE(ToggleOf(0)->IsOn());
    // The click goes through the toggle's own event, so this also checks the subscription made
    // when the item was added.
    ToggleOf(2)->OnClick();
    EXPECT_FALSE(ToggleOf(0)->IsOn());
    EXPECT_TRUE(ToggleOf(2)->IsOn());
    EXPECT_EQ(list->SelectedIndex(), 2);
    ASSERT_EQ(selected.size(), 1u);
    EXPECT_EQ(selected[0], list->ItemList()[2]);
    list->SelectItemById("b", true);
    EXPECT_EQ(list->SelectedItem(), list->ItemList()[1]);
    list->ResetSelected();
    EXPECT_EQ(list->SelectedIndex(), -1);
    EXPECT_FALSE(ToggleOf(1)->IsOn());
    EXPECT_EQ(selected.size(), 2u);
}

TEST_F(GoToggleTest, ToggleShowsItsObjectsAndViewToggleShowsOneView) {
    auto* go = engine::GameObject::Create("Toggle");
    auto* on = engine::GameObject::Create("On", go->transform());
    auto* off = engine::GameObject::Create("Off", go->transform());
    auto* toggle = go->AddComponent<GoToggle>();
    toggle->selected = on;
    toggle->unSelected = off;
    StepFrames(1); // Start applies isOn (false)
    EXPECT_FALSE(on->activeSelf());
    EXPECT_TRUE(off->activeSelf());
    toggle->OnClick();
    EXPECT_TRUE(on->activeSelf());
    EXPECT_FALSE(off->activeSelf());

    auto* holder = engine::GameObject::Create("Views");
    // Inactive until the views are assigned, since the creation step hides the views it finds in
    // the vector.
    holder->SetActive(false);
    auto* views = holder->AddComponent<ViewToggle>();
    auto* v0 = engine::GameObject::Create("V0");
    auto* v1 = engine::GameObject::Create("V1");
    views->views = {v0, v1};
    holder->SetActive(true); // creation hides every view
    EXPECT_FALSE(v0->activeSelf());
    views->OpenView(1);
    // Opening view 0 must hide view 1, which the previous call made active.
    views->OpenView(0);
    EXPECT_TRUE(v0->activeSelf());
    EXPECT_FALSE(v1->activeSelf());
}

TEST_F(GoToggleTest, ClickReachesTheToggleThroughItsButtonElseItsEventTrigger) {
    std::vector<GoToggle*> raised;
    // The button and the trigger are added before the toggle, because the toggle looks for them
    // once, at its creation.
    auto make = [&](const std::string& name, bool button, bool trigger) {
        auto* go = engine::GameObject::Create(name);
        if (button) {
            go->AddComponent<engine::Button>();
        }
        if (trigger) {
            go->AddComponent<engine::EventTrigger>();
        }
        auto* toggle = go->AddComponent<GoToggle>();
        toggle->SubscribeToggleEvent([&](GoToggle* t) { raised.push_back(t); });
        return toggle;
    };
    engine::PointerEventData click;

    auto* both = make("Both", true, true);
    // With both present the button alone is hooked. An entry on the trigger as well would let one
    // click flip the toggle twice and leave it as it was.
    EXPECT_TRUE(both->GetComponent<engine::EventTrigger>()->triggers().empty());
    both->GetComponent<engine::Button>()->OnPointerClick(click);
    EXPECT_TRUE(both->IsOn());
    EXPECT_EQ(raised, (std::vector<GoToggle*>{both}));

    auto* viaTrigger = make("Trigger", false, true);
    auto& entries = viaTrigger->GetComponent<engine::EventTrigger>()->triggers();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].eventID, engine::EventTriggerType::PointerClick);
    viaTrigger->GetComponent<engine::EventTrigger>()->OnPointerClick(click);
    // The second click flips the toggle back: on, then off, with one event for each.
    viaTrigger->GetComponent<engine::EventTrigger>()->OnPointerClick(click);
    EXPECT_FALSE(viaTrigger->IsOn());
    EXPECT_EQ(raised, (std::vector<GoToggle*>{both, viaTrigger, viaTrigger}));

    auto* bare = make("Bare", false, false);
    bare->OnClick();
    EXPECT_TRUE(bare->IsOn());

    // The button outlives a destroyed toggle: a later click reaches nothing.
    auto* button = both->GetComponent<engine::Button>();
    // Destroys the component, not its object, so the button stays. It was fetched beforehand
    // because the toggle pointer must not be used afterwards.
    engine::Object::Destroy(both);
    // Destruction is carried out with the frame, so one has to pass before the next click.
    StepFrames(1);
    raised.clear();
    button->OnPointerClick(click);
    EXPECT_TRUE(raised.empty());
}

class ToggleViewListTest : public ListViewsTest {
protected:
    void SetUp() override {
        ListViewsTest::SetUp();
        regular->AddComponent<engine::Toggle>();
    }
    // The group is added before the list, which looks it up at its creation and hands it to each
    // item's toggle. Handlers are subscribed after the items are added, so the vectors record only
    // what a test does.
    UiToggleList* MakeToggleList(bool allowSwitchOff) {
        auto* go = engine::GameObject::Create("Tabs");
        go->AddComponent<engine::ToggleGroup>()->set_allowSwitchOff(allowSwitchOff);
        auto* list = go->AddComponent<UiToggleList>();
        list->prefabData.itemPrefab = regular;
        list->AddItems({"a", "b", "c"});
        list->SubscribeToggleSelectedEvent([this](engine::MonoBehaviour* v) { selected.push_back(v); });
        list->SubscribeToggleUnSelectedEvent([this](engine::MonoBehaviour* v) { unselected.push_back(v); });
        return list;
    }
    static engine::Toggle* ToggleOf(UiToggleList* list, int i) {
        return list->gameObjectList[static_cast<std::size_t>(i)]->GetComponent<engine::Toggle>();
    }
    std::vector<engine::MonoBehaviour*> selected;
    std::vector<engine::MonoBehaviour*> unselected;
};

// Selecting 1 and then 2 makes the group switch item 1 off. When all off is allowed, the list
// reports that item as unselected before the index moves to 2; otherwise the switch-off notice is
// ignored.
TEST_F(ToggleViewListTest, SelectingWithDispatchMovesTheSelectionAndNamesThePreviousItem) {
    for (bool allowSwitchOff : {false, true}) {
        selected.clear();
        unselected.clear();
        auto* list = MakeToggleList(allowSwitchOff);
        const auto items = list->ItemList();
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(ToggleOf(list, i)->group(), list->GetComponent<engine::ToggleGroup>());
            EXPECT_FALSE(ToggleOf(list, i)->isOn());
        }
        list->SelectItemByIndex(1, true);
        list->SelectItemByIndex(2, true);
        EXPECT_EQ(list->SelectedIndex(), 2) << allowSwitchOff;
        EXPECT_EQ(list->SelectedItem(), items[2]);
        EXPECT_FALSE(ToggleOf(list, 1)->isOn());
        EXPECT_TRUE(ToggleOf(list, 2)->isOn());
        EXPECT_EQ(selected, (std::vector<engine::MonoBehaviour*>{items[1], items[2]})) << allowSwitchOff;
        // Only a group that allows all off reports the switched-off item, and it names that item.
        EXPECT_EQ(unselected, allowSwitchOff ? std::vector<engine::MonoBehaviour*>{items[1]}
                                             : std::vector<engine::MonoBehaviour*>{})
            << allowSwitchOff;
    }
}

// A silent selection takes the list's listener off toggle 0 and puts it back. Selecting "a" later
// raises an event only if it really was put back, which is why the test returns to item 0.
TEST_F(ToggleViewListTest, SelectingWithoutDispatchRaisesNothingAndKeepsListening) {
    auto* list = MakeToggleList(false);
    const auto items = list->ItemList();
    list->SelectItemByIndex(0, false);
    EXPECT_TRUE(selected.empty());
    EXPECT_EQ(list->SelectedIndex(), 0);
    EXPECT_TRUE(ToggleOf(list, 0)->isOn());
    ToggleOf(list, 2)->set_isOn(true); // as a click does
    EXPECT_EQ(list->SelectedIndex(), 2);
    list->SelectItemById("a", true); // toggle 0 is listened to again
    EXPECT_EQ(selected, (std::vector<engine::MonoBehaviour*>{items[2], items[0]}));
    EXPECT_EQ(list->SelectedIndex(), 0);
}

TEST_F(ToggleViewListTest, AnAlreadyOnToggleOnlyMovesTheIndex) {
    auto* list = MakeToggleList(false);
    // Switches the toggle on behind the list's back, so its index stays at -1. The selection then
    // finds the toggle on and moves the index without raising anything, even with dispatch asked
    // for.
    ToggleOf(list, 1)->SetIsOnWithoutNotify(true);
    EXPECT_EQ(list->SelectedIndex(), -1);
    list->SelectItemByIndex(1, true);
    EXPECT_EQ(list->SelectedIndex(), 1);
    EXPECT_TRUE(selected.empty());
}

TEST_F(ToggleViewListTest, SwitchingOffAndResetClearTheSelection) {
    auto* list = MakeToggleList(true);
    const auto items = list->ItemList();
    list->SelectItemByIndex(1, true);
    ToggleOf(list, 1)->set_isOn(false);
    EXPECT_EQ(list->SelectedIndex(), -1);
    EXPECT_EQ(unselected, (std::vector<engine::MonoBehaviour*>{items[1]}));
    list->SelectItemByIndex(0, true);
    // The index is cleared before the group switches toggle 0 off, so the notice finds no
    // selection and the count of unselect events stays at 1.
    list->ResetSelected();
    EXPECT_EQ(list->SelectedIndex(), -1);
    EXPECT_EQ(list->SelectedItem(), nullptr);
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(ToggleOf(list, i)->isOn());
    }
    EXPECT_EQ(unselected.size(), 1u); // the reset raises no unselect
}

TEST_F(ToggleViewListTest, ItemsWithoutAToggleAreLoggedAndRemovedItemsAreNoLongerHeard) {
    auto* list = MakeToggleList(false);
    list->prefabData.itemPrefab = first; // carries no toggle
    // The item is still added and counted as the fourth; it only lacks selection behaviour.
    ASSERT_NE(list->AddItem(), nullptr);
    EXPECT_TRUE(LogContains("ToggleViewList:ImplementToggle missing Toggle component"));
    EXPECT_EQ(list->Count(), 4);

    // Held through a Ref and not a raw pointer, because removing the item may destroy the toggle;
    // the listener count is checked again only if it is still there.
    engine::Ref<engine::Toggle> removed(ToggleOf(list, 0));
    ASSERT_EQ(removed->onValueChanged().listenerCount(), 1u);
    list->RemoveItemAt(0);
    if (engine::Toggle* t = removed.get()) {
        EXPECT_EQ(t->onValueChanged().listenerCount(), 0u);
    }
    EXPECT_EQ(list->Count(), 3);
}

} // namespace
} // namespace fw

// Names are qualified because this point lies outside the namespace. The fixtures are not
// components and have no entry here.
HF_REGISTER_COMPONENT(fw::TextItem)
HF_REGISTER_COMPONENT(fw::PlainItem)
HF_REGISTER_COMPONENT(fw::TextList)
HF_REGISTER_COMPONENT(fw::ToggleList)
HF_REGISTER_COMPONENT(fw::UiToggleList)
