/*
 * Opens a suite popup without the debug panel and finds and presses its rows by the text on their
 * buttons. OpenSuite returns a popup whose rows already exist, and the other helpers work on that
 * popup or on one of its rows.
 */
#pragma once
// Test support of the framework test suites: the suite popup as the debug panel shows it, for
// worlds without an injection context for views, and its rows by label.
#include "debug/tools/TestCaseView.h"
#include "debug/tools/TestSuiteView.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Templates.h"
#include "runtime/engine/ui/Button.h"
#include "runtime/engine/ui/Image.h"
#include "runtime/engine/ui/Text.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace suitetest {

inline debugtools::TestSuiteView* OpenSuite(const std::shared_ptr<debugtools::TestSuite>& suite) {
    auto* object =
        engine::Object::Instantiate(engine::Templates::Load(debugtools::TestSuiteView::kTemplatePath));
    auto* popup = object->GetComponent<debugtools::TestSuiteView>();
    // Switched off before the data is set, since these worlds give views no injection context.
    popup->set_requiresContext(false);
    popup->SetData(suite);
    // Called directly, so the rows are there on return and the caller needs no frame step first.
    popup->LoadTestCaseViews();
    return popup;
}

inline std::string Label(debugtools::TestCaseView* row) {
    // The argument true also finds a text on an inactive object.
    return row->ActButton->gameObject()->GetComponentInChildren<engine::Text>(true)->text();
}

inline std::vector<debugtools::TestCaseView*> Rows(debugtools::TestSuiteView* popup) {
    std::vector<debugtools::TestCaseView*> rows;
    for (debugtools::TestCaseView* row :
         popup->layout->GetComponentsInChildren<debugtools::TestCaseView>(true)) {
        rows.push_back(row);
    }
    return rows;
}

inline std::vector<std::string> Labels(debugtools::TestSuiteView* popup) {
    std::vector<std::string> labels;
    for (debugtools::TestCaseView* row : Rows(popup)) {
        labels.push_back(Label(row));
    }
    return labels;
}

inline debugtools::TestCaseView* CaseRow(debugtools::TestSuiteView* popup, const std::string& label) {
    for (debugtools::TestCaseView* row : Rows(popup)) {
        if (Label(row) == label) {
            return row;
        }
    }
    // The failure is recorded but the test goes on, so the caller gets null and must not pass it
    // to Press.
    ADD_FAILURE() << "no row " << label;
    return nullptr;
}

inline void Press(debugtools::TestCaseView* row) {
    row->ActButton->onClick().Invoke();
}

} // namespace suitetest
