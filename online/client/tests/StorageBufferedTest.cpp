// The write-buffered storage against the local game server: buffered writes answered at once from
// the user's file, reads and lists merged with the server, and the upload passes with their
// retries, splits and drops, a change of user in the middle of a pass and a pass that fails.

#include "online/client/BufferSettings.h"
#include "online/client/NakamaAuthInfo.h"
#include "online/client/NakamaStorage.h"
#include "online/client/WriteBufferedStorage.h"
#include "online/client/tests/StorageServerSupport.h"
#include "runtime/engine/io/File.h"
#include "runtime/gameserver/Session.h"
#include "runtime/gameserver/tests/GameServerTestSupport.h"

#include <chrono>
#include <stdexcept>

namespace {

using online::BaaSManager;
using online::ResultStatus;
using online::ServerStorageAccess;
using online::WriteBufferedStorage;
using storagetest::IdOf;
using storagetest::Object;
using storagetest::TaggedObject;
using storagetest::ValuesOf;

// Takes buffered writes and deletions through whole upload passes and checks the three places they
// can be: the user's two buffer files, the server, and the answers merged from both. Each test
// fills the buffer, sets delays or failures on a server route, then steps frame time until the
// upload loop starts a pass and lets the pass end. Timing matters throughout, because the waited
// time tells a normal interval from a retry. The manager and the buffered storage are shared
// instances, so the fixture sets the intervals and the mode anew before each test.
class StorageBufferedTest : public storagetest::StorageServerFixture {
protected:
    void SetUp() override {
        StorageServerFixture::SetUp();
        // Intervals and mode are in place before Setup runs. The two values lie far enough apart
        // for a measured wait to show which one was used: about 10 s for a normal pass, about 4 s
        // for a retry.
        online::BufferSettings::Editable()->uploadInterval = 10.0f;
        online::BufferSettings::Editable()->retryInterval = 4.0f;
        online::BufferSettings::set_StorageBufferMode(online::StorageBufferMode::Write);
        BaaSManager::Instance()->Setup("local");
    }

    WriteBufferedStorage& Buffered() { return *WriteBufferedStorage::Instance(); }

    // Frame time until the loop starts a pass (at most `limit` seconds), then loopback time until
    // it ended. The frame time that passed before the pass started; negative when none started.
    float RunUploadPass(float limit = 30.0f) {
        float stepped = 0.0f;
        // Half-second steps make the result a multiple of 0.5, which is why callers compare with
        // 9.5 and 3.5 and not with the full intervals. If a pass is already running, nothing is
        // stepped and the answer is 0, which a caller's check for more than 0 rejects.
        while (!Buffered().IsBufferUploading() && stepped < limit) {
            StepFrames(1, 0.5f);
            stepped += 0.5f;
        }
        // Asks the storage again instead of comparing with the limit, because a pass may start on
        // the very last step. With a limit of 25 and no pass, 50 steps are made and -1 is
        // returned.
        if (!Buffered().IsBufferUploading()) {
            return -1.0f;
        }
        EXPECT_TRUE(StepUntil([&] {
            // Moves the retry clock 5 s per step, so a pass that waits between its attempts does
            // not wait in real time.
            retryClock->Advance(5.0);
            return !Buffered().IsBufferUploading();
        }));
        return stepped;
    }

    std::string BufferFile(const std::string& userId, const char* suffix) const {
        // A file that is not there reads as "<missing>", an emptied one as "", so a check for ""
        // also proves that the file exists.
        return engine::File::ReadAllText((persistentDataPath() / "mw_baas" / (userId + suffix)).string())
            .value_or("<missing>");
    }

    // What the server holds for the player, past the buffer.
    std::string ServerValues(const std::shared_ptr<online::IServerAuthInfo>& player,
                             const std::string& collection) {
        // The player is passed explicitly, so the values of one user can be read while another one
        // is signed in.
        return ValuesOf(
            Await(BaaSManager::Instance()->ListStorageWithoutBufferAsync(collection, 100, "", "", player)));
    }
};

TEST_F(StorageBufferedTest, AWriteIsAnsweredAtOnceFromTheFileAndUploadedByThePass) {
    auto* manager = BaaSManager::Instance();
    auto alice = SignIn("device-buffered-write-1");
    ASSERT_EQ(Buffered().BufferUserId(), alice->UserId());
    std::vector<online::IServerStorage::WriteInfo> events;
    // Subscribed before the write, so an event raised by the buffered answer would be caught too;
    // the list must stay empty until the pass has sent the block.
    manager->SubscribeStorageWritten(
        [&](const online::IServerStorage::WriteInfo& info) { events.push_back(info); });

    auto task = manager->WriteStorageAsync(nullptr, {Object("savedata", "main", "{\"level\":5}")});
    ASSERT_TRUE(task.IsCompleted()) << "answered without waiting for the network";
    auto answer = task.Result();
    EXPECT_EQ(answer->Status(), ResultStatus::Completed);
    ASSERT_EQ(answer->Ids()->size(), 1u);
    // A buffered answer carries no version; the event of the later block write does.
    EXPECT_TRUE((*answer->Ids())[0]->Version().empty());
    EXPECT_TRUE(events.empty());
    // In the file before anything flushed it: a killed process keeps the answered write.
    EXPECT_NE(BufferFile(alice->UserId(), "_A").find("{\\\"level\\\":5}"), std::string::npos);
    EXPECT_EQ(server->Faults().CallCount("PUT /v2/storage"), 0);

    float waited = RunUploadPass();
    EXPECT_GE(waited, 9.5f);
    ASSERT_EQ(events.size(), 1u) << "the pass's block write raises the event";
    EXPECT_EQ(events[0]->Status(), ResultStatus::Completed);
    EXPECT_FALSE((*events[0]->Ids())[0]->Version().empty());
    EXPECT_EQ(ServerValues(alice, "savedata"), "{\"level\":5}");
    // Both files are checked: the write went to _A, but an entry put back by the pass would be in
    // the other file.
    EXPECT_EQ(BufferFile(alice->UserId(), "_A"), "");
    EXPECT_EQ(BufferFile(alice->UserId(), "_B"), "");
}

TEST_F(StorageBufferedTest, ReadsAndListsMergeTheBufferWithTheServer) {
    auto* manager = BaaSManager::Instance();
    auto alice = SignIn("device-buffered-merge-1");
    // The state for the whole test: the server holds gone, s1 and s2, while the buffer holds b1 to
    // b3 and a deletion of gone. No upload pass may run in between, or the two sides would no
    // longer differ.
    Await(manager->WriteStorageWithoutBufferAsync(nullptr, {TaggedObject("profile", "gone", "server-gone"),
                                                            TaggedObject("profile", "s1", "server-1"),
                                                            TaggedObject("profile", "s2", "server-2")}));
    Await(manager->WriteStorageAsync(nullptr, {TaggedObject("profile", "b1", "buffer-1"),
                                               TaggedObject("profile", "b2", "buffer-2"),
                                               TaggedObject("profile", "b3", "buffer-3")}));
    Await(manager->DeleteStorageAsync(nullptr, {IdOf("profile", "gone")}));

    const int readsBefore = server->Faults().CallCount("POST /v2/storage");
    auto cachedOnly =
        Await(manager->ReadStorageAsync(nullptr, {IdOf("profile", "b1"), IdOf("profile", "b2")}));
    EXPECT_EQ(ValuesOf(cachedOnly), "buffer-1,buffer-2");
    EXPECT_EQ(server->Faults().CallCount("POST /v2/storage"), readsBefore) << "no server call";
    EXPECT_EQ(ValuesOf(Await(manager->ReadStorageAsync(nullptr, {}))), "");

    // One id of each kind: b1 is answered by the buffer, s1 by the server, and gone is hidden by
    // its buffered deletion even though its id names the owner. The server's objects come first in
    // the answer.
    auto merged = Await(manager->ReadStorageAsync(
        nullptr, {IdOf("profile", "b1"), IdOf("profile", "s1"), IdOf("profile", "gone", alice->UserId())}));
    EXPECT_EQ(ValuesOf(merged), "server-1,buffer-1") << "the deleted object is left out";

    // Pages of two over three buffered objects. The first page takes b1 and b2, and its cursor
    // buffer_2 says that two were given. The second page starts at b3 and fills its free place
    // with s1 from the server, since gone is hidden.
    auto first = Await(manager->ListStorageAsync("profile", 2));
    EXPECT_EQ(ValuesOf(first), "buffer-1,buffer-2");
    EXPECT_EQ(first->Cursor(), "buffer_2");
    auto second = Await(manager->ListStorageAsync("profile", 2, first->Cursor()));
    EXPECT_EQ(ValuesOf(second), "buffer-3,server-1") << "the server's objects the buffer does not shadow";
    EXPECT_FALSE(second->Cursor().empty());
    // rfind with position 0 can match only at the very start, so this tests the prefix alone.
    EXPECT_NE(second->Cursor().rfind("buffer_", 0), 0u) << "a server cursor once the server was asked";
    auto rest = Await(manager->ListStorageAsync("profile", 5, second->Cursor()));
    EXPECT_EQ(ValuesOf(rest), "server-2") << "later pages come from the server";

    for (const char* cursor : {"buffer_", "buffer_x"}) {
        // A new handler for each cursor; otherwise the line logged for the first one would satisfy
        // the check for the second.
        handler = std::make_shared<baastest::RecordingLogHandler>();
        manager->Logger().set_LogHandler(handler);
        Await(manager->ListStorageAsync("profile", 2, cursor));
        EXPECT_FALSE(
            handler->With("WriteBufferedStorage->ListAsync: no buffer cursor, list from server directly.")
                .empty())
            << cursor;
    }

    // Another player's objects never come from this buffer.
    auto bob = SignIn("device-buffered-merge-2");
    // Bob's buffer is open now, so a read with alice's session has to be answered by the server,
    // where b1 was never uploaded.
    auto bobsRead = Await(manager->ReadStorageAsync(alice, {IdOf("profile", "b1")}));
    EXPECT_EQ(ValuesOf(bobsRead), "") << "alice's buffered object is not on the server yet";
    EXPECT_EQ(Buffered().BufferUserId(), bob->UserId());
}

TEST_F(StorageBufferedTest, TransientFailuresAreRetriedWholeAfterTheRetryInterval) {
    auto* manager = BaaSManager::Instance();
    auto alice = SignIn("device-buffered-retry-1");
    Await(manager->WriteStorageAsync(
        nullptr, {TaggedObject("savedata", "a", "1"), TaggedObject("savedata", "b", "2")}));
    // Four failures must cover all attempts of one pass: a further attempt would get through, and
    // the server would no longer be empty below.
    server->Faults().FailNext("PUT /v2/storage", 503, 4);
    ASSERT_GT(RunUploadPass(), 0.0f);
    EXPECT_TRUE(Buffered().IsBufferUploadRetryMode());
    EXPECT_EQ(ServerValues(alice, "savedata"), "");

    // 401 and local faults without a status (the session's own refusal, write access switched off)
    // are no refusal of the data: the entries stay, whole.
    server->Faults().FailNext("PUT /v2/storage", 401);
    float waited = RunUploadPass();
    EXPECT_GE(waited, 3.5f);
    EXPECT_LT(waited, 9.0f) << "retry mode waits the retry interval";
    EXPECT_EQ(ServerValues(alice, "savedata"), "");

    online::BufferSettings::Editable()->uploadMaxBytes = 1; // one object per block
    // Holding back the first block leaves time to switch write access off while it is under way.
    // Entry a is then already sent, and b is stopped before its own block goes out.
    server->Faults().DelayRoute("PUT /v2/storage", std::chrono::milliseconds(300), 1);
    // Stepped by hand because RunUploadPass returns only after the pass has ended, too late to act
    // in the middle of it.
    while (!Buffered().IsBufferUploading()) {
        StepFrames(1, 0.5f);
    }
    manager->DisableStorageAccess(ServerStorageAccess::Write);
    ASSERT_TRUE(StepUntil([&] { return !Buffered().IsBufferUploading(); }));
    EXPECT_EQ(ServerValues(alice, "savedata"), "1") << "the block in flight went through";
    manager->EnableStorageAccess(ServerStorageAccess::Write);
    ASSERT_GT(RunUploadPass(), 0.0f);
    EXPECT_EQ(ServerValues(alice, "savedata"), "1,2") << "the entry stopped by the switch came again";
    EXPECT_FALSE(Buffered().IsBufferUploadRetryMode());
}

TEST_F(StorageBufferedTest, ARefusedBlockIsSplitAndAnEntryRefusedOnItsOwnIsDropped) {
    auto* manager = BaaSManager::Instance();
    auto alice = SignIn("device-buffered-split-1");
    Await(manager->WriteStorageAsync(
        nullptr, {TaggedObject("savedata", "a", "1"), TaggedObject("savedata", "b", "2")}));
    // Both entries travel in one block, so the single 400 refuses both. The pass makes one call
    // and keeps the entries, marked to be sent one by one.
    server->Faults().FailNext("PUT /v2/storage", 400);
    const int before = server->Faults().CallCount("PUT /v2/storage");
    ASSERT_GT(RunUploadPass(), 0.0f);
    EXPECT_EQ(server->Faults().CallCount("PUT /v2/storage"), before + 1);
    EXPECT_FALSE(Buffered().IsBufferUploadRetryMode()) << "a lasting failure is no reason to hurry";

    // This refusal meets the first of the two single blocks, the one with a. The calls go from
    // before + 1 to before + 3, b is stored, and a is not put back.
    server->Faults().FailNext("PUT /v2/storage", 400);
    float waited = RunUploadPass();
    EXPECT_GE(waited, 9.5f);
    EXPECT_EQ(server->Faults().CallCount("PUT /v2/storage"), before + 3) << "one block per entry";
    EXPECT_EQ(ServerValues(alice, "savedata"), "2");
    ASSERT_GT(RunUploadPass(), 0.0f);
    EXPECT_EQ(server->Faults().CallCount("PUT /v2/storage"), before + 3) << "the refused entry was given up";
    // The value is now in neither the buffer nor the server: an entry refused on its own is lost
    // to the player as well.
    EXPECT_EQ(ValuesOf(Await(manager->ReadStorageAsync(nullptr, {IdOf("savedata", "a")}))), "");
}

TEST_F(StorageBufferedTest, WithoutWriteAccessNoPassStarts) {
    auto* manager = BaaSManager::Instance();
    auto alice = SignIn("device-buffered-noaccess-1");
    manager->DisableStorageAccess(ServerStorageAccess::Write);
    // The buffer still accepts the write while write access is off; only the upload has to wait.
    Await(manager->WriteStorageAsync(nullptr, {TaggedObject("savedata", "main", "1")}));
    // 25 s span two full intervals, so the loop had at least two chances to start a pass. About 5
    // s of the third interval are then left, which is why the next wait may not exceed 10 s.
    EXPECT_LT(RunUploadPass(25.0f), 0.0f);
    EXPECT_EQ(server->Faults().CallCount("PUT /v2/storage"), 0);
    manager->EnableStorageAccess(ServerStorageAccess::Write);
    float waited = RunUploadPass();
    EXPECT_GT(waited, 0.0f);
    EXPECT_LE(waited, 10.0f) << "the timer restarts each interval";
    EXPECT_EQ(ServerValues(alice, "savedata"), "1");
}

// A pass belongs to the buffer and user it started with: another user's session never sends it,
// and what it did not finish is uploaded when its user is back.
TEST_F(StorageBufferedTest, AUserChangeStopsThePassAndKeepsTheEntriesForTheUsersReturn) {
    auto* manager = BaaSManager::Instance();
    auto alice = SignIn("device-buffered-users-1");
    online::BufferSettings::Editable()->uploadMaxBytes = 1;
    Await(manager->WriteStorageAsync(
        nullptr, {TaggedObject("savedata", "a1", "alice-1"), TaggedObject("savedata", "a2", "alice-2")}));
    // Keeps the block with a1 under way long enough for bob to sign in before the pass reaches a2.
    server->Faults().DelayRoute("PUT /v2/storage", std::chrono::milliseconds(300), 1);
    while (!Buffered().IsBufferUploading()) {
        StepFrames(1, 0.5f);
    }
    auto bob = SignIn("device-buffered-users-2");
    EXPECT_EQ(Buffered().BufferUserId(), bob->UserId());
    ASSERT_TRUE(StepUntil([&] { return server->Faults().CallCount("PUT /v2/storage") >= 1; }));
    // The condition is never true, so this steps for its whole limit and gives a pass that wrongly
    // went on the time to send a second block. The result says nothing and is dropped.
    StepUntil([] { return false; }, 1);
    EXPECT_EQ(server->Faults().CallCount("PUT /v2/storage"), 1)
        << "the pass stopped after its block in flight";
    EXPECT_EQ(ServerValues(bob, "savedata"), "") << "nothing of alice's was sent with bob's session";
    EXPECT_NE(BufferFile(alice->UserId(), "_A").find("alice-2"), std::string::npos) << "kept in alice's file";

    // Signed out, then alice again: her buffer opens again and its next pass sends the rest.
    manager->set_PreferredAuthInfo(nullptr);
    EXPECT_FALSE(Buffered().Buffer());
    manager->set_PreferredAuthInfo(alice);
    ASSERT_TRUE(Buffered().Buffer());
    EXPECT_EQ(Buffered().BufferUserId(), alice->UserId());
    // Here alice follows herself with no other user between. A change test that only compared the
    // new id with the last one would see no change and leave the buffer closed.
    manager->set_PreferredAuthInfo(nullptr);
    manager->set_PreferredAuthInfo(alice);
    ASSERT_TRUE(Buffered().Buffer()) << "the same user's return reopens the buffer";
    ASSERT_GT(RunUploadPass(), 0.0f);
    EXPECT_EQ(ServerValues(alice, "savedata"), "alice-1,alice-2");
    EXPECT_EQ(ServerValues(bob, "savedata"), "");
}

TEST_F(StorageBufferedTest, ClearingTheBufferEmptiesTheUsersFilesAndBypassingItReadsTheServer) {
    auto* manager = BaaSManager::Instance();
    auto alice = SignIn("device-buffered-clear-1");
    // The same key with different values on the two sides, so the text of each answer shows where
    // it was read.
    Await(manager->WriteStorageWithoutBufferAsync(nullptr, {TaggedObject("savedata", "main", "server")}));
    Await(manager->WriteStorageAsync(nullptr, {TaggedObject("savedata", "main", "buffered")}));
    EXPECT_EQ(ValuesOf(Await(manager->ReadStorageAsync(nullptr, {IdOf("savedata", "main")}))), "buffered");
    EXPECT_EQ(ValuesOf(Await(manager->ReadStorageWithoutBufferAsync(nullptr, {IdOf("savedata", "main")}))),
              "server");

    manager->ClearStorageBuffer();
    EXPECT_EQ(BufferFile(alice->UserId(), "_A"), "");
    EXPECT_EQ(ValuesOf(Await(manager->ReadStorageAsync(nullptr, {IdOf("savedata", "main")}))), "server");
    // A pass starts even with an empty buffer, so the next check is made after a real pass and not
    // merely before one.
    ASSERT_GT(RunUploadPass(), 0.0f);
    EXPECT_EQ(ServerValues(alice, "savedata"), "server") << "nothing cleared is uploaded";
}

// A block that fails while the buffer is being cleared (the account's data is being deleted) is
// neither sent again nor queued again, of either kind: a later pass would overwrite or remove what
// the account saved since.
TEST_F(StorageBufferedTest, ABlockThatFailsWhileTheBufferIsClearedIsNotQueuedAgain) {
    // deletion decides how the buffer is filled, route is where the delay and the failure are set,
    // and kind names the case in a failure message.
    struct Case {
        const char* kind;
        const char* route;
        bool deletion;
    };
    const Case cases[] = {
        {"write", "PUT /v2/storage", false},
        {"deletion", "PUT /v2/storage/delete", true},
    };
    auto* manager = BaaSManager::Instance();
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        // Each case signs in a user of its own, so the objects and buffer files of the first
        // cannot influence the second.
        auto alice = SignIn("device-buffered-cleared-" + std::to_string(++index));
        Await(manager->WriteStorageWithoutBufferAsync(nullptr, {TaggedObject("savedata", "main", "before")}));
        if (c.deletion) {
            Await(manager->DeleteStorageAsync(nullptr, {IdOf("savedata", "main")}));
        } else {
            Await(manager->WriteStorageAsync(nullptr, {TaggedObject("savedata", "main", "stale")}));
        }
        const int sent = server->Faults().CallCount(c.route);
        // Delay and failure are meant for the same request: it is held for 300 ms, the buffer is
        // cleared meanwhile, and only then does the 503 arrive. Without the clear, such a failure
        // would be retried and its entries kept.
        server->Faults().DelayRoute(c.route, std::chrono::milliseconds(300), 1);
        server->Faults().FailNext(c.route, 503);
        while (!Buffered().IsBufferUploading()) {
            StepFrames(1, 0.5f);
        }
        manager->ClearStorageBuffer();
        ASSERT_TRUE(StepUntil([&] {
            retryClock->Advance(5.0);
            return !Buffered().IsBufferUploading();
        }));
        // Guards against an empty success: if no block had left before the clear, the checks below
        // would hold without testing anything.
        ASSERT_GT(server->Faults().CallCount(c.route), sent) << "the block was on its way";

        // What the account saves after the clear stays, whatever later passes do.
        Await(manager->WriteStorageWithoutBufferAsync(nullptr, {TaggedObject("savedata", "main", "since")}));
        // Counted after the direct write above, because that write uses the write route too and
        // would otherwise look like the failed block sent again.
        const int calls = server->Faults().CallCount(c.route);
        // Two passes, so that an entry left in either of the two files would have its turn to be
        // sent.
        ASSERT_GT(RunUploadPass(), 0.0f);
        ASSERT_GT(RunUploadPass(), 0.0f);
        EXPECT_EQ(server->Faults().CallCount(c.route), calls) << "the failed block was sent again";
        EXPECT_EQ(ServerValues(alice, "savedata"), "since");
        EXPECT_EQ(BufferFile(alice->UserId(), "_A"), "");
        EXPECT_EQ(BufferFile(alice->UserId(), "_B"), "");
    }
}

// The user id names the buffer files: an id that is no plain file name gets no buffer at all.
TEST_F(StorageBufferedTest, AUserIdThatIsNoFileNameGetsNoBuffer) {
    const std::string token =
        gameserver::testsupport::MakeToken("../../escape", "rider", 4102444800, 1700000000);
    // The session is restored from the token alone, which lets the test choose a user id that no
    // sign-in here would give.
    BaaSManager::Instance()->set_PreferredAuthInfo(
        std::make_shared<online::NakamaAuthInfo>(gameserver::Session::Restore(token)));
    EXPECT_FALSE(Buffered().Buffer());
    EXPECT_FALSE(handler->With("WriteBufferedStorage->ResetBuffer: user id is no file name").empty());
    EXPECT_FALSE(std::filesystem::exists(persistentDataPath() / "escape_A"));
    // Seen from the mw_baas folder, ../../escape_A leads to the parent of the data path; the check
    // before this one covers a path that climbs only one level.
    EXPECT_FALSE(std::filesystem::exists(persistentDataPath().parent_path() / "escape_A"));
}

// The plain storage with a write that fails as a task instead of answering a record.
class StorageThrowingOnce : public online::NakamaStorage {
public:
    using NakamaStorage::NakamaStorage;
    async::Task<WriteInfo> WriteAsync(AuthInfo authInfo, online::ServerStorageDatas storageDatas) override {
        // Counts down on every call: with 1, the first call fails, the second finds 0 and is
        // forwarded, and later ones find negative numbers and are forwarded too.
        if (throws-- > 0) {
            // The error sits in the returned task and is not thrown by the call, so it comes out
            // only where the pass takes the task's result.
            return async::Task<WriteInfo>::FromException(
                std::make_exception_ptr(std::runtime_error("connection pool gone")));
        }
        return NakamaStorage::WriteAsync(std::move(authInfo), std::move(storageDatas));
    }
    int throws = 1;
};

TEST_F(StorageBufferedTest, APassThatFailsInsteadOfAnsweringEndsAsNeedRetry) {
    auto* manager = BaaSManager::Instance();
    auto alice = SignIn("device-buffered-throws-1");
    auto throwing = std::make_shared<StorageThrowingOnce>(manager->Server(), ServerStorageAccess::ReadWrite);
    // Puts the failing storage underneath the buffer. Alice's buffer has to be open afterwards, or
    // the write below would not be held back for a pass.
    Buffered().SetTargetServer(&manager->Server(), throwing);
    ASSERT_EQ(Buffered().BufferUserId(), alice->UserId());
    // Answered from the buffer, so it does not use up the one failure, which is left for the pass.
    Await(manager->WriteStorageAsync(nullptr, {TaggedObject("savedata", "main", "1")}));

    ASSERT_GT(RunUploadPass(), 0.0f);
    EXPECT_FALSE(Buffered().IsBufferUploading()) << "uploads are not stopped for good";
    EXPECT_TRUE(Buffered().IsBufferUploadRetryMode());
    EXPECT_FALSE(handler->With("pass ended without an outcome").empty());
    // The failure is spent, so this pass reaches the server with the entry that the failed pass
    // had to keep.
    ASSERT_GT(RunUploadPass(), 0.0f);
    EXPECT_EQ(ServerValues(alice, "savedata"), "1");
}

} // namespace
