// The social views in a view context over the real models: the send-request button's looks and
// click, the new-messages badge, the multiplayer button offline, and the map's pictures of the
// player and the friends.
#include "framework/net/MessagesView.h"
#include "framework/net/MultiplayerButtonView.h"
#include "framework/net/NetworkCheck.h"
#include "framework/net/SendRequestView.h"
#include "framework/net/SocialMapView.h"
#include "framework/net/tests/SocialTestSupport.h"
#include "framework/services/GeneralDialogData.h"
#include "framework/services/modality/tests/ModalTestSupport.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/ui/Button.h"
#include "runtime/engine/ui/Text.h"

#include <gtest/gtest.h>

namespace fw::socialnettest {
namespace {

// Records each message and returns a null handle, so a test can tell from the list both which
// dialogs appeared and how many.
class SocialViewsDialogs : public IGeneralDialogService, public NullService {
public:
    std::shared_ptr<IModalHandle> Show(const GeneralDialogData& data, bool, bool, bool) override {
        shown.push_back(data.message);
        return nullptr;
    }
    std::vector<std::string> shown;
};

class SocialViewsSignIn : public NullSocialProvider {
public:
    // Read from the flag on each call, so a test can sign the player out between making two
    // buttons.
    bool IsAuthenticated() const override { return signedIn; }
    bool signedIn = true;
};

// Stands behind ISyncService without any server: the promise is a default one and the progress is
// whatever the test puts in the field.
class SocialViewsSync : public ISyncService {
public:
    async::Promise<> TryConnectToServer() override { return {}; }
    std::int32_t GetMaxProgress() override { return maxProgress; }
    std::int32_t maxProgress = 0;
};

// The map component: records the levels pictures were put at.
class SocialViewsMap : public engine::MonoBehaviour, public IMapImagesDisplayer {
    HF_COMPONENT(SocialViewsMap, "fw::socialnettest::SocialViewsMap")
public:
    void DisplayImageForLevel(int level, engine::Ref<engine::Object> picture) override {
        // The sign tells whether a picture came along: level 5 with a picture is recorded as 5,
        // without one as -5. A call without a picture therefore fails the comparison with the
        // expected list instead of passing as a normal entry.
        levels.push_back(picture ? level : -level);
    }
    std::vector<int> levels;
};

class SocialViewsTest : public SocialModelsTest {
protected:
    void SetUp() override {
        // The base fixture has to run first, because the bindings below take their instances from
        // the binder it fills.
        SocialModelsTest::SetUp();
        engine::Application::set_internetReachability(
            engine::NetworkReachability::ReachableViaLocalAreaNetwork);
        // The check is built directly and not resolved through a binder, so its dialog service and
        // its signal are set by hand before a view can use it.
        check->generalDialogService = dialogs;
        check->networkConnectionChangedSignal = std::make_shared<NetworkConnectionChangedSignal>();
        // The views resolve from a binder of their own. Handing over the test's instances as
        // values makes both sides share one set of models and signals: a signal dispatched through
        // Get reaches the views, and a claim made on the model shows in the next button.
        modaltest::MakeContext([this](inject::InjectionBinder& b) {
            b.Bind<RequestsManager>().ToValue(Get<RequestsManager>());
            b.Bind<RequestStateModel>().ToValue(Get<RequestStateModel>());
            b.Bind<RequestReceivedSignal>().ToValue(Get<RequestReceivedSignal>());
            b.Bind<RelationshipStateModel>().ToValue(Get<RelationshipStateModel>());
            b.Bind<RelationshipsUpdateSignal>().ToValue(Get<RelationshipsUpdateSignal>());
            b.Bind<SocialStateModel>().ToValue(Get<SocialStateModel>());
            b.Bind<SocialImageReadySignal>().ToValue(Get<SocialImageReadySignal>());
            b.Bind<RemoteImageService>().ToValue(Get<RemoteImageService>());
            b.Bind<ISyncService>().ToValue(std::static_pointer_cast<ISyncService>(syncService));
            // A plain instance bound under the concrete type, separate from the fake that answers
            // for ISyncService.
            b.Bind<ModelSyncService>().ToValue(std::make_shared<ModelSyncService>());
            b.Bind<NetworkCheck>().ToValue(check);
            b.Bind<ISocialService>().ToValue(std::static_pointer_cast<ISocialService>(signIn));
            b.Bind<RequestMultiplayerMatchSignal>().ToValue(matchSignal);
        });
    }
    SendRequestView* MakeSendButton(const std::string& friendId) {
        // Filled in while inactive, as a scene's fields are set before the view wakes.
        auto* go = engine::GameObject::Create("Send");
        go->SetActive(false);
        auto* button = go->AddComponent<engine::Button>();
        auto* view = go->AddComponent<SendRequestView>();
        view->sendRequestButton = engine::Ref<engine::Button>(button);
        view->friendID = {friendId};
        view->requestType = requests::RequestType::gift;
        // Waking the view comes after its button, friend id and request type are in place. The
        // frame stepped next gives it time to settle its look before a test reads it.
        go->SetActive(true);
        StepFrames(1);
        return view;
    }
    // Counts in the database and not in the model, so it proves the request was stored. Claimed
    // gifts still count: after one claimed and one new gift to the same friend the result is 2.
    int GiftsTo(const std::string& receiver) {
        int n = 0;
        for (const auto& row : db->LoadSharedState<RequestStateData>()) {
            n += row.receiver == receiver && row.type == requests::RequestType::gift ? 1 : 0;
        }
        return n;
    }

    // The fixture keeps its own pointers to the objects it binds, so a test can change or read
    // them after the views have been made.
    std::shared_ptr<NetworkCheck> check = std::make_shared<NetworkCheck>();
    std::shared_ptr<SocialViewsDialogs> dialogs = std::make_shared<SocialViewsDialogs>();
    std::shared_ptr<SocialViewsSignIn> signIn = std::make_shared<SocialViewsSignIn>();
    std::shared_ptr<SocialViewsSync> syncService = std::make_shared<SocialViewsSync>();
    std::shared_ptr<RequestMultiplayerMatchSignal> matchSignal =
        std::make_shared<RequestMultiplayerMatchSignal>();
};

TEST_F(SocialViewsTest, TheSendButtonShowsAnOpenRequestAndSendsOnlyWhenNoneIsOpen) {
    // The last argument gives the friend two network entries, net-7 with type 2 and fb-7 with type
    // 1. The top score of 0 and level 1 play no part here.
    SeedFriend("7", 0, 1, "", "net-7");
    auto* view = MakeSendButton("7");
    ASSERT_TRUE(view->gameObject()->activeSelf());
    EXPECT_TRUE(view->sendRequestButton->interactable()) << "nothing sent yet";
    // Goes through the button's own event, which also proves that the view attached its handler to
    // it.
    view->sendRequestButton->onClick().Invoke();
    EXPECT_EQ(GiftsTo("7"), 1);
    EXPECT_FALSE(view->sendRequestButton->interactable());
    ExpectLogContains("<b>RequestManagerView:</b> SendRequest fired!");
    // Calls the handler directly, past the button that is now disabled. The count staying at 1
    // shows that the open request itself stops the second send, not just the button's look.
    view->OnClick();
    EXPECT_EQ(GiftsTo("7"), 1) << "the open request blocks a second";

    // A later button for the same friend starts in its sent look; once claimed it may send again.
    auto* again = MakeSendButton("7");
    EXPECT_FALSE(again->sendRequestButton->interactable());
    // The gift sent above is the one request stored so far, so the front row is the one to claim.
    const std::string id = db->LoadSharedState<RequestStateData>().front().id;
    Get<RequestStateModel>()->ClaimReceivedRequest(id);
    auto* third = MakeSendButton("7");
    EXPECT_TRUE(third->sendRequestButton->interactable());
    third->OnClick();
    EXPECT_EQ(GiftsTo("7"), 2);

    // The base fixture stores 42 as the player's id, so this button would send a gift to the
    // player themselves and the view hides its object.
    EXPECT_FALSE(MakeSendButton("42")->gameObject()->activeSelf()) << "the player's own id";
    signIn->signedIn = false;
    EXPECT_FALSE(MakeSendButton("7")->gameObject()->activeSelf());
    // Signed in again before the network goes away, so that being offline is the one reason left
    // for the last button to hide.
    signIn->signedIn = true;
    engine::Application::set_internetReachability(engine::NetworkReachability::NotReachable);
    EXPECT_FALSE(MakeSendButton("7")->gameObject()->activeSelf());
}

TEST_F(SocialViewsTest, TheBadgeCountsNewRequestsAndWithNoneLeavesItsCounterAlone) {
    auto* go = engine::GameObject::Create("Badge");
    go->SetActive(false);
    auto* counter = engine::GameObject::Create("Counter")->AddComponent<engine::Text>();
    // A marker text: if the view wrote a count of 0 the text would change, so finding it intact
    // proves the counter was not touched.
    counter->set_text("old");
    auto* arrived = engine::GameObject::Create("Arrived");
    auto* none = engine::GameObject::Create("None");
    auto* view = go->AddComponent<MessagesView>();
    view->messagesType = MessagesViewCounterType::Requests;
    view->newCounter = engine::Ref<engine::Text>(counter);
    view->newMessagesArrivedUI = {engine::Ref<engine::GameObject>(arrived)};
    view->noNewMessagesUI = {engine::Ref<engine::GameObject>(none)};
    go->SetActive(true);
    StepFrames(1);
    EXPECT_FALSE(arrived->activeSelf());
    EXPECT_TRUE(none->activeSelf());
    EXPECT_EQ(counter->text(), "old");

    // Two requests from friend 7 to the player, under different ids so that the second does not
    // replace the first.
    for (const char* id : {"a", "b"}) {
        RequestStateData row;
        row.id = id;
        row.sender = "7";
        row.receiver = "42";
        db->SaveSharedState(RequestStateData::TABLE_NAME, id, json::ToJson(row));
    }
    // The rows went straight into the database, so the signal naming their table has to announce
    // them. No frame is stepped afterwards: the badge must have changed by the time the dispatch
    // returns.
    Get<SyncSharedStateSignal>()->Dispatch(std::vector<std::string>{RequestStateData::TABLE_NAME});
    EXPECT_TRUE(arrived->activeSelf());
    EXPECT_FALSE(none->activeSelf());
    EXPECT_EQ(counter->text(), "2");
}

TEST_F(SocialViewsTest, TheMultiplayerButtonOfflineShowsTheNoConnectionDialogAndRaisesNothing) {
    int raised = 0;
    matchSignal->AddListener([&] { ++raised; });
    auto* view = engine::GameObject::Create("Multiplayer")->AddComponent<MultiplayerButtonView>();
    StepFrames(1);
    // The online click is the control case: it raises the match signal once. The offline click
    // must leave that count at 1.
    view->OnClick();
    EXPECT_EQ(raised, 1);
    engine::Application::set_internetReachability(engine::NetworkReachability::NotReachable);
    view->OnClick();
    EXPECT_EQ(raised, 1);
    // Compares the whole list, so it also proves that the online click showed no dialog.
    EXPECT_EQ(dialogs->shown, std::vector<std::string>{"No internet Connection"});
}

TEST_F(SocialViewsTest, TheMapShowsFriendsWithAPictureAndALevelAndAgainWhenFriendsArrive) {
    hftest::FrameworkServer server;
    hftest::FrameworkSocialRoutes routes(server);
    // The local server hands out a real picture, so the friends' addresses below lead to something
    // that can be downloaded and decoded.
    routes.PutImage("p", "f.png", SocialPictureBytes());
    const std::string url = routes.StorageUrl() + "/p/f.png";
    // The three friends differ in level and address: friend 1 has level 5 and a picture, friend 2
    // a picture but level 0, friend 3 level 9 but no address. Just the first meets both
    // conditions.
    SeedFriend("1", 0, 5, url);
    SeedFriend("2", 0, 0, url);
    SeedFriend("3", 0, 9, "");
    // The rows were written behind the model's back, so it has to read them before the map asks
    // for friends.
    Get<RelationshipStateModel>()->Load();
    auto* go = engine::GameObject::Create("Map");
    // The displayer goes on the same object before the view, so that the view can find it there.
    // The bare object at the end shows what happens without one.
    auto* map = go->AddComponent<SocialViewsMap>();
    go->AddComponent<SocialMapView>();
    ASSERT_TRUE(StepUntil([&] { return map->levels.size() >= 1; }));
    // Pictures arrive some frames after they are asked for. The extra frames give an unwanted one
    // time to show up before the exact list is compared.
    StepFrames(5);
    EXPECT_EQ(map->levels, std::vector<int>{5}) << "no own picture; level 0 and no address are skipped";

    // The update makes the view put up the friend's picture again, so level 5 is recorded a second
    // time and not merged with the first.
    Get<RelationshipsUpdateSignal>()->Dispatch();
    ASSERT_TRUE(StepUntil([&] { return map->levels.size() >= 2; }));
    EXPECT_EQ(map->levels, (std::vector<int>{5, 5}));

    // Without a displayer the view says so.
    engine::GameObject::Create("Bare")->AddComponent<SocialMapView>();
    StepFrames(1);
    ExpectLogContains("Cannot find a behaviour implementing the map images displayer interface");
}

} // namespace
} // namespace fw::socialnettest

// Stands outside the namespaces and so uses the full name. The class is in an unnamed namespace,
// which can still be reached this way from within the same source file.
HF_REGISTER_COMPONENT(fw::socialnettest::SocialViewsMap)
