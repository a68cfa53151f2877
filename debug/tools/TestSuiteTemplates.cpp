// The templates of the framework test suites' popup: "Debug/TestSuites/DebugTestSuite" (a layout
// for the rows and a close button) and "Debug/TestSuites/DebugTest" (the case's button with its
// label, the result lamp and the details text).
#include "debug/tools/TestCaseView.h"
#include "debug/tools/TestSuiteView.h"
#include "framework/services/modality/AppModalView.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Templates.h"
#include "runtime/engine/ui/Button.h"
#include "runtime/engine/ui/Image.h"
#include "runtime/engine/ui/LayoutGroup.h"
#include "runtime/engine/ui/RectTransform.h"
#include "runtime/engine/ui/Text.h"

namespace debugtools {
namespace {

// A null parent makes a root object, as both builders need for their top level. The RectTransform
// is added here, so the objects the builders make through this helper are laid out as UI elements.
engine::GameObject* TestSuiteTemplatesUiObject(const char* name, engine::GameObject* parent) {
    auto* go = engine::GameObject::Create(name, parent ? parent->transform() : nullptr);
    go->AddComponent<engine::RectTransform>();
    return go;
}

// The label is a child object with its own Text, so its wording can change without touching the
// button. An empty label still creates that child: "ActButton" below starts with a Text that holds
// nothing.
engine::Button* TestSuiteTemplatesButton(const char* name, const char* label, engine::GameObject* parent) {
    auto* go = TestSuiteTemplatesUiObject(name, parent);
    go->AddComponent<engine::Image>();
    auto* button = go->AddComponent<engine::Button>();
    TestSuiteTemplatesUiObject("Label", go)->AddComponent<engine::Text>()->set_text(label);
    return button;
}

// TestSuiteView sits on the root beside the AppModalView. The rows are later instantiated under
// "Layout", while the close button hangs from the root, outside the layout group, so it is not
// stacked among the rows.
engine::GameObject* BuildDebugTestSuite() {
    auto* root = TestSuiteTemplatesUiObject("DebugTestSuite", nullptr);
    root->AddComponent<engine::Image>();
    root->AddComponent<fw::AppModalView>();
    auto* view = root->AddComponent<TestSuiteView>();
    auto* layout = TestSuiteTemplatesUiObject("Layout", root);
    layout->AddComponent<engine::VerticalLayoutGroup>();
    view->layout = engine::Ref<engine::GameObject>(layout);
    view->closeButton = engine::Ref<engine::Button>(TestSuiteTemplatesButton("CloseButton", "Close", root));
    return root;
}

// TestCaseView must stay on the root: TestSuiteView asks the instantiated row object itself for
// that component, and destroys a row that lacks it.
engine::GameObject* BuildDebugTest() {
    auto* root = TestSuiteTemplatesUiObject("DebugTest", nullptr);
    auto* view = root->AddComponent<TestCaseView>();
    view->ActButton = engine::Ref<engine::Button>(TestSuiteTemplatesButton("ActButton", "", root));
    view->resultImage =
        engine::Ref<engine::Image>(TestSuiteTemplatesUiObject("Result", root)->AddComponent<engine::Image>());
    view->details =
        engine::Ref<engine::Text>(TestSuiteTemplatesUiObject("Details", root)->AddComponent<engine::Text>());
    return root;
}

} // namespace
} // namespace debugtools

// The paths are the view's own constants, so the path registered for a row and the one
// LoadTestCaseViews loads cannot drift apart.
HF_TEMPLATE(debugtools::TestSuiteView::kTemplatePath, debugtools::BuildDebugTestSuite)
HF_TEMPLATE(debugtools::TestSuiteView::kTestTemplatePath, debugtools::BuildDebugTest)
