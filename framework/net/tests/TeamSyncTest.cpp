/*
 * Runs team requests against a test HTTP server at three levels: the connection handler that
 * builds and sends them, the service that turns answers into promises, stored scores and signals,
 * and the command that adds a match score to the team. The routes object holds the server's teams,
 * while server->http() plans failures, bad bodies and delays and records what arrived, so a test
 * can compare both ends. The player's own team comes from the stored team state and the last known
 * score from the preferences. Tests that run several cases through the service or command rebind
 * the singletons, so that a case does not see what an earlier one left in memory.
 */
#include "framework/net/RefreshTeamStateCommand.h"
#include "framework/net/TeamSyncConnectionHandler.h"
#include "framework/net/TeamSyncService.h"
#include "framework/net/tests/TeamTestSupport.h"
#include "runtime/engine/prefs/PlayerPrefs.h"

#include <gtest/gtest.h>

#include <chrono>

namespace fw::testdata {
namespace {

using TeamType = TeamSyncConnectionHandler::TeamRequestType;

class TeamSyncTest : public TeamTest {
protected:
    // Sends one team request through the shared handler and steps until its callback ran.
    std::pair<RequestResult, std::string> SendTeam(TeamType type, std::int32_t score = 0, TeamData team = {},
                                                   std::string name = {}, bool flag = false) {
        auto handler = Get<TeamSyncConnectionHandler>();
        handler->set_Url(server->BaseUrl());
        int calls = 0;
        std::pair<RequestResult, std::string> answer;
        // The callback writes to locals of this function by reference, so the wait below has to
        // come before the return.
        Get<IRoutineRunner>()->StartCoroutine(handler->SendRequest(
            type,
            [&](RequestResult result, const std::string& text) {
                ++calls;
                answer = {result, text};
            },
            score, std::move(team), std::move(name), flag));
        EXPECT_TRUE(StepUntil([&] { return calls > 0; }));
        // A few more frames give a second callback the chance to show up before the count is
        // checked.
        StepFrames(3);
        EXPECT_EQ(calls, 1) << "the callback runs once";
        return answer;
    }
    static TeamData WithId(const std::string& id, const std::string& country = "") {
        TeamData team;
        team.id = id;
        // Without a country the field stays unset instead of holding an empty text.
        if (!country.empty()) {
            team.teamInfo.countryId = country;
        }
        return team;
    }
};

TEST_F(TeamSyncTest, EveryRequestGoesToItsAddressWithEscapedValues) {
    // The score cases pass no team: their t42 in the address comes from this stored state.
    OwnTeam("t42");
    auto social = Get<SocialStateModel>();
    // Name and image for the join and add addresses are taken from the social state, not from the
    // arguments of the request. The space, colon and slashes in them are there to be escaped.
    social->SetPlayerName("Ann Lee");
    social->SetProfileImage(AssetData("pic", AssetType::Image, "https://img/a b.png"));
    auto handler = Get<TeamSyncConnectionHandler>();
    // BuildRequest only puts the request together, so this host is not contacted.
    handler->set_Url("https://fw.example/api/");
    struct Case {
        TeamType type;
        std::int32_t score;
        TeamData team;
        std::string name;
        bool flag;
        bool post;
        std::string url;
    };
    const std::string b = "https://fw.example/api/";
    // Path and query are escaped differently: a space becomes %20 in "t 1" but + in a query value.
    // The slash in "t/9" must turn into %2F or it would start a new path part, and the & in "R&D
    // horses" into %26 or it would end the parameter. A missing id leaves an empty path part, as
    // in teams//leaderboard, and a missing country leaves "country=" with nothing after it.
    const Case cases[] = {
        {TeamType::GetTeamLeaderboard, 0, WithId("t7"), "", true, false,
         b + "teams/leaderboard?rankChange=True"},
        {TeamType::GetTeamLeaderboard, 0, {}, "", false, false, b + "teams/leaderboard?rankChange=False"},
        {TeamType::UpdateScore, 250, {}, "", false, true, b + "teams/t42/score?score=250"},
        {TeamType::UpdateScore, -5, {}, "", false, true, b + "teams/t42/score?score=-5"},
        {TeamType::GetTeamsByName, 0, {}, "R&D horses", false, false, b + "teams?query=R%26D+horses"},
        {TeamType::JoinTeam, 0, WithId("t/9"), "", false, true,
         b + "teams/t%2F9/players?playerName=Ann+Lee&playerImage=https%3a%2f%2fimg%2fa+b.png"},
        {TeamType::GetTop, 0, WithId("t7"), "", false, false, b + "teams/t7/top?country="},
        {TeamType::GetTop, 0, WithId("t7", "DE"), "", false, false, b + "teams/t7/top?country=DE"},
        {TeamType::GetPlayersLeaderboard, 0, {}, "", false, false, b + "teams//leaderboard"},
        {TeamType::GetTeam, 0, WithId("t 1"), "", false, false, b + "teams/t%201"},
        {TeamType::AddTeam, 0, WithId("t1"), "", false, true,
         b + "teams?playerName=Ann+Lee&playerImage=https%3a%2f%2fimg%2fa+b.png"},
    };
    for (const Case& c : cases) {
        const auto request = handler->BuildRequest(c.type, c.score, c.team, c.name, c.flag);
        // The comparison is exact, so it also fixes True and False with a capital and the case of
        // hex digits: %2F in the path, %2f in the image address.
        EXPECT_EQ(request.url, c.url) << TeamSyncConnectionHandler::TeamRequestTypeName(c.type);
        EXPECT_EQ(request.post, c.post) << TeamSyncConnectionHandler::TeamRequestTypeName(c.type);
    }
}

TEST_F(TeamSyncTest, TheScoreUpdateIsAOneSpacePostWithTheHeaders) {
    OwnTeam("t42");
    // The query carries the points to add, not the new total: the server holds 500, receives 30
    // and answers 530.
    routes->SetTeam(ServerTeam("t42", "Own", 500));
    const auto [result, text] = SendTeam(TeamType::UpdateScore, 30);
    EXPECT_EQ(result, RequestResult::Ok);
    EXPECT_EQ(text, R"({"score":530})");
    const auto sent = server->http().LastRequest();
    EXPECT_EQ(sent.method, "POST");
    EXPECT_EQ(sent.target, "/teams/t42/score?score=30");
    // The score travels in the query alone. The single space makes the body one byte long, which
    // gives the Content-Length of 1.
    EXPECT_EQ(sent.body, " ");
    EXPECT_EQ(sent.Header("Content-Length"), "1");
    EXPECT_EQ(sent.Header("token"), server->token());
    EXPECT_EQ(sent.Header("Content-Type"), "application/json");
    EXPECT_TRUE(sent.HasHeader("clientVersion"));
}

TEST_F(TeamSyncTest, ANewTeamIsPostedAsUtf8) {
    TeamData team;
    team.teamInfo.name = "Équipe Zoë 馬";
    const auto [result, text] = SendTeam(TeamType::AddTeam, 0, team);
    EXPECT_EQ(result, RequestResult::Ok) << text;
    // Has to hold before the element is read, since indexing an empty list is undefined.
    ASSERT_EQ(routes->CreatedBodies().size(), 1u);
    EXPECT_NE(routes->CreatedBodies()[0].find("Équipe Zoë 馬"), std::string::npos)
        << routes->CreatedBodies()[0];
    EXPECT_EQ(routes->Teams().at(0).name, "Équipe Zoë 馬");
    const auto sent = server->http().LastRequest();
    // The two differ here: the name alone has 12 characters but 16 bytes, as É and ë take two each
    // and 馬 takes three. A length counted in characters would cut the body short.
    EXPECT_EQ(sent.Header("Content-Length"), std::to_string(sent.body.size())) << "bytes, not characters";
}

TEST_F(TeamSyncTest, RetriesOnlyTheFailuresThatMayPass) {
    struct Case {
        const char* name;
        std::function<void()> fault;
        RequestResult result;
        std::size_t attempts;
    };
    // A 500 is tried again up to three attempts in total, so two failures still end in Ok on the
    // third. A 404 or an error object inside the answer ends the request after one attempt,
    // because only one fault is planned and a second attempt would have reached the real team.
    const Case cases[] = {
        {"server error", [&] { server->http().FailNext("/teams/t5", 500, 3); },
         RequestResult::InternalServerError, 3},
        {"not found", [&] { server->http().FailNext("/teams/t5", 404, 1); }, RequestResult::NotFound, 1},
        {"error inside",
         [&] { server->http().BadBodyNext("/teams/t5", R"({"error":{"code":3,"message":"no"}})", 1); },
         RequestResult::OkWithErrorInside, 1},
        {"recovers", [&] { server->http().FailNext("/teams/t5", 500, 2); }, RequestResult::Ok, 3},
    };
    routes->SetTeam(ServerTeam("t5", "Five", 10));
    for (const Case& c : cases) {
        // The server's count runs on through the loop, so each case is measured as a difference.
        const std::size_t before = Requests("/teams/t5");
        c.fault();
        const auto [result, text] = SendTeam(TeamType::GetTeam, 0, WithId("t5"));
        EXPECT_EQ(result, c.result) << c.name;
        EXPECT_EQ(Requests("/teams/t5") - before, c.attempts) << c.name;
        // Drops faults a case did not use up, which would otherwise hit the next one.
        server->http().ClearFaults();
    }
    EXPECT_GE(CountLog("Failed to perform request 3 times. Canceling request."), 1);
}

TEST_F(TeamSyncTest, OverlappingRequestsKeepTheirOwnAnswers) {
    routes->SetTeam(ServerTeam("t1", "Slow", 11));
    routes->SetTeam(ServerTeam("t2", "Fast", 22));
    // Holds back the first request so that the second, sent while it is still open, is answered
    // before it. An answer kept in a shared place would then end up with the wrong caller.
    server->http().Delay("/teams/t1", std::chrono::milliseconds(300));
    auto service = Service();
    auto slow = service->GetTeamData("t1");
    auto fast = service->GetTeamData("t2");
    ASSERT_TRUE(Settles(slow));
    ASSERT_TRUE(Settles(fast));
    EXPECT_EQ(Value(slow).teamInfo.name, "Slow");
    EXPECT_EQ(Value(slow).score, 11);
    EXPECT_EQ(Value(fast).teamInfo.name, "Fast");
    // The preference holds one score whichever team was read: 22 from the fast answer is replaced
    // by 11 from the slow one.
    EXPECT_EQ(LMPlayerPrefs::GetValue(TeamSyncService::TeamScorePref, 0), 11)
        << "the later answer is announced last";
}

TEST_F(TeamSyncTest, JoiningStoresTheStateAndAnnouncesItBeforeResolving) {
    // Needed for the last join of this test: an empty id is sent as team 0.
    routes->SetTeam(ServerTeam("0", "Default team", 0));
    routes->SetTeam(ServerTeam("t3", "Gallop", 0, "ES"));
    Get<SocialStateModel>()->SetPlayerName("Ann Lee");
    auto service = Service();
    int fired = 0;
    // Starts as true so that the check below also fails if the listener does not run.
    bool resolvedWhenFired = true;
    // Declared ahead of the listener, which captures it by reference and looks at its state when
    // the signal fires.
    async::Promise<TeamStateData> joined;
    Get<TeamStateUpdatedSignal>()->AddListener([&] {
        ++fired;
        resolvedWhenFired = joined.CurState() != async::PromiseState::Pending;
    });
    joined = service->JoinTeam("t3");
    ASSERT_TRUE(Settles(joined));
    EXPECT_EQ(fired, 1);
    EXPECT_FALSE(resolvedWhenFired);
    EXPECT_EQ(Value(joined).teamInfo.id.value_or(""), "t3");
    EXPECT_EQ(routes->FindTeam("t3").members.at(0).playerName, "Ann Lee");
    EXPECT_NE(Stored("teamState").find("\"t3\""), std::string::npos);
    EXPECT_TRUE(Get<TeamStateModel>()->PlayerHasATeam());
    // The caller passed just an id, so the country must have come from the server's answer.
    EXPECT_EQ(Get<TeamStateModel>()->GetTeamCountry().value_or(""), "ES");

    auto toDefault = service->JoinTeam("");
    ASSERT_TRUE(Settles(toDefault));
    EXPECT_EQ(server->http().LastRequest().path, "/teams/0/players");
}

TEST_F(TeamSyncTest, AFailedJoinKeepsTheTeam) {
    OwnTeam("t42");
    auto service = Service();
    const std::string before = Stored("teamState");
    // No team with this id was given to routes, so the server can't add the player to it.
    auto joined = service->JoinTeam("missing");
    ASSERT_TRUE(Settles(joined));
    EXPECT_EQ(joined.CurState(), async::PromiseState::Rejected);
    EXPECT_EQ(Stored("teamState"), before);
    EXPECT_EQ(Get<TeamStateModel>()->GetTeamId().value_or(""), "t42");
}

TEST_F(TeamSyncTest, TeamDataAnnouncesEveryScoreAndAFailureAnswersTheLastOne) {
    routes->SetTeam(ServerTeam("other", "Rivals", 1200));
    auto service = Service();
    std::vector<std::int32_t> announced;
    Get<TeamScoreUpdatedSignal>()->AddListener([&](std::int32_t score) { announced.push_back(score); });
    auto none = service->GetTeamData("missing");
    ASSERT_TRUE(Settles(none));
    // The rejection carries the last stored score as text: 0 while the preference is absent, and
    // 1200 further down once a read has succeeded.
    EXPECT_EQ(Rejection(none), "0") << "nothing stored yet";

    auto rivals = service->GetTeamData("other");
    ASSERT_TRUE(Settles(rivals));
    EXPECT_EQ(LMPlayerPrefs::GetValue(TeamSyncService::TeamScorePref, 0), 1200);
    EXPECT_EQ(announced, std::vector<std::int32_t>{1200});

    // Three failures are needed to make the call fail, since a fourth attempt is not made. With
    // two, the last attempt would succeed and announce 1200 again.
    server->http().FailNext("/teams/other", 500, 3);
    auto failed = service->GetTeamData("other");
    ASSERT_TRUE(Settles(failed));
    EXPECT_EQ(Rejection(failed), "1200");
    EXPECT_EQ(announced.size(), 1u) << "a failure announces nothing";
}

TEST_F(TeamSyncTest, ScoreUpdatesNeedATeamAndStoreTheNewScore) {
    // There is no wait before the rejection is read: without a team the promise is already
    // rejected when the call returns.
    auto noTeam = Service()->UpdateTeamScore(30);
    EXPECT_EQ(Rejection(noTeam), TeamSyncService::NoTeamMessage);
    auto noTop = Service()->RefreshTopIds();
    EXPECT_EQ(Rejection(noTop), TeamSyncService::NoTeamMessage);
    EXPECT_EQ(server->http().RequestCount(), 0u) << "nothing sent without a team";
    EXPECT_FALSE(LMPlayerPrefs::HasKey(TeamSyncService::TeamScorePref));
}

TEST_F(TeamSyncTest, AScoreUpdateIsStoredAnnouncedAndKeptAcrossStarts) {
    OwnTeam("t42");
    routes->SetTeam(ServerTeam("t42", "Own", 500));
    auto service = Service();
    std::int32_t announced = 0;
    Get<TeamScoreUpdatedSignal>()->AddListener([&](std::int32_t score) { announced = score; });
    auto updated = service->UpdateTeamScore(30);
    ASSERT_TRUE(Settles(updated));
    EXPECT_EQ(Value(updated), 530);
    EXPECT_EQ(announced, 530);
    EXPECT_EQ(routes->FindTeam("t42").score, 530);
    LMPlayerPrefs::Save();
    // Throws away the values in memory, so the 530 below has to come from disk. Save must run
    // before it.
    engine::PlayerPrefs::ReloadFromDiskForTests();
    EXPECT_EQ(LMPlayerPrefs::GetValue(TeamSyncService::TeamScorePref, 0), 530);

    // One planned failure is enough because a 400 is not retried. A second attempt would reach the
    // route, add 5 and resolve.
    server->http().FailNext("/teams/t42/score", 400, 1);
    auto refused = service->UpdateTeamScore(5);
    ASSERT_TRUE(Settles(refused));
    EXPECT_EQ(refused.CurState(), async::PromiseState::Rejected);
    EXPECT_EQ(LMPlayerPrefs::GetValue(TeamSyncService::TeamScorePref, 0), 530);
}

TEST_F(TeamSyncTest, SearchLeaderboardPlayersAndTopIdsAreRead) {
    OwnTeam("t1", "DE");
    auto first = ServerTeam("t1", "Horse Power", 50, "DE");
    first.rankChange = 2;
    // Bo is listed second with 9 against Ann's 5, yet is expected first below, so the players come
    // back in order of score and not in the order given here.
    first.members = {{1, "Ann", "", 5}, {2, "Bo", "", 9}};
    routes->SetTeam(first);
    routes->SetTeam(ServerTeam("t2", "Horsemen", 70));
    routes->SetTeam(ServerTeam("t3", "Ponies", 10));
    routes->SetTop({"p1", "p2"}, {"t2", "t1"});
    auto service = Service();

    auto found = service->GetTeamsByName("Horse");
    ASSERT_TRUE(Settles(found));
    // The query matches part of a name: Horse Power and Horsemen are found, Ponies is not.
    EXPECT_EQ(Value(found).size(), 2u);

    auto top = service->GetTopTeams(true);
    ASSERT_TRUE(Settles(top));
    const auto teams = Value(top);
    ASSERT_EQ(teams.size(), 3u);
    EXPECT_EQ(teams[0].id.value_or(""), "t2");
    // The order is by score, 70, 50, 10, so index 1 is t1, the team that was given a rank change
    // of 2.
    EXPECT_EQ(teams[1].rankChange, 2);
    EXPECT_EQ(server->http().LastRequest().target, "/teams/leaderboard?rankChange=True");

    auto players = service->GetTeamTopPlayers();
    ASSERT_TRUE(Settles(players));
    ASSERT_EQ(Value(players).size(), 2u);
    EXPECT_EQ(Value(players)[0].playerName, "Bo");

    auto ids = service->RefreshTopIds();
    ASSERT_TRUE(Settles(ids));
    EXPECT_EQ(Value(ids).topTeams, (std::vector<std::string>{"t2", "t1"}));
    EXPECT_EQ(server->http().LastRequest().target, "/teams/t1/top?country=DE") << "the team's own country";
    EXPECT_EQ(Requests("/country"), 1u) << "the country is asked once";
}

TEST_F(TeamSyncTest, WithoutACountryTheCountryRequestsRejectAndSendNothing) {
    OwnTeam("t1");
    // Six failures cover two calls of three attempts each, so neither of the two calls below can
    // get a country, even if each asks on its own.
    server->http().FailNext("/country", 500, 6);
    auto service = Service();
    auto top = service->GetTopTeams(false);
    auto ids = service->RefreshTopIds();
    ASSERT_TRUE(Settles(top));
    ASSERT_TRUE(Settles(ids));
    EXPECT_EQ(top.CurState(), async::PromiseState::Rejected);
    EXPECT_EQ(ids.CurState(), async::PromiseState::Rejected);
    EXPECT_EQ(Requests("/teams/leaderboard"), 0u);
    EXPECT_EQ(Requests("/teams/t1/top"), 0u);
}

TEST_F(TeamSyncTest, RankChangesAndUnreadableAnswersSettleByRejecting) {
    OwnTeam("t1");
    auto service = Service();
    // Read straight from the returned promise, which must already be rejected without any
    // stepping.
    EXPECT_EQ(service->CheckRankChanges().CurState(), async::PromiseState::Rejected);

    // The body is valid JSON but has text where the score needs a number, so the request succeeds
    // and the reading fails. The promise must then reject and not stay pending.
    server->http().BadBodyNext("/teams", "[{\"score\":\"many\"}]");
    auto found = service->GetTeamsByName("x");
    ASSERT_TRUE(Settles(found));
    EXPECT_EQ(found.CurState(), async::PromiseState::Rejected);
}

TEST_F(TeamSyncTest, TheDailyResetFollowsTheParameterInUtc) {
    struct Case {
        const char* resetTime; // nullptr: no parameter row
        int hour, minute, second;
        double expectedSeconds;
        // The date is fixed for the cases that list no date of their own.
        int year = 2024, month = 3, day = 10;
    };
    // At 05:00 a reset at 06:00 is 3600 seconds away, and at 06:00 sharp it is 0. One second later
    // the next one counts, 86400 - 1 = 86399. An unreadable time, one with a day part and a
    // missing row all fall back to midnight: from 22:30 that is 5400 seconds.
    const Case cases[] = {
        {"06:00:00", 5, 0, 0, 3600},
        {"06:00:00", 6, 0, 0, 0},
        {"06:00:00", 6, 0, 1, 86399},
        {"06:00:00", 23, 0, 0, 7 * 3600},
        {"00:00:00", 22, 30, 0, 5400},
        {"00:00:00", 0, 0, 0, 0},
        {"00:00:00", 0, 0, 1, 86399},
        {"soon", 22, 30, 0, 5400},
        {"2.00:00:00", 22, 30, 0, 5400},
        {nullptr, 22, 30, 0, 5400},
        // The calendar's last day has no next midnight: the reset is held at the calendar's last moment.
        {"06:00:00", 23, 0, 0, 3599.9999999, 9999, 12, 31},
    };
    for (const Case& c : cases) {
        // Runs for each case, so the case with nullptr finds an empty table and not the row of the
        // case before.
        Exec(dbFile, "DELETE FROM general_parameter_config");
        if (c.resetTime) {
            Row("general_parameter_config", "TeamsResetTime",
                std::string(R"({"id":"TeamsResetTime","type":"string","value":")") + c.resetTime + "\"}");
        }
        // Both singletons are rebuilt after the row is written, so neither can answer with the
        // reset time of the case before.
        binder.Unbind<GeneralParameterConfigModel>();
        binder.Bind<GeneralParameterConfigModel>().ToSingleton();
        binder.Unbind<TeamSyncService>();
        binder.Bind<TeamSyncService>().ToSingleton();
        wallClock().Set(
            base::DateTime(c.year, c.month, c.day, c.hour, c.minute, c.second, base::DateTimeKind::Utc));
        const base::TimeSpan left = Get<TeamSyncService>()->TimeUntilNextTeamScoreReset();
        EXPECT_DOUBLE_EQ(left.TotalSeconds(), c.expectedSeconds)
            << (c.resetTime ? c.resetTime : "none") << " at " << c.hour << ":" << c.minute << ":" << c.second;
    }
}

TEST_F(TeamSyncTest, TheRefreshCommandAddsOnlyAScoredMatchOfATeamMember) {
    struct Case {
        bool team;
        int matchScore;
        int serverScore;
    };
    // Only the first case sends a score: 500 + 40 = 540. The other two expect the starting 500,
    // and the branch below uses that value to tell that no request is due.
    for (const Case c : {Case{true, 40, 540}, Case{true, 0, 500}, Case{false, 40, 500}}) {
        if (c.team) {
            OwnTeam("t42");
        } else {
            // The cases before this one stored t42, so the row is emptied to leave the player
            // without a team.
            Exec(dbFile, "UPDATE state SET state_data = '' WHERE state_id = 'teamState'");
        }
        // The model has to be built again after the row has changed, or it would still hold the
        // team of the case before.
        binder.Unbind<TeamStateModel>();
        binder.Bind<TeamStateModel>().ToSingleton();
        binder.Unbind<TeamSyncService>();
        binder.Bind<TeamSyncService>().ToSingleton();
        // Puts the score back to 500, since the first case leaves 540 on the server.
        routes->SetTeam(ServerTeam("t42", "Own", 500));
        auto match = std::make_shared<MatchStateModel>();
        match->SetScore(c.matchScore);
        RefreshTeamStateCommand command;
        // The command is created by hand here, so its three collaborators must be set before
        // Execute.
        command.teamSyncService = Service();
        command.teamStateModel = Get<TeamStateModel>();
        command.matchStateModel = match;
        const std::size_t before = server->http().RequestCount();
        command.Execute();
        if (c.serverScore != 500) {
            // The server changes its score before the client has handled the answer, so the
            // success log gets a wait of its own.
            EXPECT_TRUE(StepUntil([&] { return routes->FindTeam("t42").score == c.serverScore; }));
            EXPECT_TRUE(
                StepUntil([&] { return CountLog("Team state score updated successfully :540") == 1; }));
        } else {
            // There is no event to wait for when nothing is sent, so a few frames are stepped to
            // let an unwanted request show up in the count.
            StepFrames(5);
            EXPECT_EQ(server->http().RequestCount(), before) << c.team << " " << c.matchScore;
        }
        EXPECT_EQ(routes->FindTeam("t42").score, c.serverScore);
    }
}

} // namespace
} // namespace fw::testdata
