// The dress-up scene after a payment and around the store: the outfit offer that takes over the
// leave (once per outfit), and the fly-in of clothes gained in the store.

#include "framework/kernel/boot/BuildSettings.h"
#include "game/dress/tests/DressSceneSupport.h"
#include "game/store/offers/ProRidingSuitPackPopup.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/input/InputSimulator.h"
#include "runtime/engine/ui/Text.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace dressscenetest {
namespace {

// Two pieces of the outfit "suit_a": a coin top and trousers nobody owns yet.
const char* kDressOfferRows =
    "Tops,girl,top_suit,top_suit,m,3,Level,1,150,0,1,3,suit_a,0,0,\n"
    "Pants,girl,pants_suit,pants_suit,m,1,Level,1,120,0,1,2,suit_a,0,0,\n";

// Extends the shared dress-up world with the two "suit_a" pieces and a helper that buys one on the
// way out of the scene. The tests read the result in two places: lastLeave tells which button the
// scene finally left by, and the record's "suit_a" key tells that the outfit's offer has been
// shown.
class DressSceneOfferTest : public DressSceneWorldTest {
protected:
    void SetUp() override {
        // The base loads the plain table first, so the longer one has to be loaded after it. The
        // joined text works because the base table ends with a line break and the added rows carry
        // no header of their own.
        DressSceneWorldTest::SetUp();
        game::GameAssetsControl::InitGLD("ClothConfig", std::string(kDressSceneTable) + kDressOfferRows, "");
    }
    // Puts the piece on, leaves by the given button and buys in the pay popup that this opens. The
    // piece must be listed in its category. A missing popup ends only this helper, so a calling
    // test still runs on to its own checks.
    void PayFor(game::ClothesType type, const std::string& id, const char* button) {
        DressButton(type, id)->OnClick();
        scene_->OnButtonClickWithButtonName(button);
        game::DressNeedPayPopup* popup = DressPayPopup();
        ASSERT_NE(popup, nullptr);
        popup->ClickChildBtn("BuyBtn");
        // Callers read lastLeave straight after this returns, so the payment and the leave that
        // follows it must have run their course here.
        StepSeconds(3.0f);
    }
};

TEST_F(DressSceneOfferTest, AnOutfitsFirstPaidPieceLeadsToItsOfferAndLeavesAsBack) {
    StartDress(game::ActivityType::DressGirl);
    PayFor(game::ClothesType::Tops, "top_suit", "CompleteBtn");
    EXPECT_TRUE(record().HasKey("suit_a")) << "the offer is marked as shown";
    EXPECT_EQ(scene_->lastLeave, "BackBtn") << "the offer's end leaves as the back button";
    // The top costs 150 coins, so 1000 becomes 850, and the 50 diamonds stay. The wallet is loaded
    // from the store again, so this also shows that the payment was saved.
    EXPECT_EQ(DressStoredWallet(), std::make_pair(850, 50));

    // Emptied so that the value read below can come only from the second leave.
    scene_->lastLeave.clear();
    // The trousers carry the same offer tag, "suit_a", whose key the first purchase left in the
    // record. The leave therefore keeps the button that was pressed.
    PayFor(game::ClothesType::Pants, "pants_suit", "CompleteBtn");
    EXPECT_EQ(scene_->lastLeave, "CompleteBtn") << "an offer shown before is not shown again";
}

// The outfit is a suit pack whose timer is a table number at its extremes: paying for a piece keeps
// it and the coins paid, the pack's window opens held at the calendar's end or is over at once, the
// offer shows (and closes itself when its window is over) and the scene leaves as the back button,
// as for any pack. Nothing throws.
struct ExtremePackTimerCase {
    // Becomes the last part of the test's name, so it must be unique and made of letters, digits
    // or underscores.
    const char* name;
    // Pasted as it stands into the timer column of a comma-separated row, so it must not contain a
    // comma.
    const char* timer;
    bool open; // the window still runs once the piece is paid for
};

// Adds a popup template for the pack, so that the offer can really open, and runs the same
// purchase once for each timer text.
class DressScenePackTimerTest : public DressSceneOfferTest,
                                public testing::WithParamInterface<ExtremePackTimerCase> {
protected:
    static constexpr const char* kPackPopup = "SuitAPackPopup";
    void SetUp() override {
        DressSceneOfferTest::SetUp();
        // Builds a new popup whenever the template is asked for. The three texts are created here
        // because no prefab supplies them, and the test reads timeText.
        engine::Templates::Register(kPackPopup, [] {
            auto* root = engine::GameObject::Create(kPackPopup);
            auto* popup = root->AddComponent<game::ProRidingSuitPackPopup>();
            // Each pair holds the address of one of the popup's text fields and the name of the
            // child made for it, so the assignment through the pointer fills the popup itself.
            for (auto [text, name] :
                 {std::pair{&popup->gemText, "Gem"}, std::pair{&popup->originGemText, "Origin"},
                  std::pair{&popup->timeText, "Time"}}) {
                *text = engine::Ref<engine::Text>(
                    engine::GameObject::Create(name, root->transform())->AddComponent<engine::Text>());
            }
            return root;
        });
    }
    // Templates are registered globally, so this one is removed here or it would remain for later
    // tests. It goes before the base's teardown, the reverse of the setup order.
    void TearDown() override {
        engine::Templates::Unregister(kPackPopup);
        DressSceneOfferTest::TearDown();
    }
};

TEST_P(DressScenePackTimerTest, APaidPieceIsKeptAndTheSceneLeavesAsForAnyPack) {
    const ExtremePackTimerCase& c = GetParam();
    // The pack is tied to the clothes by its tag: "suit_a" is also the specialOfferTag of both
    // pieces. For the case "Huge" the row reads "suit_a,1e30,30%,SuitAPack,1,0,50".
    game::GameAssetsControl::InitSpecialOfferPack(
        "", std::string("specialOfferTag,timer,discount,ddnaName,triggerCategory,price,closetScore\n"
                        "suit_a,") +
                c.timer + ",30%,SuitAPack,1,0,50\n");
    StartDress(game::ActivityType::DressGirl);
    EXPECT_NO_THROW(PayFor(game::ClothesType::Tops, "top_suit", "CompleteBtn"));

    const std::vector<std::string> owned = DressStoredOwned();
    EXPECT_NE(std::find(owned.begin(), owned.end(), "top_suit"), owned.end()) << "the paid piece is kept";
    EXPECT_EQ(DressStoredWallet(), std::make_pair(850, 50));
    const game::GameRecordData stored = Reloaded();
    // A window that is over at once must leave no entry at all, so "-Infinity" and "NaN" expect
    // the key to be absent.
    EXPECT_EQ(stored.suitPackTimes.contains("suit_a"), c.open);
    if (c.open) {
        EXPECT_EQ(stored.suitPackTimes.get("suit_a")->Year(), 9999) << "held at the calendar's end";
        auto* offer = engine::Object::FindObjectOfType<game::ProRidingSuitPackPopup>();
        ASSERT_NE(offer, nullptr) << "the pack is offered";
        EXPECT_FALSE(offer->timeText->text().empty()) << "its countdown shows";
        // Has to be checked before the offer is closed, because closing it is what lets the scene
        // leave.
        EXPECT_TRUE(scene_->lastLeave.empty()) << "the scene waits for the offer";
        offer->CloseBtnClick();
        StepSeconds(3.0f);
    }
    // Holds for both kinds of case: an open offer was closed just above, and one whose window was
    // over had to close itself during the three seconds in PayFor.
    EXPECT_EQ(engine::Object::FindObjectOfType<game::ProRidingSuitPackPopup>(), nullptr);
    EXPECT_TRUE(record().HasKey("suit_a")) << "the offer is marked as shown";
    EXPECT_EQ(scene_->lastLeave, "BackBtn") << "the offer's end leaves as the back button";
}

// 1e30 is still a finite floating-point number, so it tests a different input from "Infinity",
// though both must end in the same year.
INSTANTIATE_TEST_SUITE_P(Timers, DressScenePackTimerTest,
                         testing::Values(ExtremePackTimerCase{"Huge", "1e30", true},
                                         ExtremePackTimerCase{"Infinite", "Infinity", true},
                                         ExtremePackTimerCase{"MinusInfinite", "-Infinity", false},
                                         ExtremePackTimerCase{"NotANumber", "NaN", false}),
                         [](const testing::TestParamInfo<ExtremePackTimerCase>& info) {
                             return info.param.name;
                         });

TEST_F(DressSceneOfferTest, GainedClothesFlyInBehindTheGreyBackgroundAndGoAway) {
    StartDress(game::ActivityType::DressGirl);
    auto* shirt = engine::GameObject::Create("GainedTop");
    auto* hat = engine::GameObject::Create("GainedHat");
    // These references turn empty once their object is destroyed, which the raw pointers could not
    // show, so the last checks use them.
    engine::Ref<engine::GameObject> shirtRef(shirt);
    engine::Ref<engine::GameObject> hatRef(hat);
    // The same shirt is sent to the map scene first. The dress scene must ignore that signal, or
    // the grey background would already be showing.
    global_->flyStoreClothesSignal.Dispatch(studio::MirraSceneID::Map, {{game::ClothesType::Tops, shirtRef}});
    EXPECT_FALSE(scene_->tempGrayBg->activeSelf()) << "another scene's clothes";
    global_->flyStoreClothesSignal.Dispatch(studio::MirraSceneID::Dress,
                                            {{game::ClothesType::Tops, shirtRef}, {game::ClothesType::HeadGear, hatRef}});
    EXPECT_TRUE(scene_->tempGrayBg->activeSelf());
    StepSeconds(1.0f);
    // Only one of the two pieces has appeared after a second, so they come in one after the other
    // rather than together.
    EXPECT_EQ(scene_->appearFlyAmount, 1);
    StepSeconds(4.0f);
    EXPECT_FALSE(shirtRef);
    EXPECT_FALSE(hatRef);
    EXPECT_FALSE(scene_->tempGrayBg->activeSelf());
}

} // namespace
} // namespace dressscenetest

namespace dressscenetest {
namespace {

// The build setting is global, so it is reset after the test to keep a development build from
// leaking into other tests.
class DressSceneDebugKeyTest : public DressSceneWorldTest {
protected:
    void TearDown() override {
        fw::BuildSettings::Reset();
        DressSceneWorldTest::TearDown();
    }
};

TEST_F(DressSceneDebugKeyTest, ThePoseKeyWorksInDevelopmentBuildsOnly) {
    for (bool development : {false, true}) {
        SCOPED_TRACE(development ? "development" : "release");
        fw::BuildSettings::set_DevelopmentBuild(development);
        // The scene is started only in the first pass, as a release build. The second pass
        // switches the setting under the running scene, so the key must follow its current value
        // and not one remembered from the start.
        if (scene_ == nullptr) {
            StartDress(game::ActivityType::DressGirl);
        }
        // Each pass must judge only the lines logged by its own key press.
        ClearLog();
        engine::InputSimulator::TapKey(engine::KeyCode::U);
        StepFrames(2);
        EXPECT_EQ(LogContains("DressSceneManager->debug pose"), development);
    }
}

} // namespace
} // namespace dressscenetest
