/*
 * Puts a test case on screen and later shows its outcome. Setup stores the case, fills the texts
 * and wires the button to a callback from its caller; the view never runs the case's action
 * itself. ShowResult then changes the lamp and perhaps the details. Each widget is optional and is
 * skipped when its reference is empty.
 */
#include "debug/tools/TestCaseView.h"

#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/ui/Button.h"
#include "runtime/engine/ui/Image.h"
#include "runtime/engine/ui/Text.h"

namespace debugtools {

engine::Color TestCaseView::ResultColor(TestCaseResultCode code) {
    switch (code) {
    case TestCaseResultCode::Success:
        return engine::Color::green();
    case TestCaseResultCode::Failure:
        return engine::Color::red();
    case TestCaseResultCode::CannotArrange:
        return engine::Color::magenta();
    // Inconclusive shares yellow with any value outside the enum, since both leave the switch for
    // the final return.
    case TestCaseResultCode::Inconclusive:
        break;
    }
    return engine::Color::yellow();
}

void TestCaseView::Setup(std::shared_ptr<TestCase> test, std::function<void()> onPressed) {
    testCase = std::move(test);
    if (engine::Button* button = ActButton.get()) {
        if (auto* label = button->gameObject()->GetComponentInChildren<engine::Text>(true)) {
            label->set_text(testCase ? testCase->Description : "");
        }
        // Old listeners go first; otherwise a second Setup would make one press run both the
        // earlier and the new callback.
        button->onClick().RemoveAllListeners();
        button->onClick().AddListener([onPressed = std::move(onPressed)] {
            if (onPressed) {
                onPressed();
            }
        });
    }
    if (engine::Text* text = details.get()) {
        text->set_text(testCase ? testCase->Details : "");
    }
}

void TestCaseView::ShowResult(const TestCaseResult& result) {
    if (engine::Image* lamp = resultImage.get()) {
        lamp->set_color(ResultColor(result.Result));
    }
    // An empty text keeps what Setup or an earlier result wrote, so a bare code changes just the
    // lamp.
    if (!result.Details.empty()) {
        if (engine::Text* text = details.get()) {
            text->set_text(result.Details);
        }
    }
}

} // namespace debugtools

HF_REGISTER_COMPONENT(debugtools::TestCaseView)
