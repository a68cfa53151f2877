// Every popup template the program registers is left by a tap, not only those a list names: each is
// opened as the game opens it, and after its entrance it has closed by itself, or each of its active
// buttons is pressable at its centre and a tap on one of them closes it or leads on to another popup.
// A template added later is checked without being named here; the few that cannot be opened bare are
// listed with the reason.
#include "game/ui/tests/PopupTestSupport.h"

#include "framework/services/BackButtonService.h"
#include "framework/services/GeneralDialogService.h"
#include "framework/services/UGuiGeneralDialog.h"
#include "framework/services/modality/AppModalHandle.h"
#include "framework/services/modality/AppModalView.h"
#include "framework/services/modality/tests/ModalTestSupport.h"
#include "framework/services/platform/NullProviders.h"
#include "game/competition/DemandTipPopup.h"
#include "game/store/wheels/GameWheelBasePopup.h"
#include "game/store/wheels/SpinWheelRewardPopup.h"
#include "game/ui/ComDialogPopup.h"
#include "game/ui/ComPopupBase.h"
#include "game/ui/CommonPopView.h"
#include "game/ui/ScreenTouch.h"
#include "runtime/engine/core/Templates.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/ui/Button.h"
#include "runtime/engine/ui/EventSystem.h"
#include "studio/core/modules/MirraRoot.h"
#include "studio/ui/MirraUINormalButton.h"
#include "studio/ui/MirraUISignals.h"
#include "testing/engine/EngineFixture.h"

#include <algorithm>
#include <cctype>
#include <functional>
#include <map>
#include <set>

namespace popuptest {

namespace {

// The debug tools' own templates: development panels with tests of their own.
const std::set<std::string>& DebugToolTemplates() {
    static const std::set<std::string> names = {
        "MWDebugLayer",
        "MWDebugInfoItem",
        "layer2_remoteconfig",
        "layer2_ChildPrefabs",
        "BEDebugInfoItem",
        "layer2_ItemButton",
        "DebugLoadingView",
        "layer2_fashionContest",
        "layer2_fashionContest_cleartexture",
        "EmbraceDebugPopup",
        "BETipPopup",
        "DebugLayer2",
        "Debug/DebugCanvas",
        "ABTestDebugPopup",
        "BEDebugTip",
        "BEModePopup",
        "ComABTestDebugPopup",
        "FoodEditroPopup",
        "FruitEditroPopup",
        "MiniGameDebugPop",
        "MiniGameSimulartorPop",
        "StableEditroPopup",
        "StagingNakamaTestPopup",
        "TamingEditorPopup",
        "TrainingEditorPopup",
        "layer2_nakama_forgetme_confirmpopup",
        "GamePopups/ExampleShopModal",
    };
    return names;
}

// The templates this test does not open, each with its reason: the one list of exceptions.
const std::map<std::string, std::string>& Unopened() {
    static const std::string part =
        "a row, tip or pointer that another popup or a scene places inside itself";
    static const std::string duel = "the duel scene's own: its play opens and closes it with the duel's data "
                                    "(the duel scene tests drive it)";
    static const std::map<std::string, std::string> reasons = {
        {"GamePopups/GenericDialog", "opened through GeneralDialogService in its own test below"},
        {"BuyFeedFoodsPopItem", part},
        {"DressageRankPopItem", part},
        {"DressageRankPopSplit", part},
        {"DressageRankPopSplitReward", part},
        {"DressageRankPopTopReward", part},
        {"DressageRankPopTopRewardItem", part},
        {"FreeRidePopItem", part},
        {"FreeRidePopItemEnable", part},
        {"HandTipPrefab", part},
        {"SelectTip_Complete", part},
        {"SelectTip_Normal", part},
        {"SelectTip_Ready", part},
        {"MiniGameResultPop", duel},
        {"MiniGameScorePop", duel},
        {"MiniGameTrotPop", duel},
        {"baas_bridge/ProcessIndicatorPopup", "the wait shown while a server call runs: it has no control "
                                              "and its caller closes it with the answer"},
        {"GamePopups/WaitForPurchaseModal",
         "the wait shown while a purchase runs: it has no control and closes when the store answers"},
    };
    return reasons;
}

// Templates opened as their callers open them, with the data they are given: the popup's object, or
// none when it did not open.
using Opener = std::function<engine::GameObject*(game::ComPopupManager&)>;
const std::map<std::string, Opener>& OpenedWithData() {
    static const std::map<std::string, Opener> openers = {
        {game::ComDialogPopup::kTemplatePath,
         [](game::ComPopupManager&) -> engine::GameObject* {
             game::ComDialogPopup* dialog = game::ComDialogPopup::ShowDialog("Dialog_74", false);
             return dialog != nullptr ? dialog->gameObject() : nullptr;
         }},
        {game::CommonPopView::kTemplatePath,
         [](game::ComPopupManager&) -> engine::GameObject* {
             game::CommonPopView* tip = game::CommonPopView::Create("Not enough energy");
             return tip != nullptr ? tip->gameObject() : nullptr;
         }},
        {game::DemandTipPopup::kTemplatePath,
         [](game::ComPopupManager&) -> engine::GameObject* {
             game::DemandTipPopup* tip = game::DemandTipPopup::Create({});
             return tip != nullptr ? tip->gameObject() : nullptr;
         }},
        {game::GameWheelBasePopup::kRewardPopup,
         [](game::ComPopupManager& popups) -> engine::GameObject* {
             auto* reward = dynamic_cast<game::SpinWheelRewardPopup*>(popups.ShowPopupWithBase(
                 game::GameWheelBasePopup::kRewardPopup, game::PrePopHideType::NotHide));
             if (reward == nullptr) {
                 return nullptr;
             }
             reward->PopInit("Coin", 50);
             return reward->gameObject();
         }},
    };
    return openers;
}

bool NamedLikeAPopup(std::string path) {
    std::transform(path.begin(), path.end(), path.begin(), [](unsigned char c) { return std::tolower(c); });
    return path.find("pop") != std::string::npos || path.find("tip") != std::string::npos;
}

bool IsDebugTool(const std::string& path) {
    return DebugToolTemplates().count(path) != 0 || path.rfind("Debug/", 0) == 0;
}

// Templates the tests of this folder register for themselves.
bool IsTestsOwn(const std::string& path) {
    return path.rfind("Tests/", 0) == 0 || path.rfind("uitest/", 0) == 0;
}

// A modal view that is not a popup of the popup stack: the studio opens it on the modal canvas.
bool IsModalOnly(const engine::GameObject& templ) {
    return templ.GetComponent<fw::AppModalView>() != nullptr &&
           templ.GetComponent<game::ComPopupBase>() == nullptr;
}

// The templates the game opens as popups: their root is a popup or a modal view, or their name says
// so.
std::vector<std::string> RegisteredPopupPaths() {
    std::vector<std::string> out;
    for (const std::string& path : engine::Templates::Paths()) {
        if (IsDebugTool(path) || IsTestsOwn(path)) {
            continue;
        }
        engine::GameObject* templ = engine::Templates::Load(path);
        if (templ == nullptr) {
            continue;
        }
        if (templ->GetComponent<game::ComPopupBase>() != nullptr ||
            templ->GetComponent<fw::AppModalView>() != nullptr || NamedLikeAPopup(path)) {
            out.push_back(path);
        }
    }
    return out;
}

bool Gone(const engine::Ref<engine::GameObject>& root) {
    if (!root || root->IsDestroyPending() || !root->activeInHierarchy()) {
        return true;
    }
    const auto* popup = root->GetComponent<game::ComPopupBase>();
    return popup != nullptr && (popup->isClosed() || popup->IsDestroyPending());
}

// The popup's active buttons, its close and back buttons first.
std::vector<engine::Ref<engine::GameObject>> ActiveButtons(engine::GameObject* root) {
    std::vector<engine::Ref<engine::GameObject>> closing;
    std::vector<engine::Ref<engine::GameObject>> others;
    for (auto* button : root->GetComponentsInChildren<studio::MirraUINormalButton>()) {
        if (!button->gameObject()->activeInHierarchy()) {
            continue;
        }
        const bool closes = button->UseButtonID() && (button->ButtonID() == studio::MirraUIButtonID::Popup_Close ||
                                                      button->ButtonID() == studio::MirraUIButtonID::Common_Back);
        (closes ? closing : others).emplace_back(button->gameObject());
    }
    for (auto* button : root->GetComponentsInChildren<engine::Button>()) {
        if (button->gameObject()->activeInHierarchy()) {
            others.emplace_back(button->gameObject());
        }
    }
    closing.insert(closing.end(), others.begin(), others.end());
    return closing;
}

class EveryPopupTest : public PopupTest {
protected:
    void CloseAll() {
        for (game::ComPopupBase* open : manager().OpenPopups()) {
            open->CloseWithoutAnimation();
        }
        game::CommonPopView::Release();
        StepFrames(2);
    }
    engine::GameObject* Open(const std::string& path) {
        auto opener = OpenedWithData().find(path);
        if (opener != OpenedWithData().end()) {
            return opener->second(manager());
        }
        game::ComPopupBase* opened = manager().ShowPopupWithBase(path, game::PrePopHideType::HideAll);
        return opened != nullptr ? opened->gameObject() : nullptr;
    }
};

// A popup that shows no button closes by itself within this much game time (the 3-2-1 takes 4.5 s,
// the duel's match popup 6.5 s).
constexpr float kClosesByItselfWithin = 8.0f;
// Some popups move on a step a tap (a dialog a line a tap): rounds of taps on its buttons.
constexpr int kTapRounds = 12;

TEST_F(EveryPopupTest, EveryRegisteredPopupClosesByItselfOrByATapOnOneOfItsButtonsAndEachButtonIsPressable) {
    manager();
    const std::vector<std::string> paths = RegisteredPopupPaths();
    ASSERT_FALSE(paths.empty());
    for (const std::string& path : paths) {
        if (Unopened().count(path) != 0) {
            continue;
        }
        // Opened on the modal canvas by the modal test below.
        if (const engine::GameObject* templ = engine::Templates::Load(path);
            templ != nullptr && IsModalOnly(*templ)) {
            continue;
        }
        SCOPED_TRACE(path);
        engine::GameObject* opened = Open(path);
        if (opened == nullptr) {
            ADD_FAILURE() << "it did not open";
            continue;
        }
        const engine::Ref<engine::GameObject> popup(opened);
        StepSeconds(1.0f);
        if (!Gone(popup) && ActiveButtons(popup.get()).empty()) {
            for (float waited = 0.0f; waited < kClosesByItselfWithin && !Gone(popup); waited += 0.5f) {
                StepSeconds(0.5f);
            }
        }
        if (Gone(popup)) {
            CloseAll();
            continue;
        }
        const std::vector<engine::Ref<engine::GameObject>> buttons = ActiveButtons(popup.get());
        EXPECT_FALSE(buttons.empty()) << "it shows no button and stays open";
        for (const auto& button : buttons) {
            std::string why;
            EXPECT_TRUE(game::ScreenTouch::Pressable(button.get(), &why))
                << game::ScreenTouch::PathOf(button.get()) << ": " << why;
        }
        bool left = false;
        for (int round = 0; round < kTapRounds && !left; ++round) {
            for (const auto& button : ActiveButtons(popup.get())) {
                if (!button || !button->activeInHierarchy() || !game::ScreenTouch::Pressable(button.get())) {
                    continue;
                }
                const std::vector<game::ComPopupBase*> before = manager().OpenPopups();
                EXPECT_TRUE(game::ScreenTouch::Tap(button.get()));
                // Some popups play their answer before they close (the win popup two seconds).
                StepSeconds(2.5f);
                bool ledOn = false;
                for (game::ComPopupBase* open : manager().OpenPopups()) {
                    ledOn = ledOn || std::find(before.begin(), before.end(), open) == before.end();
                }
                if (Gone(popup) || ledOn) {
                    left = true;
                    break;
                }
            }
        }
        EXPECT_TRUE(left) << "no tap on its buttons closes it or leads on";
        CloseAll();
    }
}

} // namespace

// The general dialog as the program shows it: through GeneralDialogService on the kernel's modal
// canvas.
class GeneralDialogTapTest : public hftest::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        inject::ContextView* view = fw::modaltest::MakeContext([this](inject::InjectionBinder& b) {
            b.Bind<fw::ILpxCoreServices>().ToValue(std::make_shared<fw::NullLpxCoreServices>());
            back = engine::GameObject::Create("Back")->AddComponent<fw::BackButtonService>();
            b.Bind<fw::IBackButtonService>().ToValue(back);
            // The studio's popups hear their buttons through the studio's click signal.
            b.Bind<studio::MirraUIButtonClickSignal>().ToSingleton();
        });
        studio::MirraRoot::set_Context(view->context());
        kernel.root = engine::GameObject::Create("Kernel");
        kernel.manager = kernel.root->AddComponent<fw::ModalityManager>();
        fw::ModalsCanvas::Create(kernel.root->transform());
        kernel.manager->StartCoroutine(kernel.manager->InitService(kernel.resolver));
        service = kernel.root->AddComponent<fw::GeneralDialogService>();
        kernel.resolver.Provide<fw::IModalityManager>(kernel.manager);
        service->StartCoroutine(service->InitService(kernel.resolver));
        engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    }
    void TearDown() override {
        studio::MirraRoot::set_Context(nullptr);
        EngineFixture::TearDown();
    }
    fw::UGuiGeneralDialog* Show(const fw::GeneralDialogData& data) {
        auto handle = std::dynamic_pointer_cast<fw::AppModalHandle<fw::GeneralDialogData>>(
            service->Show(data, false, false, false));
        StepFrames(2);
        return handle && handle->appModalView() != nullptr
                   ? handle->appModalView()->GetComponent<fw::UGuiGeneralDialog>()
                   : nullptr;
    }

    fw::BackButtonService* back = nullptr;
    fw::modaltest::ModalKernel kernel;
    fw::GeneralDialogService* service = nullptr;
};

// Its close button and each of its buttons are pressed by a tap at their centre (the texts beside
// them take none), and the tap closes the dialog after running the button's action.
TEST_F(GeneralDialogTapTest, ATapOnTheCloseButtonOrOnAButtonClosesTheDialog) {
    std::vector<std::string> pressed;
    fw::GeneralDialogData data;
    data.title = "No internet";
    data.message = "Try again later";
    data.buttons.push_back(std::make_shared<fw::DialogButtonData>("Retry", [&] { pressed.push_back("Retry"); }));
    data.buttons.push_back(std::make_shared<fw::DialogButtonData>("Later", [&] { pressed.push_back("Later"); }));
    for (int tapped = -1; tapped < 2; ++tapped) {
        SCOPED_TRACE(tapped);
        fw::UGuiGeneralDialog* dialog = Show(data);
        ASSERT_NE(dialog, nullptr);
        std::vector<engine::GameObject*> controls{dialog->closeBtn.get()};
        engine::Transform* row = dialog->buttonsLayeout->transform();
        ASSERT_EQ(row->childCount(), 2);
        for (int i = 0; i < row->childCount(); ++i) {
            controls.push_back(row->GetChild(i)->gameObject());
        }
        for (engine::GameObject* control : controls) {
            std::string why;
            EXPECT_TRUE(game::ScreenTouch::Pressable(control, &why)) << game::ScreenTouch::PathOf(control) << ": " << why;
        }
        std::string why;
        ASSERT_TRUE(game::ScreenTouch::Tap(controls.at(static_cast<std::size_t>(tapped + 1)), &why)) << why;
        StepFrames(3);
        EXPECT_FALSE(kernel.manager->IsModalPresent()) << "the tap did not close it";
        StepFrames(2);
    }
    EXPECT_EQ(pressed, (std::vector<std::string>{"Retry", "Later"}));
}

// Every modal template the program registers, opened on the modal canvas as the studio opens its
// popups (a handle added to the modality manager): after its entrance it has closed by itself, or a
// tap on one of its buttons closes it or leads on to another modal, and each of its active buttons is
// pressable at its centre.
TEST_F(GeneralDialogTapTest, EveryRegisteredModalClosesByATapOnOneOfItsButtonsAndEachButtonIsPressable) {
    int opened = 0;
    for (const std::string& path : engine::Templates::Paths()) {
        if (IsDebugTool(path) || IsTestsOwn(path) || Unopened().count(path) != 0) {
            continue;
        }
        engine::GameObject* templ = engine::Templates::Load(path);
        if (templ == nullptr || !IsModalOnly(*templ)) {
            continue;
        }
        SCOPED_TRACE(path);
        ++opened;
        auto handle = std::make_shared<fw::AppModalHandle<>>(path, fw::IModalMaskType::NonMasked);
        kernel.manager->Add(handle, true, false);
        StepSeconds(1.0f);
        fw::AppModalView* view = handle->appModalView();
        if (view == nullptr) {
            ADD_FAILURE() << "it did not open";
            kernel.manager->CloseAllModals();
            StepFrames(2);
            continue;
        }
        const engine::Ref<engine::GameObject> modal(view->gameObject());
        auto gone = [&] { return Gone(modal) || !kernel.manager->IsModalPresent(); };
        const std::vector<engine::Ref<engine::GameObject>> buttons = ActiveButtons(modal.get());
        EXPECT_TRUE(gone() || !buttons.empty()) << "it shows no button and stays open";
        for (const auto& button : buttons) {
            std::string why;
            EXPECT_TRUE(game::ScreenTouch::Pressable(button.get(), &why))
                << game::ScreenTouch::PathOf(button.get()) << ": " << why;
        }
        const std::string name = kernel.manager->ModalName();
        bool left = gone();
        for (const auto& button : buttons) {
            if (left) {
                break;
            }
            if (!button || !button->activeInHierarchy() || !game::ScreenTouch::Pressable(button.get())) {
                continue;
            }
            EXPECT_TRUE(game::ScreenTouch::Tap(button.get()));
            StepSeconds(1.5f);
            left = gone() || kernel.manager->ModalName() != name;
        }
        EXPECT_TRUE(left) << "no tap on its buttons closes it or leads on";
        kernel.manager->CloseAllModals();
        StepSeconds(1.0f);
    }
    EXPECT_NE(opened, 0) << "the enumeration found the studio's modals";
}

} // namespace popuptest
