#include "framework/services/BackButtonService.h"
#include "framework/services/modality/AppModalView.h"
#include "framework/services/modality/BaseModalView.h"
#include "framework/services/modality/tests/ModalTestSupport.h"
#include "runtime/engine/app/Application.h"
#include "runtime/engine/input/InputSimulator.h"
#include "testing/engine/EngineFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace fw::modaltest {
namespace {

using ::testing::ElementsAre;

class FakeLpxCore : public fw::ILpxCoreServices {
public:
    bool IsReady() const override { return true; }
    bool OnBackPressed() override {
        ++presses;
        return consumes;
    }
    bool consumes = false;
    int presses = 0;
};

// A listener that is no engine object.
class PlainListener : public IBackButtonListener {
public:
    PlainListener(std::string name_, bool consumes_, std::vector<std::string>& trace_)
        : name(std::move(name_)), consumes(consumes_), trace(trace_) {}
    void SubscribeToBackButtonEvent() override {}
    void UnSubscribeFromBackButtonEvent() override {}
    bool HandleBackButtonPress() override {
        trace.push_back(name);
        return consumes;
    }
    std::string name;
    bool consumes;
    std::vector<std::string>& trace;
};

// A listener component (a panel of the scene).
class PanelListener : public engine::MonoBehaviour, public IBackButtonListener {
    HF_COMPONENT(PanelListener, "fw::modaltest::PanelListener")
public:
    void SubscribeToBackButtonEvent() override {}
    void UnSubscribeFromBackButtonEvent() override {}
    bool HandleBackButtonPress() override {
        ++presses;
        return true;
    }
    int presses = 0;
};
HF_REGISTER_COMPONENT(fw::modaltest::PanelListener)

class BackButtonServiceTest : public hftest::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::Application::ClearQuitRequest();
        lpx = std::make_shared<FakeLpxCore>();
        MakeContext([this](inject::InjectionBinder& b) {
            b.Bind<fw::ILpxCoreServices>().ToValue(
                std::static_pointer_cast<fw::ILpxCoreServices>(lpx));
            service = engine::GameObject::Create("GameRoot")->AddComponent<BackButtonService>();
            b.Bind<IBackButtonService>().ToValue(service);
        });
        StepFrames(1);
    }
    void TearDown() override {
        engine::Application::ClearQuitRequest();
        EngineFixture::TearDown();
    }
    // A popup taking the back key through its modal view, opened.
    AppModalView* OpenPopup(const std::string& name) {
        auto* go = engine::GameObject::Create(name);
        auto* view = go->AddComponent<AppModalView>();
        go->AddComponent<BaseModalView>();
        view->Open();
        return view;
    }
    // Presses and releases the back key: down in one frame, acted on at the release in the next.
    void PressBack() {
        engine::InputSimulator::PressBack();
        StepFrames(2);
    }

    std::shared_ptr<FakeLpxCore> lpx;
    BackButtonService* service = nullptr;
};

TEST_F(BackButtonServiceTest, TheBackKeyClosesTheNewestPopupFirst) {
    AppModalView* older = OpenPopup("Older");
    AppModalView* newer = OpenPopup("Newer");
    EXPECT_EQ(service->ListenerCount(), 2u) << "an open popup listens while it is fully open";
    PressBack();
    EXPECT_FALSE(newer->IsOpen());
    EXPECT_TRUE(older->IsOpen());
    EXPECT_EQ(service->ListenerCount(), 1u) << "a closed popup stops listening";
    PressBack();
    EXPECT_FALSE(older->IsOpen());
    PressBack();
    EXPECT_FALSE(engine::Application::quitRequested()) << "a key nobody takes is dropped, not a quit";
}

TEST_F(BackButtonServiceTest, AListenerThatDeclinesPassesTheKeyToTheNextOlderOne) {
    std::vector<std::string> trace;
    PlainListener oldest("oldest", true, trace), middle("middle", false, trace),
        newest("newest", false, trace);
    for (auto* l : {&oldest, &middle, &newest}) {
        service->AddListener(l);
    }
    PressBack();
    EXPECT_THAT(trace, ElementsAre("newest", "middle", "oldest"));
    trace.clear();
    service->RemoveListener(&oldest);
    PressBack();
    EXPECT_THAT(trace, ElementsAre("newest", "middle")) << "nobody consumed it; nothing else happens";
    EXPECT_FALSE(engine::Application::quitRequested());
}

TEST_F(BackButtonServiceTest, TheKeyIsActedOnAtItsReleaseOncePerPress) {
    std::vector<std::string> trace;
    PlainListener listener("listener", true, trace);
    service->AddListener(&listener);
    engine::InputSimulator::PressKey(engine::KeyCode::Escape);
    StepFrames(3);
    EXPECT_TRUE(trace.empty()) << "held down";
    engine::InputSimulator::ReleaseKey(engine::KeyCode::Escape);
    StepFrames(3);
    EXPECT_EQ(trace.size(), 1u);
}

TEST_F(BackButtonServiceTest, TheSdkAndTheDeliverySwitchComeFirst) {
    std::vector<std::string> trace;
    PlainListener listener("listener", true, trace);
    service->AddListener(&listener);
    int actions = 0;
    lpx->consumes = true;
    service->SetEnable(false);
    service->OnBackAction().Subscribe([&] { ++actions; });
    PressBack();
    EXPECT_EQ(lpx->presses, 1);
    EXPECT_TRUE(trace.empty());
    EXPECT_EQ(actions, 0) << "the SDK consumed it";

    lpx->consumes = false;
    PressBack();
    EXPECT_TRUE(trace.empty()) << "delivery is off";
    EXPECT_EQ(actions, 1);

    service->OnBackAction().Clear();
    PressBack();
    EXPECT_TRUE(trace.empty());
    service->SetEnable(true);
    PressBack();
    EXPECT_THAT(trace, ElementsAre("listener"));
}

TEST_F(BackButtonServiceTest, ListenersAreHeldAsOftenAsAddedAndDestroyedOnesAreDropped) {
    std::vector<std::string> trace;
    PlainListener first("first", true, trace);
    service->AddListener(&first);
    service->AddListener(&first);
    service->RemoveListener(&first);
    EXPECT_EQ(service->ListenerCount(), 1u) << "removing takes one occurrence";
    service->RemoveListener(&first);
    service->RemoveListener(&first);
    EXPECT_EQ(service->ListenerCount(), 0u);

    auto* older = engine::GameObject::Create("OlderPanel")->AddComponent<PanelListener>();
    auto* gone = engine::GameObject::Create("GonePanel")->AddComponent<PanelListener>();
    service->AddListener(older);
    service->AddListener(gone);
    engine::Object::Destroy(gone->gameObject());
    StepFrames(1);
    PressBack();
    EXPECT_EQ(older->presses, 1) << "the destroyed panel is skipped";
    EXPECT_EQ(service->ListenerCount(), 1u) << "and dropped from the list";
}

TEST_F(BackButtonServiceTest, TheDefaultActionQuits) {
    service->DefaultBackButtonAction();
    EXPECT_TRUE(engine::Application::quitRequested());
}

} // namespace
} // namespace fw::modaltest
