#pragma once
// TestCaseView: one row of a test suite's popup: the case's button (labelled with its
// description), its result lamp and its details text. Owned by the engine under the popup's layout.
#include "debug/tools/TestCase.h"
#include "framework/kernel/injection/GameView.h"
#include "runtime/engine/core/Ref.h"
#include "runtime/engine/math/Color.h"

#include <functional>
#include <memory>

namespace engine {
class Button;
class Image;
class Text;
} // namespace engine

namespace debugtools {

class TestCaseView : public fw::MainView {
    HF_COMPONENT(TestCaseView, "debugtools::TestCaseView")
    HF_INJECTABLE(TestCaseView, fw::MainView);

public:
    TestCaseView() = default;
    TestCaseView(const TestCaseView& other)
        : fw::MainView(other), ActButton(other.ActButton), resultImage(other.resultImage),
          details(other.details) {}

    // The lamp's colour for a result code.
    static engine::Color ResultColor(TestCaseResultCode code);

    // Shows the case and runs onPressed when the button is pressed (replacing an earlier setup).
    void Setup(std::shared_ptr<TestCase> test, std::function<void()> onPressed);
    // Colours the lamp; a non-empty text replaces the details.
    void ShowResult(const TestCaseResult& result);

    engine::Ref<engine::Button> ActButton;
    engine::Ref<engine::Image> resultImage;
    engine::Ref<engine::Text> details;
    std::shared_ptr<TestCase> testCase;
};

} // namespace debugtools
