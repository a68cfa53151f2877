#pragma once
// TestPrecondition: a condition a test case needs before its action may run, asked each time the
// case is pressed, with the text the case shows when it is not met.
#include <functional>
#include <string>

namespace debugtools {

struct TestPrecondition {
    std::function<bool()> preCondition;
    std::string notMetDetails;

    static TestPrecondition Create(std::function<bool()> condition, std::string details) {
        return TestPrecondition{std::move(condition), std::move(details)};
    }
};

} // namespace debugtools
