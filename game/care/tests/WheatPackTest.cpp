// The stable's wheat-pack cleaning: the empty slots drawn, kept and resumed slot by slot in their
// file, a pack paid per slot through the tool's drop test, the draw order of placed packs, the end
// of the activity ("A15", experience, the rest timer) and the fade back to a full stable; a design
// row asking for more than the 16 slots is kept to 16.
#include "game/care/StableInfoPanel.h"
#include "game/care/StackItemControl.h"
#include "game/care/WheatStackDragTool.h"
#include "game/care/tests/StableSceneSupport.h"
#include "game/core/BuildingState.h"
#include "game/map/NeedGoodsElement.h"
#include "game/store/popup/CommonBuyGoodsPopup.h"
#include "game/ui/ScreenTouch.h"
#include "game/world/GameRoleControl.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/input/InputSimulator.h"
#include "runtime/engine/render/Camera.h"
#include "runtime/engine/ui/Text.h"

#include <gtest/gtest.h>

namespace stabletest {

namespace {

const char* kWheatStackFile = game::StableProgressFile::kStackFile;

} // namespace

class WheatPackTest : public StableWorldTest {
protected:
    game::StackItemControl& Slot(int index) {
        for (const auto& slot : stable_->stackList) {
            if (slot->index == index) {
                return *slot;
            }
        }
        ADD_FAILURE() << "no slot " << index;
        return *stable_->stackList.front();
    }
    // Drags a pack over the slot: the tool's ray test at the slot's point on the screen.
    bool DropOn(int index) {
        const engine::Vector3 screen = stable_->mainCam->WorldToScreenPoint(Slot(index).transform()->position());
        return stable_->stableDragTool->CheckDropAt({screen.x, screen.y});
    }
    std::vector<int> StoredSlots() {
        auto slots = game::StableProgressFile::ParseStack(ReadFile(kWheatStackFile));
        EXPECT_TRUE(slots.has_value()) << ReadFile(kWheatStackFile);
        return slots.value_or(std::vector<int>{});
    }
};

TEST_F(WheatPackTest, EverySlotEmptyIsFilledInAnyOrderAndTheStableComesBackFull) {
    SetActivityRows(4, 4, 16, 16);
    auto& stable = StartStable();
    stable.OnButtonClickWithButtonName("stable");
    StepSeconds(1.0f);
    std::vector<int> drawn = StoredSlots();
    ASSERT_EQ(drawn.size(), 16u);
    for (int i = 0; i < 16; ++i) {
        EXPECT_TRUE(Slot(i).isNUll) << i;
        EXPECT_FALSE(Slot(i).MeshVisible()) << i;
        EXPECT_EQ(Slot(i).DrawOrder(), 3002 + i) << i;
    }
    EXPECT_EQ(stable.mainCam->fieldOfView(), 50.0f);
    EXPECT_EQ(MissionEventsOf("A15"), (std::vector<std::string>{"missionStarted"}));

    // Slot 15 first, then slot 0: the file keeps the others in their drawn order.
    ASSERT_TRUE(DropOn(15));
    ASSERT_TRUE(DropOn(0));
    EXPECT_FALSE(DropOn(15)); // a filled slot takes nothing
    EXPECT_EQ(Goods("Wheat"), 94);
    std::vector<int> left = drawn;
    left.erase(std::remove_if(left.begin(), left.end(), [](int i) { return i == 15 || i == 0; }), left.end());
    EXPECT_EQ(StoredSlots(), left);
    StepSeconds(1.5f);
    EXPECT_TRUE(Slot(15).MeshVisible());
    EXPECT_GT(Slot(0).DrawOrder(), Slot(15).DrawOrder()); // placed later, drawn over
    EXPECT_GT(Slot(15).DrawOrder(), 3002 + 15);

    for (int index : left) {
        ASSERT_TRUE(DropOn(index)) << index;
    }
    EXPECT_TRUE(StoredSlots().empty());
    EXPECT_EQ(Goods("Wheat"), 100 - 16 * 3);
    EXPECT_EQ(record().xp(), 20);
    EXPECT_EQ(State(game::BuildingType::Stable).NormalState.State, game::BuildingState::Status::Progress);
    EXPECT_EQ(MissionEventsOf("A15"), (std::vector<std::string>{"missionStarted", "missionCompleted"}));

    StepSeconds(14.0f); // walk in, reward flight, fade back
    EXPECT_FALSE(stable.isStartGame);
    EXPECT_EQ(stable.mainCam->fieldOfView(), 45.0f);
    EXPECT_TRUE(stable.horseRoleControl->gameObject()->activeSelf());
    for (int i = 0; i < 16; ++i) {
        EXPECT_FALSE(Slot(i).isNUll) << i;
        EXPECT_TRUE(Slot(i).MeshVisible()) << i;
    }
    stable.Clear();
    EXPECT_EQ(MissionEventsOf("A15"), (std::vector<std::string>{"missionStarted", "missionCompleted"}));
}

TEST_F(WheatPackTest, ALeftStableResumesSlotBySlotAndShortWheatPlacesNothing) {
    WriteFile(kWheatStackFile, "[9,4,11]");
    auto& stable = StartStable();
    stable.OnButtonClickWithButtonName("stable");
    StepSeconds(1.0f);
    for (int i = 0; i < 16; ++i) {
        const bool empty = i == 9 || i == 4 || i == 11;
        EXPECT_EQ(Slot(i).isNUll, empty) << i;
        EXPECT_EQ(Slot(i).MeshVisible(), !empty) << i;
    }
    EXPECT_EQ(stable.progresStableText->text(), "3");

    SetGoods("Wheat", 2);
    EXPECT_TRUE(DropOn(4)); // the buy offer opens; nothing is paid or placed
    EXPECT_TRUE(Slot(4).isNUll);
    EXPECT_EQ(Goods("Wheat"), 2);
    EXPECT_EQ(ReadFile(kWheatStackFile), "[9,4,11]");

    SetGoods("Wheat", 3);
    ASSERT_TRUE(DropOn(4));
    EXPECT_EQ(ReadFile(kWheatStackFile), "[9,11]");
    stable.Clear();
    EXPECT_EQ(MissionEventsOf("A15"), (std::vector<std::string>{"missionStarted", "missionAbandoned"}));
    EXPECT_EQ(ReadFile(kWheatStackFile), "[9,11]");
}

// Wheat bought through the buy offer pays for a pack only where one can still be laid: when the
// slot was filled while the offer was open, or the stable is gone (the offer outlives its scene), the
// wheat bought with gems stays in the inventory and no pack is paid.
TEST_F(WheatPackTest, WheatBoughtForASlotFilledMeanwhileOrAGoneStableStaysInTheInventory) {
    for (const bool stableGone : {false, true}) {
        SCOPED_TRACE(stableGone ? "the stable gone" : "the slot filled");
        WriteFile(kWheatStackFile, "[9,4]");
        auto& stable = StartStable();
        stable.OnButtonClickWithButtonName("stable");
        StepSeconds(1.0f);
        record().set_diamond(50);
        SetGoods("Wheat", 2);
        ASSERT_TRUE(DropOn(4)); // one wheat short: the buy offer opens
        auto* offer = engine::Object::FindObjectOfType<game::CommonBuyGoodsPopup>();
        ASSERT_NE(offer, nullptr);
        ASSERT_EQ(offer->gemPrice, 5);
        engine::Ref<game::CommonBuyGoodsPopup> held(offer);
        StepUntil([&] { return !held || held->handleBackEvent; }, 5);
        if (stableGone) {
            stable.Clear();
            engine::Object::Destroy(stable.gameObject());
            stable_ = nullptr;
            StepFrames(2);
        } else {
            SetGoods("Wheat", 5); // wheat from elsewhere lays the pack first
            ASSERT_TRUE(DropOn(4));
            ASSERT_FALSE(Slot(4).isNUll);
            ASSERT_EQ(Goods("Wheat"), 2);
        }
        ASSERT_TRUE(held);
        ASSERT_NE(held->transform()->Find("Body/BuyBtn"), nullptr);
        held->ClickChildBtn("BuyBtn"); // the offer's buy press, as the stable's buy tests press it
        StepFrames(3);
        EXPECT_EQ(record().diamond(), 45) << "the wheat is bought";
        EXPECT_EQ(Goods("Wheat"), 3) << "and kept: nothing is paid for a pack that cannot be laid";
        EXPECT_EQ(Reloaded().diamond, 45);
        if (!stableGone) {
            EXPECT_EQ(ReadFile(kWheatStackFile), "[9]") << "slot 4 was filled once";
            stable.Clear();
            engine::Object::Destroy(stable.gameObject());
            stable_ = nullptr;
        }
        CloseAllPopups();
        StepFrames(2);
    }
}

// A finger presses the pack tool where it shows at the bottom of the screen and carries a pack onto
// an empty slot: the pack is paid and laid there; let go away from the slots, nothing is laid.
TEST_F(WheatPackTest, AFingerDragFromTheToolOntoAnEmptySlotLaysAPack) {
    WriteFile(kWheatStackFile, "[9,4]");
    auto& stable = StartStable();
    stable.OnButtonClickWithButtonName("stable");
    StepSeconds(1.0f);
    engine::GameObject* tool = stable.stableDragTool->gameObject();
    std::string why;
    ASSERT_TRUE(game::ScreenTouch::Pressable(tool, &why)) << why;
    const engine::Vector2 from = game::ScreenTouch::ScreenRect(tool)->center();
    const engine::Vector2 away{from.x, from.y + 60.0f};
    engine::InputSimulator::Drag(from, away, 6);
    StepFrames(9);
    EXPECT_EQ(Goods("Wheat"), 100);
    EXPECT_EQ(ReadFile(kWheatStackFile), "[9,4]");

    const engine::Vector3 slot = stable.mainCam->WorldToScreenPoint(Slot(4).transform()->position());
    engine::InputSimulator::Drag(from, {slot.x, slot.y}, 12);
    StepFrames(15);
    EXPECT_FALSE(Slot(4).isNUll);
    EXPECT_TRUE(Slot(9).isNUll);
    EXPECT_EQ(Goods("Wheat"), 97);
    EXPECT_EQ(ReadFile(kWheatStackFile), "[9]");
    stable.Clear();
}

TEST_F(WheatPackTest, TheInfoPanelShowsTheWheatHeldAgainstWhatAPackNeeds) {
    auto& stable = StartStable();
    stable.OnButtonClickWithButtonName("stable");
    StepSeconds(1.0f);
    game::StableInfoPanel* panel = stable.stableDragTool->infoPanel.get();
    ASSERT_NE(panel, nullptr);
    struct Case {
        int held;
        bool enough;
        const char* shown;
    };
    for (const Case& c : {Case{2, false, "<color=#FF0000>2</color>"}, Case{5, true, "<color=#511764>5</color>"}}) {
        SetGoods("Wheat", c.held);
        panel->Show(); // as the pack's press shows it
        ASSERT_EQ(panel->_elements.size(), 1u) << "the rows of an earlier show are replaced";
        game::NeedGoodsElement* row = panel->_elements[0].get();
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->goodType, "Wheat");
        EXPECT_EQ(row->goodEnough, c.enough) << c.held;
        EXPECT_EQ(row->_curCount->text(), c.shown);
        EXPECT_EQ(row->_needCount->text(), "/3");
    }
    panel->Hide();
}

TEST_F(WheatPackTest, DrawCountsAreKeptWithinTheSixteenSlots) {
    struct Case {
        int fewest;
        int most;
        std::size_t expected;
    };
    for (const Case& c : {Case{20, 30, 16u}, Case{0, 0, 1u}, Case{5, 3, 0u}}) {
        SetActivityRows(4, 4, c.fewest, c.most);
        engine::File::Delete(game::StableProgressFile::PathOf(kWheatStackFile));
        auto* root = engine::GameObject::Create("StableScene");
        auto* stable = root->AddComponent<game::StableSceneManager>();
        root->AddComponent<game::StableSceneContent>();
        StepFrames(2);
        stable->SetItemData();
        const std::size_t n = StoredSlots().size();
        if (c.expected == 0u) {
            EXPECT_GE(n, 3u);
            EXPECT_LE(n, 5u);
        } else {
            EXPECT_EQ(n, c.expected) << c.fewest << ".." << c.most;
        }
        engine::Object::DestroyImmediate(root);
    }
}

} // namespace stabletest
