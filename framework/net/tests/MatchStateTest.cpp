/*
 * Plays whole matches on the match model, wired to the other game models over a test database, and
 * checks what a match leaves behind. The fixture binds the models as singletons in one binder and
 * replaces analytics and the server sync with recorders. A match is started, given score, progress
 * or currency, and then ended; the results are read back from the models, the recorders, the
 * signals and the database file. Since the models are shared through the binder, a test that needs
 * a fresh match model must unbind it and bind it again.
 */
#include "framework/data/ItemConfigModel.h"
#include "framework/data/tests/GameDbTestSupport.h"
#include "framework/net/MatchStateModel.h"
#include "framework/services/social/SocialSignals.h"
#include "runtime/inject/InjectionBinder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace fw::testdata {
namespace {

// Holds the arguments of one LevelReport call. The recorder fills it by position, and three
// neighbouring fields are bool, so a changed order would still compile and swap their meaning.
struct ClockLevelReport {
    std::string levelId;
    bool won = false;
    bool firstTime = false;
    bool firstWin = false;
    int score = 0;
};

// Records level reports only; the other calls are accepted and dropped, so a match can end without
// a real analytics service behind it.
class ClockMatchAnalytics : public fw::IAnalyticsService {
public:
    std::int64_t Targets() const override { return 0; }
    void set_Targets(std::int64_t) override {}
    void LogEvent(const std::string&, const fw::AnalyticsParameters&, bool) override {}
    void LogEvent(std::int64_t, const std::string&, const fw::AnalyticsParameters&, bool) override {}
    void EndLogEvent(const std::string&, const fw::AnalyticsParameters&) override {}
    void ReportPurchase(const std::string&, const std::string&, const std::string&) override {}
    void ReviveReport(const std::string&, bool, bool, bool, bool, bool, int, int) override {}
    void LevelReport(const std::string& levelId, bool won, bool firstTime, bool firstWin, int score) override {
        reports.push_back({levelId, won, firstTime, firstWin, score});
    }
    void CinemaReport(const std::string&, const std::string&, const std::string&, int,
                      const std::string&) override {}
    void CustomReport(const std::string&, const std::string&) override {}
    std::vector<ClockLevelReport> reports;
};

// Counts the sync requests a match makes instead of contacting a server.
class ClockMatchSync : public ISyncService {
public:
    async::Promise<> TryConnectToServer() override { return {}; }
    void SyncData() override { ++syncs; }
    int syncs = 0;
};

class ClockMatchTest : public GameDbTest {
protected:
    // The base fixture is set up first because its database is bound right after. The binder gets
    // a pointer it does not own, so the database stays with the base fixture. Signals are
    // singletons too: a listener added by a test must sit on the same object the models dispatch.
    void SetUp() override {
        GameDbTest::SetUp();
        binder.Bind<IGameDB>().ToValue(inject::NonOwning<IGameDB>(db.get()));
        binder.Bind<SyncConfigsSignal>().ToSingleton();
        binder.Bind<SyncStatesSignal>().ToSingleton();
        binder.Bind<SyncSharedStateSignal>().ToSingleton();
        binder.Bind<CurrencyIncreasingSignal>().ToSingleton();
        binder.Bind<CurrencyDecreasingSignal>().ToSingleton();
        binder.Bind<UpdateCurrencySignal>().ToSingleton();
        binder.Bind<InsufficientCurrencySignal>().ToSingleton();
        binder.Bind<RankUpSignal>().ToSingleton();
        binder.Bind<TopScoreSignal>().ToSingleton();
        binder.Bind<FirstWinInLevelSignal>().ToSingleton();
        binder.Bind<SocialProgressUpdatedSignal>().ToSingleton();
        binder.Bind<SocialImageReadySignal>().ToSingleton();
        binder.Bind<MatchStartSignal>().ToSingleton();
        binder.Bind<MatchEndSignal>().ToSingleton();
        binder.Bind<MatchScoreUpdatedSignal>().ToSingleton();
        binder.Bind<IAPConfigModel>().ToSingleton();
        binder.Bind<ItemConfigModel>().ToSingleton();
        binder.Bind<RankConfigModel>().ToSingleton();
        binder.Bind<CurrencyStateModel>().ToSingleton();
        binder.Bind<InventoryStateModel>().ToSingleton();
        binder.Bind<ProgressStateModel>().ToSingleton();
        binder.Bind<LevelStateModel>().ToSingleton();
        binder.Bind<SocialStateModel>().ToSingleton();
        binder.Bind<fw::IAnalyticsService>().ToValue(
            std::static_pointer_cast<fw::IAnalyticsService>(analytics));
        binder.Bind<ISyncService>().ToValue(std::static_pointer_cast<ISyncService>(sync));
        binder.Bind<MatchStateModel>().ToSingleton();
        binder.GetInstance<FirstWinInLevelSignal>()->AddListener(
            [this](int level) { firstWins.push_back(level); });
    }
    // Drops the models in the reverse order of their binding, the match model first and the
    // purchase configuration last. This comes before the base tear-down because the models work on
    // a database the binder does not own.
    void TearDown() override {
        for (auto unbind : {&Unbind<MatchStateModel>, &Unbind<SocialStateModel>, &Unbind<LevelStateModel>,
                            &Unbind<ProgressStateModel>, &Unbind<InventoryStateModel>,
                            &Unbind<CurrencyStateModel>, &Unbind<RankConfigModel>, &Unbind<ItemConfigModel>,
                            &Unbind<IAPConfigModel>}) {
            unbind(binder);
        }
        GameDbTest::TearDown();
    }
    // Being static, each instance is a plain function of the same type, which lets TearDown list
    // them in one braced loop.
    template <class T> static void Unbind(inject::InjectionBinder& b) { b.Unbind<T>(); }
    // Asks the binder on each call, so after a rebind it gives the new model, while a pointer kept
    // from before still refers to the old one.
    std::shared_ptr<MatchStateModel> Match() { return binder.GetInstance<MatchStateModel>(); }
    template <class T> std::shared_ptr<T> Get() { return binder.GetInstance<T>(); }
    // Plays one match of the level to its end.
    void Play(const std::string& level, int score, MatchStatus result, int leadingValue = -1) {
        auto match = Match();
        match->StartMatchInLevel(level);
        match->SetScore(score);
        if (leadingValue >= 0) {
            match->SetProgress("stars", leadingValue, false);
        }
        match->IncreaseXp(score / 10);
        match->EndMatch(result);
    }
    // Reads the row from the database file and not through the level model, so a result that was
    // only kept in memory does not pass.
    std::string StoredLevel(const std::string& id) {
        return QueryText(dbFile, "SELECT level_state_data FROM level_state WHERE level_state_id = '" + id + "'");
    }

    std::shared_ptr<ClockMatchAnalytics> analytics = std::make_shared<ClockMatchAnalytics>();
    std::shared_ptr<ClockMatchSync> sync = std::make_shared<ClockMatchSync>();
    inject::InjectionBinder binder;
    std::vector<int> firstWins;
};

TEST_F(ClockMatchTest, OneSeedGivesOneSequence) {
    auto match = Match();
    // Takes 60 values, 20 from each of the three overloads in turn, so the comparison covers the
    // order in which they share one random sequence. The integers 3 to 7 are exact as floats, so
    // comparing for equality is sound.
    auto draw = [&] {
        std::vector<float> values;
        for (int i = 0; i < 20; ++i) {
            values.push_back(match->GetRandValue());
            values.push_back(static_cast<float>(match->GetRandValue(3, 7)));
            values.push_back(match->GetRandValue(0.5f, 2.5f));
        }
        return values;
    };
    match->StartMatchWithSeed(42);
    const auto first = draw();
    match->EndMatch(MatchStatus::Lost);
    match->StartMatchWithSeed(42);
    EXPECT_EQ(draw(), first);
    EXPECT_EQ(match->MatchSeed(), 42);
    // A start by seed names no level, so the level is an empty optional and not an empty text or
    // "0".
    EXPECT_FALSE(match->GetLevel().has_value());

    match->StartMatchWithSeed(43);
    EXPECT_NE(draw(), first);

    // Both ends of the integer range may be drawn: 3 to 7 means five possible values. The one
    // without arguments stays within 0 and 1.
    for (int i = 0; i < 2000; ++i) {
        const int value = match->GetRandValue(3, 7);
        ASSERT_GE(value, 3);
        ASSERT_LE(value, 7);
        const float unit = match->GetRandValue();
        ASSERT_GE(unit, 0.0f);
        ASSERT_LE(unit, 1.0f);
    }
    match->StartMatch();
    EXPECT_GE(match->MatchSeed(), 0) << "a drawn seed is never the 'draw one' marker";
}

TEST_F(ClockMatchTest, ScoreSignalCarriesThePreviousScore) {
    std::vector<int> previous;
    // The signal carries the score from before the change. Going 0, 10, 15, 15, 20 gives 0, 10 and
    // 15: setting 15 a second time changes nothing and sends nothing. A listener that wants the
    // new score has to ask the model.
    Get<MatchScoreUpdatedSignal>()->AddListener([&](int score) { previous.push_back(score); });
    auto match = Match();
    // The level is given as a number here and read back as the text "3" below.
    match->StartMatchInLevel(3);
    match->SetScore(10);
    match->SetScore(15);
    match->SetScore(15);
    match->IncreaseScore(5);
    EXPECT_EQ(previous, (std::vector<int>{0, 10, 15}));
    EXPECT_EQ(match->GetScore(), 20);
    EXPECT_EQ(match->GetLevel(), "3");
}

TEST_F(ClockMatchTest, ProgressCountersOnlyRiseWhenAsked) {
    auto match = Match();
    match->StartMatch();
    // With true as third argument the counter may only rise, and the result tells whether the
    // value was taken. So 5 is stored, 3 is refused, 3 with false is stored, and adding 4 gives 7.
    EXPECT_TRUE(match->SetProgress("stars", 5, true));
    EXPECT_FALSE(match->SetProgress("stars", 3, true));
    EXPECT_EQ(match->GetProgress("stars").value, 5);
    EXPECT_TRUE(match->SetProgress("stars", 3, false));
    EXPECT_TRUE(match->IncreaseProgress("stars", 4));
    EXPECT_EQ(match->GetProgress("stars").value, 7);
    // Asking for a counter nobody has set is no error: it reads as 0 with the type State.
    EXPECT_EQ(match->GetProgress("gems").value, 0);
    EXPECT_EQ(match->GetProgress("gems").type, GameElementType::State);
}

TEST_F(ClockMatchTest, AWonLevelAboveTheMaxIsTheFirstWin) {
    // Puts the highest level at 11 before the matches. The list is cleared afterwards so that it
    // holds only what the two matches dispatch.
    Get<ProgressStateModel>()->ReportLevel(11);
    firstWins.clear();
    Play("9", 100, MatchStatus::Won);
    Play("12", 200, MatchStatus::Won);
    ASSERT_EQ(analytics->reports.size(), 2u);
    // A first win is judged against the highest level reached, not against the level's own
    // history: 9 lies below 11 and does not count, though it had not been played here, while 12
    // does.
    EXPECT_FALSE(analytics->reports[0].firstWin);
    EXPECT_TRUE(analytics->reports[1].firstWin);
    EXPECT_TRUE(analytics->reports[1].won);
    EXPECT_EQ(analytics->reports[1].score, 200);
    EXPECT_EQ(Get<ProgressStateModel>()->GetMaxLevel(), 12);
    EXPECT_EQ(firstWins, (std::vector<int>{12}));
    EXPECT_EQ(Get<ProgressStateModel>()->GetTopScore(), 200);
    // 100 / 10 from the first match plus 200 / 10 from the second.
    EXPECT_EQ(Get<ProgressStateModel>()->GetXp(), 30);
}

TEST_F(ClockMatchTest, FirstTimeUntilALevelHasAStoredScore) {
    Play("5", 500, MatchStatus::Lost);
    Play("5", 100, MatchStatus::Won);
    ASSERT_EQ(analytics->reports.size(), 2u);
    EXPECT_TRUE(analytics->reports[0].firstTime);
    EXPECT_FALSE(analytics->reports[1].firstTime);
    EXPECT_TRUE(analytics->reports[1].firstWin) << "the lost match did not raise the max level";
    // The later win with 100 points does not displace the lost match with 500: without a leading
    // counter the score alone ranks the results, not the status.
    EXPECT_EQ(Get<LevelStateModel>()->GetLevel("5").score, 500);
}

TEST_F(ClockMatchTest, TheBestResultOfALevelIsKept) {
    // With a leading counter its value is compared first: 6 stars with 10 points beat 5 stars with
    // 100, and 4 stars with 900 points lose to them. On equal values the score decides. A full tie
    // goes to the newer match, as the two rows with equal scores show.
    const struct {
        const char* leading; // empty: ranked by score alone
        int storedValue, storedScore;
        int matchValue, matchScore;
        bool replaced;
    } cases[] = {
        {"", 0, 400, 0, 300, false},
        {"", 0, 400, 0, 400, true},
        {"stars", 5, 100, 5, 50, false},
        {"stars", 5, 100, 5, 100, true},
        {"stars", 5, 100, 6, 10, true},
        {"stars", 5, 100, 4, 900, false},
    };
    // Each case plays on a level of its own, 21 to 26, so no result stored by an earlier case
    // takes part in the ranking.
    int level = 20;
    for (const auto& c : cases) {
        const std::string id = std::to_string(++level);
        // A fresh model has no leading type.
        binder.Unbind<MatchStateModel>();
        binder.Bind<MatchStateModel>().ToSingleton();
        if (!std::string(c.leading).empty()) {
            Match()->SetLeadingProgressType(c.leading);
        }
        // The first match is won and the second lost, so the stored status tells which of the two
        // was kept even when their scores are equal.
        Play(id, c.storedScore, MatchStatus::Won, c.storedValue);
        Play(id, c.matchScore, MatchStatus::Lost, c.matchValue);
        const LevelStateData stored = Get<LevelStateModel>()->GetLevel(id);
        EXPECT_EQ(stored.status, c.replaced ? MatchStatus::Lost : MatchStatus::Won) << c.leading << " " << id;
        EXPECT_EQ(stored.score, c.replaced ? c.matchScore : c.storedScore) << id;
        EXPECT_NE(StoredLevel(id).find("\"score\":" + std::to_string(stored.score)), std::string::npos)
            << StoredLevel(id);
    }
}

TEST_F(ClockMatchTest, TheEndMovesEarningsAndSavesTheRow) {
    auto match = Match();
    // Only the difference is checked, 30 + 12 = 42, so the test does not depend on the amount a
    // new player starts with.
    const int softBefore = Get<CurrencyStateModel>()->GetCurrencyAmount(CurrenciesType::soft);
    match->StartMatchInLevel("7");
    match->IncreaseCurrencyEarned(CurrenciesType::soft, 30);
    match->IncreaseCurrencyEarned(CurrenciesType::soft, 12);
    match->IncreaseProgress("apples", 3);
    match->SetScore(250);
    EXPECT_EQ(Get<CurrencyStateModel>()->GetCurrencyAmount(CurrenciesType::soft), softBefore + 42)
        << "earned currency reaches the wallet at once";
    EXPECT_EQ(QueryText(dbFile, "SELECT state_data FROM state WHERE state_id = 'matchState'"), "")
        << "a start does not save the row";
    bool ended = false;
    Get<MatchEndSignal>()->AddListener([&] { ended = true; });
    match->EndMatch(MatchStatus::Won);
    EXPECT_TRUE(ended);
    EXPECT_EQ(sync->syncs, 1);
    EXPECT_EQ(Get<ProgressStateModel>()->GetProgressValue("apples"), 3);

    const std::string row = QueryText(dbFile, "SELECT state_data FROM state WHERE state_id = 'matchState'");
    EXPECT_NE(row.find("\"score\":250"), std::string::npos) << row;
    EXPECT_NE(row.find("\"levelConfigId\":\"7\""), std::string::npos) << row;
    // The earnings are also part of the level's own row, as the match's total of 42 and not as the
    // two single amounts.
    const std::string level = StoredLevel("7");
    EXPECT_NE(level.find("\"key\":\"soft\",\"value\":42"), std::string::npos) << level;

    // The next start of the program reads the match as it ended.
    binder.Unbind<MatchStateModel>();
    binder.Bind<MatchStateModel>().ToSingleton();
    auto next = Match();
    EXPECT_EQ(next->GetScore(), 250);
    EXPECT_EQ(next->GetMatchStatus(), MatchStatus::Won);
    EXPECT_EQ(next->GetLevel(), "7");
}

TEST_F(ClockMatchTest, OnlyARunningMatchEnds) {
    auto match = Match();
    // No match was started yet, so this end is refused with a log line and must not produce a
    // level report.
    match->EndMatch(MatchStatus::Won);
    ExpectLogContains("Tried to end a match when status isnt Playing or Paused");
    match->StartMatchInLevel("2");
    match->StartMatchInLevel("2");
    ExpectLogContains("Starting a match when the current match status is Playing");
    // Player() gives access to the live data, unlike GetPlayers, so the pause can be set directly.
    // A paused match may still be ended.
    match->Player().matchStatus = MatchStatus::Pause;
    match->EndMatch(MatchStatus::Lost);
    // Without clearing, the message left by the first refused end would satisfy the next check.
    ClearLog();
    match->EndMatch(MatchStatus::Won);
    ExpectLogContains("Tried to end a match when status isnt Playing or Paused");
    // Of the three calls to end a match only the one from the pause counts, and the refused one
    // after it leaves the status at Lost.
    EXPECT_EQ(analytics->reports.size(), 1u);
    EXPECT_EQ(match->GetMatchStatus(), MatchStatus::Lost);
}

TEST_F(ClockMatchTest, PlayersAreHandedOutAsCopies) {
    auto match = Match();
    match->StartMatch();
    match->SetScore(9);
    auto players = match->GetPlayers();
    ASSERT_EQ(players.size(), 1u);
    // Changes the copy only; the model takes the 99 over when the copy is handed back through
    // SetPlayer.
    players[0].score = 99;
    EXPECT_EQ(match->GetScore(), 9);
    EXPECT_TRUE(match->SetPlayer(players[0]));
    EXPECT_EQ(match->GetScore(), 99);
    PlayerMatchData stranger;
    stranger.playerProfile.playerId = "someone-else";
    stranger.playerType = PlayerType::Remote;
    // SetPlayer replaces a player the match already has and does not add one: an unknown id gives
    // false and stays unknown.
    EXPECT_FALSE(match->SetPlayer(stranger));
    EXPECT_FALSE(match->GetPlayer("someone-else").has_value());
}

} // namespace
} // namespace fw::testdata
