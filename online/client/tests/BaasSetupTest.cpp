// The facade's set-up of the game server: server entries, the retry jitter, the preferred session
// kept across starts, the call wrapper's checks, and calls made before the set-up.

#include "online/client/BaaSManager.h"
#include "online/client/BufferSettings.h"
#include "online/client/NakamaAuthInfo.h"
#include "online/client/NakamaServer.h"
#include "online/client/NakamaServerUtil.h"
#include "online/client/NakamaSettings.h"
#include "online/client/tests/BaasTestSupport.h"
#include "runtime/engine/bootstrap/EngineDelayClock.h"
#include "runtime/engine/prefs/PlayerPrefs.h"
#include "runtime/gameserver/Client.h"
#include "runtime/gameserver/Session.h"
#include "runtime/gameserver/tests/GameServerTestSupport.h"
#include "testing/engine/EngineFixture.h"

#include <gtest/gtest.h>

namespace {

using online::BaaSManager;

// These tests follow the facade from server settings to a ready client, and check the sessions and
// preferences it keeps. Entries go into the editable settings first, and Setup then looks one up
// by name, checks it and builds the client. No server is started, so the checks read the client
// object, the returned records, the stored preferences and the captured log. The fixture hooks its
// recording handler into the manager after the engine is up, at the lowest filter level, so that
// lines of every level can be searched. Tests that restart the engine ask for the manager instance
// again afterwards.
class BaasSetupTest : public hftest::EngineFixture {
protected:
    void SetUp() override {
        hftest::EngineFixture::SetUp();
        handler = std::make_shared<baastest::RecordingLogHandler>();
        BaaSManager::Instance()->Logger().set_LogHandler(handler);
        BaaSManager::Instance()->Logger().set_FilterLevel(online::LogLevel::Verbose);
    }

    // Entries are appended, so two with the same name both stay, in the order they were added. The
    // key is built from the name, which lets a test search the log for it. Call this before the
    // Setup that is to find the entry.
    static void AddServer(const std::string& name, const std::string& host, int port,
                          const std::string& scheme = "http") {
        online::NakamaServerEntry entry;
        entry.serverName = name;
        entry.scheme = scheme;
        entry.host = host;
        entry.port = port;
        entry.serverKey = "key-of-" + name;
        online::NakamaSettings::Editable()->servers.push_back(entry);
    }

    // The expiry lies in the year 2100, so sessions made from this token count as valid.
    static std::string Token(const std::string& user) {
        return gameserver::testsupport::MakeToken(user, "rider", 4102444800, 1700000000);
    }

    std::shared_ptr<baastest::RecordingLogHandler> handler;
};

TEST_F(BaasSetupTest, UnknownEntryLogsAndKeepsTheEarlierClient) {
    AddServer("dev", "127.0.0.1", 7001);
    AddServer("dev", "localhost", 7002);
    online::BufferSettings::set_StorageBufferMode(online::StorageBufferMode::None);
    auto* manager = BaaSManager::Instance();
    manager->Setup("dev");
    ASSERT_TRUE(manager->Server().Client());
    auto first = manager->Server().Client();
    EXPECT_EQ(first->Port(), 7001); // the first entry of a name wins
    EXPECT_TRUE(manager->Server().Authenticator());

    // Names are matched with case, so "Dev" does not find "dev". The failed set-up must leave the
    // very same client object in place, not a new one or none.
    manager->Setup("Dev");
    EXPECT_EQ(manager->Server().Client(), first);
    ASSERT_EQ(handler->With("NakamaServer->Setup: can NOT find server settings for [Dev]").size(), 1u);
    // Indexing the first match is fine here because the ASSERT above has shown that there is one.
    EXPECT_EQ(handler->With("can NOT find")[0].level, online::LogLevel::Error);
    // The set-up line names the entry but never its key.
    const auto created = handler->With("NakamaServer->Setup: create client with settings: serverName: dev");
    ASSERT_EQ(created.size(), 1u);
    EXPECT_NE(created[0].message.find("access: ReadWrite"), std::string::npos);
    // The whole captured log is searched, down to Verbose lines, and not just the set-up line.
    EXPECT_EQ(handler->AllText().find("key-of-dev"), std::string::npos);
}

// The scheme https is accepted for each host and build tried, while http needs both a loopback
// host and a development build. Other schemes are refused, and so is an empty one.
TEST_F(BaasSetupTest, PlainHttpOnlyForLoopbackInDevelopmentBuilds) {
    struct Case {
        const char* scheme;
        const char* host;
        bool development;
        bool allowed;
    };
    const Case cases[] = {
        {"https", "game.example.com", false, true}, {"https", "game.example.com", true, true},
        {"http", "127.0.0.1", true, true},          {"http", "localhost", true, true},
        {"http", "127.0.0.1", false, false},        {"http", "game.example.com", true, false},
        {"ftp", "127.0.0.1", true, false},          {"", "127.0.0.1", true, false},
    };
    for (const auto& c : cases) {
        online::NakamaServerEntry entry;
        entry.scheme = c.scheme;
        entry.host = c.host;
        // CheckServerEntry answers with a text that is empty when the entry is allowed, so an
        // empty result means yes.
        EXPECT_EQ(online::NakamaServer::CheckServerEntry(entry, c.development).empty(), c.allowed)
            << c.scheme << "://" << c.host << " dev=" << c.development;
    }
    AddServer("remote", "game.example.com", 7350);
    // Setup applies the same rule: plain http to a remote host is refused in either kind of build.
    // No client existed before, so none exists after.
    BaaSManager::Instance()->Setup("remote");
    EXPECT_FALSE(BaaSManager::Instance()->Server().Client());
}

TEST_F(BaasSetupTest, JitterStaysWithinTheDelayAndTheLibraryRetryCountStays) {
    // The fixed seed makes the sequence of waits, and so the count below, the same on each run.
    std::mt19937_64 random(7);
    EXPECT_EQ(online::NakamaServer::Jitter(0, random), 0);
    int below = 0;
    for (int i = 0; i < 2000; ++i) {
        const int wait = online::NakamaServer::Jitter(1000, random);
        ASSERT_GE(wait, 0);
        ASSERT_LE(wait, 1000);
        // About half of the 2000 waits, some 1000, should fall below 500. A fixed wait would give
        // a count of 0 or 2000 and fail the limits that follow.
        below += wait < 500 ? 1 : 0;
    }
    EXPECT_GT(below, 800); // a uniform share, not a fixed one
    EXPECT_LT(below, 1200);

    AddServer("dev", "127.0.0.1", 7001);
    BaaSManager::Instance()->Setup("dev");
    // Without a test clock, retries wait on the engine's real time.
    EXPECT_NE(std::dynamic_pointer_cast<engine::EngineDelayClock>(
                  BaaSManager::Instance()->Server().Client()->DelayClock()),
              nullptr);
    auto retry = BaaSManager::Instance()->Server().Client()->GlobalRetryConfiguration();
    ASSERT_TRUE(retry);
    EXPECT_EQ(retry->baseDelayMs, 500);
    EXPECT_EQ(retry->maxAttempts, 4);
    // The function is checked before the loop calls it, since an empty one could not be called.
    ASSERT_TRUE(retry->jitter);
    base::SystemRandom libraryRandom;
    for (int i = 0; i < 50; ++i) {
        // The jitter turns the planned delay into a wait between zero and that delay and never
        // adds to it: a planned 2000 ms gives at most 2000 ms.
        const int wait = retry->jitter({}, 2000, libraryRandom);
        EXPECT_GE(wait, 0);
        EXPECT_LE(wait, 2000);
    }
}

TEST_F(BaasSetupTest, PreferredSessionIsSavedRestoredAfterARestartAndDeleted) {
    auto* manager = BaaSManager::Instance();
    // With nothing saved the answer is a faulted record and not null, so callers can read its
    // status and message directly. Its gRPC code 5 is the one that the fault reason maps to
    // NoFound.
    auto missing = manager->PreferredAuthInfo();
    ASSERT_TRUE(missing);
    EXPECT_EQ(missing->Status(), online::ResultStatus::Faulted);
    EXPECT_EQ(missing->Message(), "no saved session");
    EXPECT_EQ(std::dynamic_pointer_cast<online::NakamaAuthInfo>(missing)->GrpcStatusCode(), 5);

    int changes = 0;
    manager->Server().SubscribeAuthInfoChanged([&] { ++changes; });
    const std::string token = Token("user-7");
    auto info = std::make_shared<online::NakamaAuthInfo>(gameserver::Session::Restore(token));
    manager->set_PreferredAuthInfo(info);
    manager->set_PreferredAuthInfo(info);
    // Setting the same info a second time raises no second change event.
    EXPECT_EQ(changes, 1);
    // At rest the token is sealed, not in the prefs file as it is.
    const std::string stored = engine::PlayerPrefs::GetString(online::NakamaServer::PREFS_KEY_SESSION);
    EXPECT_FALSE(stored.empty());
    EXPECT_EQ(stored.find(token), std::string::npos);
    manager->SavePrefs();

    // The manager pointer taken above belongs to the engine run that ends here, so the code below
    // calls Instance() again. The preferences were saved just before, so that the new run can read
    // the session from them.
    RestartEngine();
    auto restored = BaaSManager::Instance()->PreferredAuthInfo();
    ASSERT_EQ(restored->Status(), online::ResultStatus::Completed);
    EXPECT_EQ(restored->UserId(), "user-7");
    EXPECT_TRUE(restored->IsAuthenticated());
    ASSERT_TRUE(std::dynamic_pointer_cast<online::NakamaAuthInfo>(restored)->Session());
    // The restored token equals the original character by character, so sealing and opening lost
    // nothing.
    EXPECT_EQ(std::dynamic_pointer_cast<online::NakamaAuthInfo>(restored)->Session()->AuthToken(), token);

    // Null means there is no preferred session: the stored entry goes at once. The save and second
    // restart below show that the deletion lasts as well.
    BaaSManager::Instance()->set_PreferredAuthInfo(nullptr);
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(online::NakamaServer::PREFS_KEY_SESSION));
    BaaSManager::Instance()->SavePrefs();
    RestartEngine();
    EXPECT_EQ(BaaSManager::Instance()->PreferredAuthInfo()->Message(), "no saved session");
}

TEST_F(BaasSetupTest, AuthInfoWithoutTokenDeletesTheSavedSession) {
    auto* manager = BaaSManager::Instance();
    manager->set_PreferredAuthInfo(
        std::make_shared<online::NakamaAuthInfo>(gameserver::Session::Restore(Token("u"))));
    // This makes sure there is an entry to delete, as otherwise the check after the next call
    // would pass without proving anything.
    ASSERT_TRUE(engine::PlayerPrefs::HasKey(online::NakamaServer::PREFS_KEY_SESSION));
    // A record made without a session has an empty token. Setting it removes the saved entry just
    // as null does, and a log line gives the reason.
    manager->set_PreferredAuthInfo(std::make_shared<online::NakamaAuthInfo>());
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(online::NakamaServer::PREFS_KEY_SESSION));
    EXPECT_EQ(handler->With("delete because auth token is empty").size(), 1u);
}

// A failure is transient only when the status is Faulted and the code is a server error such as
// 500 or 503, or -1 for no answer. Code 499 falls just below the limit, and 0 means no code was
// set. A Completed or Cancelled record is not transient even with code 500.
TEST_F(BaasSetupTest, TransientFailuresAreServerErrorsAndNoAnswer) {
    struct Case {
        online::ResultStatus status;
        std::int64_t code;
        bool transient;
    };
    const Case cases[] = {
        {online::ResultStatus::Faulted, 500, true},    {online::ResultStatus::Faulted, 503, true},
        {online::ResultStatus::Faulted, -1, true},     {online::ResultStatus::Faulted, 499, false},
        {online::ResultStatus::Faulted, 404, false},   {online::ResultStatus::Faulted, 0, false},
        {online::ResultStatus::Completed, 500, false}, {online::ResultStatus::Cancelled, 500, false},
    };
    for (const auto& c : cases) {
        online::NakamaAuthInfo info;
        info.set_Status(c.status);
        info.set_StatusCode(c.code);
        EXPECT_EQ(online::NakamaServerUtil::IsTransientException(&info), c.transient) << c.code;
    }
    EXPECT_FALSE(
        online::NakamaServerUtil::IsTransientException(static_cast<const online::IResultInfo*>(nullptr)));
    baastest::TestSignInfo<online::IAnonymousAuthInfo> plain(online::SignMode::PersistentAnonymous, "d", "d");
    plain.set_Status(online::ResultStatus::Faulted);
    // Being faulted is not enough: this record is not a NakamaAuthInfo and was given no code, so
    // it is not transient.
    EXPECT_FALSE(online::NakamaServerUtil::IsTransientException(&plain));
}

TEST_F(BaasSetupTest, CallsBeforeSetupAnswerAFaultedRecord) {
    auto* manager = BaaSManager::Instance();
    std::shared_ptr<online::IServerAuthInfo> answered;
    manager->Authenticate(baastest::AnonymousSignInfo("device-0001"), [&](auto info) { answered = info; });
    // The callback has run before Authenticate returns, as no frame is stepped between the call
    // and this check.
    ASSERT_TRUE(answered);
    EXPECT_EQ(answered->Status(), online::ResultStatus::Faulted);
    EXPECT_EQ(answered->Message(), "client is NOT initialized");
    auto task = manager->AuthenticateAsync(baastest::AnonymousSignInfo("device-0001"));
    // The task itself succeeds and the failure is in the record it holds, so a caller must look at
    // the record's status and not just at the task.
    ASSERT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_EQ(task.Result()->Message(), "client is NOT initialized");

    // The call wrapper stops a call without a valid auth info before it reaches the library.
    AddServer("dev", "127.0.0.1", 7001);
    manager->Setup("dev");
    std::shared_ptr<online::NakamaAuthInfo> nakama;
    // CheckStatus returns a fault record when the call must stop, and null when it may go on. In
    // the second case the last argument receives the auth info to call with.
    auto fault = online::NakamaServerUtil::CheckStatus<online::NakamaAuthInfo>(manager->Server(),
                                                                               "Test->Call", nullptr, nakama);
    ASSERT_TRUE(fault);
    EXPECT_EQ(fault->Message().rfind("invalid auth info: ", 0), 0u);
    EXPECT_EQ(handler->With("Test->Call: invalid auth info").size(), 1u);

    // This token was issued at 1500000000 and ran out 100 seconds later, long ago. Expiry alone
    // does not stop the call: the check logs it, returns no fault and hands over the same auth
    // info.
    auto expired = std::make_shared<online::NakamaAuthInfo>(gameserver::Session::Restore(
        gameserver::testsupport::MakeToken("old", "rider", 1500000100, 1500000000)));
    EXPECT_FALSE(online::NakamaServerUtil::CheckStatus<online::NakamaAuthInfo>(
        manager->Server(), "Test->Call", expired, nakama));
    EXPECT_EQ(nakama, expired);
    EXPECT_EQ(handler->With("Test->Call: session expired in auth info").size(), 1u);
}

TEST_F(BaasSetupTest, PrefsAnswerTheDefaultStoreUnlessTheHostSetsOne) {
    // A host store kept in memory. Only strings are stored: the number setters drop their value
    // and the getters answer the default.
    class MemoryPrefs : public online::IPrefs {
    public:
        void SetString(const std::string& k, const std::string& v) override { strings[k] = v; }
        std::string GetString(const std::string& k, const std::string& d) override {
            // The key is looked up with count first because operator[] would insert an empty entry
            // for a missing one.
            return strings.count(k) ? strings[k] : d;
        }
        void SetInt(const std::string&, int) override {}
        int GetInt(const std::string&, int d) override { return d; }
        void SetFloat(const std::string&, float) override {}
        float GetFloat(const std::string&, float d) override { return d; }
        void DeleteKey(const std::string& k) override { strings.erase(k); }
        void Save() override {}
        std::map<std::string, std::string> strings;
    };
    auto* manager = BaaSManager::Instance();
    auto* defaultStore = &manager->Prefs();
    auto host = std::make_shared<MemoryPrefs>();
    manager->set_Prefs(host);
    EXPECT_EQ(&manager->Prefs(), host.get());
    manager->Prefs().SetString("mw_baas_x", "1");
    // The write went to the host's store alone and left nothing in the engine's preferences.
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("mw_baas_x"));
    // Null takes the host's store out again. The default store comes back as the same object, so
    // its address can be compared with the one taken at the start.
    manager->set_Prefs(nullptr);
    EXPECT_EQ(&manager->Prefs(), defaultStore);
}

} // namespace

#include "online/client/INakamaApiObjectWrapper.h"

namespace {

struct BaasApiThing {
    std::string id;
};
// The smallest wrapper the conversions can use: it owns its object by value, and the reference
// from ApiObject() is valid only as long as the wrapper lives.
class BaasThingWrapper : public online::INakamaApiObjectWrapper<BaasApiThing> {
public:
    const BaasApiThing& ApiObject() const override { return thing_; }
    void set_ApiObject(BaasApiThing thing) override { thing_ = std::move(thing); }

private:
    BaasApiThing thing_;
};

TEST(BaasServerUtilTest, WrappersHoldTheLibraryObjectsAndTextsBecomeNumbers) {
    using online::NakamaServerUtil;
    const std::vector<BaasApiThing> things{{"a"}, {"b"}};
    auto wrappers = NakamaServerUtil::ToWrapperObjects<BaasApiThing, BaasThingWrapper>(&things);
    ASSERT_TRUE(wrappers);
    ASSERT_EQ(wrappers->size(), 2u);
    EXPECT_EQ((*wrappers)[1]->ApiObject().id, "b");
    // The null entry makes three wrappers, but only two objects come back: the conversion skips
    // nulls and does not read through them.
    wrappers->push_back(nullptr);
    auto back = NakamaServerUtil::ToApiObjects<BaasApiThing, BaasThingWrapper>(&*wrappers);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->size(), 2u);
    // A null list gives a null result, which a caller can tell apart from an empty list. The extra
    // parentheses keep the macro from splitting its argument at the comma between the template
    // arguments.
    EXPECT_FALSE((NakamaServerUtil::ToWrapperObjects<BaasApiThing, BaasThingWrapper>(nullptr)));
    EXPECT_FALSE(NakamaServerUtil::ToApiObject<BaasApiThing>(nullptr));

    // This number is 2 to the power of 53, plus 1, which a double cannot hold. The exact result
    // shows that the text is not read by way of floating point.
    EXPECT_EQ(NakamaServerUtil::ToLong("9007199254740993"), 9007199254740993LL);
    EXPECT_EQ(NakamaServerUtil::ToLong("-12"), -12);
    // The whole text must be a number: "12x" gives the fallback 5, not 12.
    EXPECT_EQ(NakamaServerUtil::ToLong("12x", 5), 5);
    EXPECT_EQ(NakamaServerUtil::ToLong("", 5), 5);
    // A value too large for 64 bits gives the fallback and is not cut to the largest number.
    EXPECT_EQ(NakamaServerUtil::ToLong("99999999999999999999", 5), 5);
}

} // namespace

#include "runtime/gameserver/Failures.h"

namespace {

// Each kind of exception fills the record in its own way, and the codes set here are what later
// decides the fault reason and whether a failure is transient.
TEST(BaasServerUtilTest, FailuresFillTheRecordByKind) {
    using online::NakamaAuthInfo;
    using online::NakamaServerUtil;
    NakamaAuthInfo api;
    NakamaServerUtil::ReceiveException(
        api, std::make_exception_ptr(gameserver::ApiResponseException(404, "Account not found.", 5)));
    EXPECT_EQ(api.Status(), online::ResultStatus::Faulted);
    EXPECT_EQ(api.StatusCode(), 404);
    EXPECT_EQ(api.GrpcStatusCode(), 5);
    EXPECT_EQ(api.Message().rfind("[ApiResponseException] ", 0), 0u);

    NakamaAuthInfo canceled;
    NakamaServerUtil::ReceiveException(
        canceled, std::make_exception_ptr(gameserver::CanceledException(
                      std::make_exception_ptr(gameserver::ApiResponseException(503, "busy", 14)))));
    // The cancellation has no codes of its own, so the record takes 503 and 14 from the failure
    // inside it, and the message adds that inner failure's text.
    EXPECT_EQ(canceled.StatusCode(), 503);
    EXPECT_EQ(canceled.GrpcStatusCode(), 14);
    EXPECT_NE(canceled.Message().find(", inner: ApiResponseException(StatusCode=503"), std::string::npos);

    NakamaAuthInfo socket;
    NakamaServerUtil::ReceiveException(socket, std::make_exception_ptr(gameserver::SocketException(
                                                   gameserver::SocketErrorCode::AbnormalClosure, "cut")));
    // The status code holds the WebSocket close code here, where 1006 stands for an abnormal
    // closure, so it is not an HTTP status.
    EXPECT_EQ(socket.StatusCode(), 1006);
    // The 17 is the length of "<AbnormalClosure>", so this compares just the end of the message.
    EXPECT_EQ(socket.Message().substr(socket.Message().size() - 17), "<AbnormalClosure>");

    NakamaAuthInfo other;
    NakamaServerUtil::ReceiveException(other, std::make_exception_ptr(std::invalid_argument("no session")));
    // An exception of another type brings no code, so the status code stays 0 and only the message
    // tells what happened.
    EXPECT_EQ(other.StatusCode(), 0);
    EXPECT_NE(other.Message().find("no session"), std::string::npos);
}

} // namespace
