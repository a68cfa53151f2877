/*
 * Tests the popup views and the settings request from the outside, through the signals, back key
 * listeners, animator flags and recorded Add calls they produce. The fixture builds an injection
 * context before any view exists, since views take their signals and services from it, and writes
 * the modal signals into one trace so that their order can be checked. Animated views are stepped
 * in frames of 1/8 s, so a test can look at a view before and after an animation ends. The
 * settings tests use a recorder as the modality manager and inspect the handle it was given.
 */
#include "framework/services/BackButtonService.h"
#include "framework/services/modality/AnimatorModalView.h"
#include "framework/services/modality/AppModalHandle.h"
#include "framework/services/modality/BaseModalView.h"
#include "framework/services/modality/GameModalView.h"
#include "framework/services/modality/InnerPopUpOpenClose.h"
#include "framework/services/modality/OpenSettingCommand.h"
#include "framework/services/modality/OpenSettingsButtonView.h"
#include "framework/services/modality/tests/ModalTestSupport.h"
#include "framework/services/platform/NullProviders.h"
#include "runtime/engine/anim/Animator.h"
#include "runtime/engine/anim/AnimatorSystem.h"
#include "runtime/engine/anim/RuntimeAnimatorController.h"
#include "runtime/engine/resources/Resources.h"
#include "runtime/engine/ui/Button.h"
#include "runtime/inject/CommandBinder.h"
#include "testing/engine/EngineFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace fw::modaltest {
namespace {

using ::testing::ElementsAre;

class ModalViewsTest : public hftest::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::BindAnimation(engine());
        // The back button service is made inside the binding callback, which the context runs
        // while it is constructed, so back is set by the time MakeContext returns.
        root = MakeContext([this](inject::InjectionBinder& b) {
            b.Bind<fw::ILpxCoreServices>().ToValue(std::make_shared<fw::NullLpxCoreServices>());
            back = engine::GameObject::Create("GameRoot")->AddComponent<BackButtonService>();
            b.Bind<IBackButtonService>().ToValue(back);
        });
        auto& binder = root->context()->injectionBinder();
        binder.GetInstance<ModalOpenedSignal>()->AddListener(
            [this](const std::string& id) { trace.push_back("opened:" + id); });
        binder.GetInstance<ModalClosedSignal>()->AddListener(
            [this](const std::string& id) { trace.push_back("closed:" + id); });
        binder.GetInstance<InnerPopUpHideHudElementsSignal>()->AddListener(
            [this](const bool& hide) { trace.push_back(hide ? "hideHud" : "showHud"); });
    }
    // Returns the object inactive, so a test can add its views and set their fields before
    // SetActive(true) wakes them.
    engine::GameObject* Animated(const std::string& name, const std::string& controller) {
        auto* go = engine::GameObject::Create(name);
        go->SetActive(false);
        go->AddComponent<engine::Animator>()->set_runtimeAnimatorController(
            engine::Resources::Load<engine::RuntimeAnimatorController>(controller));
        return go;
    }
    // 1/8 s has an exact binary value, so the steps add up without rounding: four frames make
    // exactly 0.5 s.
    void Frames(int n) { StepFrames(n, 0.125f); }

    inject::ContextView* root = nullptr;
    BackButtonService* back = nullptr;
    std::vector<std::string> trace;
};

TEST_F(ModalViewsTest, AModalViewTakesTheBackKeyAndAnnouncesItselfOnlyOnceFullyOpen) {
    auto* go = Animated("ShopPopup", "Animator/Popup");
    auto* view = go->AddComponent<AnimatorModalView>();
    go->AddComponent<BaseModalView>();
    go->SetActive(true);
    view->Open();
    Frames(1);
    EXPECT_TRUE(trace.empty()) << "still opening";
    EXPECT_EQ(back->ListenerCount(), 0u);
    // One frame plus three make 0.5 s, where the opening animation ends; only then does the view
    // raise its signal and listen to the back key.
    Frames(3);
    EXPECT_THAT(trace, ElementsAre("opened:ShopPopup"));
    EXPECT_EQ(back->ListenerCount(), 1u);

    EXPECT_TRUE(back->NotifyListeners()) << "the key closes the popup";
    EXPECT_EQ(view->State(), AppModalView::States::Closing);
    // After three frames, 0.375 s, the closing still runs; two more carry it past its end, and the
    // closed signal comes with the removal of the back key listener.
    Frames(3);
    EXPECT_THAT(trace, ElementsAre("opened:ShopPopup"));
    Frames(2);
    EXPECT_THAT(trace, ElementsAre("opened:ShopPopup", "closed:ShopPopup"));
    EXPECT_EQ(back->ListenerCount(), 0u);
}

// The plain view opens and closes at once, while GameModalView plays the panel's animation around
// it: it follows the view's opening, and on closing it holds the view open until the animation has
// ended.
TEST_F(ModalViewsTest, AGameModalViewPlaysItsPanelAnimationsAroundTheView) {
    auto* go = Animated("Panel", "Animator/Panel");
    auto* view = go->AddComponent<AppModalView>();
    auto* panel = go->AddComponent<GameModalView>();
    go->SetActive(true);
    auto* animator = go->GetComponent<engine::Animator>();
    view->Open();
    EXPECT_TRUE(animator->GetBool(GameModalView::OPEN_TRIGGER)) << "set when the view has opened";
    Frames(1);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("panelOpen"));
    panel->Close();
    EXPECT_EQ(view->State(), AppModalView::States::Open) << "the view closes at the animation's end";
    Frames(4);
    EXPECT_EQ(view->State(), AppModalView::States::Closed);
    EXPECT_FALSE(go->activeSelf());
}

// Runs once with the HUD flag and once without: the mask and animator behave alike both times, and
// only the signal differs, sent with true on opening and false on closing.
TEST_F(ModalViewsTest, AnInnerPanelShowsItsMaskAndHidesTheHudWhenAsked) {
    for (bool hideHud : {true, false}) {
        trace.clear();
        auto* go = Animated("Inner", "Animator/Panel");
        auto* mask = engine::GameObject::Create("Mask");
        mask->SetActive(false);
        auto* inner = go->AddComponent<InnerPopUpOpenClose>();
        inner->maskGameObject = mask;
        inner->hideHudElements = hideHud;
        go->SetActive(true);
        inner->OpenPanel();
        EXPECT_TRUE(mask->activeSelf());
        EXPECT_TRUE(go->GetComponent<engine::Animator>()->GetBool("openPanel"));
        inner->ClosePanel();
        EXPECT_FALSE(mask->activeSelf());
        EXPECT_TRUE(go->GetComponent<engine::Animator>()->GetBool("closePanel"));
        if (hideHud) {
            EXPECT_THAT(trace, ElementsAre("hideHud", "showHud"));
        } else {
            EXPECT_TRUE(trace.empty());
        }
    }
}

// Records what it is asked to show.
class RecordingModalityManager : public IModalityManager, public NullService {
public:
    // Returns the handle unopened and keeps a share of it, so a test can examine it after the
    // command is gone.
    std::shared_ptr<IModalHandle> Add(std::shared_ptr<IModalHandle> handle, bool isOverriding,
                                      bool isStacking) override {
        added.push_back({handle, isOverriding, isStacking});
        return handle;
    }
    bool IsModalPresent() const override { return false; }
    std::string ModalName() const override { return ""; }
    void CloseAllModals() override {}
    struct Added {
        std::shared_ptr<IModalHandle> handle;
        bool isOverriding, isStacking;
    };
    std::vector<Added> added;
};

// Uses a binder of its own rather than the fixture's context: the dispatch makes the command,
// injects the recorder and runs Execute before it returns, so no frame is needed.
TEST_F(ModalViewsTest, TheSettingsRequestAddsTheSettingsModalOverWhatIsShowing) {
    auto manager = std::make_shared<RecordingModalityManager>();
    inject::InjectionBinder binder;
    binder.Bind<IModalityManager>().ToValue(std::static_pointer_cast<IModalityManager>(manager));
    binder.Bind<RequestOpenSettingsSignal>().ToSingleton();
    inject::CommandBinder commands(binder);
    commands.Bind<RequestOpenSettingsSignal>().To<OpenSettingCommand>();
    binder.GetInstance<RequestOpenSettingsSignal>()->Dispatch();
    ASSERT_EQ(manager->added.size(), 1u);
    auto handle = std::dynamic_pointer_cast<AppModalHandleBase>(manager->added[0].handle);
    ASSERT_NE(handle, nullptr);
    EXPECT_EQ(handle->prefabPath().value_or(""), "GamePopups/SettingsModal");
    EXPECT_EQ(handle->MaskType(), IModalMaskType::Masked);
    EXPECT_TRUE(manager->added[0].isOverriding);
    EXPECT_FALSE(manager->added[0].isStacking);
}

TEST_F(ModalViewsTest, TheSettingsButtonClicksAndAsksForTheSettingsPopup) {
    auto manager = std::make_shared<RecordingModalityManager>();
    auto& binder = root->context()->injectionBinder();
    // Bound before the button view is added, since the view and the command take these from the
    // context.
    binder.Bind<IModalityManager>().ToValue(std::static_pointer_cast<IModalityManager>(manager));
    binder.Bind<SoundManagerReadySignal>().ToSingleton();
    binder.Bind<SoundManager>().ToSingleton();
    binder.Bind<RequestOpenSettingsSignal>().ToSingleton();
    root->context()->commandBinder().Bind<RequestOpenSettingsSignal>().To<OpenSettingCommand>();
    auto* go = engine::GameObject::Create("SettingsButton");
    go->AddComponent<engine::Button>();
    go->AddComponent<OpenSettingsButtonView>();
    // The button answers only once AddListeners has run, so a frame passes before the click.
    StepFrames(1);
    go->GetComponent<engine::Button>()->onClick().Invoke();
    EXPECT_TRUE(binder.GetInstance<SoundManager>()->IsClipPlaying("Sounds/general_button", SoundLayer::Main));
    ASSERT_EQ(manager->added.size(), 1u);
    EXPECT_EQ(manager->added[0].handle->MaskType(), IModalMaskType::Masked);
}

} // namespace
} // namespace fw::modaltest
