/*
 * Drives the tournament's data manager through paid entries, cooldowns, medals, analytics values,
 * restored saves and the demand test aid. Each test fixes the clock and starts the manager through
 * the fixture, then calls the manager and mostly checks what reached the stored record. That
 * record is read back as JSON, either compared directly or wrapped in the save data type for typed
 * access. The manager's signals are reached through the class, not an instance, so tests that
 * listen with captured locals remove their listener before they end.
 */
#include "game/competition/tests/DressageTourSupport.h"
#include "game/core/GameSaveModule.h"
#include "framework/kernel/boot/BuildSettings.h"
#include "runtime/json/JsonMapper.h"

#include <gtest/gtest.h>

namespace {

using base::DateTime;
using Manager = game::DressageCompetitionDataManager;

class DressageTourEntryTest : public dressagetourtest::DressageTourWorldTest {
protected:
    Manager& TourEntryStart() {
        // The clock is set before the manager starts, so that the start already sees this time;
        // the 26 hours expected in the analytics test depend on it.
        SetClock(DateTime(2026, 12, 30, 12, 0, 0));
        return StartManager();
    }
};

TEST_F(DressageTourEntryTest, APaidEntryServesOneRunAndItsCooldownReplacesTheCompetition) {
    Manager& m = TourEntryStart();
    m.OnSelectCompetition(1);
    EXPECT_EQ(m.CurSelectIndex, 1);
    ASSERT_TRUE(m.CurSelectDemand.has_value());
    EXPECT_EQ(StoredTournament().at("HavePurchaseList"), json::Tree::parse("[1]"));

    // The result tells whether there was a payment to use up: the first call takes index 1 off the
    // list, the second finds nothing.
    EXPECT_TRUE(m.CleanPurchase(1));
    EXPECT_FALSE(m.CleanPurchase(1)) << "entering again needs a new payment";
    // Selecting again puts a new payment on the list, so the empty list checked below shows that
    // starting the cooldown clears it too.
    m.OnSelectCompetition(1);
    m.BeginCoolDown(1);
    // Started after index 1 on purpose: the replacements are still announced as 0, 1, by key and
    // not by starting order.
    m.BeginCoolDown(0);
    {
        const json::Tree stored = StoredTournament();
        EXPECT_EQ(stored.at("HavePurchaseList"), json::Tree::array());
        EXPECT_EQ(stored.at("coolDownTimeDic").size(), 2u);
    }
    std::vector<int> replaced;
    const auto id = Manager::CompetitionDemandUpdateSignal().AddListener([&](int i) { replaced.push_back(i); });
    SetClock(DateTime(2026, 12, 30, 14, 30, 0)); // both rests (30 and 60 minutes) are over
    StepFrames(10);
    Manager::CompetitionDemandUpdateSignal().RemoveListener(id);
    EXPECT_EQ(replaced, (std::vector<int>{0, 1})) << "in the order of the rest map";
    const json::Tree stored = StoredTournament();
    game::DressageCompetiitonSaveData next(const_cast<json::Tree&>(stored));
    EXPECT_TRUE(next.coolDownTimeDic().empty());
    const auto week = next.CurCompetitionData();
    ASSERT_EQ(week.size(), 3u);
    // All three pairs are compared, since two unequal neighbours would still allow the first and
    // last titles to match.
    EXPECT_NE(week[0].TitleName, week[1].TitleName);
    EXPECT_NE(week[1].TitleName, week[2].TitleName);
    EXPECT_NE(week[0].TitleName, week[2].TitleName);
}

TEST_F(DressageTourEntryTest, MedalsStayWithinRangeAndTheRankMoveIsNegativeUpward) {
    Manager& m = TourEntryStart();
    int changes = 0;
    const auto id = Manager::MedalCountChangeSignal().AddListener([&changes] { ++changes; });
    struct Case { int add, medals; };
    // The balance carries over from case to case: 0+5 is 5, 5-20 stops at 0, adding the largest
    // int reaches the top, 10 more stays there instead of overflowing, and the last case returns
    // it to 0.
    for (const Case c : {Case{5, 5}, Case{-20, 0}, Case{2147483647, 2147483647}, Case{10, 2147483647},
                         Case{-2147483647, 0}}) {
        m.AddMedal(c.add, true);
        EXPECT_EQ(StoredTournament().at("DressageRewardCount"), c.medals) << c.add;
    }
    Manager::MedalCountChangeSignal().RemoveListener(id);
    // Five calls give five signals, so the +10 that left the balance at its maximum was announced
    // as well.
    EXPECT_EQ(changes, 5);

    // From last place to first.
    m.AddMedal(100000, true);
    const json::Tree stored = StoredTournament();
    game::DressageCompetiitonSaveData next(const_cast<json::Tree&>(stored));
    // Ranks count from 0, so first place is 0 and any climb to it gives 0 minus a positive last
    // rank, a negative move.
    EXPECT_EQ(next.CurRank(), 0);
    EXPECT_EQ(next.RankChanged(), next.CurRank() - next.LastRank());
    EXPECT_LT(next.RankChanged(), 0);
}

TEST_F(DressageTourEntryTest, AnalyticsValuesOfTheRunningSeason) {
    Manager& m = TourEntryStart();
    m.AddMedal(7, false);
    EXPECT_EQ(m.EventWeek(), "week_1");
    EXPECT_EQ(m.LeagueID(), "league_1");
    EXPECT_EQ(m.CompetitionID(), "1_1");
    EXPECT_EQ(m.TimeInEvent(), 26); // Tuesday 10:00 to Wednesday 12:00
    // An index of -1 stands for no selection, for which both texts must be empty.
    m.CurSelectIndex = -1;
    EXPECT_EQ(m.CompetitionID(), "");
    EXPECT_EQ(m.CompetitionType(), "");
    std::map<std::string, std::any> parameters;
    m.AddDressageBaseDate(parameters);
    // any_cast needs the exact stored type and throws otherwise, so these lines also fix the week
    // as std::string and the medals as int.
    EXPECT_EQ(std::any_cast<std::string>(parameters.at("eventWeek")), "week_1");
    EXPECT_EQ(std::any_cast<int>(parameters.at("medalsBalance")), 7);
}

TEST_F(DressageTourEntryTest, ARestoredGameSaveLoadsTheTournamentAgain) {
    TourEntryStart();
    game::GameSaveModule& module = save();
    // Taken after the start, so the copy already holds a drawn week that the second half can
    // alter.
    json::Tree copy = json::ParseTree(module.cdpJson()).value();

    // A cloud copy from before the tournament existed: the record is made and a week drawn.
    json::Tree withoutTournament = copy;
    withoutTournament.erase("DressageSaveData");
    ASSERT_TRUE(module.ResumeDataByJson(withoutTournament.dump()));
    {
        json::Tree stored = StoredTournament();
        game::DressageCompetiitonSaveData next(stored);
        EXPECT_TRUE(next.HaveInit());
        EXPECT_EQ(next.CurCompetitionData().size(), 3u) << "the restored save gets its week at once";
    }

    // A cloud copy holding a week keeps it, medals included.
    json::Tree tournament = copy.at("DressageSaveData");
    tournament["DressageRewardCount"] = 33;
    // A marker title: finding it after the restore shows that the week was kept and not drawn
    // anew.
    tournament["CurCompetitionData"][0]["TitleName"] = "from_the_cloud";
    copy["DressageSaveData"] = tournament;
    ASSERT_TRUE(save().ResumeDataByJson(copy.dump()));
    save().SaveState();
    json::Tree stored = StoredTournament();
    game::DressageCompetiitonSaveData next(stored);
    EXPECT_EQ(next.curMedalCount(), 33);
    ASSERT_FALSE(next.CurCompetitionData().empty());
    EXPECT_EQ(next.CurCompetitionData()[0].TitleName, "from_the_cloud");
    EXPECT_EQ(manager_->LastCompetiotionMedal, 33) << "the manager read the restored record";
}

TEST_F(DressageTourEntryTest, TheDemandTestAidRunsInDevelopmentBuildsOnlyAndStoresNothing) {
    Manager& m = TourEntryStart();
    const json::Tree before = StoredTournament().at("CurCompetitionData");
    fw::BuildSettings::set_DevelopmentBuild(false);
    EXPECT_TRUE(m.TestUnit().empty());
    EXPECT_FALSE(LogContains("-----------create demand"));

    fw::BuildSettings::set_DevelopmentBuild(true);
    const auto lists = m.TestUnit();
    // Reset before the checks, so the build flag does not stay changed for later tests.
    fw::BuildSettings::Reset();
    EXPECT_FALSE(lists.empty());
    // The logged lines mark the ends of the run, level 5 in league 0 and level 19 in league 4,
    // with level 20 left out.
    EXPECT_TRUE(LogContains("-----------create demand Level:5 League:0"));
    EXPECT_TRUE(LogContains("-----------create demand Level:19 League:4"));
    EXPECT_FALSE(LogContains("Level:20"));
    EXPECT_EQ(StoredTournament().at("CurCompetitionData"), before);
}

} // namespace
