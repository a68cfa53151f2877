// The cross-device copy of the progress: two devices of one platform account share the store; what
// this device pulls, pushes, answers and keeps, and how it meets unreadable and reset records.

#include "framework/data/SyncStatesSignal.h"
#include "framework/data/tests/GameDbTestSupport.h"
#include "framework/kernel/injection/GameStateModel.h"
#include "framework/kernel/injection/KernelSignals.h"
#include "online/save/game/CDPControl.h"
#include "online/save/game/CDPDataUpdatedSignal.h"
#include "online/save/game/CDPLmkBridge.h"
#include "online/save/game/CDPStateModel.h"
#include "online/save/game/tests/CDPTestContext.h"
#include "platform/publishing/LMKCrossDevicePersistency.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/inject/Context.h"
#include "runtime/json/JsonMapper.h"
#include "runtime/sdk/CrossDeviceStoreSdk.h"

#include <gtest/gtest.h>

#include <memory>
#include <regex>

namespace {

using online::CDPControl;
using online::CDPData;

// Stands for a record made by another device. Timestamp and label are fixed, so tests vary only
// the id and the content.
CDPData C1Record(const std::string& id, const std::string& content) {
    CDPData data;
    data.Header.Id = id;
    data.Header.Timestamp = "01/02/2026 10:11:12";
    data.Header.CustomInfo = "tablet";
    data.Content = content;
    return data;
}

// Each test gets its own context over the test database, and two devices on one store: phone_ is
// the device the control runs on, tablet_ is the other one. signalled_ counts how often
// CDPDataUpdatedSignal fires.
class C1CDPControlTest : public fw::testdata::GameDbTest {
protected:
    void SetUp() override {
        GameDbTest::SetUp();
        contextRoot_ = engine::GameObject::Create("ContextRoot");
        context_ = std::make_unique<inject::Context>(contextRoot_);
        auto& b = context_->injectionBinder();
        cdptest::BindCDPContext(b, db.get());
        b.GetInstance<online::CDPDataUpdatedSignal>()->AddListener([this] { ++signalled_; });
        tablet_ = sdk::CrossDeviceStoreSdk::Current().Connect("tablet");
        phone_ = sdk::CrossDeviceStoreSdk::Current().ThisDevice();
    }
    void TearDown() override {
        control_ = nullptr;
        // The context was bound to the database owned by the base fixture, so it has to go before
        // the base tears down.
        context_.reset();
        GameDbTest::TearDown();
    }

    CDPControl& Start(bool syncOn = true) {
        control_ = engine::GameObject::Create("CDP")->AddComponent<CDPControl>();
        context_->AddView(*control_);
        // The control needs a frame to start, and its start switches sync off. Turning sync on any
        // earlier would be undone, so it is done after the step.
        StepFrames(1);
        if (syncOn) {
            control_->set_IsSyncEnabled(true);
        }
        return *control_;
    }
    online::CDPStateModel& model() { return *context_->injectionBinder().GetInstance<online::CDPStateModel>(); }
    void TabletWrites(const CDPData& data) { tablet_->SetObjectForKey(json::ToJson(data), CDPControl::REMOTE_DATA_KEY); }

    engine::GameObject* contextRoot_ = nullptr;
    std::unique_ptr<inject::Context> context_;
    CDPControl* control_ = nullptr;
    std::shared_ptr<sdk::CrossDeviceStoreSdk::Device> tablet_;
    std::shared_ptr<sdk::CrossDeviceStoreSdk::Device> phone_;
    int signalled_ = 0;
};

TEST_F(C1CDPControlTest, SyncIsOffAfterEveryStartAndACommitThenStaysOnThisDevice) {
    // The stored flag begins as on, so the checks below prove that the start cleared it and not
    // that it was off anyway.
    model().set_IsSyncEnabled(true);
    CDPControl& control = Start(false);
    EXPECT_FALSE(control.IsSyncEnabled());
    EXPECT_FALSE(model().IsSyncEnabled()) << "the flag is stored off";

    control.CommitDataContent(R"({"level":3})", "Pixel 7", true);
    EXPECT_TRUE(control.IsLocalDataValid());
    ASSERT_TRUE(model().Data().has_value()) << "a commit is saved locally";
    EXPECT_EQ(model().Data()->Content, R"({"level":3})");
    // Read through the tablet, which sees only what has reached the shared store.
    EXPECT_FALSE(tablet_->ObjectForKey(CDPControl::REMOTE_DATA_KEY).has_value()) << "nothing pushed while off";
}

TEST_F(C1CDPControlTest, ACommitWithSyncOnReachesTheOtherDeviceAsTheMapperWritesIt) {
    CDPControl& control = Start();
    control.CommitDataContent(R"({"level":4})", "Pixel 7", true);

    auto text = tablet_->ObjectForKey(CDPControl::REMOTE_DATA_KEY);
    ASSERT_TRUE(text.has_value());
    auto tree = json::ParseTree(*text);
    ASSERT_TRUE(tree.ok());
    const std::string id = tree.value()["Header"]["Id"].get<std::string>();
    // regex_match has to cover the whole text, so this asks for a complete lower-case id in groups
    // of 8, 4, 4, 4 and 12 digits. The test passes no id in; the commit makes it.
    EXPECT_TRUE(std::regex_match(id, std::regex("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}"))) << id;
    EXPECT_TRUE(std::regex_match(tree.value()["Header"]["Timestamp"].get<std::string>(),
                                 std::regex(R"(\d\d/\d\d/\d{4} \d\d:\d\d:\d\d)")));
    EXPECT_EQ(tree.value()["Header"]["CustomInfo"].get<std::string>(), "Pixel 7");
    EXPECT_EQ(tree.value()["Content"].get<std::string>(), R"({"level":4})");
    // One commit is heard as exactly one update, which names the record's key.
    EXPECT_EQ(tablet_->HeardUpdates(), std::vector<std::string>{"cdpState"});
    EXPECT_FALSE(control.IsDataUpdated());
    EXPECT_EQ(signalled_, 0) << "this device's own commit is no update";
}

TEST_F(C1CDPControlTest, AnotherDevicesCommitIsPendingUntilTakenAndTheTakenCopyIsStored) {
    CDPControl& control = Start();
    control.CommitDataContent("local", "Pixel 7", false);
    // No pull is called here: with sync on, the other device's write is enough to make the control
    // fetch the record and raise the signal.
    TabletWrites(C1Record("0b7e3f2a-1111-4222-8333-944455556666", "remote"));

    EXPECT_TRUE(control.IsDataUpdated());
    EXPECT_EQ(signalled_, 1);
    EXPECT_EQ(control.RemoteDataContent(), "remote");
    EXPECT_EQ(control.LocalDataContent(), "local");

    control.ApplyRemoteUpdate();
    EXPECT_FALSE(control.IsDataUpdated());
    EXPECT_EQ(control.LocalDataContent(), "remote");
    // Load reads the record back from storage, so the check does not rest on what the control or
    // the model still holds in memory.
    ASSERT_TRUE(model().Load());
    ASSERT_TRUE(model().Data().has_value());
    EXPECT_EQ(model().Data()->Content, "remote") << "the taken copy survives a restart";
}

TEST_F(C1CDPControlTest, NeitherDevicesSaveReachesTheLogWhenCommittedTakenOrLoaded) {
    // Each save carries a marker that occurs nowhere else, so a search of the log finds any leak
    // of its content.
    const std::string mine = R"({"horse":"mine-7f3a9c"})";
    const std::string theirs = R"({"horse":"theirs-51d2e8"})";
    CDPControl& control = Start();
    control.CommitDataContent(mine, "Pixel 7", true);
    TabletWrites(C1Record("0b7e3f2a-1111-4222-8333-944455556666", theirs));
    control.ApplyRemoteUpdate();
    ASSERT_TRUE(model().Load()) << "a restart reads the stored record and logs it";
    ASSERT_EQ(model().Data()->Content, theirs);
    EXPECT_FALSE(LogContains("mine-7f3a9c"));
    EXPECT_FALSE(LogContains("theirs-51d2e8"));
    // The log may tell the size but not the text. The other device's save is 25 characters long,
    // so the line reads "Content: <25 bytes>".
    ExpectLogContains("Content: <" + std::to_string(theirs.size()) + " bytes>");
}

TEST_F(C1CDPControlTest, OnlyTheHeaderIdTellsAnUpdate) {
    struct Case {
        const char* name;
        bool hasLocal;
        std::string remoteId;
        bool updated;
    };
    const std::string localId = "aaaaaaaa-bbbb-4ccc-8ddd-eeeeeeeeeeee";
    // The remote content differs from the local one in every row, so a result of false can only
    // come from the ids.
    const Case cases[] = {
        {"same id, other content and time", true, localId, false},
        {"another id", true, "ffffffff-bbbb-4ccc-8ddd-eeeeeeeeeeee", true},
        {"no local record", false, localId, true},
        {"remote without id", true, "", false},
    };
    CDPControl& control = Start();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Drops the copies the control holds from the row before; without it the row that has no
        // local record would still find one.
        control.ResetData(false);
        if (c.hasLocal) {
            // Placed through the model and then loaded, because a commit would make an id of its
            // own and the row needs a given one.
            model().set_Data(C1Record(localId, "local"));
            control.LoadLocalData();
        }
        phone_->SetObjectForKey(json::ToJson(C1Record(c.remoteId, "remote, later")), CDPControl::REMOTE_DATA_KEY);
        // Pull and check are called outright, so the result does not depend on a store
        // notification.
        control.PullRemoteData();
        control.CheckDataState();
        EXPECT_EQ(control.IsDataUpdated(), c.updated);
        // Removes the stored record as well, since ResetData leaves it in the model.
        model().set_Data(std::nullopt);
    }
}

TEST_F(C1CDPControlTest, AnUnreadableRemoteRecordIsLoggedAndCountsAsNone) {
    CDPControl& control = Start();
    // The first text is not JSON at all. The second parses, but has a number where the header
    // object belongs and an array where the content text belongs.
    for (const char* text : {"{not json", R"({"Header":7,"Content":[]})"}) {
        SCOPED_TRACE(text);
        // Cleared for each text, so the second round cannot pass on the line logged by the first.
        ClearLog();
        tablet_->SetObjectForKey(text, CDPControl::REMOTE_DATA_KEY);
        ExpectLogContains("CDPControl->PullRemoteData: convert json to data failed ! json = ");
        EXPECT_FALSE(control.IsRemoteDataValid());
        EXPECT_FALSE(control.IsDataUpdated());
    }
    EXPECT_EQ(signalled_, 0);
}

TEST_F(C1CDPControlTest, AStoreChangeWhileOffIsAnsweredRemoteWhenTurnedOnWithoutAPull) {
    CDPControl& control = Start(false);
    TabletWrites(C1Record("0b7e3f2a-1111-4222-8333-944455556666", "remote"));
    // Two changes arrive while sync is off, but only the one naming "cdpState" is remembered and
    // owed an answer.
    phone_->ReportStoreChange({"otherKey"}, 1);
    phone_->ReportStoreChange({"cdpState"}, 1);
    EXPECT_TRUE(phone_->Responses().empty()) << "no answer while sync is off";

    control.set_IsSyncEnabled(true);
    EXPECT_EQ(phone_->Responses(), std::vector<int>{1}) << "REMOTE, once";
    // The tablet's record has been in the store all along, so a pull would have made this true.
    EXPECT_FALSE(control.IsRemoteDataValid()) << "the owed answer takes the place of the pull";

    control.set_IsSyncEnabled(true);
    EXPECT_EQ(phone_->Responses().size(), 1u) << "turning on again changes nothing";
    phone_->ReportStoreChange({"otherKey"}, 0);
    EXPECT_EQ(phone_->Responses().size(), 1u) << "other keys are neither answered nor remembered";
    phone_->ReportStoreChange({"cdpState"}, 0);
    // The list holds every answer so far: the owed one from switching on, and a new one for this
    // change.
    EXPECT_EQ(phone_->Responses(), (std::vector<int>{1, 1})) << "answered at once while on";
}

TEST_F(C1CDPControlTest, KeepingTheLocalCopyWithoutContentNeedsAValidLocalRecord) {
    CDPControl& control = Start();
    TabletWrites(C1Record("0b7e3f2a-1111-4222-8333-944455556666", "remote"));
    ASSERT_TRUE(control.IsDataUpdated());

    // Empty content asks to keep the local record as it is, and nothing has been committed yet, so
    // the call is refused and the update stays open.
    control.ApplyLocalUpdate("", "Pixel 7", true);
    EXPECT_TRUE(control.IsDataUpdated()) << "nothing local to keep: the update stays pending";
    ExpectLogContains("CDPControl->ApplyLocalUpdate: FAILED because local data invalid !");

    // With content given, the same call needs no earlier local record: it makes one and pushes it.
    control.ApplyLocalUpdate("mine", "Pixel 7", true);
    EXPECT_FALSE(control.IsDataUpdated());
    auto read = json::FromJson<CDPData>(tablet_->ObjectForKey(CDPControl::REMOTE_DATA_KEY).value_or(""));
    ASSERT_TRUE(read.ok());
    EXPECT_EQ(read.value().Content, "mine") << "the kept copy is pushed over the other device's";
}

TEST_F(C1CDPControlTest, AResetEmptiesBothKeysAndALaterPullFindsNothing) {
    CDPControl& control = Start();
    control.CommitDataContent("local", "Pixel 7", true);
    control.set_BaaSDeviceId("device-1");
    control.ResetData(true);
    // The expected value is an optional that holds text, not nullopt: after a reset both keys are
    // still present in the store.
    EXPECT_EQ(tablet_->ObjectForKey("cdpState"), std::optional<std::string>(""));
    EXPECT_EQ(tablet_->ObjectForKey("baasDeviceId"), std::optional<std::string>(""));
    EXPECT_FALSE(control.IsLocalDataValid());
    // The reset drops the control's own copy only; the record saved through the model is left
    // alone.
    ASSERT_TRUE(model().Data().has_value()) << "the stored local record stays";
    control.PullRemoteData();
    EXPECT_FALSE(control.IsRemoteDataValid());
}

TEST_F(C1CDPControlTest, TheBridgeListensAtTheStoreOnceForAnyNumberOfStoreChangeHandlers) {
    auto& sdkEvent = platform::LMKCrossDevicePersistency::OnCDPStoreChangeEvent();
    // Counted relative to the start, as the event may already have listeners from elsewhere.
    const std::size_t before = sdkEvent.ListenerCount();
    online::CDPLmkBridge bridge;
    int heard = 0;
    bool server = false;
    auto first = bridge.AddOnCDPStoreChangeEvent([&](const std::vector<std::string>&, bool s) {
        ++heard;
        server = s;
    });
    auto second = bridge.AddOnCDPStoreChangeEvent([&](const std::vector<std::string>&, bool) { ++heard; });
    // Two handlers add one listener: the bridge subscribes at the store once and passes each
    // change on to its own handlers.
    EXPECT_EQ(sdkEvent.ListenerCount(), before + 1);
    phone_->ReportStoreChange({"cdpState"}, 0);
    EXPECT_EQ(heard, 2);
    EXPECT_TRUE(server) << "SERVER_CHANGE";
    bridge.RemoveOnCDPStoreChangeEvent(first);
    // One handler is still registered, so the bridge keeps its store listener; removing the last
    // handler gives it up.
    EXPECT_EQ(sdkEvent.ListenerCount(), before + 1);
    bridge.RemoveOnCDPStoreChangeEvent(second);
    EXPECT_EQ(sdkEvent.ListenerCount(), before);
    // False is sent as 0, the local answer; the remote answer seen in the tests above is 1.
    bridge.OnStoreChangeResponse(false);
    EXPECT_EQ(phone_->Responses(), std::vector<int>{0}) << "LOCAL";
}

} // namespace
