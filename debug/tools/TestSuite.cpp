#include "debug/tools/TestSuite.h"

#include "runtime/inject/InjectionBinder.h"

namespace debugtools {

std::shared_ptr<TestCase> TestSuite::NewTestCase() {
    return injector ? injector->Create<TestCase>() : std::make_shared<TestCase>();
}

void TestSuite::AddTest(TestAction action, const std::string& description, const std::string& details,
                        std::vector<TestPrecondition> preconditions) {
    auto testCase = NewTestCase();
    testCase->Test = std::move(action);
    testCase->Description = description;
    testCase->Details = details;
    testCase->preconditions = std::move(preconditions);
    tests.push_back(std::move(testCase));
}

void TestSuite::AddTest(TestAction action, const std::string& description, const std::string& details,
                        bool isPreconditionMet, const std::string& preconditionDescription) {
    AddTest(std::move(action), description, details,
            {TestPrecondition::Create([isPreconditionMet] { return isPreconditionMet; },
                                      preconditionDescription)});
}

void TestSuite::AddTest(std::shared_ptr<TestCase> testCase) {
    if (testCase) {
        tests.push_back(std::move(testCase));
    }
}

} // namespace debugtools
