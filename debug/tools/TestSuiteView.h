#pragma once
// TestSuiteView: the popup "Debug/TestSuites/DebugTestSuite" listing one test suite, a row per
// case (template "Debug/TestSuites/DebugTest"). It receives its suite as modal data and owns it for
// its life. Pressing a row asks the case's preconditions in order and runs its action only when all
// hold; each result colours only the row of its own case, and a result that arrives after the
// popup or the row is gone is dropped. Listing and running ask the global debug switch when they
// act. Owned by the engine; it destroys itself once closed.
#include "debug/tools/TestSuite.h"
#include "framework/services/modality/AppModalView.h"
#include "framework/services/modality/BaseModalView.h"
#include "framework/services/modality/IModalDataReceiver.h"
#include "runtime/engine/core/Ref.h"

#include <memory>

namespace engine {
class Button;
class GameObject;
} // namespace engine

namespace debugtools {

class TestCaseView;

class TestSuiteView : public fw::BaseModalView, public fw::IModalDataReceiver<std::shared_ptr<TestSuite>> {
    HF_COMPONENT(TestSuiteView, "debugtools::TestSuiteView")
    HF_INJECTABLE(TestSuiteView, fw::BaseModalView);

public:
    static constexpr const char* kTemplatePath = "Debug/TestSuites/DebugTestSuite";
    static constexpr const char* kTestTemplatePath = "Debug/TestSuites/DebugTest";

    TestSuiteView() = default;
    TestSuiteView(const TestSuiteView& other)
        : fw::BaseModalView(other), fw::IModalDataReceiver<std::shared_ptr<TestSuite>>(other),
          layout(other.layout), closeButton(other.closeButton) {}

    void SetData(const std::shared_ptr<TestSuite>& suite) override;
    // Wires the close button and lists the suite's cases, replacing an earlier list.
    void LoadTestCaseViews();
    void OnTestClicked(const std::shared_ptr<TestCase>& test, engine::GameObject* caseObject);
    void HandleTestResult(const TestCaseResult& result, const std::shared_ptr<TestCase>& test,
                          const engine::Ref<TestCaseView>& caseView);
    void Close();

    engine::Ref<engine::GameObject> layout;
    engine::Ref<engine::Button> closeButton;
    std::shared_ptr<TestSuite> testSuite;

protected:
    void OnModalOpenComplete() override;
    void OnModalCloseComplete() override;
};

} // namespace debugtools
