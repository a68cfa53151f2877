/*
 * Builds the rows of a test suite inside a modal popup and runs the case whose row is pressed. The
 * suite has to be stored by SetData before the opening completes, because that event builds the
 * list. A press goes through the preconditions, then the action, and the outcome reaches the row
 * through HandleTestResult, whether it comes at once or later. Callbacks that may outlive the
 * popup hold engine references and look them up again before use. Closing goes through the modal
 * when it is open, and the object is destroyed at the end.
 */
#include "debug/tools/TestSuiteView.h"

#include "debug/tools/TestCaseView.h"
#include "framework/services/modality/AppModalView.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Templates.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/math/Quaternion.h"
#include "runtime/engine/math/Vector3.h"
#include "runtime/engine/ui/Button.h"
#include "studio/core/debug/CommonDebugData.h"

#include <exception>
#include <vector>

namespace debugtools {

// Only stores the suite; rows already on screen stay as they are until LoadTestCaseViews runs
// again.
void TestSuiteView::SetData(const std::shared_ptr<TestSuite>& suite) {
    testSuite = suite;
}

// The close button is wired before the checks that can end the method early, so a popup that fails
// to list its cases can still be closed.
void TestSuiteView::LoadTestCaseViews() {
    if (engine::Button* close = closeButton.get()) {
        // The method can run more than once on one popup; without this, a second run would leave
        // two listeners and one press would call Close twice.
        close->onClick().RemoveAllListeners();
        engine::Ref<TestSuiteView> self(this);
        close->onClick().AddListener([self] {
            if (TestSuiteView* view = self.get()) {
                view->Close();
            }
        });
    }
    engine::GameObject* container = layout.get();
    if (container == nullptr) {
        engine::Debug::LogError("TestSuiteView: the popup has no layout for its test cases");
        return;
    }
    // The list is built again when the opening completes: the rows of an earlier build go first.
    std::vector<engine::GameObject*> old;
    // Rows are recognised by their TestCaseView, so other children of the layout are left alone.
    // They are gathered first and destroyed in a second pass.
    for (TestCaseView* row : container->GetComponentsInChildren<TestCaseView>(true)) {
        old.push_back(row->gameObject());
    }
    for (engine::GameObject* row : old) {
        engine::Object::Destroy(row);
    }
    // Checked after the old rows are removed: with the switch off, a rebuild leaves an empty list
    // rather than rows from before.
    if (!studio::CommonDebugData::IsGlobalEnabled()) {
        engine::Debug::LogError("TestSuiteView: the debug settings are off; no test case is listed");
        return;
    }
    if (!testSuite) {
        engine::Debug::LogError("TestSuiteView: no test suite was handed to the popup");
        return;
    }
    engine::GameObject* rowTemplate = engine::Templates::Load(kTestTemplatePath);
    if (rowTemplate == nullptr) {
        engine::Debug::LogError(std::string("TestSuiteView: no template \"") + kTestTemplatePath + "\"");
        return;
    }
    for (const std::shared_ptr<TestCase>& test : testSuite->tests) {
        engine::GameObject* row = engine::Object::Instantiate(rowTemplate, container->transform());
        engine::Transform* t = row->transform();
        // Rotation, depth and scale are reset so that the row lies flat at its natural size under
        // the layout; x and y keep the values it was instantiated with.
        t->set_localRotation(engine::Quaternion::identity());
        engine::Vector3 position = t->localPosition();
        position.z = 0.0f;
        t->set_localPosition(position);
        t->set_localScale(engine::Vector3::one());
        TestCaseView* view = row->GetComponent<TestCaseView>();
        if (view == nullptr) {
            engine::Debug::LogError(std::string("TestSuiteView: \"") + kTestTemplatePath +
                                    "\" has no TestCaseView");
            engine::Object::Destroy(row);
            continue;
        }
        engine::Ref<TestSuiteView> self(this);
        engine::Ref<engine::GameObject> rowRef(row);
        // The callback shares ownership of the case, so the case outlives a later change of
        // testSuite. The popup and the row are held by reference only, and OnTestClicked returns
        // at once when the row is gone.
        view->Setup(test, [self, test, rowRef] {
            if (TestSuiteView* suiteView = self.get()) {
                suiteView->OnTestClicked(test, rowRef.get());
            }
        });
    }
}

void TestSuiteView::OnTestClicked(const std::shared_ptr<TestCase>& test, engine::GameObject* caseObject) {
    if (!test || caseObject == nullptr) {
        return;
    }
    if (!studio::CommonDebugData::IsGlobalEnabled()) {
        engine::Debug::LogError("TestSuiteView: the debug settings are off; \"" + test->Description +
                                "\" does not run");
        return;
    }
    engine::Ref<TestCaseView> caseView(caseObject->GetComponent<TestCaseView>());
    // A press runs inside the button's click: a throwing condition or action is shown on the case
    // instead of leaving the click.
    for (const TestPrecondition& precondition : test->preconditions) {
        // Starting from false makes an empty condition, or one that throws, count as not met. With
        // three preconditions whose second throws, the first is asked, the second puts
        // CannotArrange and its notMetDetails on the row, and the third is never asked.
        bool met = false;
        try {
            met = precondition.preCondition && precondition.preCondition();
        } catch (const std::exception& e) {
            engine::Debug::LogError("TestSuiteView: a precondition of \"" + test->Description +
                                    "\" failed: " + e.what());
        }
        if (!met) {
            HandleTestResult(
                TestCaseResult::Create(TestCaseResultCode::CannotArrange, precondition.notMetDetails), test,
                caseView);
            return;
        }
    }
    // A case without an action ends here, after its preconditions held, and its row shows no new
    // result.
    if (!test->Test) {
        return;
    }
    engine::Ref<TestSuiteView> self(this);
    try {
        // The callback may be held by a service or a signal that the case's action holds too: it
        // keeps the case weakly, so such a pair never keeps itself alive.
        std::weak_ptr<TestCase> weakTest = test;
        // The action reports by calling this, during the press or later. If it returns without
        // calling it, the row stays unchanged; if it calls it twice, the later result is the one
        // shown last.
        test->Test([self, weakTest, caseView](const TestCaseResult& result) {
            TestSuiteView* view = self.get();
            std::shared_ptr<TestCase> pressed = weakTest.lock();
            if (view != nullptr && pressed) {
                view->HandleTestResult(result, pressed, caseView);
            }
        });
    } catch (const std::exception& e) {
        engine::Debug::LogError("TestSuiteView: \"" + test->Description + "\" failed: " + e.what());
        // An action that first reports a result and then throws ends up as Failure, since this
        // call comes after the one made through the callback.
        HandleTestResult(TestCaseResult::Create(TestCaseResultCode::Failure, e.what()), test, caseView);
    }
}

void TestSuiteView::HandleTestResult(const TestCaseResult& result, const std::shared_ptr<TestCase>&,
                                     const engine::Ref<TestCaseView>& caseView) {
    if (TestCaseView* view = caseView.get()) {
        view->ShowResult(result);
    }
}

// An open modal is only asked to close here; the object is destroyed later, in
// OnModalCloseComplete. Without an open modal that event is not awaited, so the object is
// destroyed directly.
void TestSuiteView::Close() {
    fw::AppModalView* modal = appModalView();
    if (modal != nullptr && modal->IsOpen()) {
        modal->Close();
        return;
    }
    engine::Object::Destroy(gameObject());
}

void TestSuiteView::OnModalOpenComplete() {
    fw::BaseModalView::OnModalOpenComplete();
    LoadTestCaseViews();
}

void TestSuiteView::OnModalCloseComplete() {
    fw::BaseModalView::OnModalCloseComplete();
    // The panel opens the popup by itself, with no modal handle to take it away.
    engine::Object::Destroy(gameObject());
}

} // namespace debugtools

HF_REGISTER_COMPONENT(debugtools::TestSuiteView)
