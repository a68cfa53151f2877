#include "framework/core/tasks/TaskFactory.h"
#include "framework/kernel/boot/BuildSettings.h"
#include "framework/kernel/boot/GameApplication.h"
#include "framework/kernel/boot/IServiceResolver.h"
#include "framework/net/GameConnector.h"
#include "framework/services/GeneralDialogData.h"
#include "runtime/engine/app/Application.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/resources/Resources.h"
#include "testing/engine/EngineFixture.h"
#include "testing/http/LoopbackHttpServer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace fw::testdata {
namespace {

// Raises closeHandler and then closeComplete on the first Close only. Open, Destroy and the
// foreground calls do nothing, so closing is the one event a listener gets from this handle.
class ClockDialogHandle : public IModalHandle {
public:
    base::Event<IModalHandle*>& CloseCompleteEvent() override { return closeComplete; }
    base::Event<>& OpenHandlerEvent() override { return open; }
    base::Event<>& CloseHandlerEvent() override { return closeHandler; }
    IModalMaskType MaskType() const override { return mask; }
    void set_MaskType(IModalMaskType maskType) override { mask = maskType; }
    engine::GameObject* Parent() const override { return nullptr; }
    void set_Parent(engine::GameObject*) override {}
    std::string Name() const override { return "GeneralDialog"; }
    void Open() override {}
    void Close() override {
        if (!closed) {
            // Set before the events go out, so a listener that calls Close again, or a button
            // action that has already closed the dialog, does not raise them twice.
            closed = true;
            closeHandler.Invoke();
            closeComplete.Invoke(this);
        }
    }
    void MoveToBackground() override {}
    void RetunToForeground() override {}
    void Destroy() override {}

    base::Event<IModalHandle*> closeComplete;
    base::Event<> open;
    base::Event<> closeHandler;
    IModalMaskType mask{};
    bool closed = false;
};

// Keeps what each dialog showed; its buttons and the back button act as the real dialog's do.
class ClockDialogService : public IGeneralDialogService {
public:
    TaskPtr GetInitializer(IServiceResolver&) override { return nullptr; }
    std::shared_ptr<IModalHandle> Show(const GeneralDialogData& data, bool isOverriding, bool isCloseOnOutSideTap,
                                       bool) override {
        // A copy is kept, so a test can still read the title, message and buttons after the dialog
        // has closed.
        shown.push_back(data);
        overriding = isOverriding;
        closeOnOutsideTap = isCloseOnOutSideTap;
        // Each Show needs a fresh handle because a closed one never raises its events again.
        current = std::make_shared<ClockDialogHandle>();
        return current;
    }
    // Acts on the latest dialog and needs at least one to have been shown, since back() on an
    // empty vector is undefined. The button's action runs before Close, so the choice is made by
    // the time the close events arrive. An unknown caption fails the test and leaves the dialog
    // open.
    void Press(const std::string& caption) {
        for (const auto& button : shown.back().buttons) {
            if (button->caption == caption) {
                button->Dispatch();
                current->Close();
                return;
            }
        }
        ADD_FAILURE() << "no button " << caption;
    }
    // Closes without dispatching a button, so the close events arrive with no choice made.
    void Back() { current->Close(); }

    std::vector<GeneralDialogData> shown;
    std::shared_ptr<ClockDialogHandle> current;
    bool overriding = false;
    // Both flags start opposite to what the tests expect, so those checks cannot pass unless Show
    // has stored its arguments.
    bool closeOnOutsideTap = true;
};

// Offers the dialog service and nothing else; a request for another type yields null.
class ClockResolver : public IServiceResolver {
public:
    ClockResolver(ITaskFactory& factory, std::shared_ptr<ClockDialogService> dialogs)
        : factory_(factory), dialogs_(std::move(dialogs)) {}
    ServicePtr GetService(const ServiceType& type) override {
        return type.implements(dialogs_.get()) ? ServicePtr(dialogs_) : nullptr;
    }
    void GetService(const ServiceType& type, ServiceHandler handler) override {
        ServicePtr found = GetService(type);
        // The handler runs before this call returns, with Cancelled and a null service when
        // nothing matches.
        handler(found ? TaskEnding::Done : TaskEnding::Cancelled, found);
    }
    std::vector<ServicePtr> ActiveProviders() const override { return {dialogs_}; }
    std::vector<ServicePtr> Providers() const override { return {dialogs_}; }
    ITaskFactory& TaskFactory() override { return factory_; }

private:
    ITaskFactory& factory_;
    std::shared_ptr<ClockDialogService> dialogs_;
};

// Has no modules: lookups give null, or Cancelled at once through the handler. It holds plain
// references, so the factory and the resolver must outlive it.
class ClockModules : public IModuleContainer {
public:
    ClockModules(ITaskFactory& factory, IServiceResolver& resolver) : factory_(factory), resolver_(resolver) {}
    IModule* GetModule(const std::type_info&) override { return nullptr; }
    void GetModule(const std::type_info&, std::function<void(TaskEnding, IModule*)> handler) override {
        handler(TaskEnding::Cancelled, nullptr);
    }
    IServiceResolver& ServiceResolver() override { return resolver_; }
    ITaskFactory& TaskFactory() override { return factory_; }

private:
    ITaskFactory& factory_;
    IServiceResolver& resolver_;
};

class ClockConnectorTest : public hftest::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The local server speaks loopback http, which only development builds accept.
        fw::BuildSettings::set_DevelopmentBuild(true);
        engine::Application::set_internetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
        // Saved before set_root below replaces it, so TearDown can put it back.
        previousRoot = engine::Resources::root();
        const auto resources = tempRoot() / "Resources";
        const auto config = resources / "Framework" / "Config" / "connection.json";
        // An ofstream does not create missing directories, so they have to exist before the file
        // is opened.
        std::filesystem::create_directories(config.parent_path());
        // The temporary stream closes at the end of this statement, so the file is complete before
        // the resource root is switched to it.
        std::ofstream(config) << R"({"server":")" << server.Url("/api/") << R"("})";
        engine::Resources::set_root(resources.string());
        GameApplication::ResetStaticsForTests();
        server.Get("/api/version", [this](const httplib::Request&, httplib::Response& res) {
            // The server calls this handler on its own thread while the test may be changing the
            // answer.
            std::lock_guard<std::mutex> lock(answerMutex);
            // The HTTP status stays 200 for every answer; the status a test chooses travels in the
            // LMSTATUS header. Answer(500, "{}") is therefore a successful HTTP exchange carrying
            // LMSTATUS 500.
            res.status = 200;
            res.set_header("LMSTATUS", std::to_string(answerStatus));
            res.set_content(answerBody, "application/json");
        });
        factory = engine::GameObject::Create("Kernel")->AddComponent<TaskFactory>();
        resolver = std::make_unique<ClockResolver>(*factory, dialogs);
        modules = std::make_unique<ClockModules>(*factory, *resolver);
        connector = engine::Ref<GameConnector>(engine::GameObject::Create("GameConnector")->AddComponent<GameConnector>());
    }
    void TearDown() override {
        fw::BuildSettings::Reset();
        GameApplication::ResetStaticsForTests();
        engine::Resources::set_root(previousRoot);
        EngineFixture::TearDown();
    }
    // Status and body change under one lock, so a request cannot see the new status with the old
    // body.
    void Answer(int status, std::string body) {
        std::lock_guard<std::mutex> lock(answerMutex);
        answerStatus = status;
        answerBody = std::move(body);
    }
    void StartHandshake() {
        task = connector->GetInitializer(*modules);
        ASSERT_TRUE(task);
        // Endings are appended rather than overwritten, so comparing the whole vector with a
        // single Done also catches a handshake that ends twice.
        task->Start([this](TaskEnding ending) { endings.push_back(ending); }, 0.0f);
    }
    // Steps until the dialog count reaches `dialogs` or the handshake ended.
    bool WaitForDialog(std::size_t count) {
        // An early ending also makes this true, so the result alone does not prove that a dialog
        // was shown.
        return StepUntil([&] { return dialogs->shown.size() >= count || !endings.empty(); });
    }
    bool WaitForEnd() {
        return StepUntil([&] { return !endings.empty(); });
    }

    hftest::LoopbackHttpServer server;
    std::mutex answerMutex;
    int answerStatus = 200;
    std::string answerBody = "{}";
    std::string previousRoot;
    std::shared_ptr<ClockDialogService> dialogs = std::make_shared<ClockDialogService>();
    TaskFactory* factory = nullptr;
    // Declared before modules, which refers to it, so that modules is destroyed first.
    std::unique_ptr<ClockResolver> resolver;
    std::unique_ptr<ClockModules> modules;
    engine::Ref<GameConnector> connector;
    TaskPtr task;
    std::vector<TaskEnding> endings;
};

// Uses the fixture's default answer, status 200 with an empty JSON object, which carries no error
// and so needs no dialog.
TEST_F(ClockConnectorTest, AGoodVersionAnswerEndsTheHandshakeAtOnce) {
    StartHandshake();
    ASSERT_TRUE(WaitForEnd());
    EXPECT_EQ(endings, (std::vector<TaskEnding>{TaskEnding::Done}));
    EXPECT_TRUE(dialogs->shown.empty());
    EXPECT_EQ(server.RequestCount("/api/version"), 1u);
    EXPECT_EQ(server.Requests().back().Header("token"), "") << "the handshake has no login to send";
    ExpectLogContains("HandleGetVersionResponse - no update required");
    ExpectLogContains("Handshake end ------------");
}

// An error code in the body matters even with status 200. Code 17 shows the answer's own title and
// puts its message into the text as the url, while code 3 ignores the supplied "x" and "y" and
// shows the maintenance text. Status 400 with an empty body still opens a dialog, with empty title
// and message.
TEST_F(ClockConnectorTest, FailedAnswersShowTheirDialog) {
    const struct {
        int status;
        const char* body;
        const char* title;
        const char* message;
    } cases[] = {
        {2, "{}", "Server under maintenance", "Server is under maintenance. Please try again in 1 hour."},
        {200, R"({"error":{"code":17,"title":"New version","message":"https://store.example/app","type":"t"}})",
         "New version", "You must update your game - update initiated (url=https://store.example/app)."},
        {200, R"({"error":{"code":3,"title":"x","message":"y"}})", "Server under maintenance",
         "Server is under maintenance. Please try again in 1 hour."},
        {400, "", "", ""},
    };
    for (const auto& c : cases) {
        Answer(c.status, c.body);
        // One connector serves all the cases, so the previous dialog and ending must go before the
        // next start; otherwise WaitForDialog would return at once on old results.
        dialogs->shown.clear();
        endings.clear();
        StartHandshake();
        ASSERT_TRUE(WaitForDialog(1)) << c.status;
        ASSERT_EQ(dialogs->shown.size(), 1u) << c.status;
        const GeneralDialogData& shown = dialogs->shown[0];
        EXPECT_EQ(shown.title, c.title);
        EXPECT_EQ(shown.message, c.message);
        EXPECT_FALSE(shown.hasCloseButton);
        ASSERT_EQ(shown.buttons.size(), 2u);
        EXPECT_EQ(shown.buttons[0]->caption, "Retry");
        EXPECT_EQ(shown.buttons[1]->caption, "Continue without handshake");
        EXPECT_TRUE(dialogs->overriding);
        EXPECT_FALSE(dialogs->closeOnOutsideTap);
        EXPECT_EQ(connector->handshakeState(), GameConnector::HandshakeLoopState::DisconnectedOnHold);
        dialogs->Press("Continue without handshake");
        // Continuing still ends in Done, not Cancelled, and each case must end before the next one
        // starts.
        ASSERT_TRUE(WaitForEnd());
        EXPECT_EQ(endings, (std::vector<TaskEnding>{TaskEnding::Done}));
    }
    ExpectLogContains("Handling server error message: ServerErrorData: message=https://store.example/app type=t code=17");
}

TEST_F(ClockConnectorTest, NoInternetAsksAndRetrySendsAgain) {
    engine::Application::set_internetReachability(engine::NetworkReachability::NotReachable);
    server.DropNext("/api/version", 100);
    StartHandshake();
    ASSERT_TRUE(WaitForDialog(1));
    EXPECT_EQ(dialogs->shown[0].title, "Connection Error");
    EXPECT_EQ(dialogs->shown[0].message,
              "Unable to connect with server. Check you internet connection and try again");

    // Nothing is sent again while the player has not chosen.
    StepSeconds(3.0f, 0.25f);
    // Taken as a baseline after the wait, because attempts made before the dialog may already be
    // counted. The final check only needs the count to grow after Retry.
    const std::size_t sent = server.RequestCount("/api/version");
    EXPECT_EQ(dialogs->shown.size(), 1u);

    // The connection is restored and the faults cleared before Retry is pressed, so the new
    // request can succeed.
    engine::Application::set_internetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    server.ClearFaults();
    dialogs->Press("Retry");
    ASSERT_TRUE(WaitForEnd());
    EXPECT_EQ(endings, (std::vector<TaskEnding>{TaskEnding::Done}));
    // Still one dialog, so the retry finished without asking again.
    EXPECT_EQ(dialogs->shown.size(), 1u);
    EXPECT_GT(server.RequestCount("/api/version"), sent);
}

// Leaving the dialog without pressing a button has the same result as choosing to continue: the
// handshake ends in Done, and the log line tells the two apart.
TEST_F(ClockConnectorTest, BackOnTheDialogContinuesWithoutHandshake) {
    Answer(500, "{}");
    StartHandshake();
    ASSERT_TRUE(WaitForDialog(1));
    EXPECT_EQ(dialogs->shown[0].title, "");
    dialogs->Back();
    ASSERT_TRUE(WaitForEnd());
    EXPECT_EQ(endings, (std::vector<TaskEnding>{TaskEnding::Done}));
    EXPECT_EQ(connector->handshakeState(), GameConnector::HandshakeLoopState::CanContinue);
    ExpectLogContains("closed without a choice; continuing without handshake");
}

} // namespace
} // namespace fw::testdata
