// The dressage introduction popup (the way in only from the tournament's level, its record keys) and
// the selection screen's clock texts and rest panel: the time to the week's close while it runs, the
// rest's "--" and the time to the next opening while it rests, with the season before shown when
// one is stored; and the map's "new" marker of the dressage building.
#include "game/competition/DressageFTUEIntro.h"
#include "game/competition/DressageNewTip.h"
#include "game/competition/LabelNeededControl.h"
#include "runtime/engine/ui/RectTransform.h"
#include "game/competition/tests/DressageSceneSupport.h"
#include "game/core/GameRecordStateModel.h"
#include "runtime/engine/app/Screen.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/ui/Text.h"

#include <gtest/gtest.h>

namespace dressageselectintrotest {

// Adds nothing to the base fixture; the class exists so that these tests run under a suite name of
// their own.
class DressageSelectIntroTest : public dressagetest::DressageSceneWorldTest {};

TEST_F(DressageSelectIntroTest, TheIntroOpensTheWayInOnlyFromTheTournamentsLevel) {
    struct Case {
        const char* name;
        int level;
        bool open;
        const char* popupName;
    };
    const Case cases[] = {
        {"below the unlock level", 4, false, "Dressage_Intro_hint"},
        {"at the unlock level", 5, true, "Dressage_Intro_enter"},
        {"above it", 12, true, "Dressage_Intro_enter"},
    };
    // The levels straddle the unlock at 5: 4 is the last locked one, 5 the first open one, and 12
    // shows that the way in stays open further up.
    for (const Case& c : cases) {
        record().set_level(c.level);
        // Each round starts with the shown flag gone and the auto-popup key set, the reverse of
        // what is expected after opening. The later checks therefore prove that this round's popup
        // wrote the one and removed the other, not a round before it.
        record().RemoveData(game::DressageFTUEIntro::PopupHavenShow);
        record().SetData(game::DressageFTUEIntro::AutoPopupRecordKey, true);
        record().SaveState();
        // Without this the level 12 round could pass on the "EnterScene is Dressage" line that the
        // level 5 round left in the log.
        ClearLog();
        engine::Ref<game::DressageFTUEIntro> intro(game::DressageFTUEIntro::Create());
        ASSERT_TRUE(intro) << c.name;
        StepSeconds(1.0f);
        EXPECT_EQ(intro->reachMatchLevel(), c.open) << c.name;
        EXPECT_EQ(intro->m_DDNAPopupName, c.popupName) << c.name;
        EXPECT_EQ(intro->m_enterButton->activeSelf(), c.open) << c.name;
        EXPECT_EQ(intro->m_unlockTipPlane->activeSelf(), !c.open) << c.name;
        if (!c.open) {
            EXPECT_EQ(intro->m_unlockTipText->text(), "Opens at level 5") << c.name;
        }
        EXPECT_TRUE(record().GetBool(game::DressageFTUEIntro::PopupHavenShow)) << c.name;
        EXPECT_FALSE(record().HasKey(game::DressageFTUEIntro::AutoPopupRecordKey)) << c.name;

        // The click is also sent at level 4, where the button is hidden: the popup must still
        // close, but no scene entry may be logged.
        intro->ClickChildBtn(game::DressageFTUEIntro::kEnterButton);
        StepSeconds(1.0f);
        // The reference may be empty once the popup is gone, so an empty reference and a closed
        // popup both count as closed.
        EXPECT_FALSE(intro && !intro->isClosed()) << c.name << ": the enter button closes the popup";
        EXPECT_EQ(LogContains("EnterScene is Dressage"), c.open) << c.name;
    }
}

// The text functions are static and take the time as an argument, so no screen is built and the
// clock need not move.
TEST_F(DressageSelectIntroTest, TheScreensClockReadsTheWeeksCloseOrTheRestsEnd) {
    const base::DateTime now = record().nowTime();
    game::DressageCompetiitonSaveData t = Tournament();
    t.set_IsInRest(false);
    t.set_StartTime(now.AddHours(-20));
    t.set_EndTime(now.AddHours(2));
    EXPECT_EQ(game::DressageSelectCompetitionUIControl::EndTimeText(t, now),
              game::GameGlobalData::GetTimeStr(base::TimeSpan::FromHours(2)));
    // Three hours on is one hour past the close at two hours, so the difference of minus one hour
    // has to read as a zero span.
    EXPECT_EQ(game::DressageSelectCompetitionUIControl::EndTimeText(t, now.AddHours(3)),
              game::GameGlobalData::GetTimeStr(base::TimeSpan()))
        << "a week past its close reads no time left, never a negative one";
    // EndTime is still two hours ahead here, so the "--" comes from the rest flag alone. During a
    // rest StartTime means the next opening, which is why the reset text counts 90 minutes to it.
    t.set_IsInRest(true);
    t.set_StartTime(now.AddMinutes(90));
    EXPECT_EQ(game::DressageSelectCompetitionUIControl::EndTimeText(t, now), "<color=#502B65>--</color>");
    EXPECT_EQ(game::DressageSelectCompetitionUIControl::ResetTimeText(t, now),
              game::GameGlobalData::GetTimeStr(base::TimeSpan::FromMinutes(90)));
}

TEST_F(DressageSelectIntroTest, TheRestPanelShowsTheSeasonBeforeWhenOneIsStored) {
    SetWeek();
    // The pass without a record has to come first: nothing here removes season 3 again once it is
    // stored.
    for (bool stored : {false, true}) {
        game::DressageCompetiitonSaveData t = Tournament();
        // With season 4 running, the season before is 3, the number the record below is stored
        // under.
        t.set_CurSeason(4);
        if (stored) {
            game::DressagaRankData last;
            last.Season = 3;
            last.medal = 42;
            t.SetSeasonRecord(3, last);
        }
        save().SaveState();
        auto* go = engine::GameObject::Create("DressageSelect");
        auto* screen = go->AddComponent<game::DressageSelectCompetitionUIControl>();
        StepFrames(1);
        Tournament().set_IsInRest(true);
        screen->InitDemandUI([](int) {}, [](game::CompetitionDemandElement*) {});
        StepFrames(1);
        EXPECT_TRUE(screen->m_resetPlane->activeSelf());
        // Asserted rather than expected, because the medal check below dereferences the optional,
        // which must hold a value by then.
        ASSERT_EQ(screen->restSeason().has_value(), stored);
        if (stored) {
            EXPECT_EQ(screen->restSeason()->medal, 42);
        }
        EXPECT_EQ(screen->_endTime->text(), "<color=#502B65>--</color>");
        engine::Object::Destroy(go);
        // Gives the destroyed screen a frame to go before the next pass creates another.
        StepFrames(1);
    }
}

TEST_F(DressageSelectIntroTest, OnAWideScreenTheTitleSitsLower) {
    struct Case {
        int width, height;
        float y;
    };
    // Shape decides, not width alone: 2436x1125 is about 2.17 to 1 and moves the title down by 12,
    // while 2200x1200, though wider than 1920, is about 1.83 to 1 and leaves it at 0.
    const Case cases[] = {{1920, 1080, 0.0f}, {2436, 1125, -12.0f}, {2200, 1200, 0.0f}};
    for (const Case& c : cases) {
        // Set before the screen is created, so that its first frame already sees this resolution.
        engine::Screen::SetResolution(c.width, c.height, true);
        auto* go = engine::GameObject::Create("DressageSelect");
        auto* screen = go->AddComponent<game::DressageSelectCompetitionUIControl>();
        StepFrames(1);
        EXPECT_FLOAT_EQ(screen->m_titleObject->localPosition().y, c.y) << c.width << "x" << c.height;
        engine::Object::Destroy(go);
        StepFrames(1);
    }
    // The resolution is shared static state and would otherwise carry over into later tests.
    engine::Screen::ResetForTests();
}

TEST_F(DressageSelectIntroTest, TheMapsNewMarkerShowsFromTheUnlockLevelUntilTheFirstVisit) {
    auto* building = engine::GameObject::Create("DressageBuilding");
    auto* tip = building->AddComponent<game::DressageNewTip>();
    tip->m_mainRoot = engine::Ref<engine::GameObject>(engine::GameObject::Create("New", building->transform()));
    struct Case {
        int level;
        bool visited;
        bool shown;
    };
    const Case cases[] = {{4, false, false}, {5, false, true}, {12, false, true}, {12, true, false}};
    // One marker lives through all four rounds, so it has to follow the record from frame to
    // frame, turning on at level 5 and off again after the visit at level 12.
    for (const Case& c : cases) {
        record().set_level(c.level);
        // True stands for a visit already made, so setting this flag hides the marker.
        Tournament().set_DressageNewTip(c.visited);
        StepFrames(1);
        EXPECT_EQ(tip->m_mainRoot->activeSelf(), c.shown) << "level " << c.level << " visited " << c.visited;
    }
}

TEST_F(DressageSelectIntroTest, TheDemandListsBackgroundGrowsWithItsDemands) {
    auto* go = engine::GameObject::Create("LabelNeeded");
    auto* control = go->AddComponent<game::LabelNeededControl>();
    auto* bg = engine::GameObject::Create("Bg", go->transform());
    auto* rect = bg->AddComponent<engine::RectTransform>();
    control->_bgTransform = engine::Ref<engine::Transform>(rect);
    game::LabelDemandStruct any;
    any.Target = game::LabelDemandStruct::TargetType::Any;
    // The same control is filled with 3, 1 and then 0 demands, so cells left from a longer list
    // would show in the child count. The height is 70 for each demand plus a fixed 100: 310, 170
    // and 100, which means an empty list keeps the base height.
    for (std::size_t count : {std::size_t{3}, std::size_t{1}, std::size_t{0}}) {
        control->InitNeed(std::vector<game::LabelDemandStruct>(count, any));
        StepFrames(1);
        EXPECT_FLOAT_EQ(rect->rect().height, 70.0f * static_cast<float>(count) + 100.0f) << count;
        EXPECT_EQ(control->_layoutGroup->childCount(), static_cast<int>(count)) << "earlier cells are removed";
    }
}

} // namespace dressageselectintrotest
