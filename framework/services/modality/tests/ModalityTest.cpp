/*
 * Tests modal popups at three levels: the view's states, the manager's choice of which handle is
 * current, and what a handle does with its instance when destroyed. Templates registered here
 * supply small popups: one that opens at once, one with animations and one without a view. Manager
 * tests add handles to a ModalKernel, close them, and compare Current, the counts, the mask and
 * the order of names in closed. Plain popups open and close inside the call, so these tests need a
 * frame only where an object's destruction has to take effect.
 */
#include "framework/core/collections/ObjectPool.h"
#include "framework/kernel/boot/GameApplication.h"
#include "framework/services/NullServices.h"
#include "framework/services/modality/AnimatorModalView.h"
#include "framework/services/modality/AppModalHandle.h"
#include "framework/services/modality/AppModalView.h"
#include "framework/services/modality/tests/ModalTestSupport.h"
#include "runtime/engine/anim/Animator.h"
#include "runtime/engine/anim/AnimatorSystem.h"
#include "runtime/engine/anim/RuntimeAnimatorController.h"
#include "runtime/engine/core/Templates.h"
#include "runtime/engine/resources/Resources.h"
#include "testing/engine/EngineFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace fw::modaltest {
namespace {

using ::testing::ElementsAre;

// A popup's own script: records the data record it receives and the view's events.
class ProbePopup : public engine::MonoBehaviour, public IModalDataReceiver<std::string> {
    HF_COMPONENT(ProbePopup, "fw::modaltest::ProbePopup")
public:
    void SetData(const std::string& data) override {
        received = data;
        // A trace is optional: template instances start with none, so a test must set it on the
        // instance it wants to follow.
        if (trace != nullptr) {
            trace->push_back("data:" + data);
        }
    }
    std::string received;
    std::vector<std::string>* trace = nullptr;
};
HF_REGISTER_COMPONENT(fw::modaltest::ProbePopup)

HF_TEMPLATE("Tests/Modal/Plain", [] {
    // AppModalView alone opens and closes without an animation, so manager tests get their result
    // inside the call; ProbePopup sits beside it to receive the handle's data.
    auto* root = engine::GameObject::Create("Plain");
    root->AddComponent<AppModalView>();
    root->AddComponent<ProbePopup>();
    return root;
})

HF_TEMPLATE("Tests/Modal/Animated", [] {
    auto* root = engine::GameObject::Create("Animated");
    auto* animator = root->AddComponent<engine::Animator>();
    animator->set_runtimeAnimatorController(
        engine::Resources::Load<engine::RuntimeAnimatorController>("Animator/Popup"));
    root->AddComponent<AnimatorModalView>();
    return root;
})

HF_TEMPLATE("Tests/Modal/NoView", [] { return engine::GameObject::Create("NoView"); })

using Handle = AppModalHandle<std::string>;

class ModalityTest : public hftest::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::BindAnimation(engine());
    }
    void TearDown() override {
        // One test makes a GameApplication, whose static state would otherwise reach the next
        // test; it is reset while the engine still exists.
        GameApplication::ResetStaticsForTests();
        EngineFixture::TearDown();
    }
    // A handle whose close completions are counted in `closed`.
    std::shared_ptr<Handle> MakeHandle(const std::string& path, const std::string& data = "") {
        auto handle = std::make_shared<Handle>(path, data);
        // The data doubles as the name recorded on closing; a handle made without data is recorded
        // as an empty string.
        handle->CloseCompleteEvent().Subscribe(
            [this, name = data](IModalHandle*) { closed.push_back(name); });
        return handle;
    }
    static engine::GameObject* Instance(const std::shared_ptr<Handle>& handle) {
        // Null while the handle has no view, as when it is queued, closed or destroyed, so check
        // the result before using the instance.
        AppModalView* view = handle->appModalView();
        return view != nullptr ? view->gameObject() : nullptr;
    }
    // Steps frames of 1/8 s (exact, so animation ends land on frame boundaries).
    void Frames(int n) { StepFrames(n, 0.125f); }

    std::vector<std::string> closed;
};

// --- The view's state machine ---

TEST_F(ModalityTest, APlainViewOpensAndClosesAtOnce) {
    auto* go = engine::GameObject::Create("Popup");
    go->SetActive(false);
    auto* view = go->AddComponent<AppModalView>();
    std::vector<std::string> events;
    view->OpenEvent().Subscribe([&] { events.push_back("open"); });
    view->OpenCompleteEvent().Subscribe([&] { events.push_back("openComplete"); });
    view->CloseCompleteEvent().Subscribe([&] { events.push_back("closeComplete"); });

    view->Open();
    EXPECT_EQ(view->State(), AppModalView::States::Open);
    EXPECT_TRUE(go->activeSelf());
    view->Open();
    EXPECT_THAT(events, ElementsAre("open", "openComplete")) << "opening an open view does nothing";

    view->Close();
    EXPECT_EQ(view->State(), AppModalView::States::Closed);
    EXPECT_FALSE(view->IsOpen());
    EXPECT_FALSE(go->activeSelf()) << "a closed view is an inactive object";
    EXPECT_THAT(events, ElementsAre("open", "openComplete", "closeComplete"));
}

TEST_F(ModalityTest, AnAnimatedViewStepsThroughItsFourStates) {
    auto* go =
        engine::Object::Instantiate(engine::Resources::Load<engine::GameObject>("Tests/Modal/Animated"));
    auto* view = go->GetComponent<AnimatorModalView>();
    int opened = 0, closedCount = 0;
    view->OpenCompleteEvent().Subscribe([&] { ++opened; });
    view->CloseCompleteEvent().Subscribe([&] { ++closedCount; });

    view->Open();
    // One state per frame: three frames reach 0.375 s and are still Opening, the fourth reaches
    // 0.5 s, where the animation's end event makes the view Open.
    std::vector<AppModalView::States> states;
    for (int frame = 0; frame < 4; ++frame) {
        Frames(1);
        states.push_back(view->State());
    }
    EXPECT_THAT(states, ElementsAre(AppModalView::States::Opening, AppModalView::States::Opening,
                                    AppModalView::States::Opening, AppModalView::States::Open))
        << "the opening animation's end event finishes the opening";
    EXPECT_EQ(opened, 1);

    view->Close();
    EXPECT_EQ(view->State(), AppModalView::States::Closing);
    view->Close();
    Frames(3);
    EXPECT_EQ(view->State(), AppModalView::States::Closing);
    EXPECT_TRUE(go->activeSelf());
    // The closing is still running after three frames and over after five, and the object stays
    // active until it ends.
    Frames(2);
    EXPECT_EQ(view->State(), AppModalView::States::Closed);
    EXPECT_FALSE(go->activeSelf());
    EXPECT_EQ(closedCount, 1) << "a second Close while closing does nothing";
}

TEST_F(ModalityTest, ClosingAViewStillOpeningSkipsTheCloseAnimation) {
    auto* go =
        engine::Object::Instantiate(engine::Resources::Load<engine::GameObject>("Tests/Modal/Animated"));
    auto* view = go->GetComponent<AnimatorModalView>();
    int closedCount = 0;
    view->CloseCompleteEvent().Subscribe([&] { ++closedCount; });
    view->Open();
    // One frame is 0.125 s of a 0.5 s opening, so Close finds the view Opening; it goes to Closed
    // within the call and no frame is stepped afterwards.
    Frames(1);
    view->Close();
    EXPECT_EQ(view->State(), AppModalView::States::Closed);
    EXPECT_EQ(closedCount, 1);
    EXPECT_FALSE(go->GetComponent<engine::Animator>()->GetBool("close"))
        << "no close animation was asked for";
}

TEST_F(ModalityTest, BackgroundMovesFinishAClosingViewAndReplayAnInterruptedOpening) {
    auto* go =
        engine::Object::Instantiate(engine::Resources::Load<engine::GameObject>("Tests/Modal/Animated"));
    auto* view = go->GetComponent<AnimatorModalView>();
    view->Open();
    Frames(1);
    // Hiding an opening view keeps it in Opening but stops its animator, so the end event that
    // would make it Open can't arrive.
    view->MoveToBackground();
    EXPECT_FALSE(go->activeSelf());
    EXPECT_EQ(view->State(), AppModalView::States::Opening);
    Frames(4);
    EXPECT_EQ(view->State(), AppModalView::States::Opening) << "an inactive view does not animate";
    view->RetunToForeground();
    // Four frames are the whole length of the opening, enough even though the frame played before
    // the interruption does not count.
    Frames(4);
    EXPECT_EQ(view->State(), AppModalView::States::Open) << "the opening plays again once shown";

    view->Close();
    EXPECT_EQ(view->State(), AppModalView::States::Closing);
    // No frame has passed since Close, so reaching Closed here can't come from the closing
    // animation: the move itself completes it.
    view->MoveToBackground();
    EXPECT_EQ(view->State(), AppModalView::States::Closed) << "a closing view moved away finishes at once";
}

// --- The manager ---

TEST_F(ModalityTest, AQueuedModalOpensOnlyOnceTheCurrentOneAndTheStackAreDone) {
    auto k = ModalKernel::Make();
    auto first = MakeHandle("Tests/Modal/Plain", "first");
    auto second = MakeHandle("Tests/Modal/Plain", "second");
    auto queued = MakeHandle("Tests/Modal/Plain", "queued");
    // With nothing current, first opens; queued, with neither flag, waits; second, overriding,
    // then goes ahead of the queue and pushes first onto the stack.
    k.manager->Add(first, false, false);
    EXPECT_EQ(k.manager->Add(queued, false, false), queued);
    EXPECT_EQ(k.manager->Current(), first);
    EXPECT_EQ(Instance(queued), nullptr) << "a queued handle has no view";
    k.manager->Add(second, true, false);
    EXPECT_EQ(k.manager->Current(), second);
    ASSERT_NE(Instance(first), nullptr);
    EXPECT_FALSE(Instance(first)->activeSelf()) << "pushed down into the background";
    EXPECT_EQ(Instance(first)->transform()->parent(), k.canvas->transform());

    // Each close promotes the next modal inside the call. The stack holds first and the queue
    // holds queued, so the closing order is second, first, queued although queued was added before
    // second.
    second->Close();
    EXPECT_EQ(k.manager->Current(), first) << "the stack comes before the queue";
    EXPECT_TRUE(Instance(first)->activeSelf());
    first->Close();
    EXPECT_EQ(k.manager->Current(), queued);
    ASSERT_NE(Instance(queued), nullptr);
    EXPECT_EQ(Instance(queued)->GetComponent<ProbePopup>()->received, "queued");
    queued->Close();
    EXPECT_FALSE(k.manager->IsModalPresent());
    EXPECT_THAT(closed, ElementsAre("second", "first", "queued"));
}

TEST_F(ModalityTest, TheTwoFlagsDecideWhatHappensToTheCurrentModal) {
    struct Case {
        bool isOverriding, isStacking;
        bool firstVisible;
    };
    // Either flag alone hides the first modal; both together leave it visible beneath the second.
    // The pair with neither flag is absent because it queues, which the test above covers.
    const Case cases[] = {{true, false, false}, {false, true, false}, {true, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "overriding " << c.isOverriding << ", stacking " << c.isStacking);
        auto k = ModalKernel::Make();
        auto first = MakeHandle("Tests/Modal/Plain", "first");
        auto second = MakeHandle("Tests/Modal/Plain", "second");
        k.manager->Add(first, false, false);
        k.manager->Add(second, c.isOverriding, c.isStacking);
        EXPECT_EQ(k.manager->Current(), second);
        EXPECT_EQ(k.manager->SustainedCount(), 1u);
        EXPECT_EQ(Instance(first)->activeSelf(), c.firstVisible);
        second->Close();
        EXPECT_EQ(k.manager->Current(), first);
        EXPECT_TRUE(Instance(first)->activeSelf()) << "back in the foreground";
        first->Close();
        EXPECT_FALSE(k.manager->IsModalPresent());
        // Takes the manager, canvas and instances of this round away, with a frame for it to take
        // effect, so the next case starts with one kernel.
        engine::Object::Destroy(k.root);
        Frames(1);
    }
}

TEST_F(ModalityTest, AModalClosedBeneathTheCurrentOneLeavesTheCurrentOneInPlace) {
    auto k = ModalKernel::Make();
    auto bottom = MakeHandle("Tests/Modal/Plain", "bottom");
    auto top = MakeHandle("Tests/Modal/Plain", "top");
    k.manager->Add(bottom, false, false);
    k.manager->Add(top, true, false);
    // Here bottom is in the stack, not current. Its closing must take it out of the stack, or
    // closing top would bring back a modal that has no instance any more.
    bottom->Close();
    EXPECT_THAT(closed, ElementsAre("bottom"));
    EXPECT_EQ(k.manager->Current(), top);
    EXPECT_EQ(k.manager->SustainedCount(), 0u);
    EXPECT_EQ(bottom->appModalView(), nullptr);
    top->Close();
    EXPECT_FALSE(k.manager->IsModalPresent());
    EXPECT_FALSE(k.MaskShown());
}

TEST_F(ModalityTest, TheMaskFollowsTheFirstModalAndItsTapClosesOnlyCloseOnOutSideTapModals) {
    auto k = ModalKernel::Make();
    auto masked = MakeHandle("Tests/Modal/Plain", "masked");
    k.manager->Add(masked, false, false);
    EXPECT_TRUE(k.MaskShown());
    // The tap goes through the mask's EventTrigger and MaskClickEvent to the manager, and the
    // current handle's mask type decides whether it closes.
    k.TapMask();
    EXPECT_EQ(k.manager->Current(), masked) << "a tap on a Masked modal's mask does nothing";
    masked->Close();
    EXPECT_FALSE(k.MaskShown()) << "hidden once nothing is left";

    auto tapToClose = MakeHandle("Tests/Modal/Plain", "tap");
    tapToClose->set_MaskType(IModalMaskType::CloseOnOutSideTap);
    k.manager->Add(tapToClose, false, false);
    k.TapMask();
    EXPECT_FALSE(k.manager->IsModalPresent());
    EXPECT_FALSE(k.MaskShown());

    auto unmasked = std::make_shared<Handle>("Tests/Modal/Plain", IModalMaskType::NonMasked);
    k.manager->Add(unmasked, false, false);
    EXPECT_TRUE(k.manager->IsModalPresent());
    EXPECT_FALSE(k.MaskShown());
}

TEST_F(ModalityTest, APopupThatCannotBeMadeCountsAsClosedAtOnce) {
    auto k = ModalKernel::Make();
    auto missing = MakeHandle("Tests/Modal/Missing", "missing");
    // Opening fails inside Add, and the handle reports its closing there, so on return the manager
    // is already empty and the mask hidden.
    k.manager->Add(missing, false, false);
    ExpectLogContains("Open prefab Tests/Modal/Missing not found");
    EXPECT_THAT(closed, ElementsAre("missing"));
    EXPECT_FALSE(k.manager->IsModalPresent());
    EXPECT_FALSE(k.MaskShown());

    // A failing modal in the queue is skipped for the next one.
    auto first = MakeHandle("Tests/Modal/Plain", "first");
    auto noView = MakeHandle("Tests/Modal/NoView", "noView");
    auto last = MakeHandle("Tests/Modal/Plain", "last");
    k.manager->Add(first, false, false);
    k.manager->Add(noView, false, false);
    k.manager->Add(last, false, false);
    // Closing first promotes noView, whose failure counts as a close and promotes last in turn,
    // all within this one call.
    first->Close();
    ExpectLogContains("Open NoView(Clone) does not contain AppModalBase component");
    EXPECT_EQ(k.manager->Current(), last);
    // The instance was made before its lack of a view was noticed; its destruction takes effect
    // with the frame.
    Frames(1);
    EXPECT_EQ(engine::GameObject::Find("NoView(Clone)"), nullptr) << "the useless instance is destroyed";
}

TEST_F(ModalityTest, ModalNameIsTheTemplatesNameOfTheCurrentModal) {
    auto k = ModalKernel::Make();
    EXPECT_EQ(k.manager->ModalName(), "");
    k.manager->Add(MakeHandle("Tests/Modal/Plain"), false, false);
    // Plain is the last part of the path and also the template object's name; the (Clone) suffix
    // of an instance is not part of it.
    EXPECT_EQ(k.manager->ModalName(), "Plain");

    NullModalityManager null;
    auto handle = MakeHandle("Tests/Modal/Plain");
    // The null manager hands the handle back and shows nothing; its name is a fixed NullModal even
    // though no modal is present.
    EXPECT_EQ(null.Add(handle, true, true), handle);
    EXPECT_EQ(null.ModalName(), "NullModal");
    EXPECT_FALSE(null.IsModalPresent()) << "nothing is shown, so nothing may swallow the back key";
}

TEST_F(ModalityTest, TheDataRecordReachesThePopupBeforeItOpens) {
    auto k = ModalKernel::Make();
    std::vector<std::string> trace;
    auto handle = std::make_shared<Handle>("Tests/Modal/Plain", std::string("record"));
    handle->OpenHandlerEvent().Subscribe([&] { trace.push_back("openHandler"); });
    handle->CloseHandlerEvent().Subscribe([&] { trace.push_back("closeHandler"); });
    handle->CloseCompleteEvent().Subscribe([&](IModalHandle*) { trace.push_back("closeComplete"); });
    k.manager->Add(handle, false, false);
    EXPECT_EQ(Instance(handle)->GetComponent<ProbePopup>()->received, "record");
    // The probe's trace and the OpenEvent subscription come after Add has opened the popup, so the
    // trace begins with openHandler and has neither data nor viewOpen in it.
    Instance(handle)->GetComponent<ProbePopup>()->trace = &trace;
    handle->appModalView()->OpenEvent().Subscribe([&] { trace.push_back("viewOpen"); });
    handle->Close();
    EXPECT_THAT(trace, ElementsAre("openHandler", "closeHandler", "closeComplete"));
}

TEST_F(ModalityTest, CloseAllModalsDestroysTheWaitingModalsWithoutCloseEvents) {
    auto k = ModalKernel::Make();
    EXPECT_NO_FATAL_FAILURE(k.manager->CloseAllModals());
    auto bottom = MakeHandle("Tests/Modal/Plain", "bottom");
    auto top = MakeHandle("Tests/Modal/Plain", "top");
    auto queued = MakeHandle("Tests/Modal/Plain", "queued");
    k.manager->Add(bottom, false, false);
    k.manager->Add(queued, false, false);
    // Stacking alone hides bottom and puts it in the stack; with queued waiting, the call below
    // meets a current, a sustained and a queued modal at once.
    k.manager->Add(top, false, true);
    // A Ref turns null when its object is destroyed, so it can tell destruction from a handle that
    // merely let go of its view.
    const engine::Ref<engine::GameObject> bottomInstance(Instance(bottom));

    k.manager->CloseAllModals();
    EXPECT_THAT(closed, ElementsAre("top")) << "only the current modal closes";
    EXPECT_FALSE(k.manager->IsModalPresent());
    EXPECT_EQ(k.manager->SustainedCount(), 0u);
    EXPECT_EQ(k.manager->QueuedCount(), 0u);
    EXPECT_EQ(bottom->appModalView(), nullptr) << "the pushed-down modal gave its instance back";
    EXPECT_FALSE(k.MaskShown());
    Frames(1);
    EXPECT_EQ(bottomInstance.get(), nullptr) << "and it is destroyed";
    EXPECT_EQ(k.canvas->transform()->childCount(), 1) << "only the mask is left on the canvas";
}

TEST_F(ModalityTest, WithoutACanvasModalsOpenUnparentedAndTheStartUpSaysSo) {
    // The start-up runs inside Make and logs the error there; the manager still works, with no
    // parent to give its handles.
    auto k = ModalKernel::Make(false);
    ExpectLogContains("cannot find parent canvas in scene");
    auto handle = MakeHandle("Tests/Modal/Plain");
    k.manager->Add(handle, false, false);
    EXPECT_EQ(Instance(handle)->transform()->parent(), nullptr);
    EXPECT_TRUE(handle->appModalView()->IsOpen());
}

TEST_F(ModalityTest, DestroyGivesTheInstanceBackWhereItCameFrom) {
    auto* kernelObject = engine::GameObject::Create("Kernel");
    kernelObject->AddComponent<GameApplication>();
    ASSERT_NE(GameApplication::CreateOrGet(), nullptr);
    auto* pool = kernelObject->AddComponent<ObjectPool>();
    // One instance of Plain is put in the pool, so the handle for that path takes it from there;
    // Animated is not pooled and is made anew.
    pool->AddToPool("Tests/Modal/Plain", 1);
    auto* parent = engine::GameObject::Create("Parent");
    auto* holder = engine::GameObject::Create("Holder");
    auto* existing = engine::GameObject::Create("Existing", holder->transform());
    existing->AddComponent<AppModalView>();

    auto pooled = std::make_shared<Handle>("Tests/Modal/Plain");
    auto made = std::make_shared<Handle>("Tests/Modal/Animated");
    auto onObject = std::make_shared<Handle>(existing);
    for (const auto& h : {pooled, made, onObject}) {
        h->set_Parent(parent);
        h->Open();
        ASSERT_NE(Instance(h), nullptr);
        EXPECT_EQ(Instance(h)->transform()->parent(), parent->transform());
    }
    EXPECT_TRUE(pooled->IsCached());
    EXPECT_FALSE(made->IsCached());
    EXPECT_EQ(Instance(onObject), existing) << "an existing object is shown itself";
    const engine::Ref<engine::GameObject> pooledInstance(Instance(pooled));
    const engine::Ref<engine::GameObject> madeInstance(Instance(made));

    for (const auto& h : {pooled, made, onObject}) {
        h->Destroy();
        EXPECT_EQ(h->appModalView(), nullptr);
    }
    // Destruction takes effect with the frame: after it the pooled instance still exists, inactive
    // and free, while the one made for the handle is gone.
    Frames(1);
    ASSERT_NE(pooledInstance.get(), nullptr);
    EXPECT_FALSE(pooledInstance->activeSelf()) << "released to the pool";
    EXPECT_FALSE(pool->IsInstanceAllocated(pooledInstance.get()));
    EXPECT_EQ(madeInstance.get(), nullptr) << "destroyed";
    EXPECT_EQ(existing->transform()->parent(), holder->transform()) << "put back under its former parent";
}

} // namespace
} // namespace fw::modaltest
