/*
 * Exercises the event service end to end: event rows are written relative to the game's clock,
 * requests go over HTTP to a local server, and results are read back from promises, the log and
 * the database. Rows have to be written before the service is first built, because building it
 * reads them; a row added later needs an explicit reload. Registration comes first wherever a test
 * needs a bucket, a score or a current event, since it stores the state those calls work from. The
 * last test calls the static reply readers directly, without fixture or server.
 */
#include "framework/services/events/tests/EventTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace fw::testdata {
namespace {

// Adds two helpers to the shared fixture: one turns a list into a string so that content and order
// are compared in a single expectation, the other waits for a registration to finish.
class EventSystemTest : public EventTest {
protected:
    // Ids of a list of events or states.
    template <class L> static std::string Ids(const L& list) {
        // The separator goes in front of each id after the first, so two entries give "a,b" and an
        // empty list gives an empty string.
        std::string ids;
        for (const auto& entry : list) {
            ids += (ids.empty() ? "" : ",") + entry.id;
        }
        return ids;
    }
    // Registers to the event against the local server and waits for the answer.
    async::Promise<EventStateData> Register(EventSystemService& service, const std::string& id) {
        // Settling means resolved or rejected, so callers that care which one it was must check
        // the state themselves.
        auto promise = service.RegisterToEvent(id);
        EXPECT_TRUE(Settles(promise));
        return promise;
    }
};

// Hours count from the start of the test: "first" runs to 1, "overlapping" from 0.5 to 3, "later"
// from 4 to 6. The steps put the clock at 0.75, 1.25, 3.25 and 4.25.
TEST_F(EventSystemTest, EventsMoveFromUpcomingToAvailableToEndedAsTheClockRuns) {
    Event("past", -5, -1);
    Event("first", -1, 1);
    Event("overlapping", 0.5, 3);
    Event("later", 4, 6);
    auto service = Service();
    int ended = 0;
    std::string endedId;
    Get<EventEndedSignal>()->AddListener([&](const std::string& id) {
        ++ended;
        endedId = id;
    });

    // "past" ended an hour ago, so it is left out of the list from the start and never adds to the
    // ended count below.
    EXPECT_EQ(Ids(service->NextEvents()), "first,overlapping,later");
    EXPECT_EQ(Ids(service->GetAvailableEvents()), "first");

    // The overlapping event has started but waits until the first one ends.
    Advance(0.75);
    EXPECT_EQ(Ids(service->GetAvailableEvents()), "first");

    // At 1.25 "first" is over. Asking for the available events is repeated below to show that a
    // second query does not signal the same end again.
    Advance(0.5);
    EXPECT_EQ(Ids(service->GetAvailableEvents()), "overlapping");
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(endedId, "first");
    ExpectLogContains("Event ended : first");
    EXPECT_EQ(Ids(service->GetAvailableEvents()), "overlapping");
    EXPECT_EQ(ended, 1) << "an ended event is signalled once";

    // Between two events nothing is available; the next one is by its own start time.
    Advance(2);
    EXPECT_FALSE(service->HaveAvailableEvents());
    EXPECT_EQ(ended, 2);
    EXPECT_EQ(Ids(service->NextEvents()), "later");
    Advance(1);
    EXPECT_EQ(Ids(service->GetAvailableEvents()), "later");
}

// The ids and end times are chosen so that sorting by either would give "a,b"; only the order in
// which the rows were written gives "b,a".
TEST_F(EventSystemTest, EventsStartingTogetherKeepTheTableOrder) {
    Event("b", -1, 2);
    Event("a", -1, 1);
    EXPECT_EQ(Ids(Service()->NextEvents()), "b,a");
}

TEST_F(EventSystemTest, TheScreenStateFollowsTheConnectionAndTheEvents) {
    auto service = Service();
    EXPECT_EQ(service->CheckEventState(), EventDispatch::noEvents);
    // There are still no events here, so the changed answer shows that a missing connection takes
    // precedence over an empty event list.
    engine::Application::set_internetReachability(engine::NetworkReachability::NotReachable);
    EXPECT_EQ(service->CheckEventState(), EventDispatch::noInternet);
    engine::Application::set_internetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);

    Event("e1", -1, 1);
    // The service was built before this row existed. The config model has to be loaded again
    // first, and only then can the service rebuild its list from it.
    Get<EventConfigModel>()->Load();
    service->PopulateNextEvents();
    EXPECT_EQ(service->CheckEventState(), EventDispatch::showAvailable);
    EXPECT_FALSE(service->HaveCurrentEvents());
    // The event itself has not changed; the stored registration alone moves the state from
    // available to current.
    Register(*service, "e1");
    EXPECT_EQ(service->CheckEventState(), EventDispatch::showCurrent);
}

TEST_F(EventSystemTest, ARegistrationIsStoredAsThePlayersEventStateAndReadAtTheNextStart) {
    Event("e1", -1, 1);
    // The bucket is chosen on the server side, so finding 7 in the promise, the database and the
    // reloaded model shows that the reply was stored rather than a default.
    server->SetBucket("e1", 7);
    // The blank and the ampersand test the query encoding: the blank becomes "+" and "&" becomes
    // "%26", which keeps the name from being split into a second parameter.
    ASSERT_TRUE(Get<PlayerInfoService>()->SetPlayerName("Ann & Bo"));
    auto service = Service();

    auto promise = Register(*service, "e1");
    ASSERT_EQ(promise.CurState(), async::PromiseState::Resolved) << Rejection(promise);
    const EventStateData state = Value(promise);
    EXPECT_EQ(state.id, "e1");
    EXPECT_EQ(state.bucket, 7);
    EXPECT_EQ(state.playerName, "Ann & Bo");

    const hftest::RecordedRequest request = server->http().LastRequest();
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.target, "/events/e1/players/42?playerName=Ann+%26+Bo");
    EXPECT_EQ(request.Header("token"), server->token());
    EXPECT_EQ(request.Header("Content-Type"), "application/json");
    EXPECT_EQ(Ids(service->GetCurrentEvents()), "e1");
    EXPECT_NE(StoredEvent("e1").find("\"bucket\":7"), std::string::npos);

    // A model built anew (the next start) reads the stored state.
    binder.Unbind<EventStateModel>();
    binder.Bind<EventStateModel>().ToSingleton();
    // Nothing is handed over from the earlier model, so the bucket can only come from the
    // database.
    auto reloaded = Get<EventStateModel>();
    EXPECT_EQ(reloaded->GetPlayerBucket("e1"), 7);
    EXPECT_FALSE(reloaded->IsConcluded("e1"));
}

// One way for a registration to fail, paired with what the caller, the log and the sync service
// must show afterwards. The fault is armed on the server just before the request is sent.
struct RegistrationFault {
    const char* name;
    std::function<void(hftest::FrameworkServer&)> fault;
    const char* rejection; // empty: the reply text of the last attempt
    // Requests the server sees; 0 where the HTTP client itself reconnects once after a dropped
    // connection, so only the handler's own retries (logged) are counted.
    std::size_t attempts;
    // Repeats after the first attempt: three failing replies mean 3 attempts and 2 retries.
    int retries;
    FlowDisconnectReason reason;
};

// Runs every fault against one service and one server, so each pass has to undo what the previous
// one left behind.
TEST_F(EventSystemTest, AFailedRegistrationStoresNothingAndRejects) {
    const std::string path = hftest::FrameworkServer::RegistrationPath("e1", "42");
    const std::vector<RegistrationFault> cases = {
        {"expired token", [](hftest::FrameworkServer&) { /* the handler sends a stale token below */ }, "", 1, 0,
         FlowDisconnectReason::ExpiredToken},
        {"server error, every attempt", [&](hftest::FrameworkServer& s) { s.http().FailNext(path, 500, 3); }, "", 3, 2,
         FlowDisconnectReason::ServerInternalError},
        {"dropped connections", [&](hftest::FrameworkServer& s) { s.http().DropNext(path, 100); }, "", 0, 2,
         FlowDisconnectReason::CantReachServer},
        {"a body that is no state", [&](hftest::FrameworkServer& s) { s.http().BadBodyNext(path, "[1,2"); },
         "Could not load event", 1, 0, FlowDisconnectReason::Undefined},
        {"a state of another event",
         [&](hftest::FrameworkServer& s) {
             // This body is a complete, well-formed state, but for "e2" while "e1" was asked for.
             // It is refused because of its id, not its syntax.
             s.http().BadBodyNext(path, R"({"id":"e2","score":0,"progressionIndex":0,"playerName":"",)"
                                        R"("bucket":1,"isConcluded":false})");
         },
         "Could not load event", 1, 0, FlowDisconnectReason::Undefined},
    };
    Event("e1", -1, 1);
    auto service = Service();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The disconnect reason is kept in the sync service, so each case gets a new instance. The
        // event service already holds the old one and must be given the replacement by hand.
        binder.Unbind<ModelSyncService>();
        binder.Bind<ModelSyncService>().ToSingleton();
        service->modelSyncService = Get<ModelSyncService>();
        // Written on every pass, because the first case leaves "stale" behind and the others would
        // then fail on the token instead of their own fault. The name is wrapped in a string to
        // compare text, not pointers.
        db->SaveSyncInfo("token", std::string(c.name) == "expired token" ? "stale" : server->token());
        c.fault(*server);
        // Requests and log lines add up over the cases, so both are compared as differences from
        // here.
        const std::size_t before = server->http().RequestCount(path);
        const int retriesBefore = CountLog("retrying #");

        auto promise = Register(*service, "e1");
        ASSERT_EQ(promise.CurState(), async::PromiseState::Rejected);
        const std::string message = Rejection(promise);
        // Without a fixed text only the expired token's reply is checked; the server error and
        // dropped connection cases are judged by their counts and reason.
        if (*c.rejection != '\0') {
            EXPECT_EQ(message, c.rejection);
        } else if (c.reason == FlowDisconnectReason::ExpiredToken) {
            EXPECT_NE(message.find("Unauthorized"), std::string::npos) << message;
        }
        if (c.attempts > 0) {
            EXPECT_EQ(server->http().RequestCount(path) - before, c.attempts);
        }
        EXPECT_EQ(CountLog("retrying #") - retriesBefore, c.retries);
        EXPECT_EQ(Get<ModelSyncService>()->flowDisconnectReason(), c.reason);
        EXPECT_EQ(StoredEvent("e1"), "<none>");
        // Checked as well because the reply for the other event could otherwise have been stored
        // under its own id.
        EXPECT_EQ(StoredEvent("e2"), "<none>");
        EXPECT_FALSE(service->HaveCurrentEvents());
        // Faults can outlast their case: 100 drops are armed, but three attempts use at most six
        // even if the client reconnects each time. The rest would hit the next case.
        server->http().ClearFaults();
    }
    ExpectLogContains("Failed to perform request 3 times. Canceling request.");
    ExpectLogContains("Request [EventSystemRegistration] failed with result [InternalServerError] retrying #2");
}

TEST_F(EventSystemTest, ARefusedConnectionIsRetriedThenHandedToTheSyncsErrorHandling) {
    Event("e1", -1, 1);
    auto service = Service();
    server->Refuse();
    auto promise = Register(*service, "e1");
    ASSERT_EQ(promise.CurState(), async::PromiseState::Rejected);
    Rejection(promise);
    EXPECT_EQ(Get<ModelSyncService>()->flowDisconnectReason(), FlowDisconnectReason::CantReachServer);
    // Beyond rejecting the promise, the failure also has to put the sync loop on hold.
    EXPECT_EQ(Get<ModelSyncService>()->syncState(), ModelSyncService::SyncLoopState::DisconnectedOnHold);
    ExpectLogContains("retrying #2");
    ExpectLogContains("ModelSync.HandleErrorResponse (result=CantReachServer)");
}

TEST_F(EventSystemTest, RegisteringWithoutAnEventIdRejectsAtOnce) {
    auto promise = Service()->RegisterToEvent();
    // The state is checked without stepping the engine, so the rejection must happen inside the
    // call itself.
    ASSERT_EQ(promise.CurState(), async::PromiseState::Rejected);
    EXPECT_EQ(Rejection(promise), "RegisterToEvent needs an event id");
    EXPECT_EQ(server->http().RequestCount(), 0u);
}

TEST_F(EventSystemTest, EverySegmentOfAnEventAddressIsPercentEncoded) {
    auto service = Service();
    // The id holds a blank, a slash, dots and a question mark. Encoded, the slash cannot start a
    // new segment and the question mark cannot start a query. The player has no state for this
    // event, so bucket 0 is asked for.
    auto promise = service->GetTopLeaderboard("a b/../c?x=1");
    ASSERT_TRUE(Settles(promise));
    Rejection(promise);
    EXPECT_EQ(server->http().LastRequest().target, "/events/a%20b%2F..%2Fc%3Fx%3D1/bucket/0/leaderboard/top");
}

TEST_F(EventSystemTest, TheTopLeaderboardFindsThePlayersRank) {
    Event("e1", -1, 1);
    server->SetBucket("e1", 3);
    auto service = Service();
    Register(*service, "e1");
    // Bucket 3 holds the scores 90, 50 and 10, which puts player 42 second. The 70 in bucket 4
    // would push the player to third if buckets were mixed.
    server->SetPlayer("e1", {7, "Cy", 90, 3});
    server->SetPlayer("e1", {8, "Di", 10, 3});
    server->SetPlayer("e1", {42, "Me", 50, 3});
    server->SetPlayer("e1", {9, "Other bucket", 70, 4});

    auto top = service->GetTopLeaderboard("e1");
    ASSERT_TRUE(Settles(top));
    ASSERT_EQ(top.CurState(), async::PromiseState::Resolved) << Rejection(top);
    EventLeaderboardData data = Value(top);
    EXPECT_EQ(data.rank, 2);
    ASSERT_TRUE(data.leaderboardData);
    ASSERT_EQ(data.leaderboardData->size(), 3u);
    EXPECT_EQ((*data.leaderboardData)[0].playerName, "Cy");
    EXPECT_EQ(server->http().LastRequest().path, hftest::FrameworkServer::TopPath("e1", 3));

    // Without the player's row the rank stays unknown and the list is whole.
    LMPlayerPrefs::SetValue("playerId", std::string("1000"));
    auto without = service->GetTopLeaderboard("e1");
    ASSERT_TRUE(Settles(without));
    data = Value(without);
    // Here -1 stands for "not in the list"; the request still resolves, so callers must check the
    // rank before showing it.
    EXPECT_EQ(data.rank, -1);
    ASSERT_TRUE(data.leaderboardData);
    EXPECT_EQ(data.leaderboardData->size(), 3u);
}

TEST_F(EventSystemTest, AFailedTopLeaderboardRejectsWithTheReplyAfterTheSyncsErrorHandling) {
    Event("e1", -1, 1);
    auto service = Service();
    // The token is replaced after the service is built, so this relies on the token being read
    // when the request is sent.
    db->SaveSyncInfo("token", "stale");
    auto top = service->GetTopLeaderboard("e1");
    ASSERT_TRUE(Settles(top));
    ASSERT_EQ(top.CurState(), async::PromiseState::Rejected);
    EXPECT_NE(Rejection(top).find("Unauthorized"), std::string::npos);
    EXPECT_EQ(Get<ModelSyncService>()->flowDisconnectReason(), FlowDisconnectReason::ExpiredToken);
    ExpectLogContains("HandleGetTopLeaderboardResponse (result=UnAuthorized)");
}

TEST_F(EventSystemTest, RankAndNeighboursAskWithTheStoredScore) {
    Event("e1", -1, 1);
    auto service = Service();
    Register(*service, "e1");
    // The score is raised in the local state and sent as the query's score. Among 90, 70 and 10, a
    // score of 60 ranks third.
    service->UpdateEventScore("e1", 60);
    server->SetPlayer("e1", {7, "Cy", 90, 0});
    server->SetPlayer("e1", {8, "Di", 70, 0});
    server->SetPlayer("e1", {9, "Ed", 10, 0});

    auto near = service->GetRankAndNeighbours("e1");
    ASSERT_TRUE(Settles(near));
    ASSERT_EQ(near.CurState(), async::PromiseState::Resolved) << Rejection(near);
    const EventLeaderboardData data = Value(near);
    EXPECT_EQ(server->http().LastRequest().target, hftest::FrameworkServer::NeighboursPath("e1", 0) + "?score=60");
    EXPECT_EQ(data.rank, 3);
    ASSERT_TRUE(data.leaderboardData);
    EXPECT_FALSE(data.leaderboardData->empty());

    // The body is valid JSON with text where the rank's number belongs, so the reader has to check
    // types too. It is armed only now, to leave the first request unaffected.
    server->http().BadBodyNext(hftest::FrameworkServer::NeighboursPath("e1", 0), R"({"rank":"first"})");
    auto broken = service->GetRankAndNeighbours("e1");
    ASSERT_TRUE(Settles(broken));
    EXPECT_EQ(broken.CurState(), async::PromiseState::Rejected);
    EXPECT_EQ(Rejection(broken), "Could not read the leaderboard");
}

TEST_F(EventSystemTest, TheScoreOnlyRises) {
    Event("e1", -1, 1);
    auto service = Service();
    Register(*service, "e1");
    service->UpdateEventScore("e1", 40);
    ExpectLogContains("Updated Event:e1 score:40");
    // The line logged for the first update would otherwise match the check below.
    ClearLog();
    // An equal score, a lower one and an unknown event are all ignored without a log line, so an
    // update needs a strictly higher score.
    service->UpdateEventScore("e1", 40);
    service->UpdateEventScore("e1", 12);
    service->UpdateEventScore("unknown", 99);
    EXPECT_FALSE(LogContains("Updated Event"));
    EXPECT_NE(StoredEvent("e1").find("\"score\":40"), std::string::npos);
    EXPECT_EQ(StoredEvent("unknown"), "<none>");
}

TEST_F(EventSystemTest, TheTimeLeftIsWrittenByDaysOrByTheClock) {
    // This leaves 77 hours, which is 3 days and 5 hours; the day format drops the remaining hours.
    Event("days", -1, 3 * 24 + 5);
    // Five hours, four minutes and three seconds, one distinct value for each field. The exact
    // text holds only while the game's clock stands still between writing the row and reading it.
    Event("hours", -1, 5 + 4 / 60.0 + 3 / 3600.0);
    Event("dayexactly", -1, 24.5);
    Event("over", -3, -1);
    auto service = Service();
    const struct {
        const char* id;
        const char* expected;
    } cases[] = {{"days", "3 days"}, {"hours", "05:04:03"}, {"dayexactly", "00:30:00"}, {"over", ""}, {"unknown", ""}};
    for (const auto& c : cases) {
        EXPECT_EQ(service->TimeUntilEventEndsFormatted(c.id, "{0} days", "{0:D2}:{1:D2}:{2:D2}"), c.expected) << c.id;
    }
}

TEST_F(EventSystemTest, EndedEventsAreTheUnconcludedStatesOfEventsPastTheirEnd) {
    Event("e1", -1, 1);
    Event("e2", -1, 2);
    auto service = Service();
    Register(*service, "e1");
    Register(*service, "e2");
    EXPECT_TRUE(service->GetEndedEvents().empty());
    // At 1.5 hours "e1" is past its end at 1, while "e2" still runs until 2.
    Advance(1.5);
    EXPECT_EQ(Ids(service->GetEndedEvents()), "e1");
    // Concluding takes the event off the list although its state stays stored and its end has
    // passed.
    Get<EventStateModel>()->SetConcluded("e1");
    EXPECT_TRUE(service->GetEndedEvents().empty());
}

TEST_F(EventSystemTest, ARandomLevelIsOneOfTheEventsLevels) {
    // The extra text begins with a comma because it is appended after the row's last member.
    Event("e1", -1, 1, R"(,"levels":["l1","l2","l3"])");
    auto service = Service();
    // Repeated draws check only that each result belongs to the event; they do not require every
    // level to turn up.
    for (int i = 0; i < 20; ++i) {
        const std::string level = service->GetRandomLevelForEvent("e1");
        EXPECT_TRUE(level == "l1" || level == "l2" || level == "l3") << level;
    }
    EXPECT_EQ(service->GetRandomLevelForEvent("unknown"), "");
}

// A reply member nested far deeper than any real answer; the readers refuse it instead of recursing.
std::string DeeplyNested(const char* member, int depth, const std::string& rest = "") {
    // Brackets are balanced, so the text stays well-formed and only its depth is unusual: depth 2
    // for "m" gives {"m":[[]]}. Further members in rest must bring their own leading comma.
    return "{\"" + std::string(member) + "\":" + std::string(depth, '[') + std::string(depth, ']') + rest + "}";
}

TEST(EventReplyReaders, ALeaderboardReplyNestedTooDeepIsRefusedAndAPlainOneIsRead) {
    // Recursing once per bracket at this depth could exhaust the stack and end the whole test run
    // instead of failing one expectation.
    EXPECT_FALSE(EventSystemService::ReadTopLeaderboardReply(DeeplyNested("topLeaderboard", 200000), "7"));
    EXPECT_FALSE(EventSystemService::ReadRankAndNeighboursReply(
        DeeplyNested("neighborsLeaderboard", 200000, ",\"rank\":3")));

    const auto top = EventSystemService::ReadTopLeaderboardReply(
        R"({"topLeaderboard":[{"playerId":7,"score":40,"rank":2,"playerName":"Ann"}]})", "7");
    ASSERT_TRUE(top);
    // The only row carries rank 2, so the rank is taken from the player's row and not from its
    // position in the list.
    EXPECT_EQ(top->rank, 2);
    const auto near = EventSystemService::ReadRankAndNeighboursReply(
        R"({"neighborsLeaderboard":[{"playerId":7,"score":40,"rank":5,"playerName":"Ann"}],"rank":5})");
    ASSERT_TRUE(near);
    EXPECT_EQ(near->rank, 5);
}

} // namespace
} // namespace fw::testdata
