// Back-key listeners of the studio: the scene base's back key and the listen helper's start points.
#include "framework/services/modality/AppModalHandle.h"
#include "studio/core/scenes/BackButtonListenHelper.h"
#include "studio/core/scenes/tests/SceneFixture.h"

#include <algorithm>

namespace scenetest {

// Stands in for the back-key service: it keeps listeners in the order they were added and counts
// default actions, so a test can tell who took a key press.
class FakeBackButtonService : public fw::IBackButtonService, public fw::NullService {
public:
    void AddListener(fw::IBackButtonListener* l) override { listeners.push_back(l); }
    void RemoveListener(fw::IBackButtonListener* l) override { std::erase(listeners, l); }
    void DefaultBackButtonAction() override { ++defaultActions; }
    // Newest first, as the service walks them.
    bool Press() {
        // Walks a copy, because a handler may add or remove listeners and so invalidate iterators
        // into the live vector.
        const auto snapshot = listeners;
        for (auto it = snapshot.rbegin(); it != snapshot.rend(); ++it) {
            if ((*it)->HandleBackButtonPress()) {
                return true;
            }
        }
        // Reached only when no listener took the key; the false result lets a test tell this call
        // from one made by a listener.
        DefaultBackButtonAction();
        return false;
    }
    std::vector<fw::IBackButtonListener*> listeners;
    int defaultActions = 0;
};

// An owner whose answers the test sets through showed and held; closes counts how often the helper
// asked it to close.
class Panel : public engine::MonoBehaviour, public studio::IBackButtonOwner {
    HF_COMPONENT(Panel, "scenetest::Panel")
public:
    Panel() = default;
    Panel(const Panel& o) : engine::MonoBehaviour(o) {}
    bool IsShowed() override { return showed; }
    bool IsBackButtonHeld() override { return held; }
    void TriggerCloseButton() override { ++closes; }
    bool showed = true;
    bool held = true;
    int closes = 0;
};

// Records each Add as one line of text and opens nothing, so handles come back without a view.
// present is set by the test and does not follow what was added.
class FakeModality : public fw::IModalityManager, public fw::NullService {
public:
    bool IsModalPresent() const override { return present; }
    std::string ModalName() const override { return "Fake"; }
    std::shared_ptr<fw::IModalHandle> Add(std::shared_ptr<fw::IModalHandle> h, bool overriding,
                                          bool stacking) override {
        auto* app = dynamic_cast<fw::AppModalHandleBase*>(h.get());
        // The parts come in a fixed order: path, " overriding", " stacking", mask number. A handle
        // of another type leaves the path empty.
        added.push_back((app ? app->prefabPath().value_or("") : std::string()) +
                        (overriding ? " overriding" : "") + (stacking ? " stacking" : "") + " mask " +
                        std::to_string(static_cast<int>(h->MaskType())));
        return h;
    }
    std::vector<std::string> added;
    void CloseAllModals() override {}
    bool present = false;
};

} // namespace scenetest

HF_REGISTER_COMPONENT(scenetest::Panel)

namespace scenetest {

class BackButtonTest : public StudioSceneSwitchTest {
protected:
    void SetUp() override {
        StudioSceneSwitchTest::SetUp();
        service_ = std::make_shared<FakeBackButtonService>();
        modality_ = std::make_shared<FakeModality>();
        context_->injectionBinder().Bind<fw::IBackButtonService>().ToValue(service_);
        context_->injectionBinder().Bind<fw::IModalityManager>().ToValue(modality_);
    }
    std::shared_ptr<FakeBackButtonService> service_;
    std::shared_ptr<FakeModality> modality_;
};

TEST_F(BackButtonTest, TheListenHelperStartsListeningAtItsChosenPoint) {
    using Point = studio::BackButtonListenHelper::ListenStartPoint;
    for (Point point : {Point::OnRegister, Point::OnStart, Point::AfterStart}) {
        auto* go = engine::GameObject::Create("Panel");
        // Kept inactive so that the start point is set before activation runs Awake; otherwise
        // Awake would see the default point.
        go->SetActive(false);
        auto* panel = go->AddComponent<Panel>();
        auto* helper = go->AddComponent<studio::BackButtonListenHelper>();
        helper->set_listenStartPoint(point);
        go->SetActive(true); // registers (Awake)
        // Only OnRegister may listen this early; the other two points need the frame stepped
        // below.
        EXPECT_EQ(helper->isListening(), point == Point::OnRegister);
        StepFrames(1); // Start, and the end of that frame
        EXPECT_TRUE(helper->isListening());
        helper->RegisterListener(point); // a second registration does nothing
        EXPECT_EQ(std::count(service_->listeners.begin(), service_->listeners.end(), helper), 1);

        EXPECT_TRUE(service_->Press());
        EXPECT_EQ(panel->closes, 1);
        panel->held = false;
        // Returning false passes the key on to older listeners.
        EXPECT_FALSE(helper->HandleBackButtonPress()) << "not held: not handled";
        panel->held = true;
        panel->showed = false;
        // An owner that holds the key but is hidden still swallows it.
        EXPECT_TRUE(helper->HandleBackButtonPress());
        EXPECT_EQ(panel->closes, 1) << "a hidden owner is not closed";

        engine::Object::Destroy(go);
        // Destroy takes effect at the end of the frame, so the listener list is checked one frame
        // later. The helper pointer is only compared from here on, not dereferenced.
        StepFrames(1);
        EXPECT_TRUE(service_->listeners.empty() ||
                    std::find(service_->listeners.begin(), service_->listeners.end(), helper) ==
                        service_->listeners.end());
    }
}

TEST_F(BackButtonTest, TheSceneBackKeyGoesBackOrToTheDefaultActionAndAPopupSwallowsIt) {
    // The scene of the set-up registered before the service was bound: a new scene manager does.
    studio::MirraMainController::EnterScene(MirraSceneID::Profile);
    // Three seconds let the whole switch finish, so the scene found next is the new one.
    StepSeconds(3.0f);
    auto* scene = engine::Object::FindObjectOfType<RecordingScene>();
    ASSERT_NE(scene, nullptr);
    ASSERT_FALSE(service_->listeners.empty());

    modality_->present = true;
    // The popup case expects the key to be taken with no effect: no default action and no switch.
    EXPECT_TRUE(service_->Press());
    EXPECT_EQ(service_->defaultActions, 0);
    EXPECT_EQ(studio::MirraMainController::sceneSwitchControl(), nullptr);

    modality_->present = false;
    // True together with a count of 1 shows that the scene itself called the default action; had
    // Press fallen through to it, the result would be false.
    EXPECT_TRUE(service_->Press()); // no back scene: the service's default action
    EXPECT_EQ(service_->defaultActions, 1);

    scene->BackSceneID = MirraSceneID::Map;
    EXPECT_TRUE(service_->Press());
    // The switch has been created but not yet finished right after the key press; the frames
    // stepped next complete it.
    EXPECT_NE(studio::MirraMainController::sceneSwitchControl(), nullptr);
    StepSeconds(3.0f);
    EXPECT_EQ(ActiveScene(), "SwitchTestMap");
    // The old scene left the service when it was destroyed; the new one listens.
    EXPECT_EQ(service_->listeners.size(), 1u);
}

TEST_F(BackButtonTest, ShowPopupAddsAnOverridingHandleWithItsMaskToTheModalityManager) {
    studio::MirraMainController::ShowPopup("Store_Main", fw::IModalMaskType::NonMasked, "");
    EXPECT_EQ(
        studio::MirraMainController::ShowPopup<RecordingScene>("Popup_Test", fw::IModalMaskType::Masked, ""),
        nullptr)
        << "a handle the manager did not open has no view";
    ASSERT_EQ(modality_->added.size(), 2u);
    EXPECT_NE(modality_->added[0].find("Store_Main"), std::string::npos);
    // Since " stacking" would stand between the two words, this match also rules it out. NonMasked
    // is written as 2 here, and Masked as 0 below.
    EXPECT_NE(modality_->added[0].find(" overriding mask 2"), std::string::npos) << modality_->added[0];
    EXPECT_EQ(modality_->added[0].find("stacking"), std::string::npos);
    EXPECT_NE(modality_->added[1].find(" overriding mask 0"), std::string::npos) << modality_->added[1];
    // Two handles were added, yet no popup shows: the answer follows the manager's IsModalPresent,
    // not the number of ShowPopup calls.
    EXPECT_FALSE(studio::MirraMainController::isPopupShowing());
    modality_->present = true;
    EXPECT_TRUE(studio::MirraMainController::isPopupShowing());
}

} // namespace scenetest
