// App requests between friends over the real database: sending skips friends with an open request
// of the kind, ids stay apart within a second, expiry follows "RequestExpirationTime" (0: never),
// and a sync's new requests are announced, counted and claimed in the stored rows.
#include "framework/net/tests/SocialTestSupport.h"

#include <gtest/gtest.h>

#include <set>

namespace fw::socialnettest {
namespace {

using requests::RequestStatus;
using requests::RequestType;

// Drives app requests through the model and the manager with 42 as the player, and checks the
// outcome in the stored rows as well as in the returned values. Tests seed request rows directly,
// bypassing the models, then send, expire, mark or claim and read the table back. The sync column
// shows whether a changed row is waiting for the next push. A model that is already alive learns
// of seeded rows through the sync signal, while the expiry test creates a new one after changing
// the configuration.
class SocialRequestsTest : public SocialModelsTest {
protected:
    // Writes the row straight to the table without going through the model, so any status or date
    // can be set up, even one that cannot be parsed.
    void SeedRequest(const std::string& id, const std::string& sender, const std::string& receiver,
                     RequestType type, RequestStatus status,
                     const std::string& createDate = "03/10/2024 12:00:00") {
        RequestStateData row;
        row.id = id;
        row.sender = sender;
        row.receiver = receiver;
        row.type = type;
        row.status = status;
        row.createDate = createDate;
        db->SaveSharedState(RequestStateData::TABLE_NAME, id, json::ToJson(row));
    }
    // Reads from the database and not from a model, so a change that was made in memory alone
    // would be noticed.
    std::vector<RequestStateData> Stored() { return db->LoadSharedState<RequestStateData>(); }
    // Returns the raw number in the sync column, hence the casts of SyncStatus to int in the
    // comparisons.
    int SyncOf(const std::string& id) {
        return testdata::QueryInt(
            dbFile, "SELECT request_state_sync FROM request_state WHERE request_state_id = '" + id + "'");
    }
};

TEST_F(SocialRequestsTest, AGiftGoesToEveryFriendWithoutAnOpenGiftFromThePlayer) {
    SeedFriend("1", 0, 1, "", "net-1");
    SeedFriend("2", 0, 1, "", "net-2");
    SeedFriend("3", 0, 1, "", "net-3");
    SeedFriend("4", 0, 1, "", "net-4");
    SeedFriend("5", 0, 1, "", "net-5");
    // Friend 2 is the one to be skipped: a received gift that is not yet claimed is still open.
    // The claimed and the expired gift, the invite to friend 1 and the gift another player sent to
    // friend 5 block nothing.
    SeedRequest("open", "42", "2", RequestType::gift, RequestStatus::Received);
    SeedRequest("claimed", "42", "3", RequestType::gift, RequestStatus::Claimed);
    SeedRequest("expired", "42", "4", RequestType::gift, RequestStatus::Expired);
    SeedRequest("other kind", "42", "1", RequestType::invite, RequestStatus::Sent);
    SeedRequest("other sender", "77", "5", RequestType::gift, RequestStatus::Sent);
    auto manager = Get<RequestsManager>();

    // An empty list of receivers creates no request and must not reach the social network with an
    // empty notification.
    EXPECT_EQ(manager->SendRequest({}, RequestType::gift), 0);
    EXPECT_TRUE(network->notifications.empty());

    EXPECT_EQ(manager->SendRequest({"1", "2", "3", "4", "5"}, RequestType::gift), 4);
    // One notification carries all four recipients, named by their network ids and not by the
    // friend ids used in the rows.
    ASSERT_EQ(network->notifications.size(), 1u);
    EXPECT_EQ(network->notifications[0].title, "Send gift");
    EXPECT_EQ(network->notifications[0].message, "Send gift to friends!");
    EXPECT_EQ(network->notifications[0].recipients,
              (std::vector<std::string>{"net-1", "net-3", "net-4", "net-5"}));

    std::vector<std::string> newReceivers;
    for (const RequestStateData& row : Stored()) {
        // Picks out the new rows: the gifts seeded for player 42 are Received, Claimed or Expired,
        // so those with status Sent come from the call above.
        if (row.type == RequestType::gift && row.sender == "42" && row.status == RequestStatus::Sent) {
            newReceivers.push_back(row.receiver);
            EXPECT_EQ(row.requestNetworkId, "fb-me");
            EXPECT_EQ(SyncOf(row.id), static_cast<int>(SyncStatus::Outdated)) << "waits for the next push";
            EXPECT_TRUE(manager->HasOpenRequest(row.receiver, RequestType::gift));
        }
    }
    // Sorted because the rows come back in an order that this test does not want to depend on.
    std::sort(newReceivers.begin(), newReceivers.end());
    EXPECT_EQ(newReceivers, (std::vector<std::string>{"1", "3", "4", "5"}));
    // Everyone has an open gift now: a second round sends nothing.
    EXPECT_EQ(manager->SendAllFriendsRequest(RequestType::gift), 0);
    // Open requests are counted for each kind separately. Nobody has an open askFor request yet,
    // so all five friends get one although their gifts are still open.
    EXPECT_EQ(manager->SendAllFriendsRequest(RequestType::askFor), 5);
    EXPECT_EQ(network->notifications.back().title, "Ask friends");
}

TEST_F(SocialRequestsTest, RequestIdsUseThe24HourClockAndStayApartWithinOneSecond) {
    // An evening hour is needed here, as a 12 hour clock would write 06 for 18 and a morning hour
    // would not show the difference.
    const base::DateTime evening(2024, 3, 10, 18, 45, 1);
    const std::string id = RequestStateModel::MakeRequestId(evening, RequestType::gift);
    ASSERT_EQ(id.size(), std::string("20240310_184501_gift_12345678").size()) << id;
    // Date, time and kind with their underscores take 8+1+6+1+4+1 = 21 characters. From position
    // 21 on there are eight digits.
    EXPECT_EQ(id.substr(0, 21), "20240310_184501_gift_");
    EXPECT_EQ(id.find_first_not_of("0123456789", 21), std::string::npos);

    SeedFriend("1", 0);
    std::vector<std::string> friends;
    for (int i = 0; i < 50; ++i) {
        // The ids run from 100 to 149, all different, so each of the 50 receivers should end up
        // with a request of its own.
        friends.push_back(std::to_string(100 + i));
    }
    Get<RequestStateModel>()->CreateAppRequest(friends, RequestType::invite);
    std::set<std::string> ids;
    for (const RequestStateData& row : Stored()) {
        ids.insert(row.id);
    }
    // Rows are stored under their id, so two equal ids would leave one row in place of two and the
    // set would hold fewer than 50.
    EXPECT_EQ(ids.size(), 50u) << "no request overwrote another";
}

TEST_F(SocialRequestsTest, RequestsExpireAfterTheConfiguredHoursAndNeverWithoutALimit) {
    const base::DateTime now = Get<IServerTime>()->GetLocalTime();
    SeedRequest("young", "77", "42", RequestType::gift, RequestStatus::Sent, now.ToString());
    // One hour older than the other request, so a single clock position can fall between the two
    // expiry times.
    SeedRequest("old", "77", "42", RequestType::gift, RequestStatus::Sent, now.AddHours(-1.0).ToString());
    SeedRequest("unreadable", "77", "42", RequestType::gift, RequestStatus::Sent, "not a date");
    {
        // Without the parameter even 1000 hours expire nothing, and the row keeps its Updated
        // mark, so the check itself wrote nothing.
        auto model = Get<RequestStateModel>();
        Advance(1000);
        EXPECT_FALSE(model->HasRequestExpired("young")) << "no limit configured";
        EXPECT_EQ(SyncOf("young"), static_cast<int>(SyncStatus::Updated));
    }
    // The limit is configured after these models were first used. They are unbound so that the
    // instances fetched later are built with the parameter already in the table.
    binder.Unbind<RequestsManager>();
    binder.Unbind<RequestStateModel>();
    binder.Unbind<GeneralParameterConfigModel>();
    // Takes back the 1000 hours from above, so the ages below count from the seeding again.
    Advance(-1000);
    Parameter("RequestExpirationTime", "int", "24");
    binder.Bind<GeneralParameterConfigModel>().ToSingleton();
    binder.Bind<RequestStateModel>().ToSingleton();
    auto model = Get<RequestStateModel>();
    // With a limit of 24 hours the young request is 23.5 hours old and still valid, while the old
    // one is 24.5 hours old and expired.
    Advance(23.5);
    EXPECT_FALSE(model->HasRequestExpired("young"));
    EXPECT_EQ(model->GetStatus("young"), RequestStatus::Sent);
    EXPECT_TRUE(model->HasRequestExpired("old"));
    // A date that cannot be read does not count as expired, so the request stays Sent.
    EXPECT_FALSE(model->HasRequestExpired("unreadable"));
    for (const RequestStateData& row : Stored()) {
        EXPECT_EQ(row.status, row.id == "old" ? RequestStatus::Expired : RequestStatus::Sent) << row.id;
    }
    // The expiry is written to the row and marked for the push, unlike the untouched row in the
    // first part.
    EXPECT_EQ(SyncOf("old"), static_cast<int>(SyncStatus::Outdated));
}

TEST_F(SocialRequestsTest, ASyncAnnouncesTheNewRequestsForThePlayerWhichAreCountedAndClaimed) {
    auto model = Get<RequestStateModel>();
    auto manager = Get<RequestsManager>();
    std::vector<std::vector<std::string>> announced;
    // Keeps one list of ids for each announcement, so the test can tell one signal with two
    // requests from two signals.
    Get<RequestReceivedSignal>()->AddListener([&](const std::vector<RequestStateData>& arrived) {
        std::vector<std::string> ids;
        for (const auto& r : arrived) {
            ids.push_back(r.id);
        }
        announced.push_back(ids);
    });
    SeedRequest("g1", "7", "42", RequestType::gift, RequestStatus::Sent);
    SeedRequest("h1", "8", "42", RequestType::askFor, RequestStatus::Sent);
    // This gift was already received and the next row was sent by the player, so neither is new.
    // That leaves g1 and h1 to announce and count.
    SeedRequest("g0", "9", "42", RequestType::gift, RequestStatus::Received);
    SeedRequest("mine", "42", "7", RequestType::gift, RequestStatus::Sent);
    Get<SyncSharedStateSignal>()->Dispatch(std::vector<std::string>{RequestStateData::TABLE_NAME});
    ASSERT_EQ(announced.size(), 1u);
    EXPECT_EQ(announced[0], (std::vector<std::string>{"g1", "h1"}));
    ExpectLogContains("OnRequestReceivedCommand");
    EXPECT_EQ(model->NewRequestsCount(), 2);

    // Marking moves a request from new to received: the count drops to 0, and its sender appears
    // in the message list that fits the kind.
    EXPECT_TRUE(model->MarkReceivedRequest("g1"));
    EXPECT_TRUE(model->MarkReceivedRequest("h1"));
    EXPECT_EQ(model->NewRequestsCount(), 0);
    EXPECT_FALSE(model->HasNewRequests());
    // The claim list holds the senders of received gifts, 7 from g1 and 9 from g0. The askFor
    // request of 8 goes to the other list.
    EXPECT_EQ(manager->RequestClaimMessages(), (std::vector<std::string>{"7", "9"}));
    EXPECT_EQ(manager->RequestsReceivedMessages(), (std::vector<std::string>{"8"}));
    EXPECT_TRUE(model->ClaimReceivedRequest("g1"));
    EXPECT_EQ(manager->RequestClaimMessages(), (std::vector<std::string>{"9"}));
    for (const RequestStateData& row : Stored()) {
        if (row.id == "g1") {
            EXPECT_EQ(row.status, RequestStatus::Claimed);
        }
    }
    EXPECT_EQ(SyncOf("g1"), static_cast<int>(SyncStatus::Outdated));

    ClearLog();
    // Unknown ids get fixed answers: Expired, failed and false. Each of the three calls logs one
    // line, which is why the count below is 3.
    EXPECT_EQ(model->GetStatus("nope"), RequestStatus::Expired);
    EXPECT_EQ(model->GetRequestType("nope"), RequestType::failed);
    EXPECT_FALSE(model->UpdateAppRequestStatus("nope", RequestStatus::Claimed));
    EXPECT_EQ(CountLog("RequestStateModel: RequestStateData for ID: nope is does not exist!"), 3);
    // Still the four seeded rows, so the refused update did not create one for the unknown id.
    EXPECT_EQ(Stored().size(), 4u);
}

} // namespace
} // namespace fw::socialnettest
