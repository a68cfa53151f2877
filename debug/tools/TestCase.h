#pragma once
// TestCase: one button of a framework test suite: the action it runs, its label and details, and
// the preconditions asked before the action. A plain object shared by its suite and its view.
#include "debug/tools/TestCaseResult.h"
#include "debug/tools/TestPrecondition.h"

#include <functional>
#include <string>
#include <vector>

namespace debugtools {

// An action gets the callback that reports its result; an action may call it later (a service's
// answer) or never (then the case's lamp stays as it is).
using TestAction = std::function<void(std::function<void(const TestCaseResult&)>)>;

class TestCase {
public:
    TestAction Test;
    std::string Description;
    std::string Details;
    std::vector<TestPrecondition> preconditions;
};

} // namespace debugtools
