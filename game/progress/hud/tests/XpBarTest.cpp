// The experience bar: experience saved into levels at once (what the next start reads), the
// level-up announcements and queue, the fill that replays the levels, and the level-up popups that
// open one at a time once the shown level has caught up.
#include "game/progress/hud/UiXpControl.h"
#include "game/progress/hud/tests/HudTestSupport.h"

#include "testing/engine/ScopedTemplate.h"

#include <gtest/gtest.h>

#include <climits>

namespace hudtest {

// Other settings stand before and after the level rows. By this table level 1 needs 100 to reach
// 2, level 2 needs 150, and level 3 and above need 200 per level.
constexpr const char* kXpLevels = "Starting coins,100\n"
                                  "Level,XP\n"
                                  "1,100\n2,150\n3+,200\n"
                                  "\n"
                                  "Max energy,300\n";

// xp, level and gain go in, the rest is expected back. xpAfter is what remains inside the level
// reached, not a running total, and reached lists the levels entered in order, without the
// starting one.
struct XpConvertCase {
    const char* name;
    const char* table;
    int xp;
    int level;
    int gain;
    int xpAfter;
    int levelAfter;
    std::vector<int> reached;
    bool stopped;
};

class XpConvertTest : public HudWorldTest, public ::testing::WithParamInterface<XpConvertCase> {};

// Loading the table inside the test keeps the cases independent of the order they run in.
TEST_P(XpConvertTest, ExperienceStepsLevelsByTheTable) {
    const XpConvertCase& c = GetParam();
    game::GameAssetsControl::InitGLD("general", c.table, "");
    const auto gain = game::UiXpControl::ConvertXp(c.xp, c.level, c.gain, INT_MAX);
    EXPECT_EQ(gain.xp, c.xpAfter);
    EXPECT_EQ(gain.level, c.levelAfter);
    EXPECT_EQ(gain.levelsReached, c.reached);
    EXPECT_EQ(gain.stoppedOnBadNeed, c.stopped);
}

// The first case adds 80 and 200 to 280, pays 100 for level 2 and 150 for level 3, and keeps 30.
// The zero-need case keeps 50 at level 2 and reports the stop. In the last one the sum is
// 4294967294, which a 32-bit int cannot hold; two levels at 2000000000 leave 294967294.
INSTANTIATE_TEST_SUITE_P(
    Cases, XpConvertTest,
    ::testing::Values(
        XpConvertCase{"TwoLevelsInOneGain", kXpLevels, 80, 1, 200, 30, 3, {2, 3}, false},
        XpConvertCase{"WithinALevel", kXpLevels, 10, 2, 100, 110, 2, {}, false},
        XpConvertCase{"ExactlyTheNeed", kXpLevels, 0, 1, 100, 0, 2, {2}, false},
        XpConvertCase{"BeyondTheLastRowTheLastNeedHolds", kXpLevels, 0, 3, 450, 50, 5, {4, 5}, false},
        XpConvertCase{"ANeedOfZeroStopsThere", "Level,XP\n1,100\n2,0\n3,50\n", 0, 1, 150, 50, 2, {2}, true},
        XpConvertCase{"AnEmptyTableLevelsNothing", "Max energy,300\n", 5, 1, 100, 105, 1, {}, true},
        XpConvertCase{"SumsBeyondTheIntRangeStillLevel",
                      "Level,XP\n1,2000000000\n",
                      INT_MAX,
                      1,
                      INT_MAX,
                      294967294,
                      3,
                      {2, 3},
                      false}),
    [](const auto& info) { return std::string(info.param.name); });

class XpBarTest : public HudWorldTest {
protected:
    void SetUp() override {
        HudWorldTest::SetUp();
        game::GameAssetsControl::InitGLD("general", kXpLevels, "");
        record().set_level(1);
        record().set_xp(80);
        // The record is saved before a bar exists, so a bar started by a test begins at level 1
        // with 80 of 100.
        record().SaveState();
        levelUps_ = game::UiXpControl::LevelUpSignal().AddListener([this](int lv) { levels_.push_back(lv); });
    }
    void TearDown() override {
        // The signal belongs to the class, not to one bar, and the listener captures this fixture.
        // Left registered, it would write into a destroyed object during a later test.
        game::UiXpControl::LevelUpSignal().RemoveListener(levelUps_);
        HudWorldTest::TearDown();
    }
    // The popup flag is set before the frame runs, so the bar's first frame already works with it.
    game::UiXpControl* StartBar(bool popups) {
        auto* bar = engine::GameObject::Create("XpBar")->AddComponent<game::UiXpControl>();
        bar->set_canShowLvPop(popups);
        StepFrames(1);
        return bar;
    }
    // A level-up popup takes its level off the queue when it closes, as the real one does.
    void AddLevelUpPopupTemplate() {
        engine::Templates::Register(game::UiXpControl::kLevelUpPopup, [] {
            auto* root = engine::GameObject::Create(game::UiXpControl::kLevelUpPopup);
            root->AddComponent<game::ComPopupBase>();
            return root;
        });
        popupTemplate_ = true;
    }
    // The level leaves the queue before the popup closes. The other way round, the bar could find
    // the level just shown still at the front and open it again. A failed ASSERT leaves this
    // helper alone, not the calling test.
    void CloseLevelUpPopup() {
        auto queue = record().lvUpEffect();
        ASSERT_FALSE(queue.empty());
        shownPopups_.push_back(queue.front());
        queue.erase(queue.begin());
        record().set_lvUpEffect(queue);
        CloseAllPopups();
    }
    // The destructor runs after TearDown, so the template stays registered until the fixture has
    // been torn down. The flag limits this to tests that registered it.
    ~XpBarTest() override {
        if (popupTemplate_) {
            engine::Templates::Unregister(game::UiXpControl::kLevelUpPopup);
        }
    }
    inject::ListenerId levelUps_{};
    std::vector<int> levels_;
    std::vector<int> shownPopups_;
    bool popupTemplate_ = false;
};

TEST_F(XpBarTest, ASaveStoresTheLevelsAndQueuesTheirPopups) {
    auto* bar = StartBar(false);
    EXPECT_EQ(bar->curLv, 1);
    EXPECT_EQ(bar->valueText, "1");
    // 80 of the 100 needed is 0.8 of the level, and a full level is drawn as a fill of 0.91.
    EXPECT_NEAR(bar->fillAmount, 0.8f * 0.91f, 1e-4);

    bar->AddValueForSave(200);
    const auto stored = Reloaded();
    EXPECT_EQ(stored.level, 3);
    EXPECT_EQ(stored.xp, 30);
    EXPECT_EQ(stored.lvUpEffect, (std::vector<int>{2, 3}));
    EXPECT_EQ(levels_, (std::vector<int>{2, 3}));
    EXPECT_EQ(bar->curLv, 1) << "the bar shows nothing before the reward lands";

    // The queue is cut to 3 by hand, as if 2 had been shown already. The next gain makes 380, pays
    // 200 for level 4 and keeps 180, so 4 joins behind the waiting 3.
    record().set_lvUpEffect({3});
    bar->AddValueForSave(350); // 30 + 350 at level 3: two more levels of 200 would need 400
    EXPECT_EQ(Reloaded().lvUpEffect, (std::vector<int>{3, 4}))
        << "a level already queued is not queued twice";
}

TEST_F(XpBarTest, NothingOrRefusedGainsChangeNothing) {
    auto* bar = StartBar(false);
    // Comparing the whole stored record also catches a change to a field this test does not name.
    const std::string before = StoredRecord();
    bar->AddValueForSave(0);
    bar->AddValueForSave(-50);
    bar->ForceRefuse = true;
    bar->AddValueForSave(500);
    EXPECT_EQ(StoredRecord(), before);
    EXPECT_EQ(record().xp(), 80);
    EXPECT_TRUE(levels_.empty());
}

TEST_F(XpBarTest, ABrokenLevelTableStopsLevellingAndSaysSo) {
    // This replaces the table from SetUp before the bar starts. 80 and 1000 make 1080; level 2
    // costs 100, and the remaining 980 stays there because level 2 has a need of 0.
    game::GameAssetsControl::InitGLD("general", "Level,XP\n1,100\n2,0\n3,50\n", "");
    auto* bar = StartBar(false);
    bar->AddValueForSave(1000);
    const auto stored = Reloaded();
    EXPECT_EQ(stored.level, 2);
    EXPECT_EQ(stored.xp, 980) << "the experience is kept, not lost";
    ExpectLogContains("levelling stops there");
    bar->AddValueForEffect(1000);
    StepSeconds(1.0f);
    EXPECT_FALSE(bar->isShowingEffect()) << "the fill does not spin on a need of 0";
}

TEST_F(XpBarTest, TheFillReplaysTheLevelsThenThePopupsOpenOneAtATime) {
    AddLevelUpPopupTemplate();
    auto* bar = StartBar(true);
    // The save moves the record to level 3 at once, while the effect moves what the bar shows. The
    // popups wait for the second to catch up with the first.
    bar->AddValueForSave(200);
    bar->AddValueForEffect(200);
    StepFrames(2);
    EXPECT_TRUE(bar->isShowingEffect());
    EXPECT_TRUE(OpenPopups().empty()) << "no popup before the bar shows the saved level";

    StepSeconds(0.5f);
    EXPECT_EQ(bar->curLv, 2);
    EXPECT_TRUE(OpenPopups().empty());
    StepSeconds(1.0f);
    EXPECT_EQ(bar->curLv, 3);
    EXPECT_EQ(bar->curXp, 30);
    EXPECT_NEAR(bar->fillAmount, 0.91f * 30.0f / 200.0f, 1e-3);
    EXPECT_EQ(OpenPopups(), std::vector<std::string>{game::UiXpControl::kLevelUpPopup});
    EXPECT_TRUE(bar->isShowingEffect()) << "busy while its popup is open";

    CloseLevelUpPopup();
    StepFrames(2);
    EXPECT_EQ(OpenPopups().size(), 1u) << "the next queued level opens after the first is gone";
    CloseLevelUpPopup();
    StepFrames(2);
    EXPECT_TRUE(OpenPopups().empty());
    EXPECT_EQ(shownPopups_, (std::vector<int>{2, 3}));
    EXPECT_FALSE(bar->isShowingEffect());
}

TEST_F(XpBarTest, WithoutPopupsTheQueueWaitsForTheNextStart) {
    // The template is registered here, so the absence of popups can come only from the flag given
    // to StartBar.
    AddLevelUpPopupTemplate();
    auto* bar = StartBar(false);
    bar->AddValueForSave(200);
    bar->AddValueForEffect(200);
    StepSeconds(2.0f);
    EXPECT_EQ(bar->curLv, 3);
    EXPECT_TRUE(OpenPopups().empty());
    EXPECT_EQ(Reloaded().lvUpEffect, (std::vector<int>{2, 3}));

    // Saved without the effect in another scene: the next bar starts at the saved level and opens them.
    engine::Object::Destroy(bar->gameObject());
    StepFrames(1);
    // No gain is replayed on this bar: both its level and its popup come from the stored record.
    auto* next = StartBar(true);
    EXPECT_EQ(next->curLv, 3);
    StepFrames(1);
    EXPECT_EQ(OpenPopups().size(), 1u);
}

} // namespace hudtest

namespace hudtest {

// A level that cannot be shown must neither leave the queue nor hold the bar in its busy state,
// which an open popup does in the replay test above.
TEST_F(XpBarTest, WithoutThePopupTemplateTheQueueWaitsAndTheBarIsNotKeptBusy) {
    hftest::ScopedTemplate noPopup(game::UiXpControl::kLevelUpPopup);
    auto* bar = StartBar(true);
    bar->AddValueForSave(200);
    bar->AddValueForEffect(200);
    StepSeconds(2.0f);
    EXPECT_EQ(bar->curLv, 3);
    EXPECT_FALSE(bar->isShowingEffect());
    EXPECT_EQ(Reloaded().lvUpEffect, (std::vector<int>{2, 3}))
        << "the levels wait for a scene with the popup";
}

} // namespace hudtest
