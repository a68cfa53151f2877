// Games-service sign-in, the social-network login commands, leaderboard and achievement ids per
// store, the social state and the social buttons, against the SDK stand-in and a real game database.
#include "framework/data/LMPlayerPrefs.h"
#include "framework/data/tests/GameDbTestSupport.h"
#include "framework/net/NetworkCheck.h"
#include "framework/net/PlayerInfoService.h"
#include "framework/services/GeneralDialogData.h"
#include "framework/services/NullServices.h"
#include "framework/services/modality/tests/ModalTestSupport.h"
#include "framework/services/social/AchievementsButtonView.h"
#include "framework/services/social/AchievementsConfigModel.h"
#include "framework/services/social/FacebookLoginButtonView.h"
#include "framework/services/social/HandleSocialServerVerificationCompleteCommand.h"
#include "framework/services/social/InviteFriendsButtonView.h"
#include "framework/services/social/LeaderboardButtonView.h"
#include "framework/services/social/LeaderboardConfigModel.h"
#include "framework/services/social/LeaderboardPlayerData.h"
#include "framework/services/social/ShareService.h"
#include "framework/services/social/ShowAchievementsCommand.h"
#include "framework/services/social/ShowLeaderboardButtonCommand.h"
#include "framework/services/social/SocialNetworkAppRequestResultCommand.h"
#include "framework/services/social/SocialNetworkAuthenticateCommand.h"
#include "framework/services/social/SocialNetworkUserEmailReadyCommand.h"
#include "framework/services/social/SocialService.h"
#include "framework/services/social/SocialServiceAuthenticateCommand.h"
#include "framework/services/social/SocialServiceEvents.h"
#include "framework/services/social/SocialStateModel.h"
#include "runtime/engine/app/Application.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/ui/Button.h"
#include "runtime/inject/CommandBinder.h"
#include "runtime/inject/InjectionBinder.h"
#include "runtime/sdk/GamesServiceSdk.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace fw::socialtest {

using Answer = sdk::GamesServiceSdk::Answer;

// The fallback provider, counting the logins and invitations it is asked for.
class CountingNetwork : public NullSocialNetworkProvider {
public:
    // Login leaves isLoggedIn as it is, so a test that needs a logged-in network sets the
    // inherited fields itself.
    void Login() override { ++logins; }
    void InviteFriends() override { ++invites; }
    int logins = 0;
    int invites = 0;
};

// Fixture that wires the login and button signals to their real commands over a game database.
// Only the network provider is a counting double. The games service is left unbound here: a test
// gets the real one by calling Start(), and SocialScreenButtonsTest binds a scripted one instead.
class SocialTest : public testdata::GameDbTest {
protected:
    // Besides the run gtest makes before each test, the start-up table test calls this once per
    // case, so it has to work again on the same binder after a TearDown.
    void SetUp() override {
        GameDbTest::SetUp();
        engine::Application::set_platform(engine::RuntimePlatform::LinuxPlayer);
        // The base fixture keeps ownership of the database. The binder gets a handle that must not
        // delete it, so whatever uses the handle has to be gone before GameDbTest::TearDown.
        binder.Bind<IGameDB>().ToValue(inject::NonOwning<IGameDB>(db.get()));
        binder.Bind<SyncStatesSignal>().ToSingleton();
        binder.Bind<SyncConfigsSignal>().ToSingleton();
        binder.Bind<SocialImageReadySignal>().ToSingleton();
        binder.Bind<SocialServiceAuthenticateSignal>().ToSingleton();
        binder.Bind<SocialNetworkLoginCompletedSignal>().ToSingleton();
        binder.Bind<SocialNetworkUserEmailReadySignal>().ToSingleton();
        binder.Bind<RequestShowLeaderboardSignal>().ToSingleton();
        binder.Bind<RequestShowAchievementsSignal>().ToSingleton();
        binder.Bind<SocialSync>().ToSingleton();
        binder.Bind<SocialStateModel>().ToSingleton();
        binder.Bind<LeaderboardConfigModel>().ToSingleton();
        binder.Bind<AchievementsConfigModel>().ToSingleton();
        // Bound under the interface type that the commands ask for, while the member keeps the
        // concrete type, so tests can read its counters and set its account fields.
        binder.Bind<ISocialNetworkService>().ToValue(
            std::static_pointer_cast<ISocialNetworkService>(network));
        commands = std::make_unique<inject::CommandBinder>(binder);
        // These bindings make a Dispatch run a command: the sign-in and login results end up in
        // SocialSync, the e-mail in SocialStateModel and the two screen requests at the bound
        // ISocialService.
        commands->Bind<SocialServiceAuthenticateSignal>().To<SocialServiceAuthenticateCommand>();
        commands->Bind<SocialNetworkLoginCompletedSignal>().To<SocialNetworkAuthenticateCommand>();
        commands->Bind<SocialNetworkUserEmailReadySignal>().To<SocialNetworkUserEmailReadyCommand>();
        commands->Bind<RequestShowLeaderboardSignal>().To<ShowLeaderboardButtonCommand>();
        commands->Bind<RequestShowAchievementsSignal>().To<ShowAchievementsCommand>();
    }
    void TearDown() override {
        // The command binder was built over binder, so it is released before bindings are taken
        // out from under it.
        commands.reset();
        // The service and the models are singletons that would otherwise live on in the binder
        // past the database they were created with. A repeated SetUp also relies on this to get
        // new instances instead of the previous case's.
        binder.Unbind<SocialServiceEvents>();
        binder.Unbind<ISocialService>();
        binder.Unbind<SocialStateModel>();
        binder.Unbind<LeaderboardConfigModel>();
        binder.Unbind<AchievementsConfigModel>();
        GameDbTest::TearDown();
    }
    // The games-service provider and the start-up forwarding, created as the start chain does.
    void Start() {
        // The order matters. The listener below has to be in place before SocialServiceEvents is
        // created, because with a player who is already signed in the result is forwarded during
        // that creation and a later listener would miss it.
        binder.Bind<ISocialService>().To<SocialService>().ToSingleton();
        binder.Bind<SocialServiceEvents>().ToSingleton();
        auto signal = binder.GetInstance<SocialServiceAuthenticateSignal>();
        // Each result is kept as "success/id", so a successful sign-in with an empty account id
        // reads "true/" and a failed one "false/". The list belongs to the fixture and grows until
        // a test clears it.
        signal->AddListener([this](const bool& success, const std::string& id) {
            forwarded.push_back(std::string(success ? "true" : "false") + "/" + id);
        });
        // Asking for the instance is what starts the sign-in; the returned pointer isn't needed,
        // since the binder keeps the singleton.
        binder.GetInstance<SocialServiceEvents>();
    }
    // Gives null when ISocialService is bound to something other than SocialService, so it is
    // meant for tests that have called Start().
    std::shared_ptr<SocialService> Service() {
        return std::dynamic_pointer_cast<SocialService>(binder.GetInstance<ISocialService>());
    }
    // Refers to the list inside the SocialSync singleton, so each call shows the accounts
    // connected up to that moment.
    const std::vector<SocialConnectData>& Connected() {
        return binder.GetInstance<SocialSync>()->ConnectedAccounts();
    }
    // Reads the record from the database file and not from the model, so it proves that a value
    // was saved and not just held in memory.
    std::string StoredSocialState() {
        return testdata::QueryText(dbFile, "SELECT state_data FROM state WHERE state_id = 'socialState'");
    }
    sdk::GamesServiceSdk& games() { return sdk::GamesServiceSdk::Current(); }

    // Declared before commands, which is built on a reference to it: members are destroyed in
    // reverse order, so the command binder goes first even if TearDown did not reset it.
    inject::InjectionBinder binder;
    std::unique_ptr<inject::CommandBinder> commands;
    // Created with the fixture object, so it already exists when SetUp binds it.
    std::shared_ptr<CountingNetwork> network = std::make_shared<CountingNetwork>();
    std::vector<std::string> forwarded;
};

// --- Start-up sign-in ---

struct StartCase {
    // Shown by SCOPED_TRACE, so a failing check names its row.
    const char* name;
    bool alreadySignedIn;
    // How the bridge answers the silent sign-in made at start. Never leaves the request open, so
    // the first result can come from a later sign-in.
    Answer silentAnswer;
    // Decides which network a successful sign-in is credited to: PlayServices on Android,
    // GameCenter on the iPhone and on Linux.
    engine::RuntimePlatform platform;
    // What reaches the sign-in signal before and after the bridge's answer.
    std::vector<std::string> forwardedAtOnce;
    // The whole list so far and not just what was added. A player already signed in has {"true/"}
    // both at once and after the answer, which means that the answer added nothing.
    std::vector<std::string> forwardedAfterAnswer;
    SocialNetwork connected; // NoNetwork: nothing reaches the social sync
    // Null skips the log check, for the case in which the silent sign-in is never answered.
    const char* loggedOutcome;
    // After a sign-in the player then asks for (which succeeds).
    std::vector<std::string> forwardedAtEnd;
    // Stays 0 after a failed silent sign-in even though the player's own sign-in then succeeds,
    // because that second result is no longer forwarded and so never reaches SocialSync.
    std::size_t accountsAtEnd;
};

// A result travels from the bridge through SocialService and SocialServiceEvents to the signal,
// whose command connects the account in SocialSync. Just the first result takes this path. With a
// failed silent sign-in, for example, forwarded is {"false/"} after the answer and still
// {"false/"} after the later success.
TEST_F(SocialTest, TheFirstSignInAfterStartIsForwardedOnceAndConnectsOnlyOnSuccess) {
    const StartCase cases[] = {
        {"silent sign-in succeeds",
         false,
         Answer::Success,
         engine::RuntimePlatform::LinuxPlayer,
         {},
         {"true/"},
         SocialNetwork::GameCenter,
         "SocialService:: Init:: SignIn:: success = True",
         {"true/"},
         1},
        {"silent sign-in on Android",
         false,
         Answer::Success,
         engine::RuntimePlatform::Android,
         {},
         {"true/"},
         SocialNetwork::PlayServices,
         "SocialService:: Init:: SignIn:: success = True",
         {"true/"},
         1},
        {"silent sign-in fails",
         false,
         Answer::Failure,
         engine::RuntimePlatform::Android,
         {},
         {"false/"},
         SocialNetwork::NoNetwork,
         "SocialService:: Init:: SignIn:: success = False",
         {"false/"},
         0},
        {"already signed in",
         true,
         Answer::Success,
         engine::RuntimePlatform::IPhonePlayer,
         {"true/"},
         {"true/"},
         SocialNetwork::GameCenter,
         "SocialService:: Init:: SignIn:: success = True",
         {"true/"},
         1},
        // The first result after start is then the one the player asked for.
        {"no answer yet",
         false,
         Answer::Never,
         engine::RuntimePlatform::Android,
         {},
         {},
         SocialNetwork::NoNetwork,
         nullptr,
         {"true/"},
         1},
    };
    // Every case runs a full start inside one test body. gtest has already called SetUp once
    // before the first pass and calls TearDown once more after the last, so both must cope with
    // the extra run.
    for (const StartCase& c : cases) {
        SCOPED_TRACE(c.name);
        RestartEngine();
        SetUp();
        // Has to follow SetUp, which puts the platform back to LinuxPlayer, and precede Start,
        // which triggers the sign-in.
        engine::Application::set_platform(c.platform);
        games().SetSignedIn(c.alreadySignedIn);
        // The first argument tells the silent sign-in (false) from the one the player asks for
        // (true); each has its own answer and its own count.
        games().SetSignInAnswer(false, c.silentAnswer);
        Start();
        // Checked before any frame has run, so only a result forwarded during Start itself can be
        // here.
        EXPECT_EQ(forwarded, c.forwardedAtOnce);
        EXPECT_EQ(games().SignInCount(false), 1) << "one silent sign-in at start";
        // The bridge answers on a later frame, so the frames have to be stepped before the outcome
        // can be seen.
        StepFrames(2);
        EXPECT_EQ(forwarded, c.forwardedAfterAnswer);
        if (c.loggedOutcome != nullptr) {
            ExpectLogContains(c.loggedOutcome);
        }
        if (c.connected == SocialNetwork::NoNetwork) {
            EXPECT_TRUE(Connected().empty());
        } else {
            // ASSERT and not EXPECT, because the lines below read element 0, which would be out of
            // range in an empty list.
            ASSERT_EQ(Connected().size(), 1u);
            EXPECT_EQ(Connected()[0].network, c.connected);
            EXPECT_EQ(Connected()[0].userId, "") << "the bridge gives no account id";
            // A sign-in made at start is marked as not started by the player, in contrast to the
            // social-network login tested further down.
            EXPECT_FALSE(Connected()[0].initiatedByUser);
        }
        // A later sign-in the player asks for reaches the service's own listeners.
        games().SetSignInAnswer(true, Answer::Success);
        int heard = 0;
        // This listener is attached after the silent answer was handled, so the single call it
        // counts comes from Authenticate below.
        Service()->add_onAuthenticateEvent([&](bool) { ++heard; });
        Service()->Authenticate();
        StepFrames(2);
        EXPECT_EQ(heard, 1);
        ExpectLogContains("SocialService:: Authenticate:: SignIn:: success = True");
        // In the case without an answer the list goes from empty to {"true/"} here, since the
        // player's sign-in is then the first result. In the other cases it must not grow.
        EXPECT_EQ(forwarded, c.forwardedAtEnd) << "at most one result is forwarded";
        EXPECT_EQ(Connected().size(), c.accountsAtEnd);
        // The fixture object is the same for all cases, so a leftover entry would be counted in
        // the next one.
        forwarded.clear();
        TearDown();
    }
}

TEST_F(SocialTest, TheServiceHandsScoresProgressAndScreensToTheBridgeInItsOrder) {
    Start();
    auto social = Service();
    social->SetPlayerScore("lb_farm", 120);
    social->ReportProgress("first.horse", 50.5);
    social->ShowLeaderboard();
    social->ShowLeaderboard("lb_farm");
    social->ShowAchievements();
    social->ResetAllAchievements();
    // The two signals run their commands, which must end in the same bridge calls as the direct
    // ones. They account for the last two entries of the expected list.
    binder.GetInstance<RequestShowLeaderboardSignal>()->Dispatch();
    binder.GetInstance<RequestShowAchievementsSignal>()->Dispatch();

    ASSERT_EQ(games().Scores().size(), 1u);
    EXPECT_EQ(games().Scores()[0].leaderboardId, "lb_farm");
    EXPECT_EQ(games().Scores()[0].score, 120);
    ExpectLogContains("SocialService::SetPlayerScore: leaderboardId = lb_farm, score = 120");
    ExpectLogContains("SocialService::ReportProgress: achievementID = first.horse, progress = 50.5");
    // Entry 0 is the silent sign-in that Start() made, so the comparison begins at the second
    // call.
    const std::vector<std::string> calls(games().Calls().begin() + 1, games().Calls().end());
    // The service takes the leaderboard id first and the score second, but the bridge takes the
    // score first: SetPlayerScore("lb_farm", 120) arrives as SetPlayerScore(120, lb_farm).
    // ReportProgress keeps its order, and ShowLeaderboard without an id arrives as "all".
    EXPECT_EQ(calls, (std::vector<std::string>{
                         "SetPlayerScore(120, lb_farm)", "ReportProgress(first.horse, 50.5)",
                         "ShowLeaderboard(all)", "ShowLeaderboard(lb_farm)", "ShowAchievements",
                         "ResetAllAchievements", "ShowLeaderboard(all)", "ShowAchievements"}));
    EXPECT_EQ(social->SocialId(), "");
    ExpectLogContains("SocialService::SocialId: LMK doesn't support socialId");
}

TEST_F(SocialTest, SigningOutCallsTheSignOutListenersOnceTheBridgeIsDone) {
    // Set before Start so that the service begins signed in; otherwise the IsAuthenticated check
    // below would hold without any sign-out.
    games().SetSignedIn(true);
    Start();
    int signedOut = 0;
    // The token is the only handle for taking this listener off again, so it has to be kept.
    const auto token = Service()->add_onSignOutEvent([&] { ++signedOut; });
    Service()->SignOut();
    // The signed-in state ends at once, while the listeners are called only after the frame
    // stepped below.
    EXPECT_FALSE(Service()->IsAuthenticated());
    StepFrames(1);
    EXPECT_EQ(signedOut, 1);
    Service()->remove_onSignOutEvent(token);
    // The second sign-out runs without the listener, so the count staying at 1 shows that the
    // removal worked.
    Service()->SignOut();
    StepFrames(1);
    EXPECT_EQ(signedOut, 1);
    ExpectLogContains("SocialService::OnSignOut");
}

// Start() is not called here, so no silent sign-in is recorded and an empty call list really
// speaks for the fallback.
TEST_F(SocialTest, TheFallbacksNeverSignInAndShareNothing) {
    NullSocialProvider social;
    int heard = 0;
    social.add_onAuthenticateEvent([&](bool) { ++heard; });
    social.Init();
    social.Authenticate();
    social.SetPlayerScore("lb", 5);
    // Gives a late answer the time to arrive; without these frames the zero count would prove
    // nothing.
    StepFrames(2);
    EXPECT_EQ(heard, 0);
    EXPECT_FALSE(social.IsAuthenticated());
    EXPECT_EQ(social.SocialId(), "");
    EXPECT_TRUE(games().Calls().empty()) << "the fallback never reaches the bridge";
    NullShareServiceProvider share;
    share.Init();
    share.ShareWithImage("s", "b", "u", "h");
    ExpectLogContains("NullShareServiceProvider - Initialisaion complete");
    ExpectLogContains("NullShareServiceProvider - Sharing an image");
    ShareService deprecated;
    // ShareService is expected to log its deprecation notice when asked to share an image.
    deprecated.ShareWithImage("s", "b", "u", "h");
    ExpectLogContains("ShareWithImage is deprecated.");
}

// --- Social-network login ---

TEST_F(SocialTest, AFailedSocialLoginEndsTheWaitAndConnectsNothing) {
    // The flag is static and so shared by all instances of the model. It is raised first so that
    // finding it false afterwards shows that the command lowered it.
    SocialStateModel::set_WaitingForSocialLogin(true);
    // Dispatch runs the bound command before it returns, which is why the results are checked
    // without stepping a frame.
    binder.GetInstance<SocialNetworkLoginCompletedSignal>()->Dispatch(false, "cancelled");
    EXPECT_FALSE(SocialStateModel::WaitingForSocialLogin());
    EXPECT_TRUE(Connected().empty());
}

// The signal carries just a success flag and a message. The command takes the account from the
// network provider, so the provider's fields have to be filled in before the Dispatch.
TEST_F(SocialTest, ASocialLoginConnectsTheNetworksAccountAsStartedByThePlayer) {
    SocialStateModel::set_WaitingForSocialLogin(true);
    network->isLoggedIn = true;
    network->userId = "10215550001";
    network->userName = "Mia";
    network->email = "mia@example.com";
    network->photoUrl = "https://img.example.com/mia.png";
    network->userToken = "EAAGm0PX4ZCpsBAKZBlongsecrettoken9f3a";
    binder.GetInstance<SocialNetworkLoginCompletedSignal>()->Dispatch(true, "");
    EXPECT_FALSE(SocialStateModel::WaitingForSocialLogin());
    // Guards the reference to element 0 taken next.
    ASSERT_EQ(Connected().size(), 1u);
    const SocialConnectData& account = Connected()[0];
    EXPECT_EQ(account.network, SocialNetwork::Facebook);
    EXPECT_EQ(account.userId, "10215550001");
    EXPECT_EQ(account.userName, "Mia");
    EXPECT_EQ(account.email, "mia@example.com");
    EXPECT_EQ(account.photoUrl, "https://img.example.com/mia.png");
    EXPECT_EQ(account.userToken, "EAAGm0PX4ZCpsBAKZBlongsecrettoken9f3a");
    // The counterpart of the silent sign-in at start, whose account has this flag false.
    EXPECT_TRUE(account.initiatedByUser);
    // Searches for the complete token, so a shortened form in the log would not fail the check.
    EXPECT_FALSE(LogContains("EAAGm0PX4ZCpsBAKZBlongsecrettoken9f3a")) << "the token is never logged in full";
}

TEST_F(SocialTest, TheNetworksEmailIsStoredInTheSocialState) {
    // The command bound to this signal hands the address to SocialStateModel, which saves the
    // record straight away; no separate save is needed.
    binder.GetInstance<SocialNetworkUserEmailReadySignal>()->Dispatch("mia@example.com");
    // The search text has no space after the colon, so it depends on the record being written as
    // compact JSON.
    EXPECT_NE(StoredSocialState().find("\"email\":\"mia@example.com\""), std::string::npos)
        << StoredSocialState();
}

// These are display names and differ from the names that SocialStateData::GetNetworkFromString
// reads: PlayServices is shown as "Google Play" but parsed from "PlayServices".
TEST_F(SocialTest, NetworkNamesAsPlayersReadThem) {
    using Command = HandleSocialServerVerificationCompleteCommand;
    EXPECT_EQ(Command::GetSocialNetworkName(SocialNetwork::NoNetwork), "No Network");
    EXPECT_EQ(Command::GetSocialNetworkName(SocialNetwork::Facebook), "facebook");
    EXPECT_EQ(Command::GetSocialNetworkName(SocialNetwork::GameCenter), "Game Center");
    EXPECT_EQ(Command::GetSocialNetworkName(SocialNetwork::PlayServices), "Google Play");
    // A value that is none of the four networks above gets the same name as NoNetwork.
    EXPECT_EQ(Command::GetSocialNetworkName(static_cast<SocialNetwork>(9)), "No Network");
}

// Records what it is asked to show.
class RecordingDialogs : public NullGeneralDialogService {
public:
    // Opens nothing and returns no handle, so code under test that goes through this double gets a
    // null handle back.
    std::shared_ptr<IModalHandle> Show(const GeneralDialogData& data, bool isOverriding,
                                       bool isCloseOnOutSideTap, bool stacking) override {
        // Packs a call into "title|message|flags", the flags being overriding, close on outside
        // tap and stacking as 0 or 1. "Notification|2 friends invited|100" is an overriding dialog
        // that ignores outside taps and does not stack. An empty title leaves the text starting
        // with "|".
        shown.push_back(data.title + "|" + data.message + "|" + std::to_string(isOverriding) +
                        std::to_string(isCloseOnOutSideTap) + std::to_string(stacking));
        return nullptr;
    }
    std::vector<std::string> shown;
};

TEST_F(SocialTest, AppRequestAndVerificationCommandsRunWithTheSignalsArgumentsAndShowOnlyWhenAsked) {
    auto dialogs = std::make_shared<RecordingDialogs>();
    // The dialog and modality services are not part of the shared SetUp, so they are bound before
    // the signals below run the commands.
    binder.Bind<IGeneralDialogService>().ToValue(std::static_pointer_cast<IGeneralDialogService>(dialogs));
    binder.Bind<IModalityManager>().ToValue(
        std::static_pointer_cast<IModalityManager>(std::make_shared<NullModalityManager>()));
    binder.Bind<SocialNetworkAppRequestSignal>().ToSingleton();
    binder.Bind<SocialNetworkServerVerificationCompleteSignal>().ToSingleton();
    commands->Bind<SocialNetworkAppRequestSignal>().To<SocialNetworkAppRequestResultCommand>();
    commands->Bind<SocialNetworkServerVerificationCompleteSignal>()
        .To<HandleSocialServerVerificationCompleteCommand>();
    // The two dispatches show that the commands can be created and run with the signals'
    // arguments; a failed injection would surface as an exception.
    EXPECT_NO_THROW(binder.GetInstance<SocialNetworkAppRequestSignal>()->Dispatch(true, "2 friends invited"));
    EXPECT_NO_THROW(binder.GetInstance<SocialNetworkServerVerificationCompleteSignal>()->Dispatch(
        SocialNetwork::Facebook));
    EXPECT_TRUE(dialogs->shown.empty()) << "running the commands shows nothing";

    // Built by hand, with the fields filled in that the command binder would otherwise inject,
    // because running the command does not show the dialog by itself.
    SocialNetworkAppRequestResultCommand command;
    command.generalDialog = dialogs;
    command.result = "2 friends invited";
    command.ShowAppRequestDialog();
    EXPECT_EQ(dialogs->shown, std::vector<std::string>{"Notification|2 friends invited|100"});
}

// --- Leaderboard and achievement ids per store ---

struct IdCase {
    engine::RuntimePlatform platform;
    const char* name;
    // An empty text means that no row fits the name on that platform.
    const char* leaderboardId;
};

// A lookup goes by name and by the store of the current platform, with rows for "all" valid on
// each store. The extra row is inserted before the models are first created, so they can't have
// loaded the table without it.
TEST_F(SocialTest, LeaderboardAndAchievementIdsAreThoseOfTheCurrentStoreOrOfAll) {
    // Shipped rows: FarmLevel for google and for ios, CompetitionWins for all; a later duplicate
    // row loses to the first one in table order.
    testdata::Exec(dbFile, "INSERT INTO leaderboard_config VALUES ('lb_zz_dup', "
                           "'{\"id\":\"lb_zz_dup\",\"name\":\"CompetitionWins\",\"leaderboardId\":\"dup\","
                           "\"store\":\"all\"}')");
    // FarmLevel has one id per store, so Android gets the google row while the iPhone and Linux
    // get the ios one. CompetitionWins must stay "competition.wins" and not become "dup".
    // "farmlevel" finds nothing, because names are compared with their case.
    const IdCase cases[] = {
        {engine::RuntimePlatform::Android, "FarmLevel", "CgkI9v2B8Y4XEAIQAQ"},
        {engine::RuntimePlatform::IPhonePlayer, "FarmLevel", "farm.level"},
        {engine::RuntimePlatform::LinuxPlayer, "FarmLevel", "farm.level"},
        {engine::RuntimePlatform::Android, "CompetitionWins", "competition.wins"},
        {engine::RuntimePlatform::IPhonePlayer, "CompetitionWins", "competition.wins"},
        {engine::RuntimePlatform::Android, "NoSuchBoard", ""},
        {engine::RuntimePlatform::Android, "farmlevel", ""},
    };
    // One instance serves all the rows, so the ids have to follow a change of platform made after
    // the model was created.
    auto leaderboards = binder.GetInstance<LeaderboardConfigModel>();
    for (const IdCase& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " on " + engine::RuntimePlatformName(c.platform));
        engine::Application::set_platform(c.platform);
        EXPECT_EQ(leaderboards->GetLeaderboardId(c.name), c.leaderboardId);
    }
    auto achievements = binder.GetInstance<AchievementsConfigModel>();
    engine::Application::set_platform(engine::RuntimePlatform::Android);
    EXPECT_EQ(achievements->GetStoreType(), "google");
    EXPECT_EQ(achievements->GetAchievementId("FirstHorse"), "CgkI9v2B8Y4XEAIQAg");
    // Found through its "all" row although the store is google at this point.
    EXPECT_EQ(achievements->GetAchievementId("FirstCompetitionWin"), "first.competition.win");
    EXPECT_EQ(achievements->GetAchievementId("Unknown"), "");
    engine::Application::set_platform(engine::RuntimePlatform::IPhonePlayer);
    EXPECT_EQ(achievements->GetStoreType(), "ios");
    EXPECT_EQ(achievements->GetAchievementId("FirstHorse"), "first.horse");
}

// The texts are compared whole, so renaming, reordering or respacing a field in a log text fails
// here.
TEST_F(SocialTest, ConfigurationAndLeaderboardRowsWriteTheirLogTexts) {
    LeaderboardConfigData board;
    board.id = "a";
    board.name = "FarmLevel";
    board.leaderboardId = "farm.level";
    board.store = "ios";
    EXPECT_EQ(board.ToLogString(),
              "{ LeaderboardConfigData: id:a name:FarmLevel leaderboardId:farm.level store:ios}");
    AchievementsConfigData achievement;
    achievement.id = "b";
    achievement.name = "FirstHorse";
    achievement.achievementId = "first.horse";
    achievement.progress = 100;
    achievement.store = "all";
    EXPECT_EQ(achievement.ToLogString(),
              "{ Achievement: id:b name:FirstHorse achievementId:first.horseprogress:100 store:all}");
    // Filled in by position: player id, score, rank, name. The id is larger than a 32-bit integer
    // can hold, so a narrower field would show up in the text.
    const LeaderboardPlayerData row{90071992547409, 1200, 3, "Mia"};
    EXPECT_EQ(row.ToString(),
              "[LeaderboardPlayerData: playerId=90071992547409, score=1200, rank=3, playerName=Mia]");
}

// --- Social state ---

TEST_F(SocialTest, EverySetterStoresItsValueForTheNextStart) {
    struct Field {
        // Pointers to member functions let one loop drive every setter and getter pair; a new text
        // field of the model needs just one more row below.
        bool (SocialStateModel::*set)(const std::string&);
        std::string (SocialStateModel::*get)();
        // The name of the field in the stored record. The test value is built from it, for example
        // "v_email", so each field has its own value and a setter that wrote to the wrong field
        // would be noticed.
        const char* key;
    };
    const Field fields[] = {
        {&SocialStateModel::SetPlayerId, &SocialStateModel::GetPlayerId, "playerId"},
        {&SocialStateModel::SetPlayerName, &SocialStateModel::GetPlayerName, "playerName"},
        {&SocialStateModel::SetFacebookId, &SocialStateModel::GetFacebookId, "facebookId"},
        {&SocialStateModel::SetFacebookName, &SocialStateModel::GetFacebookName, "facebookName"},
        {&SocialStateModel::SetGameCenterId, &SocialStateModel::GetGameCenterId, "gameCenterId"},
        {&SocialStateModel::SetGooglePlayId, &SocialStateModel::GetGooglePlayId, "googlePlayId"},
        {&SocialStateModel::SetEmail, &SocialStateModel::GetEmail, "email"},
    };
    auto model = binder.GetInstance<SocialStateModel>();
    for (const Field& f : fields) {
        // The setter's result tells whether the value was saved, so it is part of the check.
        EXPECT_TRUE(((*model).*f.set)(std::string("v_") + f.key)) << f.key;
    }
    // What the next start reads.
    binder.Unbind<SocialStateModel>();
    // Binding anew makes the binder create a fresh model, which can know the values only from the
    // database.
    binder.Bind<SocialStateModel>().ToSingleton();
    auto reloaded = binder.GetInstance<SocialStateModel>();
    // The old model is still held by the pointer above, so its address can't be reused and the
    // comparison is reliable.
    ASSERT_NE(reloaded, model);
    for (const Field& f : fields) {
        EXPECT_EQ(((*reloaded).*f.get)(), std::string("v_") + f.key);
        // Checks the record as well as the getter, so a key that was renamed the same way for
        // reading and writing would still be found.
        EXPECT_NE(StoredSocialState().find(std::string("\"") + f.key + "\":\"v_" + f.key + "\""),
                  std::string::npos);
    }
    // GetNetworkUserId must pick the id that belongs to the network, which the differing test
    // values make visible. NoNetwork has no id and gives an empty text.
    EXPECT_EQ(reloaded->GetNetworkUserId(SocialNetwork::Facebook), "v_facebookId");
    EXPECT_EQ(reloaded->GetNetworkUserId(SocialNetwork::GameCenter), "v_gameCenterId");
    EXPECT_EQ(reloaded->GetNetworkUserId(SocialNetwork::PlayServices), "v_googlePlayId");
    EXPECT_EQ(reloaded->GetNetworkUserId(SocialNetwork::NoNetwork), "");
    const std::string logText = reloaded->GetState().ToLogString();
    // Shows that the log text does carry fields of the state, so the missing e-mail below is not
    // due to an empty text.
    EXPECT_NE(logText.find("FacebookName: v_facebookName"), std::string::npos) << logText;
    EXPECT_EQ(logText.find("v_email"), std::string::npos) << "the e-mail is not logged";
}

// The next start's load line names the record, not the ids of the player, the social network or
// the games platform.
TEST_F(SocialTest, TheLoadLineShowsNoIdOfThePlayerOrItsNetworks) {
    auto model = binder.GetInstance<SocialStateModel>();
    const struct {
        bool (SocialStateModel::*set)(const std::string&);
        const char* value;
        // The inner part of the id, without its prefix and its last characters. Searching for it
        // lets a masked id with just its ends visible pass, but catches the full id as well as one
        // that is merely cut at the edges.
        const char* middle;
    } ids[] = {
        {&SocialStateModel::SetPlayerId, "pl-7Qx2Rk9Vw4Zt8Ym3", "7Qx2Rk9Vw4Zt"},
        {&SocialStateModel::SetFacebookId, "fb-Hn5Lc8Pq1Sd6Gj0", "Hn5Lc8Pq1Sd6"},
        {&SocialStateModel::SetGameCenterId, "gc-Wm3Ba7Xe2Ku9Fr4", "Wm3Ba7Xe2Ku9"},
        {&SocialStateModel::SetGooglePlayId, "gp-Tz6Ny1Vo8Ic5Eh2", "Tz6Ny1Vo8Ic5"},
    };
    for (const auto& id : ids) {
        ASSERT_TRUE(((*model).*id.set)(id.value));
    }
    ASSERT_TRUE(model->SetPlayerName("Mia"));
    // Drops whatever the setters logged, so the checks below concern only what loading the new
    // model writes.
    ClearLog();
    binder.Unbind<SocialStateModel>();
    binder.Bind<SocialStateModel>().ToSingleton();
    ASSERT_NE(binder.GetInstance<SocialStateModel>(), model);
    // These two checks come first for a reason: if the load line were missing, the search for ids
    // would find nothing and pass without meaning.
    ExpectLogContains("LOAD STATE (");
    ExpectLogContains("PlayerName: Mia");
    for (const auto& id : ids) {
        EXPECT_FALSE(LogContains(id.middle)) << id.value;
    }
}

// PlayerInfoService and SocialStateModel both offer the player name out of the same stored record.
// The test writes from each side in turn and checks that neither puts back an older name it might
// have kept.
TEST_F(SocialTest, ThePlayerNameHasOneWriterWhicheverWayItIsSet) {
    binder.Bind<PlayerInfoService>().ToSingleton();
    auto info = binder.GetInstance<PlayerInfoService>();
    auto model = binder.GetInstance<SocialStateModel>();
    ASSERT_TRUE(info->SetPlayerName("Ann"));
    EXPECT_EQ(model->GetPlayerName(), "Ann");
    // Saving another field is the critical step: a model still holding the previous name would
    // write it over "Ann" here.
    ASSERT_TRUE(model->SetFacebookId("fb-1")) << "a later save of the model keeps the name";
    EXPECT_NE(StoredSocialState().find(R"("playerName":"Ann")"), std::string::npos) << StoredSocialState();
    ASSERT_TRUE(model->SetPlayerName("Bo"));
    // The other direction: a name set through the model is what the service reads back.
    EXPECT_EQ(info->GetPlayerName(), "Bo");
    ASSERT_TRUE(info->SetPlayerName("Cy"));
    // Again a save by the model right after a write by the service, so "Cy" has to survive next to
    // the e-mail.
    ASSERT_TRUE(model->SetEmail("cy@example.com"));

    // What the next start reads.
    binder.Unbind<PlayerInfoService>();
    binder.Unbind<SocialStateModel>();
    binder.Bind<SocialStateModel>().ToSingleton();
    binder.Bind<PlayerInfoService>().ToSingleton();
    // Here the service is asked before the new model has been requested, so it must find the name
    // from the stored record.
    EXPECT_EQ(binder.GetInstance<PlayerInfoService>()->GetPlayerName(), "Cy");
    auto reloaded = binder.GetInstance<SocialStateModel>();
    EXPECT_EQ(reloaded->GetFacebookId(), "fb-1");
    EXPECT_EQ(reloaded->GetEmail(), "cy@example.com");
    const std::string stored = StoredSocialState();
    EXPECT_NE(stored.find(R"("playerName":"Cy")"), std::string::npos) << stored;
    EXPECT_NE(stored.find(R"("facebookId":"fb-1")"), std::string::npos) << stored;
    // The fixture's TearDown does not know this binding, so the test removes it itself before the
    // database is taken down.
    binder.Unbind<PlayerInfoService>();
}

// Setting one name means reading the record, changing it and writing it back. When the record
// can't be read, the setter has to give up and return false, since writing a new record would lose
// everything the old one held.
TEST_F(SocialTest, AnUnreadableSocialRecordIsKeptWhenANameIsSet) {
    testdata::Exec(dbFile,
                   "INSERT OR REPLACE INTO state (state_id, state_data) VALUES ('socialState', '{broken')");
    binder.Bind<PlayerInfoService>().ToSingleton();
    EXPECT_FALSE(binder.GetInstance<PlayerInfoService>()->SetPlayerName("Ann"));
    EXPECT_EQ(StoredSocialState(), "{broken");
    binder.Unbind<PlayerInfoService>();
}

// The network chooses which id field is written. NoNetwork has no field, so the call returns false
// and the stored record stays the same, byte for byte.
TEST_F(SocialTest, NetworkIdsAreSetByNetworkAndNoNetworkChangesNothing) {
    auto model = binder.GetInstance<SocialStateModel>();
    EXPECT_TRUE(model->SetNetworkUserId(SocialNetwork::PlayServices, "g-77"));
    EXPECT_EQ(model->GetGooglePlayId(), "g-77");
    const std::string before = StoredSocialState();
    EXPECT_FALSE(model->SetNetworkUserId(SocialNetwork::NoNetwork, "x"));
    EXPECT_EQ(StoredSocialState(), before);
    EXPECT_EQ(SocialStateData::GetNetworkFromString("Facebook"), SocialNetwork::Facebook);
    EXPECT_EQ(SocialStateData::GetNetworkFromString("GameCenter"), SocialNetwork::GameCenter);
    EXPECT_EQ(SocialStateData::GetNetworkFromString("PlayServices"), SocialNetwork::PlayServices);
    // The parser expects the exact case; any text it doesn't know becomes NoNetwork instead of an
    // error.
    EXPECT_EQ(SocialStateData::GetNetworkFromString("facebook"), SocialNetwork::NoNetwork);
}

TEST_F(SocialTest, OnlyAnImageIsTakenAsTheProfilePicture) {
    auto model = binder.GetInstance<SocialStateModel>();
    EXPECT_FALSE(model->HasProfileImage());
    // With no picture set the model still returns an asset, a String with an empty value, so
    // callers tell the two apart by HasProfileImage or by the asset type.
    EXPECT_EQ(model->GetProfileImage().assetType, AssetType::String);
    EXPECT_EQ(model->GetProfileImage().value, "");
    const std::string before = StoredSocialState();
    // ServerImage is refused as well, although it is a picture type: only AssetType::Image is
    // accepted.
    EXPECT_FALSE(model->SetProfileImage(AssetData("p", AssetType::ServerImage, "avatars/7.png")));
    ExpectLogContains("ProfileImage needs to be of type Image.");
    EXPECT_FALSE(model->HasProfileImage());
    EXPECT_EQ(StoredSocialState(), before) << "a refused picture is not saved";
    EXPECT_TRUE(model->SetProfileImage(AssetData("p", AssetType::Image, "https://img.example.com/7.png")));
    EXPECT_TRUE(model->HasProfileImage());
    EXPECT_NE(StoredSocialState().find("https://img.example.com/7.png"), std::string::npos);

    // A sync that brings the record announces the picture.
    std::vector<std::string> announced;
    // Attached before the Dispatch below, which announces the picture while it runs.
    binder.GetInstance<SocialImageReadySignal>()->AddListener(
        [&](const std::string& picture) { announced.push_back(picture); });
    // The signal carries the ids of the records a sync brought; the model reacts here because its
    // own id, "socialState", is among them.
    binder.GetInstance<SyncStatesSignal>()->Dispatch(std::vector<std::string>{"socialState"});
    EXPECT_EQ(announced, std::vector<std::string>{"https://img.example.com/7.png"});
}

// --- Buttons ---

class SocialButtonsTest : public SocialTest {
protected:
    // Views get their dependencies from a context with a binder of its own. The network and the
    // state model are passed in as the fixture's instances, so what a test changes there is what
    // the view sees. The login signal is a separate one, so the commands bound in SocialTest do
    // not listen to it.
    void SetUp() override {
        SocialTest::SetUp();
        modaltest::MakeContext([this](inject::InjectionBinder& b) {
            b.Bind<ISocialNetworkService>().ToValue(std::static_pointer_cast<ISocialNetworkService>(network));
            b.Bind<SocialStateModel>().ToValue(binder.GetInstance<SocialStateModel>());
            b.Bind<SocialNetworkLoginCompletedSignal>().ToSingleton();
        });
    }
};

TEST_F(SocialButtonsTest, AfterLoginTheButtonHidesOrOnlyStopsTakingClicks) {
    // HideAfterLogin acts on the whole game object and DisableAfterLogin on the button's
    // interactable flag, so both are recorded for each combination.
    struct Case {
        bool hide;
        bool disable;
        bool activeAfter;
        bool interactableAfter;
    };
    // With both options set, hiding wins: the object becomes inactive and the button keeps
    // interactable true. With neither set the login changes nothing.
    const Case cases[] = {{true, false, false, true},
                          {false, true, true, false},
                          {false, false, true, true},
                          {true, true, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.hide) + "/" + std::to_string(c.disable));
        auto* go = engine::GameObject::Create("FacebookLogin");
        // The button is on the object before the view is added and before a frame runs, so the
        // view can find it when it starts.
        auto* button = go->AddComponent<engine::Button>();
        auto* view = go->AddComponent<FacebookLoginButtonView>();
        // The options are set before the first frame, so the view starts with them already in
        // place.
        view->HideAfterLogin = c.hide;
        view->DisableAfterLogin = c.disable;
        StepFrames(1);
        EXPECT_TRUE(go->activeSelf()) << "before login the button shows";
        // Called directly instead of through a network login, so only the view's reaction is
        // tested.
        view->OnLogin(SocialNetwork::Facebook);
        EXPECT_EQ(go->activeSelf(), c.activeAfter);
        EXPECT_EQ(button->interactable(), c.interactableAfter);
    }
}

// A logged-in network alone is not enough: its user id must also equal the Facebook id in the
// social state. With "1021" on the network and nothing stored the view reports false, and once
// "1021" is stored it reports true.
TEST_F(SocialButtonsTest, LoginIsAskedForUnlessTheStoredAccountIsLoggedIn) {
    // This object has no Button, since Login is called on the view itself.
    auto* view = engine::GameObject::Create("FacebookLogin")->AddComponent<FacebookLoginButtonView>();
    StepFrames(1);
    view->Login();
    EXPECT_EQ(network->logins, 1);
    network->isLoggedIn = true;
    network->userId = "1021";
    EXPECT_FALSE(view->IsLoggedInAndVerified()) << "the social state holds another account";
    binder.GetInstance<SocialStateModel>()->SetFacebookId("1021");
    EXPECT_TRUE(view->IsLoggedInAndVerified());
    ClearLog();
    view->Login();
    ExpectLogContains("already logged in");
    // Still the one login from the start of the test, so the second call stopped at the check.
    EXPECT_EQ(network->logins, 1);

    auto* go = engine::GameObject::Create("Invite");
    auto* button = go->AddComponent<engine::Button>();
    go->AddComponent<InviteFriendsButtonView>();
    StepFrames(1);
    // Logged out again, so the first click has to lead to a login instead of an invitation.
    network->isLoggedIn = false;
    button->onClick().Invoke();
    ExpectLogContains(
        "InviteFriendsButtonView - User not authenticated to social network, attempting to log in");
    EXPECT_EQ(network->logins, 2);
    network->isLoggedIn = true;
    button->onClick().Invoke();
    // Exactly one invitation after two clicks: the first click did not also send one or leave one
    // waiting for the login.
    EXPECT_EQ(network->invites, 1);
}

// --- Leaderboard and achievements buttons ---

// A games service whose sign-in state the test sets; it counts sign-ins and opened screens.
class ScriptedSocialService : public NullSocialProvider {
public:
    // Only counts: signedIn stays as the test set it, so a click while signed out is never
    // followed by a screen within the same case.
    void Authenticate() override { ++signIns; }
    void ShowLeaderboard() override { screens.push_back("leaderboard"); }
    void ShowAchievements() override { screens.push_back("achievements"); }
    bool IsAuthenticated() const override { return signedIn; }
    bool signedIn = false;
    int signIns = 0;
    std::vector<std::string> screens;
};

class SocialScreenButtonsTest : public SocialTest {
protected:
    // The service is bound in two places because two sides use it: the view in its context checks
    // the sign-in, and the command in the fixture's binder opens the screen.
    void SetUp() override {
        SocialTest::SetUp();
        binder.Bind<ISocialService>().ToValue(std::static_pointer_cast<ISocialService>(games));
        modaltest::MakeContext([this](inject::InjectionBinder& b) {
            b.Bind<ISocialService>().ToValue(std::static_pointer_cast<ISocialService>(games));
            // The context must share the fixture's signal objects. The commands are bound to
            // those, so with signals of its own a click would dispatch to nobody and no screen
            // would open.
            b.Bind<RequestShowLeaderboardSignal>().ToValue(
                binder.GetInstance<RequestShowLeaderboardSignal>());
            b.Bind<RequestShowAchievementsSignal>().ToValue(
                binder.GetInstance<RequestShowAchievementsSignal>());
            b.Bind<SoundManagerReadySignal>().ToSingleton();
            b.Bind<SoundManager>().ToSingleton();
            b.Bind<NetworkConnectionChangedSignal>().ToSingleton();
            // The recording dialogs serve both the connection check and the buttons, so every
            // message ends up in one list.
            b.Bind<IGeneralDialogService>().ToValue(std::static_pointer_cast<IGeneralDialogService>(dialogs));
            b.Bind<NetworkCheck>().ToSingleton();
        });
    }
    std::shared_ptr<ScriptedSocialService> games = std::make_shared<ScriptedSocialService>();
    std::shared_ptr<RecordingDialogs> dialogs = std::make_shared<RecordingDialogs>();
};

// The click first checks the connection and then the sign-in. Only when both hold does it dispatch
// the signal whose command opens the screen.
TEST_F(SocialScreenButtonsTest, AClickOpensTheScreenOnlyOnlineAndSignedInElseItSignsInOrTellsWhy) {
    struct Case {
        const char* name;
        engine::RuntimePlatform platform;
        bool online;
        bool signedIn;
        bool opened;
        int signIns;
        // In the format of RecordingDialogs; null when no dialog may appear.
        const char* dialog;
    };
    // The offline player is signed in, which shows that the connection is checked before the
    // sign-in. Signed out, both platforms try to sign in once, but the iPhone also tells the
    // player to log in through the device settings.
    const Case cases[] = {
        {"offline", engine::RuntimePlatform::Android, false, true, false, 0, "|No internet Connection|100"},
        {"signed in", engine::RuntimePlatform::Android, true, true, true, 0, nullptr},
        {"signed out on Android", engine::RuntimePlatform::Android, true, false, false, 1, nullptr},
        {"signed out on the iPhone", engine::RuntimePlatform::IPhonePlayer, true, false, false, 1,
         "Not connected to Game Center|Login to Game Center through device settings|100"},
    };
    for (const bool leaderboard : {true, false}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(leaderboard ? "leaderboard, " : "achievements, ") + c.name);
            engine::Application::set_platform(c.platform);
            engine::Application::set_internetReachability(
                c.online ? engine::NetworkReachability::ReachableViaLocalAreaNetwork
                         : engine::NetworkReachability::NotReachable);
            // The service and the dialogs are shared by all eight passes, so their state is reset
            // before each click.
            games->signedIn = c.signedIn;
            games->signIns = 0;
            games->screens.clear();
            dialogs->shown.clear();
            ClearLog();
            auto* go = engine::GameObject::Create("SocialScreenButton");
            auto* button = go->AddComponent<engine::Button>();
            // The two views are separate types, so exactly one of these pointers is set in each
            // pass.
            LeaderboardButtonView* leaderboardView = nullptr;
            AchievementsButtonView* achievementsView = nullptr;
            if (leaderboard) {
                leaderboardView = go->AddComponent<LeaderboardButtonView>();
            } else {
                achievementsView = go->AddComponent<AchievementsButtonView>();
            }
            // Lets the view start, receive its injected services and attach to the button; the
            // click below relies on this.
            StepFrames(1);
            const std::shared_ptr<SoundManager> sounds =
                leaderboardView ? leaderboardView->soundManager : achievementsView->soundManager;
            // Stops the test here if the injection did not take place, because sounds is
            // dereferenced after the click.
            ASSERT_NE(sounds, nullptr);
            button->onClick().Invoke();

            ExpectLogContains(leaderboard ? "LeaderBoardButton.OnClick" : "AchievementsButton.OnClick");
            // Expected in every case, so the click sound does not depend on the connection or the
            // sign-in.
            EXPECT_TRUE(sounds->IsClipPlaying("Sounds/general_button", SoundLayer::Main));
            EXPECT_EQ(games->screens,
                      c.opened ? std::vector<std::string>{leaderboard ? "leaderboard" : "achievements"}
                               : std::vector<std::string>{});
            EXPECT_EQ(games->signIns, c.signIns);
            EXPECT_EQ(dialogs->shown,
                      c.dialog ? std::vector<std::string>{c.dialog} : std::vector<std::string>{});
            if (leaderboard) {
                // The leaderboard button logs each check it passes, so the log shows how far the
                // click got: nothing offline, the first text when online, both when the screen
                // opens.
                EXPECT_EQ(LogContains("PassedConnectionCheck"), c.online);
                EXPECT_EQ(LogContains("LeaderBoardButton.IsAuthenticated"), c.opened);
            }
            // Removes the button at once instead of at the end of a frame, so it is gone before
            // the next pass creates its own.
            engine::Object::DestroyImmediate(go);
        }
    }
}

} // namespace fw::socialtest
