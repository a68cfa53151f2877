// Social features of the settings and store screens: a page opens in the social network's app only
// when that one package is installed (else on the web) and says which way it went; the sign-in
// button asks again when the network's account is not the stored one and never logs ids in full;
// the invite lists follow the record.
#include "game/progress/profile/AppURLConfigData.h"
#include "game/progress/profile/AppURLUnit.h"
#include "game/progress/profile/ComInviteFriendControl.h"
#include "game/progress/profile/GameSocialLoginButton.h"
#include "game/progress/profile/SettingOpenFacebookButton.h"
#include "game/progress/profile/tests/ProfileTestSupport.h"

#include "framework/services/NullServices.h"
#include "framework/services/social/SocialSignals.h"
#include "framework/services/social/SocialStateModel.h"
#include "runtime/engine/ui/Text.h"
#include "runtime/sdk/PackageQuerySdk.h"
#include "runtime/sdk/UrlOpenerSdk.h"

namespace profiletest {

using game::AppURLOpenType;
using game::AppURLUnit;

// Presses the social buttons and compares what the recording services saw: packages queried,
// addresses opened, logins requested, analytics events and popups shown. The fixture binds one
// network object, so a test can set its account state and count its logins while the button uses
// the same instance. Login here just counts and completes nothing, which is why a test dispatches
// the login-completed signal itself. The invite test instead fills the record's maps and follows
// its update signal into two grids.
class SocialLoginRecordingNetwork : public fw::NullSocialNetworkProvider {
public:
    void Login() override { ++logins; }
    int logins = 0;
};

class SocialButtonsTest : public ProfileWorldTest {
protected:
    void SetUp() override {
        ProfileWorldTest::SetUp();
        network_ = std::make_shared<SocialLoginRecordingNetwork>();
        // Cast to the interface so the binding is made under ISocialNetworkService, while network_
        // keeps the concrete type that has the login counter.
        binder().Bind<fw::ISocialNetworkService>().ToValue(
            std::static_pointer_cast<fw::ISocialNetworkService>(network_));
        binder().Bind<fw::SocialImageReadySignal>().ToSingleton();
        binder().Bind<fw::SocialStateModel>().ToSingleton();
        // A singleton, so the signal a test dispatches is the same object the button listens to.
        binder().Bind<fw::SocialNetworkLoginCompletedSignal>().ToSingleton();
    }
    static std::vector<std::string> Opened() { return sdk::UrlOpenerSdk::Current().Opened(); }

    std::shared_ptr<SocialLoginRecordingNetwork> network_;
};

TEST_F(SocialButtonsTest, APageOpensInTheAppOnlyWhenItsPackageIsInstalled) {
    struct Case {
        const char* what;
        std::optional<game::AppURLData> data;
        bool installed;
        AppURLOpenType result;
        std::vector<std::string> opened;
        std::vector<std::string> queries;
    };
    const game::AppURLData facebook{"12345", "https://social.example/quillmoor", "facebook"};
    const game::AppURLData other{"12345", "https://other.example/quillmoor", "otherapp"};
    // Which way a page opens depends on both the app name and the installed package. For facebook
    // a missing package falls back to the web address after one query. An app name without a known
    // path goes straight to the web with no query at all, and absent data opens nothing and yields
    // Null.
    const std::vector<Case> cases = {
        {"installed", facebook, true, AppURLOpenType::App, {"fb://page/12345"}, {"com.facebook.katana"}},
        {"not installed", facebook, false, AppURLOpenType::Web, {"https://social.example/quillmoor"},
         {"com.facebook.katana"}},
        {"another app", other, true, AppURLOpenType::Web, {"https://other.example/quillmoor"}, {}},
        {"no data", std::nullopt, true, AppURLOpenType::Null, {}, {}},
    };
    for (const Case& c : cases) {
        sdk::PackageQuerySdk& packages = sdk::PackageQuerySdk::Current();
        // Assigning fresh objects clears the installed set, the query log and the opened list, so
        // each case compares complete lists and not additions to the previous one.
        packages = sdk::PackageQuerySdk();
        sdk::UrlOpenerSdk::Current() = sdk::UrlOpenerSdk();
        packages.SetInstalled(game::AppURLConfigData::kFacebookPackage, c.installed);
        // The other app counts as installed in all cases, so its web result comes from having no
        // app path and not from a missing package.
        packages.SetInstalled("otherapp", true);
        // Open returns a plain int, hence the cast of the expected enum value.
        EXPECT_EQ(AppURLUnit::Open(c.data), static_cast<int>(c.result)) << c.what;
        EXPECT_EQ(Opened(), c.opened) << c.what;
        EXPECT_EQ(packages.Queries(), c.queries) << c.what << ": only the one package is asked for";
    }
    EXPECT_EQ(game::AppURLConfigData::GetAppPath("otherapp"), "");
    EXPECT_EQ(game::AppURLConfigData::GetAppID("facebook"), game::AppURLConfigData::AppID::Facebook);
}

TEST_F(SocialButtonsTest, TheCommunityButtonReportsTheClickAndHowThePageOpened) {
    auto* button = engine::GameObject::Create("FacebookBtn")->AddComponent<game::SettingOpenFacebookButton>();
    StepFrames(1);
    for (bool installed : {true, false}) {
        sdk::PackageQuerySdk::Current().SetInstalled(game::AppURLConfigData::kFacebookPackage, installed);
        // Cleared on each pass so that exactly one launch and one click event belong to this
        // press.
        events_.clear();
        button->OnClick();
        const auto launches = Events("socialLaunch");
        ASSERT_EQ(launches.size(), 1u);
        EXPECT_EQ(launches[0].Text("launchType"), installed ? "App" : "Web");
        EXPECT_EQ(launches[0].Text("socialType"), "Facebook");
        const auto clicks = Events("uiInteraction");
        ASSERT_EQ(clicks.size(), 1u);
        EXPECT_EQ(clicks[0].Text("UIName"), "Facebook_Community");
        EXPECT_EQ(clicks[0].Text("UIAction"), "Click");
    }
    // The opener is not reset between the passes, so the list holds both results in loop order:
    // the app link from the installed pass, then the web address. Both are built from the button's
    // own fields, so changing its defaults does not break the test.
    EXPECT_EQ(Opened(), (std::vector<std::string>{"fb://page/" + button->pageId, button->webURL}));
}

TEST_F(SocialButtonsTest, TheSignInButtonAsksAgainUnlessSignedInUnderTheStoredAccount) {
    auto* mark = engine::GameObject::Create("Connected");
    auto* button = engine::GameObject::Create("LoginBtn")->AddComponent<game::GameSocialLoginButton>();
    // Set before the first frame, so the button can already hide the mark when it starts.
    button->connectedUi = engine::Ref<engine::GameObject>(mark);
    StepFrames(1);
    EXPECT_FALSE(mark->activeSelf());
    // Stored once for all cases; what varies is the account the network reports.
    binder().GetInstance<fw::SocialStateModel>()->SetFacebookId("fb-1000200030004000");
    struct Case {
        const char* what;
        bool loggedIn;
        std::string userId;
        int logins;
    };
    // Being signed in is not enough to skip the login: the reported id must also equal the stored
    // one. The second case is signed in under a different id and still asks once.
    const std::vector<Case> cases = {
        {"signed out", false, "", 1},
        {"another account", true, "fb-9999888877776666", 1},
        {"the stored account", true, "fb-1000200030004000", 0},
    };
    for (const Case& c : cases) {
        network_->isLoggedIn = c.loggedIn;
        network_->userId = c.userId;
        network_->logins = 0;
        button->OnClick();
        EXPECT_EQ(network_->logins, c.logins) << c.what;
        // The mark follows the flag carried by the signal, not the login request. In the third
        // case no login is made, yet the mark is on after a successful completion is dispatched.
        binder().GetInstance<fw::SocialNetworkLoginCompletedSignal>()->Dispatch(c.loggedIn, "");
        EXPECT_EQ(mark->activeSelf(), c.loggedIn) << c.what;
    }
    // Runs after all cases, so it covers every line logged. It searches for the digits without the
    // prefix, which catches a full number even if the prefix was cut off, while a shortened id may
    // still be logged.
    for (const auto& line : log().Lines()) {
        EXPECT_EQ(line.message.find("1000200030004000"), std::string::npos) << line.message;
        EXPECT_EQ(line.message.find("9999888877776666"), std::string::npos) << line.message;
    }
}

TEST_F(SocialButtonsTest, InviteListsShowTheRecordsEntriesAndFollowItsSignal) {
    RegisterPopup<game::ComPopupBase>(game::ComInviteFriendControl::kInvitePopup);
    // The item is not a popup, so RegisterPopup does not fit; its path is added by hand so that
    // TearDown unregisters it too.
    templates_.push_back(game::ComInviteFriendControl::kItemTemplate);
    engine::Templates::Register(game::ComInviteFriendControl::kItemTemplate, [] {
        auto* item = engine::GameObject::Create("Item");
        engine::GameObject::Create("Label", item->transform())->AddComponent<engine::Text>();
        return item;
    });
    game::GameRecordStateModel& stored = record();
    // Filled before the control exists, so the first lists come from its start-up and not from the
    // signal.
    stored.inviteReceiveUsers()["ann"] = "pending";
    stored.inviteReceiveUsers()["bob"] = "accepted";
    stored.inviteSentUsers()["cy"] = "sent";
    auto* root = engine::GameObject::Create("Invites");
    auto* control = root->AddComponent<game::ComInviteFriendControl>();
    control->receiveGrid = engine::Ref<engine::Transform>(engine::GameObject::Create("Receive", root->transform())->transform());
    control->sentGrid = engine::Ref<engine::Transform>(engine::GameObject::Create("Sent", root->transform())->transform());
    StepFrames(1);
    // Reads the labels in child order, so the comparisons check the order of the rows as well as
    // their text.
    auto labels = [](engine::Transform* grid) {
        std::vector<std::string> out;
        for (int i = 0; i < grid->childCount(); ++i) {
            out.push_back(grid->GetChild(i)->gameObject()->GetComponentInChildren<engine::Text>(true)->text());
        }
        return out;
    };
    EXPECT_EQ(labels(control->receiveGrid.get()), (std::vector<std::string>{"ann [pending]", "bob [accepted]"}));
    EXPECT_EQ(labels(control->sentGrid.get()), (std::vector<std::string>{"cy [sent]"}));

    stored.inviteSentUsers()["dee"] = "sent";
    // No frame is stepped before the grids are read, so the rebuild has to finish inside Dispatch.
    // Old rows must have left the grid by then, or cy would appear twice.
    stored.updateInviteStatus.Dispatch();
    EXPECT_EQ(labels(control->sentGrid.get()), (std::vector<std::string>{"cy [sent]", "dee [sent]"}));
    // The receive list did not change, but it must not grow either: adding rows without clearing
    // would give four.
    EXPECT_EQ(control->receiveGrid->childCount(), 2);

    // InviteBtn opens no popup from this control; StoreInviteBtn does. The trace covers the whole
    // test, so its single entry also confirms that the first click showed nothing.
    control->OnChildBtnClick("InviteBtn");
    StepSeconds(1.0f);
    EXPECT_FALSE(manager().hasPopup());
    control->OnChildBtnClick("StoreInviteBtn");
    StepSeconds(1.0f);
    EXPECT_EQ(trace_, (std::vector<std::string>{"shown ComInviteFriendPopup"}));
}

} // namespace profiletest
