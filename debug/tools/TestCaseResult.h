#pragma once
// TestCaseResult: what one case of a framework test suite reports, a code (shown as the colour of
// the case's lamp) and a text that replaces the case's details when it is not empty.
#include <cstdint>
#include <string>

namespace debugtools {

enum class TestCaseResultCode : std::int32_t {
    Success = 0,
    Failure = 1,
    CannotArrange = 2,
    Inconclusive = 3
};

class TestCaseResult {
public:
    TestCaseResultCode Result = TestCaseResultCode::Inconclusive;
    std::string Details;

    static TestCaseResult Create(TestCaseResultCode code, std::string details);
    // Success with the first text when the condition holds, else Failure with the second.
    static TestCaseResult CreateFromCondition(bool success, std::string successDetails,
                                              std::string failureDetails);
};

} // namespace debugtools
