// Storage objects on the local game server through the plain storage: the access switch, the input
// checks, owners and permissions across two players, the written event and the records' forms.

#include "online/client/NakamaStorage.h"
#include "online/client/NakamaStorageWriteInfo.h"
#include "online/client/tests/StorageServerSupport.h"

#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace {

using online::BaaSManager;
using online::ResultStatus;
using online::ServerStorageAccess;
using storagetest::IdOf;
using storagetest::Object;
using storagetest::ValuesOf;

// Adds nothing to the shared fixture; it only gives these tests their own suite name. SignIn comes
// from that fixture and also changes the preferred session, which later calls with a null auth
// info rely on.
class StorageObjectsTest : public storagetest::StorageServerFixture {};

TEST_F(StorageObjectsTest, AccessSwitchAndInputChecksStopACallBeforeTheServer) {
    auto* manager = BaaSManager::Instance();
    SignIn("device-storage-checks-1");
    // Only Write is taken away. ReadWrite asks for both kinds of access, so it is refused as well,
    // while Read alone still passes.
    manager->DisableStorageAccess(ServerStorageAccess::Write);
    EXPECT_TRUE(manager->IsAccessAllowed(ServerStorageAccess::None));
    EXPECT_TRUE(manager->IsAccessAllowed(ServerStorageAccess::Read));
    EXPECT_FALSE(manager->IsAccessAllowed(ServerStorageAccess::ReadWrite));

    int written = 0;
    manager->SubscribeStorageWritten([&](const online::IServerStorage::WriteInfo&) { ++written; });
    struct Case {
        const char* name;
        // Held as a function so that each call starts only when the loop reaches it.
        std::function<async::Task<std::shared_ptr<online::IResultInfo>>()> call;
        const char* message;
    };
    // The storage calls answer tasks of different record types. This coroutine awaits any of them
    // and returns the record as the common base, so that one table can hold them all. The task is
    // taken by value, which keeps it alive in the coroutine while it is suspended.
    auto as = [](auto task) -> async::Task<std::shared_ptr<online::IResultInfo>> { co_return co_await task; };
    // The write and the delete carry proper, non-empty lists, so only the access switch can stop
    // them. The read and the list are allowed by the switch, so only their empty input can.
    const Case cases[] = {
        {"write without write access",
         [&] { return as(manager->WriteStorageAsync(nullptr, {Object("c", "k", "{}")})); },
         "Write is not allowed"},
        {"delete without write access",
         [&] { return as(manager->DeleteStorageAsync(nullptr, {IdOf("c", "k")})); }, "Write is not allowed"},
        {"read of no ids", [&] { return as(manager->ReadStorageAsync(nullptr, {})); }, "empty storage ids"},
        {"list of no collection", [&] { return as(manager->ListStorageAsync("", 10)); },
         "empty collection name: "},
    };
    for (const auto& c : cases) {
        auto answer = Await(c.call());
        EXPECT_EQ(answer->Status(), ResultStatus::Faulted) << c.name;
        EXPECT_EQ(answer->Message(), c.message) << c.name;
    }
    // With Write allowed again, the empty lists get past the switch and meet the input check,
    // which has its own message.
    manager->EnableStorageAccess(ServerStorageAccess::Write);
    auto noDatas = Await(manager->WriteStorageAsync(nullptr, {}));
    EXPECT_EQ(noDatas->Message(), "empty storage datas");
    auto noIds = Await(manager->DeleteStorageAsync(nullptr, {}));
    EXPECT_EQ(noIds->Message(), "empty storage ids");

    EXPECT_EQ(written, 0) << "a write stopped before the server raises nothing";
    // Calls are counted by method and path. A delete is a PUT on its own path, so it needs a count
    // of its own.
    EXPECT_EQ(server->Faults().CallCount("PUT /v2/storage"), 0);
    EXPECT_EQ(server->Faults().CallCount("PUT /v2/storage/delete"), 0);
    EXPECT_FALSE(handler->With("NakamaStorage->WriteAsync: Write is not allowed").empty());
}

TEST_F(StorageObjectsTest, TheStatusCheckComesFirst) {
    // No session at all: the preferred auth info is the faulted "no saved session".
    auto* manager = BaaSManager::Instance();
    // The id list is empty too, yet the answer speaks of the auth info, which shows that the
    // session is checked before the input.
    auto invalid = Await(manager->ReadStorageAsync(nullptr, {}));
    EXPECT_EQ(invalid->Status(), ResultStatus::Faulted);
    // Searching backwards from position 0 can match only at the start, so this is a prefix test: 0
    // on a match, npos otherwise.
    EXPECT_EQ(invalid->Message().rfind("invalid auth info: ", 0), 0u) << invalid->Message();

    // A server without a client.
    online::NakamaServer bare;
    online::NakamaStorage storage(bare, ServerStorageAccess::ReadWrite);
    ASSERT_FALSE(handler->With("NakamaStorage->Constructor: client is null").empty());
    // A null auth info and an empty id list would each be a reason to stop, so this message shows
    // that the client is checked ahead of both.
    auto noClient = Await(storage.ReadAsync(nullptr, {}));
    EXPECT_EQ(noClient->Message(), "client is NOT initialized");
}

// Two players: an empty user id is always the caller's own objects; another player's objects are
// read only as their permissions allow.
TEST_F(StorageObjectsTest, OwnersAndPermissionsAcrossTwoPlayers) {
    auto* manager = BaaSManager::Instance();
    auto alice = SignIn("device-storage-alice-1");
    std::vector<online::IServerStorage::WriteInfo> events;
    manager->SubscribeStorageWritten(
        [&](const online::IServerStorage::WriteInfo& info) { events.push_back(info); });
    // The card is written with read permission 2 and the save with the helper's default of 1. The
    // rest of the test rests on this difference.
    auto written =
        Await(manager->WriteStorageAsync(nullptr, {Object("profile", "card", "{\"name\":\"A\"}", 2),
                                                   Object("savedata", "main", "{\"level\":4}")}));
    ASSERT_EQ(written->Status(), ResultStatus::Completed) << written->Message();
    ASSERT_TRUE(written->Ids());
    ASSERT_EQ(written->Ids()->size(), 2u);
    EXPECT_FALSE((*written->Ids())[0]->Version().empty()) << "the server's version comes back";
    // Two objects went out in one call, and the event comes once per call, not once per object.
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0], written) << "OnWritten carries the caller's record";

    // The ids name no user, so the owner is taken from the session; the answer then carries
    // Alice's id.
    auto own = Await(manager->ReadStorageAsync(nullptr, {IdOf("savedata", "main"), IdOf("profile", "card")}));
    ASSERT_EQ(own->Status(), ResultStatus::Completed) << own->Message();
    ASSERT_EQ(own->Datas()->size(), 2u);
    EXPECT_EQ((*own->Datas())[0]->UserId(), alice->UserId());
    auto ownList = Await(manager->ListStorageAsync("savedata", 10));
    EXPECT_EQ(ValuesOf(ownList), "{\"level\":4}") << "one's own private objects are listed by one's own id";

    // Signing in makes Bob the preferred session, so a null auth info means Bob from here on.
    // Alice's record is kept to act as her later.
    auto bob = SignIn("device-storage-bob-1");
    auto bobsView = Await(manager->ReadStorageAsync(
        nullptr, {IdOf("profile", "card", alice->UserId()), IdOf("savedata", "main", alice->UserId())}));
    // Asking for an object one may not read is no fault: the call completes and the object is left
    // out of the answer.
    ASSERT_EQ(bobsView->Status(), ResultStatus::Completed) << bobsView->Message();
    EXPECT_EQ(ValuesOf(bobsView), "{\"name\":\"A\"}") << "only the public object";
    // This must run before Bob writes his own savedata/main below, or the answer would hold his
    // object.
    auto bobsOwn = Await(manager->ReadStorageAsync(nullptr, {IdOf("savedata", "main")}));
    EXPECT_EQ(ValuesOf(bobsOwn), "") << "an empty user id is never someone else's";
    auto alicesProfiles = Await(manager->ListStorageAsync("profile", 10, "", alice->UserId()));
    EXPECT_EQ(ValuesOf(alicesProfiles), "{\"name\":\"A\"}");
    // An empty text means that a list came back with nothing in it; an answer without a list would
    // read "<unset>".
    auto alicesSaves = Await(manager->ListStorageAsync("savedata", 10, "", alice->UserId()));
    EXPECT_EQ(ValuesOf(alicesSaves), "");

    // Bob's own write of the same key does not touch Alice's object; an explicit auth info wins.
    Await(manager->WriteStorageAsync(nullptr, {Object("savedata", "main", "{\"level\":1}")}));
    // Bob is still the preferred session. The id has no user, so the owner follows the auth info
    // passed in.
    auto alicesAgain = Await(manager->ReadStorageAsync(alice, {IdOf("savedata", "main")}));
    EXPECT_EQ(ValuesOf(alicesAgain), "{\"level\":4}");

    auto deleted = Await(manager->DeleteStorageAsync(alice, {IdOf("savedata", "main")}));
    EXPECT_EQ(deleted->Status(), ResultStatus::Completed) << deleted->Message();
    EXPECT_EQ(ValuesOf(Await(manager->ReadStorageAsync(alice, {IdOf("savedata", "main")}))), "");
    // The owner is part of an object's identity, so Alice's delete leaves Bob's object with the
    // same collection and key in place.
    EXPECT_EQ(ValuesOf(Await(manager->ReadStorageAsync(bob, {IdOf("savedata", "main")}))), "{\"level\":1}");
}

// Keeps the client's log lines that name a listing.
class ListingLines : public online::ILogHandler {
public:
    void Log(online::LogLevel, const std::string&, const std::string& message) override {
        // The mutex guards the lines here and also while the test walks through them.
        std::lock_guard lock(mutex);
        if (message.find("ListAsync") != std::string::npos) {
            lines.push_back(message);
        }
    }
    std::mutex mutex;
    std::vector<std::string> lines;
};

TEST_F(StorageObjectsTest, AListingsLogLinesShowTheOwnersIdMasked) {
    auto* manager = BaaSManager::Instance();
    auto alice = SignIn("device-storage-alice-2");
    const std::string alicesId = alice->UserId();
    // With Bob signed in, the listing below has to name Alice's id explicitly as another player's.
    SignIn("device-storage-bob-2");
    auto listing = std::make_shared<ListingLines>();
    const std::shared_ptr<online::ILogHandler> previous = manager->Logger().LogHandler();
    const online::LogLevel previousLevel = manager->Logger().FilterLevel();
    manager->Logger().set_LogHandler(listing);
    // Verbose keeps the level filter from dropping detailed lines before they reach the handler.
    manager->Logger().set_FilterLevel(online::LogLevel::Verbose);
    Await(manager->ListStorageAsync("profile", 10, "", alicesId));
    // The logger is put back before the checks, because a failing ASSERT leaves the test at once
    // and would otherwise leave this handler and level in place.
    manager->Logger().set_LogHandler(previous);
    manager->Logger().set_FilterLevel(previousLevel);
    std::lock_guard lock(listing->mutex);
    ASSERT_FALSE(listing->lines.empty());
    // Keeps the cut below meaningful: the shortest id let through has 9 characters, which leaves 5
    // to search for. An id under 4 characters would make the unsigned length wrap around.
    ASSERT_GT(alicesId.size(), 8u);
    for (const std::string& line : listing->lines) {
        // Looks for the id without its first two and last two characters, so a mask may show the
        // ends. For an id of 36 characters, the middle 32 must not appear.
        EXPECT_EQ(line.find(alicesId.substr(2, alicesId.size() - 4)), std::string::npos) << line;
    }
}

TEST_F(StorageObjectsTest, RefusedWritesAnswerTheirReasonAndStillRaiseTheEvent) {
    auto* manager = BaaSManager::Instance();
    SignIn("device-storage-refused-1");
    int events = 0;
    manager->SubscribeStorageWritten([&](const online::IServerStorage::WriteInfo&) { ++events; });
    // The fault hits just the next matching request; the write after it goes through.
    server->Faults().FailNext("PUT /v2/storage", 400);
    auto refused = Await(manager->WriteStorageAsync(nullptr, {Object("c", "k", "{}")}));
    EXPECT_EQ(refused->Status(), ResultStatus::Faulted);
    EXPECT_FALSE(refused->Ids());
    EXPECT_EQ(refused->FaultReason(), online::ServerStorageWriteFaultReason::DataInvalid);
    // Unlike a write stopped by the local checks, a write that the server refused does raise the
    // event.
    EXPECT_EQ(events, 1);

    auto first = Await(manager->WriteStorageAsync(nullptr, {Object("c", "k", "{\"v\":1}")}));
    ASSERT_EQ(first->Status(), ResultStatus::Completed);
    // The server refuses a stale expected version as invalid data too.
    auto stale = Object("c", "k", "{\"v\":2}");
    // A version set on the object makes the write conditional: the stored version has to match it.
    stale->version = "not-the-version";
    auto conflict = Await(manager->WriteStorageAsync(nullptr, {stale}));
    EXPECT_EQ(conflict->Status(), ResultStatus::Faulted);
    EXPECT_EQ(conflict->FaultReason(), online::ServerStorageWriteFaultReason::DataInvalid)
        << conflict->ToString();
    // Status 404 has no reason of its own and comes out as Unknown, where 400 gave DataInvalid.
    server->Faults().FailNext("PUT /v2/storage", 404);
    auto unavailable = Await(manager->WriteStorageAsync(nullptr, {Object("c", "k", "{\"v\":3}")}));
    EXPECT_EQ(unavailable->FaultReason(), online::ServerStorageWriteFaultReason::Unknown);
    // Neither the conflict nor the 404 changed the stored value. It is a number without quotes, so
    // ValuesOf does not take it for a tag and returns it whole.
    EXPECT_EQ(ValuesOf(Await(manager->ReadStorageAsync(nullptr, {IdOf("c", "k")}))), "{\"v\":1}");
    // The callback form answers the same record kinds.
    std::shared_ptr<online::IServerStorageReadInfo> viaCallback;
    manager->ReadStorage([&](online::IServerStorage::ReadInfo info) { viaCallback = info; }, nullptr,
                         {IdOf("c", "k")});
    // The answer arrives through the callback while frames are stepped, so there is no task to
    // await here.
    ASSERT_TRUE(StepUntil([&] { return viaCallback != nullptr; }));
    EXPECT_EQ(ValuesOf(viaCallback), "{\"v\":1}");
}

TEST_F(StorageObjectsTest, LocalAnswersAndTextForms) {
    auto storage = BaaSManager::Instance()->Server().Storage();
    // Builds the answer locally: the ids follow the order of the objects, and their versions stay
    // empty because no server assigned any.
    auto made = storage->MakeWriteComplete({Object("c", "a", "1"), Object("c", "b", "2")});
    ASSERT_EQ(made->Ids()->size(), 2u);
    EXPECT_EQ((*made->Ids())[1]->Key(), "b");
    EXPECT_TRUE((*made->Ids())[0]->Version().empty());
    EXPECT_EQ(made->Status(), ResultStatus::Completed);

    online::NakamaStorageData fresh;
    EXPECT_EQ(fresh.permissionRead, 1);
    EXPECT_EQ(fresh.permissionWrite, 1);
    EXPECT_TRUE(fresh.createTime.empty());
    // The value, which can be a whole save, shows only its size in log lines.
    EXPECT_EQ(Object("c", "k", "{\"coinNum\":5}")->ToString(),
              "collection: c, key: k, version: , value: <13 chars>, permissionRead: 1, "
              "permissionWrite: 1, createTime: , updateTime: ");
    EXPECT_EQ(IdOf("c", "k", "u")->ToString(), "collection: c, key: k, userId: u");
    // FaultReason is printed for a completed write too and then reads Unknown.
    EXPECT_EQ(made->ToString(),
              "StatusCode: 0, GrpcStatusCode: 0, Status: Completed, Message: , Ids: Collection: c, "
              "Key: a, Version: , Collection: c, Key: b, Version: , FaultReason: Unknown");
    auto listed = storage->MakeListComplete({Object("c", "a", "1")}, "next");
    EXPECT_EQ(listed->Cursor(), "next");
    EXPECT_EQ(ValuesOf(listed), "1");
}

} // namespace
