#pragma once
// TestSuite: the base of the framework's test suites that the debug panel opens: a list of test
// cases in the order added. A suite is made and injected by the panel (its post-construct Init
// adds its cases) and lives as long as the popup that lists it.
//
// A case's action runs after its popup may be gone: actions hold the services they call, never the
// suite itself.
#include "debug/tools/TestCase.h"
#include "runtime/inject/Injectable.h"

#include <memory>
#include <string>
#include <vector>

namespace inject {
class InjectionBinder;
}

namespace debugtools {

class TestSuite {
    HF_INJECTABLE(TestSuite);

public:
    TestSuite() = default;
    virtual ~TestSuite() = default;
    TestSuite(const TestSuite&) = delete;
    TestSuite& operator=(const TestSuite&) = delete;

    HF_INJECT(std::shared_ptr<inject::InjectionBinder>, injector);

    // A new case with the preconditions (none: an empty list), appended.
    void AddTest(TestAction action, const std::string& description, const std::string& details,
                 std::vector<TestPrecondition> preconditions = {});
    // One precondition fixed now: it answers isPreconditionMet at every press.
    void AddTest(TestAction action, const std::string& description, const std::string& details,
                 bool isPreconditionMet, const std::string& preconditionDescription);
    // Appends the case as it is.
    void AddTest(std::shared_ptr<TestCase> testCase);

    std::vector<std::shared_ptr<TestCase>> tests;

private:
    std::shared_ptr<TestCase> NewTestCase();
};

} // namespace debugtools
