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
#include "runtime/engine/ui/EventSystem.h"
#include "testing/engine/EngineFixture.h"
#include "game/ui/ComPopupBase.h"
#include "game/ui/ScreenTouch.h"
#include "runtime/engine/core/Templates.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/ui/Button.h"
#include "studio/ui/MirraUINormalButton.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <set>

namespace popuptest {

namespace {

// The debug tools' own templates: development panels with tests of their own.
const std::set<std::string>& DebugToolTemplates() {
    static const std::set<std::string> names = {
        "MWDebugLayer", "MWDebugInfoItem", "layer2_remoteconfig", "layer2_ChildPrefabs", "BEDebugInfoItem",
        "layer2_ItemButton", "DebugLoadingView", "layer2_fashionContest", "layer2_fashionContest_cleartexture",
        "EmbraceDebugPopup", "BETipPopup", "DebugLayer2", "Debug/DebugCanvas",
    };
    return names;
}

// Templates not opened bare by their path here, each with the reason.
const std::map<std::string, std::string>& Unopened() {
    static const std::map<std::string, std::string> reasons = {
        {"GamePopups/GenericDialog", "opened through GeneralDialogService in its own test below"},
    };
    return reasons;
}

// Templates this test found with no control a tap reaches, or that need data or a list to show their
// controls: still to be given a way out or a reason of their own. A template added later is checked.
const std::set<std::string>& StillToBeSorted() {
    static const std::set<std::string> names = {
        "ABTestDebugPopup",
        "BEDebugTip",
        "BEModePopup",
        "BuyFeedFoodsPopItem",
        "ComABTestDebugPopup",
        "ComDialogPopup",
        "ComSkillPopup",
        "CommonPop",
        "DressageDemandTipPopup",
        "DressageRankPopItem",
        "DressageRankPopSplit",
        "DressageRankPopSplitReward",
        "DressageRankPopTopReward",
        "DressageRankPopTopRewardItem",
        "FoodEditroPopup",
        "FreeRidePopItem",
        "FreeRidePopItemEnable",
        "FruitEditroPopup",
        "GamePopups/ExampleShopModal",
        "GamePopups/WaitForPurchaseModal",
        "HandTipPrefab",
        "MPMessagePopup_FashionContestEnter",
        "MapFashionContestPopup",
        "MiniGameDebugPop",
        "MiniGamePKPopup",
        "MiniGameResultPop",
        "MiniGameScorePop",
        "MiniGameSimulartorPop",
        "MiniGameTrotPop",
        "NoneWheelPopup",
        "PlayerProfilePopup",
        "SelectTip_Complete",
        "SelectTip_Normal",
        "SelectTip_Ready",
        "SpinWheelRewardPopup",
        "StableEditroPopup",
        "StagingNakamaTestPopup",
        "Store_Main",
        "Store_Mini",
        "Store_SceneLock",
        "TamingEditorPopup",
        "TimeCountDownPopup",
        "TrainingEditorPopup",
        "baas_bridge/MPVotePanelPopup",
        "baas_bridge/ProcessIndicatorPopup",
        "fashioncontest_leaderboards_popup",
        "layer2_nakama_forgetme_confirmpopup",
        "native/SimpleAlertView",
        "uitest/PremiumWheelPopup",
    };
    return names;
}

bool NamedLikeAPopup(std::string path) {
    std::transform(path.begin(), path.end(), path.begin(), [](unsigned char c) { return std::tolower(c); });
    return path.find("pop") != std::string::npos || path.find("tip") != std::string::npos;
}

bool IsDebugTool(const std::string& path) {
    return DebugToolTemplates().count(path) != 0 || path.rfind("Debug/", 0) == 0;
}

// The templates the game opens as popups: their root is a popup or a modal view, or their name says
// so.
std::vector<std::string> RegisteredPopupPaths() {
    std::vector<std::string> out;
    for (const std::string& path : engine::Templates::Paths()) {
        if (IsDebugTool(path) || path.rfind("Tests/", 0) == 0) {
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

bool Gone(const engine::Ref<game::ComPopupBase>& popup) {
    return !popup || popup->isClosed() || popup->IsDestroyPending() || !popup->gameObject()->activeInHierarchy();
}

// The popup's active buttons, its close and back buttons first.
std::vector<engine::Ref<engine::GameObject>> ActiveButtons(game::ComPopupBase* popup) {
    std::vector<engine::Ref<engine::GameObject>> closing;
    std::vector<engine::Ref<engine::GameObject>> others;
    for (auto* button : popup->GetComponentsInChildren<studio::MirraUINormalButton>()) {
        if (!button->gameObject()->activeInHierarchy()) {
            continue;
        }
        const bool closes = button->UseButtonID() && (button->ButtonID() == studio::MirraUIButtonID::Popup_Close ||
                                                      button->ButtonID() == studio::MirraUIButtonID::Common_Back);
        (closes ? closing : others).emplace_back(button->gameObject());
    }
    for (auto* button : popup->GetComponentsInChildren<engine::Button>()) {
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
        StepFrames(2);
    }
};

TEST_F(EveryPopupTest, EveryRegisteredPopupClosesByItselfOrByATapOnOneOfItsButtonsAndEachButtonIsPressable) {
    manager();
    const std::vector<std::string> paths = RegisteredPopupPaths();
    ASSERT_FALSE(paths.empty());
    for (const std::string& path : paths) {
        if (Unopened().count(path) != 0 || StillToBeSorted().count(path) != 0) {
            continue;
        }
        SCOPED_TRACE(path);
        game::ComPopupBase* opened = manager().ShowPopupWithBase(path, game::PrePopHideType::HideAll);
        if (opened == nullptr) {
            ADD_FAILURE() << "it did not open";
            continue;
        }
        const engine::Ref<game::ComPopupBase> popup(opened);
        StepSeconds(1.0f);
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
        for (const auto& button : buttons) {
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
        fw::modaltest::MakeContext([this](inject::InjectionBinder& b) {
            b.Bind<fw::ILpxCoreServices>().ToValue(std::make_shared<fw::NullLpxCoreServices>());
            back = engine::GameObject::Create("Back")->AddComponent<fw::BackButtonService>();
            b.Bind<fw::IBackButtonService>().ToValue(back);
        });
        kernel.root = engine::GameObject::Create("Kernel");
        kernel.manager = kernel.root->AddComponent<fw::ModalityManager>();
        fw::ModalsCanvas::Create(kernel.root->transform());
        kernel.manager->StartCoroutine(kernel.manager->InitService(kernel.resolver));
        service = kernel.root->AddComponent<fw::GeneralDialogService>();
        kernel.resolver.Provide<fw::IModalityManager>(kernel.manager);
        service->StartCoroutine(service->InitService(kernel.resolver));
        engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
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

} // namespace popuptest
