/*
 * Builds result objects, with the conditional factory delegating to the plain one.
 */
#include "debug/tools/TestCaseResult.h"

namespace debugtools {

TestCaseResult TestCaseResult::Create(TestCaseResultCode code, std::string details) {
    TestCaseResult result;
    result.Result = code;
    result.Details = std::move(details);
    return result;
}

TestCaseResult TestCaseResult::CreateFromCondition(bool success, std::string successDetails,
                                                   std::string failureDetails) {
    // Only the text of the chosen branch is moved from: (false, "ok", "bad") gives Failure with
    // "bad", and "ok" is dropped.
    return success ? Create(TestCaseResultCode::Success, std::move(successDetails))
                   : Create(TestCaseResultCode::Failure, std::move(failureDetails));
}

} // namespace debugtools
