// The example driver end to end against the local game server: set-up with and without a saved
// session, sign-in with authentication keeping the preferred session, storage objects through both
// forms, and sign-in faults that never reach the server.

#include "debug/examples/BaaSExamples.h"
#include "online/client/NakamaStorageData.h"
#include "online/client/NakamaStorageId.h"
#include "online/client/tests/AuthServerSupport.h"

#include <gtest/gtest.h>

namespace {

using debug::BaaSExamples;
using online::BaaSManager;
using online::ResultStatus;
using online::SignMode;

// The driver and the manager are both reached through Instance(), so the tests act on the driver
// and then check what it left in the manager: the preferred session and sign mode, along with the
// lines the log handler caught.
class BaaSExamplesTest : public baastest::LocalServerFixture {
protected:
    static BaaSExamples& Examples() { return *BaaSExamples::Instance(); }

    // Signs in anonymously through the driver and returns the session the client now prefers.
    std::shared_ptr<online::IServerAuthInfo> SignInAnonymously() {
        // A mode needs a registered signer before it can sign in; the Apple test below shows the
        // fault that comes back without one.
        Examples().RegisterSignMode(SignMode::PersistentAnonymous);
        auto info = Await(Examples().SignInAndAuthAsync(SignMode::PersistentAnonymous, false, true));
        // EXPECT rather than ASSERT, because an ASSERT macro returns without a value and this
        // method has to return one. After a failure the caller still gets the info.
        EXPECT_EQ(info->Status(), ResultStatus::Completed) << info->Message();
        return info;
    }
};

TEST_F(BaaSExamplesTest, SetupWithoutSavedSessionEndsByTheFlag) {
    struct Case {
        bool autoAuth;
        bool callbackForm;
        std::string message;
    };
    // Each flag value runs through both forms, which must end with the same message. With the flag
    // off, set-up stops at the missing session; with it on, it goes on to an implicit sign-in,
    // which faults with the mode still None.
    const Case cases[] = {
        {false, false, "no saved session"},
        {false, true, "no saved session"},
        {true, false, "sign in failed by sign mode: None, explicitly: false"},
        {true, true, "sign in failed by sign mode: None, explicitly: false"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message + (c.callbackForm ? " (callback)" : " (task)"));
        // Cleared in every pass, so that no case can find a session left by an earlier one.
        BaaSManager::Instance()->set_PreferredAuthInfo(nullptr);
        std::shared_ptr<online::IServerAuthInfo> info;
        if (c.callbackForm) {
            // A separate flag tells a callback that ran with a null result from one that has not
            // run yet; the null result is then caught by the ASSERT after the branches.
            bool ended = false;
            Examples().Setup("local", c.autoAuth, [&](auto result) {
                info = result;
                ended = true;
            });
            ASSERT_TRUE(StepUntil([&] { return ended; }));
        } else {
            info = Await(Examples().SetupAsync("local", c.autoAuth));
        }
        ASSERT_TRUE(info);
        EXPECT_EQ(info->Status(), ResultStatus::Faulted);
        EXPECT_FALSE(info->IsAuthenticated());
        EXPECT_EQ(info->Message(), c.message);
    }
}

TEST_F(BaaSExamplesTest, SignInKeepsTheSessionAndSetupReusesItWithoutSigningIn) {
    auto info = SignInAnonymously();
    ASSERT_TRUE(info->IsAuthenticated());
    EXPECT_EQ(BaaSManager::Instance()->PreferredAuthInfo()->UserId(), info->UserId());
    EXPECT_EQ(BaaSManager::Instance()->PreferredSignMode(), SignMode::PersistentAnonymous);
    EXPECT_FALSE(handler->With("BaaSExamples->UpdatePreferences: save prefered auth info: ").empty());

    // The flag is on, so a set-up that missed the saved session would sign in again. That could
    // bring back the same user id, so the two log checks below are what tell reuse from a new
    // sign-in.
    auto again = Await(Examples().SetupAsync("local", true));
    EXPECT_EQ(again->UserId(), info->UserId());
    EXPECT_FALSE(handler->With("BaaSExamples->SetupAsync: setup end by saved auth info: ").empty());
    EXPECT_TRUE(handler->With("BaaSExamples->SetupAsync: implicit sign in").empty());
}

TEST_F(BaaSExamplesTest, UnauthenticatedRecordLeavesTheSavedSessionAndMode) {
    auto info = SignInAnonymously();
    // Facebook differs from the saved mode, so the checks notice a mode stored on its own as well
    // as a session replaced by the fault.
    Examples().UpdatePreferences(BaaSManager::Instance()->MakeAuthFault("refused"), SignMode::Facebook);
    EXPECT_EQ(BaaSManager::Instance()->PreferredAuthInfo()->UserId(), info->UserId());
    EXPECT_EQ(BaaSManager::Instance()->PreferredSignMode(), SignMode::PersistentAnonymous);
    EXPECT_FALSE(handler->With("BaaSExamples->UpdatePreferences: invalid auth info: ").empty());
}

TEST_F(BaaSExamplesTest, StorageObjectsRoundTripThroughBothForms) {
    // The storage calls take no session argument, so the sign-in has to come first and make one
    // current.
    SignInAnonymously();
    auto data = std::make_shared<online::NakamaStorageData>("saves", "savegame", R"({"progress": 10})");
    data->permissionRead = 1;
    data->permissionWrite = 1;
    auto written = Await(Examples().WriteDataAsync(data));
    ASSERT_EQ(written->Status(), ResultStatus::Completed) << written->Message();

    auto id = std::make_shared<online::NakamaStorageId>("saves", "savegame");
    // Starts null and doubles as the done flag: the wait ends once the callback has stored a
    // result.
    online::IServerStorage::ReadInfo read;
    Examples().ReadData(id, [&](auto info) { read = info; });
    ASSERT_TRUE(StepUntil([&] { return read != nullptr; }));
    ASSERT_EQ(read->Status(), ResultStatus::Completed) << read->Message();
    // The list can be null, so that is tested before its size, and ASSERT ends the test before
    // front() could be called on an empty list.
    ASSERT_TRUE(read->Datas() && read->Datas()->size() == 1);
    EXPECT_EQ(read->Datas()->front()->Value(), R"({"progress": 10})");

    auto listed = Await(Examples().ListDataAsync("saves", 10));
    ASSERT_EQ(listed->Status(), ResultStatus::Completed) << listed->Message();
    ASSERT_TRUE(listed->Datas() && !listed->Datas()->empty());
    EXPECT_EQ(listed->Datas()->front()->Key(), "savegame");

    auto deleted = Await(Examples().DeleteDataAsync(id));
    ASSERT_EQ(deleted->Status(), ResultStatus::Completed) << deleted->Message();
    // Reading a deleted object completes instead of faulting. The absence shows in the list, which
    // may be null or empty.
    auto gone = Await(Examples().ReadDataAsync(id));
    ASSERT_EQ(gone->Status(), ResultStatus::Completed) << gone->Message();
    EXPECT_TRUE(!gone->Datas() || gone->Datas()->empty());
    EXPECT_FALSE(handler->With("BaaSExamples->ListDataAsync: collection: saves, limit: 10, cursor: ").empty());
}

TEST_F(BaaSExamplesTest, AFurtherIdentityLinksAndUnlinksOnTheCurrentAccount) {
    auto info = SignInAnonymously();
    Examples().RegisterSignMode(SignMode::DynamicAnonymous);
    // This signs in with a second identity but attaches it to the account in use, so the preferred
    // user id must be the same at the end.
    auto link = Await(Examples().SignInAndLinkAsync(SignMode::DynamicAnonymous, false));
    ASSERT_EQ(link->Status(), ResultStatus::Completed) << link->Message();
    BaaSExamples::UnlinkInfo unlink;
    Examples().UnlinkAndSignOut(SignMode::DynamicAnonymous, false, [&](auto result) { unlink = result; });
    ASSERT_TRUE(StepUntil([&] { return unlink != nullptr; }));
    EXPECT_EQ(unlink->Status(), ResultStatus::Completed) << unlink->Message();
    EXPECT_EQ(BaaSManager::Instance()->PreferredAuthInfo()->UserId(), info->UserId());
    EXPECT_FALSE(handler->With("BaaSExamples->UnlinkAndSignOut: server unlink info: ").empty());
}

TEST_F(BaaSExamplesTest, SignInWithoutSignerEndsWithTheClientsFault) {
    SignInAnonymously();
    // Link and unlink both begin with a sign-in, so even unlink reports "sign in failed". The
    // message repeats the flag it was given: true here gives "explicitly: True", false in the
    // unlink gives "explicitly: False".
    auto link = Await(Examples().SignInAndLinkAsync(SignMode::Apple, true));
    EXPECT_EQ(link->Status(), ResultStatus::Faulted);
    EXPECT_EQ(link->Message(), "sign in failed by sign mode: Apple, explicitly: True");
    auto unlink = Await(Examples().UnlinkAndSignOutAsync(SignMode::Apple, false));
    EXPECT_EQ(unlink->Status(), ResultStatus::Faulted);
    EXPECT_EQ(unlink->Message(), "sign in failed by sign mode: Apple, explicitly: False");
    auto auth = Await(Examples().SignInAndAuthAsync(SignMode::Apple, false));
    EXPECT_EQ(auth->Status(), ResultStatus::Faulted);
    // The earlier session stays the preferred one.
    EXPECT_TRUE(BaaSManager::Instance()->PreferredAuthInfo()->IsAuthenticated());
    EXPECT_FALSE(handler->With("not supported sign mode [Apple]").empty());
}

} // namespace
