// The contest's entry screens: the intro popup by level and saved flags (start button from level
// 6, the button flies in when it closes), the contest list's two tabs, the entry popup's texts by
// contest type and its start button, and the not-enough popups whose action only their button runs.

#include "game/core/GameRecordStateModel.h"
#include "game/dress/FCLeaderboardsPopup.h"
#include "game/dress/FCRankEventLayer.h"
#include "game/dress/FCRankGeneralLayer.h"
#include "online/contest/game/FCShowContestButtonSingal.h"
#include "game/dress/FashionContestRecommendPopup.h"
#include "online/contest/game/FashionContestSaveData.h"
#include "game/dress/MapFashionContestItemView.h"
#include "game/dress/MapFashionContestPopup.h"
#include "online/contest/game/BaaSMPBridge.h"
#include "online/contest/game/MPContestBridge.h"
#include "game/dress/tests/FCContestSupport.h"
#include "game/ui/ComPopupBase.h"
#include "game/ui/ComPopupManager.h"
#include "game/ui/GameSelectButton.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/ui/Button.h"
#include "runtime/engine/ui/ScrollRect.h"
#include "runtime/engine/ui/Text.h"
#include "studio/core/MirraMainController.h"
#include "studio/core/modules/MirraRoot.h"
#include "studio/core/scenes/MirraSceneSignals.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace fccontestlisttabstest {

// Stands in for the server side of the contest list. It answers with a task that is already
// finished, so a popup gets the scripted menu without a network or a wait. A test fills menu and
// hands the bridge to BaaSMPBridge before it creates the popup; left unset, menu is null and so is
// the answer.
class ScriptedMenuBridge : public online::MPContestBridge {
public:
    async::Task<std::shared_ptr<online::ContestMenuData>> RequestOpenContestDataAsync() override {
        return async::Task<std::shared_ptr<online::ContestMenuData>>::FromResult(menu);
    }
    std::shared_ptr<online::ContestMenuData> menu;
};

// Fixture for tests that open real popups, find their parts through public fields and press their
// buttons. It adds the popup signals and a main controller to the contest world. Popups open and
// close over several frames, which is why the tests step time between an action and its check.
class FCContestListTabsTest : public fctest::FCContestWorldTest {
protected:
    void SetUp() override {
        FCContestWorldTest::SetUp();
        binder().Bind<studio::MirraPopupClosedSignal>().ToSingleton();
        binder().Bind<studio::MirraPopupShowSignal>().ToSingleton();
        main_ = engine::GameObject::Create("MainController")->AddComponent<studio::MirraMainController>();
        // Set right after the component is added, before the test steps any frame.
        main_->startModuleType = "fctest::NoStartModule";
    }
    void TearDown() override {
        // Some tests leave popups open on purpose. They are closed without animation and given a
        // moment to go before the base class takes down the world they live in.
        for (auto* popup : game::ComPopupManager::Instance()->OpenPopups()) {
            popup->CloseWithoutAnimation();
        }
        StepSeconds(0.1f);
        FCContestWorldTest::TearDown();
    }
    game::GameRecordStateModel& Record() { return *binder().GetInstance<game::GameRecordStateModel>(); }
    // Finds a popup by its template name, which also works for message popups the test holds no
    // pointer to.
    bool IsOpen(const std::string& name) {
        for (auto* popup : game::ComPopupManager::Instance()->OpenPopups()) {
            if (popup->popupName() == name) {
                return true;
            }
        }
        return false;
    }
    // Whether a contest is premium is decided by contest_type inside the metadata text; an empty
    // object stands for a normal one. The end date lies far ahead, so the contest does not count
    // as over.
    static online::FashionContestItemData Contest(const std::string& id, bool premium) {
        online::FashionContestItemData item;
        item.id = id;
        item.name = "Contest " + id;
        item.metadata = premium ? R"({"contest_type":"premium"})" : "{}";
        item.end_date = "2099-01-01T00:00:00Z";
        return item;
    }

    studio::MirraMainController* main_ = nullptr;
};

// Level 6 is the border: from there the start button replaces the level tip, the popup reports
// another analytics name and hasRecommendActive is set. Showing the intro sets hasRecommend at
// each tested level.
TEST_F(FCContestListTabsTest, TheIntroShowsItsStartButtonFromLevelSixAndSetsItsFlags) {
    struct Case {
        int level;
        bool recommendBefore;
        bool start;
        bool levelTip;
        const char* analyticsName;
        bool active;
    };
    // Levels 5 and 6 sit on either side of the border. recommendBefore takes both values below and
    // above it, which shows that the earlier flag does not change what the popup displays.
    const Case cases[] = {{3, false, false, true, "fashioncontest_intro", false},
                          {5, true, false, true, "fashioncontest_intro", false},
                          {6, true, true, false, "fashioncontest_intro_enter", true},
                          {9, false, true, false, "fashioncontest_intro_enter", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        Record().set_level(c.level);
        online::FashionContestSaveData* save = module().saveData();
        ASSERT_NE(save, nullptr);
        save->hasRecommend = c.recommendBefore;
        // The save record is shared by the cases. Without this reset, the flag set at level 6
        // would still be true at level 9 and prove nothing there.
        save->hasRecommendActive = false;
        int flownIn = 0;
        auto signal = studio::MirraRoot::TryGetInstance<online::FCShowContestButtonSingal>();
        ASSERT_TRUE(signal);
        // Counts just the signals that show the button. The listener refers to a variable of this
        // loop pass, so it has to be removed before the pass ends.
        const auto listener = signal->AddListener([&flownIn](bool show) { flownIn += show ? 1 : 0; });
        game::ComPopupBase* popup = game::FashionContestRecommendPopup::Create();
        ASSERT_NE(popup, nullptr);
        StepSeconds(0.1f);
        auto* intro = popup->GetComponent<game::FashionContestRecommendPopup>();
        ASSERT_NE(intro, nullptr);
        EXPECT_EQ(intro->m_ButtonStart->gameObject()->activeSelf(), c.start);
        EXPECT_EQ(intro->m_LevelTip->activeSelf(), c.levelTip);
        EXPECT_EQ(popup->m_DDNAPopupName, c.analyticsName);
        // The intro counts as opened by the game and not by a tap.
        EXPECT_TRUE(popup->IsAutoOpen());
        EXPECT_TRUE(save->hasRecommend);
        EXPECT_EQ(save->hasRecommendActive, c.active);
        popup->CloseWithoutAnimation();
        StepSeconds(0.1f);
        EXPECT_EQ(flownIn, 1) << "the contest button flies in when the intro closes";
        signal->RemoveListener(listener);
    }
}

// The lists are switched by moving them: the one in use has a local y of 0 and the other is parked
// at kHiddenTabY. Code that wants to know which tab is showing should ask OpenTabShown and not
// look at active flags.
TEST_F(FCContestListTabsTest, TheTabsPutOneListInSightAndTheOtherOutOfIt) {
    game::MapFashionContestPopup* popup = game::MapFashionContestPopup::Create();
    ASSERT_NE(popup, nullptr);
    StepSeconds(0.1f);
    ASSERT_TRUE(popup->m_ContestScrollRect && popup->m_PlayedScrollRect);
    EXPECT_TRUE(popup->OpenTabShown()) << "the Open tab shows first";
    EXPECT_FLOAT_EQ(popup->m_PlayedScrollRect->transform()->localPosition().y, game::MapFashionContestPopup::kHiddenTabY);
    popup->ShowPlayedContest();
    // The switch takes effect within the call; no frame is stepped between it and these checks.
    EXPECT_FALSE(popup->OpenTabShown());
    EXPECT_FLOAT_EQ(popup->m_PlayedScrollRect->transform()->localPosition().y, 0.0f);
    EXPECT_FLOAT_EQ(popup->m_ContestScrollRect->transform()->localPosition().y, game::MapFashionContestPopup::kHiddenTabY);
    EXPECT_TRUE(popup->m_ButtonPlayed->IsSelected());
    EXPECT_FALSE(popup->m_ButtonOpen->IsSelected());
    popup->ShowOpenContest();
    EXPECT_FLOAT_EQ(popup->m_ContestScrollRect->transform()->localPosition().y, 0.0f);
    EXPECT_TRUE(popup->m_ButtonOpen->IsSelected());
}

// One menu feeds both tabs. A contest whose id is in playedDict gets its row under the Played
// root, the other goes under the Open root, and the tap on a row follows the same split.
TEST_F(FCContestListTabsTest, ATappedRowOpensTheEntryPopupOrSaysItWasPlayed) {
    auto menus = std::make_shared<ScriptedMenuBridge>();
    menus->menu = std::make_shared<online::ContestMenuData>();
    menus->menu->contestList = {Contest("open", false), Contest("played", false)};
    menus->menu->playedDict = {{"played", true}};
    // Has to be in place before the popup is created, since the popup asks the bridge for its
    // list.
    online::BaaSMPBridge::Instance()->set_ContestBridge(menus);
    game::MapFashionContestPopup* popup = game::MapFashionContestPopup::Create();
    ASSERT_NE(popup, nullptr);
    StepSeconds(0.5f);
    ASSERT_EQ(popup->Rows().size(), 2u);
    // Rows keeps the order of contestList, so index 0 is "open" and index 1 is "played", whichever
    // tab each row sits in.
    game::MapFashionContestItemView* open = popup->Rows()[0].get();
    game::MapFashionContestItemView* played = popup->Rows()[1].get();
    ASSERT_TRUE(open && played);
    EXPECT_EQ(open->transform()->parent(), popup->m_ContestRoot.get());
    EXPECT_EQ(played->transform()->parent(), popup->m_PlayedRoot.get()) << "played rows sit in the Played tab";
    EXPECT_EQ(open->m_TextTitle1->text(), "Contest open");
    open->m_Button->onClick().Invoke();
    StepSeconds(0.2f);
    EXPECT_TRUE(IsOpen(game::MapFashioncontestEnterPopup::kTemplate));
    // The entry popup is still open at this point. The check looks for the message by name, so the
    // two do not disturb each other.
    played->m_Button->onClick().Invoke();
    StepSeconds(0.2f);
    EXPECT_TRUE(IsOpen("baas_bridge/MPMessagePopup")) << "the already-played message";
}

// Runs the popup once per contest type. Init gives it the contest and the action to run, and the
// metadata selects the text, the analytics name and whether the premium part is visible.
TEST_F(FCContestListTabsTest, TheEntryPopupStatesTheCostAndItsStartButtonEnters) {
    struct Case {
        bool premium;
        const char* analyticsName;
        const char* text;
    };
    const Case cases[] = {
        {false, "fashioncontest_enter_normal", game::MapFashioncontestEnterPopup::kNormalText},
        {true, "fashioncontest_enter_premium", game::MapFashioncontestEnterPopup::kPremiumText}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.analyticsName);
        game::MapFashioncontestEnterPopup* enter = game::MapFashioncontestEnterPopup::Create();
        ASSERT_NE(enter, nullptr);
        std::vector<std::string> entered;
        // The callback writes into a vector of this loop pass, so the popup has to be finished
        // with it before the pass ends. The check below that the popup is closed covers that.
        enter->Init(Contest("c1", c.premium),
                    [&entered](const online::FashionContestItemData& contest) { entered.push_back(contest.id); });
        StepSeconds(0.5f);
        EXPECT_EQ(enter->m_DDNAPopupName, c.analyticsName);
        EXPECT_EQ(enter->m_TextContent->text(), c.text);
        EXPECT_EQ(enter->m_PremiumRoot->activeSelf(), c.premium);
        enter->OnClickStart();
        enter->OnClickStart();  // closing already: nothing more
        StepSeconds(0.5f);
        // One id after two clicks: a double tap must not enter, and so charge, twice.
        EXPECT_EQ(entered, std::vector<std::string>{"c1"});
        EXPECT_FALSE(IsOpen(game::MapFashioncontestEnterPopup::kTemplate));
    }
}

// The action given to CreatePremium belongs to the button, not to closing. One counter serves both
// popups, so 0 after the first and 1 after the second also shows that the first did not run its
// action late.
TEST_F(FCContestListTabsTest, OnlyTheNotEnoughPopupsButtonRunsItsAction) {
    int runs = 0;
    game::ComPopupBase* closed = game::MapFashionContestEnterCheck::CreatePremium([&runs] { ++runs; });
    ASSERT_NE(closed, nullptr);
    EXPECT_EQ(closed->m_DDNAPopupName, "fashioncontest_diamond_notenough");
    StepSeconds(0.5f);
    closed->CloseWithoutAnimation();
    StepSeconds(0.2f);
    EXPECT_EQ(runs, 0) << "closed without its button: no gem store";

    game::ComPopupBase* tapped = game::MapFashionContestEnterCheck::CreatePremium([&runs] { ++runs; });
    ASSERT_NE(tapped, nullptr);
    StepSeconds(0.5f);
    // The check component sits on the same object as the popup base that CreatePremium returns.
    auto* check = tapped->GetComponent<game::MapFashionContestEnterCheck>();
    ASSERT_NE(check, nullptr);
    check->OnClick();
    StepSeconds(0.2f);
    EXPECT_EQ(runs, 1);
    // The button closes the popup as well as running the action.
    EXPECT_FALSE(IsOpen("MPMessagePopup_FashionContestDiamond"));

    // The blue-energy variant takes no action here. Its popup stays open and is closed in
    // TearDown.
    game::ComPopupBase* energy = game::MapFashionContestEnterCheck::CreateNormal();
    ASSERT_NE(energy, nullptr);
    EXPECT_EQ(energy->m_DDNAPopupName, "fashioncontest_blueenergy_notenough");
}

// The popup opens on the Event tab. A click selects its own button, clears the other and swaps the
// active roots of the two layers, all within the click. A second click on the selected tab must
// leave it selected and not toggle it off.
TEST_F(FCContestListTabsTest, TheLeaderboardsTabsActOnlyWhenNotSelected) {
    game::FCLeaderboardsPopup* popup = game::FCLeaderboardsPopup::Create();
    ASSERT_NE(popup, nullptr);
    StepSeconds(0.5f);
    ASSERT_TRUE(popup->m_ButtonEvent && popup->m_ButtonGeneral);
    EXPECT_TRUE(popup->m_ButtonEvent->IsSelected());
    EXPECT_FALSE(popup->m_ButtonGeneral->IsSelected());
    EXPECT_TRUE(popup->m_EventLayer->m_ActiveRoot->activeSelf());
    popup->m_ButtonGeneral->OnClick();
    EXPECT_TRUE(popup->m_ButtonGeneral->IsSelected());
    EXPECT_FALSE(popup->m_EventLayer->m_ActiveRoot->activeSelf());
    EXPECT_TRUE(popup->m_GeneralLayer->m_ActiveRoot->activeSelf());
    popup->m_ButtonGeneral->OnClick();  // the selected tab: nothing
    EXPECT_TRUE(popup->m_ButtonGeneral->IsSelected());
    popup->m_ButtonEvent->OnClick();
    EXPECT_TRUE(popup->m_ButtonEvent->IsSelected());
    EXPECT_TRUE(popup->m_EventLayer->m_ActiveRoot->activeSelf());
}

} // namespace fccontestlisttabstest
