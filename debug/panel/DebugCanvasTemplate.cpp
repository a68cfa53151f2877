// The template "Debug/DebugCanvas": a canvas with the debug button and the framework's debug panel
// (hidden until the button opens it), the panel's lines, switches and log view, and one button per
// panel operation. The button is a small square in the screen's top-left corner, so it sits above
// the game without covering any of its controls; the panel, once opened, covers the whole screen.
#include "debug/panel/DebugPanel.h"
#include "debug/panel/DebugPanelButton.h"
#include "framework/core/debug/DebugButton.h"
#include "framework/core/debug/DebugCanvas.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Templates.h"
#include "runtime/engine/ui/Button.h"
#include "runtime/engine/ui/Canvas.h"
#include "runtime/engine/ui/GraphicRaycaster.h"
#include "runtime/engine/ui/Image.h"
#include "runtime/engine/ui/InputField.h"
#include "runtime/engine/ui/RectTransform.h"
#include "runtime/engine/ui/ScrollRect.h"
#include "runtime/engine/ui/Text.h"
#include "runtime/engine/ui/Toggle.h"

namespace debugtools {

namespace {

// The debug button's side, in screen pixels.
constexpr float kDebugButtonSize = 64.0f;

// Makes a UI object under the given parent and adds its RectTransform at once; BuildDebugCanvas
// relies on that when it reads the RectTransform back with GetComponent to place the panel and the
// debug button.
engine::GameObject* UiObject(const char* name, engine::GameObject* parent) {
    auto* go = engine::GameObject::Create(name, parent->transform());
    go->AddComponent<engine::RectTransform>();
    return go;
}

// Puts the component on a new object of its own and returns the component, not the object:
// UiChild<engine::Text>("LocalTime", panelObject) adds a child named LocalTime and hands back its
// Text.
template <class T> T* UiChild(const char* name, engine::GameObject* parent) {
    return UiObject(name, parent)->AddComponent<T>();
}

// The name is only the object's name in the scene, while the operation is the string that
// DebugPanel::RunOperation compares exactly. The two may differ: the object "SendEmail" runs
// "ReportLog". A misspelt operation still builds and shows up only as a warning when the button is
// pressed. The argument matters just to the operations that take one, such as OnSkipTime.
void OperationButton(DebugPanel* panel, const char* name, const char* operation, const char* argument = "") {
    auto* go = UiObject(name, panel->gameObject());
    go->AddComponent<engine::Image>();
    go->AddComponent<engine::Button>();
    auto* action = go->AddComponent<DebugPanelButton>();
    action->panel = engine::Ref<DebugPanel>(panel);
    action->operation = operation;
    action->argument = argument;
}

engine::GameObject* BuildDebugCanvas() {
    auto* root = engine::GameObject::Create("DebugCanvas");
    root->AddComponent<engine::RectTransform>();
    root->AddComponent<engine::Canvas>();
    root->AddComponent<engine::GraphicRaycaster>();
    auto* canvas = root->AddComponent<fw::DebugCanvas>();

    auto* panelObject = UiObject("DebugPanel", root);
    auto* panelRect = panelObject->GetComponent<engine::RectTransform>();
    // Anchors at (0,0) and (1,1) with zero offsets tie the panel's edges to those of the root, so
    // it follows any screen size: on a 1920 x 1080 canvas it is 1920 x 1080.
    panelRect->set_anchorMin(engine::Vector2::zero());
    panelRect->set_anchorMax(engine::Vector2::one());
    panelRect->set_offsetMin(engine::Vector2::zero());
    panelRect->set_offsetMax(engine::Vector2::zero());
    auto* panel = panelObject->AddComponent<DebugPanel>();
    // The background sits on the panel object itself; DebugPanel::TransparencyToggle changes its
    // alpha.
    panel->debugViewBackground = engine::Ref<engine::Image>(panelObject->AddComponent<engine::Image>());
    panel->localTime = engine::Ref<engine::Text>(UiChild<engine::Text>("LocalTime", panelObject));
    panel->serverAddress = engine::Ref<engine::Text>(UiChild<engine::Text>("ServerAddress", panelObject));
    panel->playerId = engine::Ref<engine::Text>(UiChild<engine::Text>("PlayerId", panelObject));
    panel->playerIdToSwitch =
        engine::Ref<engine::InputField>(UiChild<engine::InputField>("PlayerIdToSwitch", panelObject));
    // The two toggles only display state, and no listener is attached to them here. The buttons
    // FakeNoNetworkButton and NoAdsButton do the switching, and RefreshUI then sets the toggles.
    panel->fakeNoNetworkToggle =
        engine::Ref<engine::Toggle>(UiChild<engine::Toggle>("FakeNoNetwork", panelObject));
    panel->noAdsToggle = engine::Ref<engine::Toggle>(UiChild<engine::Toggle>("NoAds", panelObject));

    auto* details = UiObject("DetailsView", panelObject);
    auto* scrollObject = UiObject("LogScroll", details);
    // TransparencyToggle looks for an Image on the scroll view's own object, so this one must stay
    // beside the ScrollRect for touches to pass through in transparent mode.
    scrollObject->AddComponent<engine::Image>();
    panel->scrollRect = engine::Ref<engine::ScrollRect>(scrollObject->AddComponent<engine::ScrollRect>());
    panel->detailsText = engine::Ref<engine::Text>(UiChild<engine::Text>("LogText", scrollObject));
    // Only the parent is switched off. LogText stays on by itself, which is what
    // DebugPanel::OnRegister looks for when it picks the log text. Starting hidden also makes the
    // first press of LogButton switch the log on.
    details->SetActive(false);
    panel->detailsView = engine::Ref<engine::GameObject>(details);

    // OnSkipTime compares the last string exactly, so its spelling and capitals must stay as they
    // are.
    OperationButton(panel, "SkipDay", "OnSkipTime", "Day");
    OperationButton(panel, "SkipHour", "OnSkipTime", "Hour");
    OperationButton(panel, "SkipMinute", "OnSkipTime", "Minute");
    OperationButton(panel, "FakeNoNetworkButton", "ToggleFakeNoConnection");
    OperationButton(panel, "NoAdsButton", "ToggleNoAds");
    OperationButton(panel, "LogButton", "OnTestLogging");
    OperationButton(panel, "ClearLog", "ClearLog");
    OperationButton(panel, "SendEmail", "ReportLog");
    OperationButton(panel, "Transparency", "TransparencyToggle");
    OperationButton(panel, "ResetAchievements", "ResetAchievements");
    OperationButton(panel, "RestartApp", "RestartApp");
    OperationButton(panel, "TestRequests", "OnTestRequests");
    OperationButton(panel, "TestEvents", "OnTestEvents");
    OperationButton(panel, "TestEnergy", "OnTestEnergy");
    OperationButton(panel, "TestTeams", "OnTestTeams");
    OperationButton(panel, "TestPublishing", "OnTestPublishing");
    OperationButton(panel, "TestSocial", "OnTestSocial");
    OperationButton(panel, "TestStore", "OnTestStore");
    // These lookups go by object name, so they must come after the OperationButton calls and use
    // the same names. Renaming a button means changing both places.
    panel->skipTime = engine::Ref<engine::Button>(
        panelObject->transform()->Find("SkipHour")->gameObject()->GetComponent<engine::Button>());
    panel->ClearLogBttn = engine::Ref<engine::Button>(
        panelObject->transform()->Find("ClearLog")->gameObject()->GetComponent<engine::Button>());
    panel->SendEmailBttn = engine::Ref<engine::Button>(
        panelObject->transform()->Find("SendEmail")->gameObject()->GetComponent<engine::Button>());

    auto* buttonObject = UiObject("DebugButton", root);
    auto* buttonRect = buttonObject->GetComponent<engine::RectTransform>();
    // Both anchors and the pivot lie at the top-left corner, so sizeDelta is the full size and
    // position zero puts the corner of the button on the corner of the screen. On a canvas 1080
    // high the button spans x 0 to 64 and y 1016 to 1080.
    buttonRect->set_anchorMin({0.0f, 1.0f});
    buttonRect->set_anchorMax({0.0f, 1.0f});
    buttonRect->set_pivot({0.0f, 1.0f});
    buttonRect->set_sizeDelta({kDebugButtonSize, kDebugButtonSize});
    buttonRect->set_anchoredPosition(engine::Vector2::zero());
    buttonObject->AddComponent<engine::Image>();
    buttonObject->AddComponent<engine::Button>();
    auto* button = buttonObject->AddComponent<fw::DebugButton>();
    button->debugPanel = engine::Ref<engine::GameObject>(panelObject);
    button->debugDetailsView = engine::Ref<engine::GameObject>(details);

    canvas->debugPanel = engine::Ref<engine::GameObject>(panelObject);
    // The canvas and the panel share one input field, so text typed there is seen by both.
    canvas->playerIdInput = panel->playerIdToSwitch;
    return root;
}

} // namespace

} // namespace debugtools

// BuildDebugCanvas is in an unnamed namespace and cannot be named from another source file, so
// this line has to stay in the same file as the function.
HF_TEMPLATE("Debug/DebugCanvas", debugtools::BuildDebugCanvas)
