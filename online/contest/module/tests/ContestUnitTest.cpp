// The contest unit against the local game server: open contests with played marks (device marks,
// short and long answers, failures), the last contest, the time to the next one, and the menu's
// display order.

#include "online/contest/module/tests/ContestModuleSupport.h"

#include <gtest/gtest.h>

namespace {

using online::ResultStatus;

// Builds one contest entry in the shape the server lists it. The metadata member is itself JSON
// text inside a JSON string, so its inner quotes carry backslashes that must survive the raw
// literal. The end dates lie decades either side of the present, so active or ended does not
// depend on when the test runs.
std::string ContestUnitTestContest(const std::string& id, bool premium = false, bool active = true) {
    return std::string(R"({"id":")") + id + R"(","metadata":")" +
           (premium ? R"({\"contest_type\":\"premium\"})" : "{}") + R"(","end_time":")" +
           (active ? "2099-01-01T00:00:00Z" : "2001-01-01T00:00:00Z") + R"("})";
}

class ContestUnitTest : public contesttest::ContestModuleFixture {
protected:
    // The handler keeps its own copy of the text because it runs later, when a menu is requested,
    // after the argument passed here is gone.
    void ServeContests(const std::string& contestsJson) {
        server->RegisterRpc("t_GetOpenContest", [contestsJson](const auto&, const std::string&) {
            return contesttest::Envelope(R"({"contests":[)" + contestsJson + "]}");
        });
    }
    // Written by the participation handler and read after the await. Both fields describe a single
    // request only if they are reset before it.
    std::string askedPayload;
    bool asked = false;
};

// One row: the marks the device starts with, the server's answer, then what the menu, the status,
// the request and the device must show afterwards. expectedPayload is compared only when
// expectAsked is true.
struct PlayedCase {
    const char* name;
    std::map<std::string, bool> device;
    // The answer to the participation call; empty: the call fails.
    std::string answer;
    // A contest whose mark nobody supplied must be absent here, not false, because the whole map
    // is compared.
    std::map<std::string, bool> expectedMarks;
    ResultStatus status;
    bool expectAsked;
    const char* expectedPayload;
    std::map<std::string, bool> expectedLearnt;
};

TEST_F(ContestUnitTest, PlayedMarksComeFromTheDeviceThenTheServerForContestsWithoutOne) {
    // Answers are matched to the asked ids by position, not to the full list. In the second row
    // the device knows only b, so a and c are asked; [true,false] then gives a true and c false,
    // and only those two are learnt. In the first row the server would say true for b, so the
    // expected false shows the device's mark standing. A short answer leaves b and c without a
    // mark, and surplus answers are dropped.
    const PlayedCase cases[] = {
        {"all known on the device", {{"a", true}, {"b", false}, {"c", true}}, R"({"results":[true,true,true]})",
         {{"a", true}, {"b", false}, {"c", true}}, ResultStatus::Completed, false, "", {}},
        {"only unknown ones asked", {{"b", false}}, R"({"results":[true,false]})",
         {{"a", true}, {"b", false}, {"c", false}}, ResultStatus::Completed, true, R"({"contest_ids":["a","c"]})",
         {{"a", true}, {"c", false}}},
        {"short answer marks the first", {}, R"({"results":[true]})", {{"a", true}}, ResultStatus::Completed, true,
         R"({"contest_ids":["a","b","c"]})", {{"a", true}}},
        {"long answer read as far as asked", {}, R"({"results":[false,true,true,true,true]})",
         {{"a", false}, {"b", true}, {"c", true}}, ResultStatus::Completed, true, R"({"contest_ids":["a","b","c"]})",
         {{"a", false}, {"b", true}, {"c", true}}},
        {"no results member", {}, R"({"other":1})", {}, ResultStatus::Completed, true,
         R"({"contest_ids":["a","b","c"]})", {}},
        {"failed call", {{"a", true}}, "", {{"a", true}}, ResultStatus::Faulted, true, R"({"contest_ids":["b","c"]})",
         {}},
        {"unreadable results", {}, R"({"results":"yes"})", {}, ResultStatus::Faulted, true,
         R"({"contest_ids":["a","b","c"]})", {}},
    };
    ServeContests(ContestUnitTestContest("a") + "," + ContestUnitTestContest("b") + "," + ContestUnitTestContest("c"));
    for (const PlayedCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The adapter lives across all rows, so both maps are reset here; marks learnt in one row
        // would otherwise show up in the next row's comparison.
        adapter->contests->played = c.device;
        adapter->contests->learnt.clear();
        asked = false;
        askedPayload.clear();
        const std::string answer = c.answer;
        // Registering the same name again puts this row's answer in place of the previous one.
        // Passing a code to Envelope makes the call a failed one.
        server->RegisterRpc("t_GetHasParticilated", [this, answer](const auto&, const std::string& payload) {
            asked = true;
            askedPayload = payload;
            return answer.empty() ? contesttest::Envelope("", 13) : contesttest::Envelope(answer);
        });
        std::shared_ptr<online::ContestMenuData> menu = Await(MP().RequestOpenContestAsync());
        ASSERT_TRUE(menu);
        // Checked before the marks, since a failed participation call must still hand back the
        // full list and only lower the status.
        ASSERT_EQ(menu->contestList.size(), 3u) << "the contests stay listed whatever the marks";
        EXPECT_EQ(menu->playedDict, c.expectedMarks);
        EXPECT_EQ(menu->Status, c.status) << menu->Message;
        EXPECT_EQ(asked, c.expectAsked);
        if (c.expectAsked) {
            EXPECT_EQ(askedPayload, c.expectedPayload);
        }
        EXPECT_EQ(adapter->contests->learnt, c.expectedLearnt) << "only marks the server gave reach the device";
        // The menu itself arrived, so the message is what tells a maintainer that the
        // participation step failed and not the list request.
        if (c.status == ResultStatus::Faulted) {
            EXPECT_NE(menu->Message.find("ContestUnit->RequestHasParticipateDataAsync"), std::string::npos);
        }
    }
}

// Unlike a failed participation call, which keeps the menu and reports Faulted, a list call that
// fails or lacks its contests member yields a null pointer with no status to read.
TEST_F(ContestUnitTest, AMenuWithoutAListOrAFailedCallIsNone) {
    server->RegisterRpc("t_GetOpenContest", [](const auto&, const std::string&) {
        return contesttest::Envelope(R"({"nothing":[]})");
    });
    EXPECT_FALSE(Await(MP().RequestOpenContestAsync()));
    server->RegisterRpc("t_GetOpenContest", [](const auto&, const std::string&) { return contesttest::Envelope("", 14); });
    EXPECT_FALSE(Await(MP().RequestOpenContestAsync()));
}

TEST_F(ContestUnitTest, TheNextContestTimeIsTheServersSecondsOrZero) {
    // Zero covers every unusable answer: a missing member, text where a number belongs, an array
    // instead of an object, and the last row, which is turned into a failed call. The result alone
    // therefore does not tell these cases apart.
    const struct {
        const char* answer;
        std::int64_t seconds;
    } cases[] = {
        {R"({"timeToNextContest":3600})", 3600},
        {R"({})", 0},
        {R"({"timeToNextContest":"soon"})", 0},
        {R"([1])", 0},
        {"", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        const std::string answer = c.answer;
        server->RegisterRpc("t_GetNextContestTime", [answer](const auto&, const std::string&) {
            return answer.empty() ? contesttest::Envelope("", 13) : contesttest::Envelope(answer);
        });
        EXPECT_EQ(Await(MP().RequestNextContestTimeAsync()), c.seconds);
    }
}

TEST_F(ContestUnitTest, TheLastContestIsTheAdaptersReadingOrNone) {
    server->RegisterRpc("t_GetLastContest", [](const auto&, const std::string&) {
        return contesttest::Envelope(R"({"contest":{"id":"old"}})");
    });
    // The cast gives null both for a missing contest and for an object of another type, so the
    // assertion below covers both before dataJson is read.
    auto last = std::dynamic_pointer_cast<contesttest::FakeCompleteContest>(Await(MP().GetLastContestData()));
    ASSERT_TRUE(last);
    // The adapter receives the whole answer, including the outer contest member, rather than the
    // inner object.
    EXPECT_EQ(last->dataJson, R"({"contest":{"id":"old"}})");
    // A bare string is valid JSON but not an object, so it must end as no contest, just like the
    // failed call after it.
    server->RegisterRpc("t_GetLastContest", [](const auto&, const std::string&) { return contesttest::Envelope("\"x\""); });
    EXPECT_FALSE(Await(MP().GetLastContestData()));
    server->RegisterRpc("t_GetLastContest", [](const auto&, const std::string&) { return contesttest::Envelope("", 5); });
    EXPECT_FALSE(Await(MP().GetLastContestData()));
}

TEST(ContestMenuOrder, OpenUnplayedFirstThenPlayedEachWithNormalBeforePremium) {
    online::ContestMenuData menu;
    auto contest = [](const std::string& id, bool premium, bool active) {
        return json::FromJson<online::FashionContestItemData>(ContestUnitTestContest(id, premium, active)).value();
    };
    // The input order is mixed on purpose, so a sort that did nothing would fail. n-open precedes
    // n-open-2 here and must still do so in the result, as both fall in the same group.
    menu.contestList = {contest("p-played", true, true), contest("p-open", true, true), contest("n-played", false, true),
                        contest("ended", false, false), contest("n-open", false, true), contest("n-open-2", false, true)};
    // n-open has no entry while n-open-2 has an explicit false; both must count as unplayed. The
    // ended contest must drop out of the sorted list altogether.
    menu.playedDict = {{"p-played", true}, {"n-played", true}, {"n-open-2", false}};
    std::vector<std::string> order;
    for (const auto& item : menu.GetSortList()) {
        order.push_back(item.id);
    }
    EXPECT_EQ(order, (std::vector<std::string> {"n-open", "n-open-2", "p-open", "n-played", "p-played"}));
    EXPECT_FALSE(menu.GetPlayed("unknown"));
}

} // namespace
