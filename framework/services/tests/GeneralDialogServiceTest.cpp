/*
 * Drives the general dialog from the service call down to its UI objects. The fixture builds a
 * context with null core services and a back button service, then a modal kernel whose manager is
 * handed to the dialog service. A test fills a GeneralDialogData, calls Show and unwraps the
 * returned handle to reach the UGuiGeneralDialog behind it. Handle, manager and dialog are then
 * compared, so queueing, closing and visible content are checked together. The last test needs no
 * fixture, because the null service returns no handle.
 */
#include "framework/services/GeneralDialogService.h"
#include "framework/services/BackButtonService.h"
#include "framework/services/NullServices.h"
#include "framework/services/UGuiGeneralDialog.h"
#include "framework/services/modality/AppModalHandle.h"
#include "framework/services/modality/AppModalView.h"
#include "framework/services/modality/tests/ModalTestSupport.h"
#include "framework/services/platform/NullProviders.h"
#include "runtime/engine/core/Templates.h"
#include "runtime/engine/ui/Button.h"
#include "runtime/engine/ui/Text.h"
#include "testing/engine/EngineFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace fw::modaltest {
namespace {

using ::testing::ElementsAre;

// The picture test finds a prefab at this path and expects its instance to be called
// Picture(Clone). Tests/Dialog/Nothing has no such registration, which is what drives the warning
// case.
HF_TEMPLATE("Tests/Dialog/Picture", [] { return engine::GameObject::Create("Picture"); })

class ScoreSignal : public inject::Signal<int, std::string> {};

class GeneralDialogTest : public hftest::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        context = MakeContext([this](inject::InjectionBinder& b) {
            b.Bind<fw::ILpxCoreServices>().ToValue(std::make_shared<fw::NullLpxCoreServices>());
            // The raw pointer is kept while the context is being bound, so tests can count the
            // listeners on the very instance the binder serves.
            back = engine::GameObject::Create("Back")->AddComponent<BackButtonService>();
            b.Bind<IBackButtonService>().ToValue(back);
        });
        kernel = ModalKernel::Make();
        service = kernel.root->AddComponent<GeneralDialogService>();
        // The manager goes into the resolver before InitService receives that resolver. Show
        // depends on the manager, since the tests see their dialogs become its current modal.
        kernel.resolver.Provide<IModalityManager>(kernel.manager);
        service->StartCoroutine(service->InitService(kernel.resolver));
        opened = context->context()->injectionBinder().GetInstance<ModalOpenedSignal>();
        opened->AddListener([this](const std::string& id) { openedIds.push_back(id); });
    }
    // Yields null for an empty handle, for a handle of another data type and for one that has no
    // view yet, such as a dialog still waiting in the queue. Callers therefore assert on the
    // result before using it.
    UGuiGeneralDialog* Dialog(const std::shared_ptr<IModalHandle>& handle) {
        auto typed = std::dynamic_pointer_cast<AppModalHandle<GeneralDialogData>>(handle);
        if (!typed || typed->appModalView() == nullptr) {
            return nullptr;
        }
        return typed->appModalView()->GetComponent<UGuiGeneralDialog>();
    }
    static std::string TextOf(engine::GameObject* go) {
        auto* text = go->GetComponentInChildren<engine::Text>(true);
        return text != nullptr ? text->text() : "<none>";
    }
    // Collects the children of the layout in sibling order. The tests index this list with the
    // position of a button in data.buttons, so the dialog has to create the buttons in record
    // order.
    static std::vector<engine::GameObject*> Buttons(UGuiGeneralDialog* dialog) {
        std::vector<engine::GameObject*> out;
        engine::Transform* row = dialog->buttonsLayeout->transform();
        for (int i = 0; i < row->childCount(); ++i) {
            out.push_back(row->GetChild(i)->gameObject());
        }
        return out;
    }

    inject::ContextView* context = nullptr;
    BackButtonService* back = nullptr;
    ModalKernel kernel;
    GeneralDialogService* service = nullptr;
    std::shared_ptr<ModalOpenedSignal> opened;
    std::vector<std::string> openedIds;
};

TEST_F(GeneralDialogTest, ShowOpensTheGenericDialogFilledFromItsRecord) {
    GeneralDialogData data;
    data.title = "No internet";
    data.message = "Try again later";
    data.buttons.push_back(std::make_shared<BasicDialogButtonData>("Later"));
    data.buttons.push_back(std::make_shared<DialogButtonData>("Retry", [] {}));
    // The second of the three flags selects the mask: true here gives CloseOnOutSideTap, while the
    // call at the end of this test passes false three times and gets Masked.
    auto handle = service->Show(data, false, true, false);
    ASSERT_NE(handle, nullptr);
    EXPECT_EQ(handle->MaskType(), IModalMaskType::CloseOnOutSideTap);
    EXPECT_EQ(kernel.manager->Current(), handle);
    UGuiGeneralDialog* dialog = Dialog(handle);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->appModalView()->State(), AppModalView::States::Open);
    EXPECT_EQ(dialog->gameObject()->transform()->parent(), kernel.canvas->transform());
    EXPECT_TRUE(dialog->titleContainer->activeSelf());
    EXPECT_EQ(TextOf(dialog->titleContainer.get()), "No internet");
    EXPECT_EQ(TextOf(dialog->messageContainer.get()), "Try again later");
    // No imagePrefabPath was set, so the picture area has to stay hidden.
    EXPECT_FALSE(dialog->imageContainer->activeSelf());
    EXPECT_TRUE(dialog->closeBtn->activeSelf());
    std::vector<std::string> captions;
    for (auto* b : Buttons(dialog)) {
        captions.push_back(TextOf(b));
    }
    EXPECT_THAT(captions, ElementsAre("Later", "Retry"));
    EXPECT_THAT(openedIds, ElementsAre("GenericDialog(Clone)")) << "announced once open, by object name";
    EXPECT_EQ(back->ListenerCount(), 0u) << "the general dialog never takes the back key";

    // The first dialog is still open, so this one waits and the queue count becomes 1. Its handle
    // already reports a mask type although it has not been shown.
    EXPECT_EQ(service->Show(GeneralDialogData(), false, false, false)->MaskType(), IModalMaskType::Masked);
    EXPECT_EQ(kernel.manager->QueuedCount(), 1u);
}

TEST_F(GeneralDialogTest, AButtonRunsItsActionThenClosesTheDialog) {
    std::vector<std::string> trace;
    GeneralDialogData data;
    auto handle = std::shared_ptr<IModalHandle>();
    // The action records whether the modal is still present while it runs, which proves that
    // closing comes after the action and not before it.
    data.buttons.push_back(std::make_shared<DialogButtonData>("OK", [&] {
        trace.push_back(std::string("action, dialog open: ") +
                        (kernel.manager->IsModalPresent() ? "yes" : "no"));
    }));
    auto signal = std::make_shared<ScoreSignal>();
    // The signal carries the number first and the text second, but the listener writes the text
    // first: 7 and "score " become "score 7".
    signal->AddListener([&](const int& n, const std::string& s) { trace.push_back(s + std::to_string(n)); });
    data.buttons.push_back(
        std::make_shared<SignalDialogButtonData>("Send", signal, 7, std::string("score ")));
    data.buttons.push_back(std::make_shared<BasicDialogButtonData>("Cancel"));
    const char* presses[] = {"OK", "Send", "Cancel"};
    // The same record is shown three times, and pass i presses button i. The dialog of one pass
    // must be closed before the next Show, or the new one would be queued and Dialog would find no
    // view.
    for (int i = 0; i < 3; ++i) {
        handle = service->Show(data, false, false, false);
        handle->CloseCompleteEvent().Subscribe([&](IModalHandle*) { trace.push_back("closed"); });
        UGuiGeneralDialog* dialog = Dialog(handle);
        ASSERT_NE(dialog, nullptr);
        SCOPED_TRACE(presses[i]);
        Buttons(dialog).at(i)->GetComponent<engine::Button>()->onClick().Invoke();
        EXPECT_FALSE(kernel.manager->IsModalPresent());
        StepFrames(1);
    }
    // Three presses leave five entries: OK and Send each add their own line before "closed", and
    // Cancel has no action, so it adds only "closed".
    EXPECT_THAT(trace, ElementsAre("action, dialog open: yes", "closed", "score 7", "closed", "closed"));
}

TEST_F(GeneralDialogTest, AnEmptyDialogShowsOnlyItsCloseButton) {
    GeneralDialogData data;
    // Title and message are emptied explicitly, so the test holds whatever defaults the record
    // starts with.
    data.title.clear();
    data.message.clear();
    UGuiGeneralDialog* dialog = Dialog(service->Show(data, false, false, false));
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->closeBtn->activeSelf());
    EXPECT_FALSE(dialog->titleContainer->activeSelf());
    EXPECT_FALSE(dialog->messageContainer->activeSelf());
    EXPECT_FALSE(dialog->imageContainer->activeSelf());
    EXPECT_FALSE(dialog->buttonsContainer->activeSelf());
    EXPECT_TRUE(Buttons(dialog).empty());
    dialog->closeBtn->GetComponent<engine::Button>()->onClick().Invoke();
    EXPECT_FALSE(kernel.manager->IsModalPresent()) << "the close button closes it";

    data.hasCloseButton = false;
    dialog = Dialog(service->Show(data, false, false, false));
    EXPECT_FALSE(dialog->closeBtn->activeSelf());
    // The handler is called directly because the dialog does not register with the back button
    // service. It returns true to say the press was used, and it closes the dialog even when the
    // close button is hidden.
    EXPECT_TRUE(dialog->HandleBackButtonPress());
    EXPECT_FALSE(kernel.manager->IsModalPresent());
}

TEST_F(GeneralDialogTest, APictureIsInsertedOrLeftOutWithAWarning) {
    GeneralDialogData data;
    data.imagePrefabPath = "Tests/Dialog/Picture";
    UGuiGeneralDialog* dialog = Dialog(service->Show(data, false, false, false));
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->imageContainer->activeSelf());
    ASSERT_EQ(dialog->imageContainer->transform()->childCount(), 1);
    EXPECT_EQ(dialog->imageContainer->transform()->GetChild(0)->name(), "Picture(Clone)");
    // The first dialog has to go before the next Show, which would otherwise queue behind it.
    dialog->Close();

    data.imagePrefabPath = "Tests/Dialog/Nothing";
    dialog = Dialog(service->Show(data, false, false, false));
    ASSERT_NE(dialog, nullptr) << "the dialog still opens";
    EXPECT_FALSE(dialog->imageContainer->activeSelf());
    // The logged text joins the path to the word prefab without a space, so the expected string
    // does the same.
    ExpectLogContains("InsertImage prefabTests/Dialog/Nothing not found");
}

// All three flags are true here, and the result is still a null handle, so callers of Show have to
// cope with null.
TEST(NullGeneralDialogServiceTest, ShowsNothing) {
    EXPECT_EQ(NullGeneralDialogService().Show(GeneralDialogData(), true, true, true), nullptr);
}

} // namespace
} // namespace fw::modaltest
