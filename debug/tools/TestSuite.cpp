/*
 * Collects test cases for a suite and registers suites and cases with the main context. The
 * AddTest overload with a flag turns it into a precondition and passes on to the one taking a
 * list, which fills a new case and appends it. The overload taking a finished case appends it
 * directly. Cases keep the order in which they were added.
 */
#include "debug/tools/TestSuite.h"

#include "framework/kernel/injection/GameContextExtensions.h"
#include "framework/kernel/injection/MainContext.h"
#include "runtime/inject/InjectionBinder.h"
#include "runtime/inject/InjectionException.h"

namespace debugtools {

std::shared_ptr<TestCase> TestSuite::NewTestCase() {
    // Without an injector, as when a suite is built by hand, a plain case is made instead, so
    // adding tests still works.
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
    // The flag is captured by value, so the answer is fixed at registration: false keeps the
    // condition unmet at every press. A condition that can change needs the list overload.
    AddTest(std::move(action), description, details,
            {TestPrecondition::Create([isPreconditionMet] { return isPreconditionMet; },
                                      preconditionDescription)});
}

void TestSuite::AddTest(std::shared_ptr<TestCase> testCase) {
    // A null case is dropped here, so these overloads never put an empty pointer into the list.
    if (testCase) {
        tests.push_back(std::move(testCase));
    }
}

namespace {

// The main context's rows of the suites and their cases: a new object for every request, from
// either context.
template <class K> void BindTestToolPerRequest(fw::MainContext& c) {
    c.injectionBinder().Bind<K>().CrossContext();
}
template <class K> void NewTestToolPerRequest(fw::MainContext& c) {
    auto first = c.injectionBinder().GetInstance<K>();
    // Two requests are compared: the same object twice means the binding is shared, and then
    // suites would mix their cases and cases would overwrite each other's contents.
    if (!first || first == c.injectionBinder().GetInstance<K>()) {
        throw inject::InjectionException(inject::TypeName<K>() + " is not a new object per request");
    }
}

// Each row joins a slot with the function that binds the type and the one that checks the binding.
const fw::GameContextExtensions::Registrar kTestSuiteRow{
    fw::MainContext::kTestSuiteSlot, &BindTestToolPerRequest<TestSuite>, &NewTestToolPerRequest<TestSuite>};
const fw::GameContextExtensions::Registrar kTestCaseRow{
    fw::MainContext::kTestCaseSlot, &BindTestToolPerRequest<TestCase>, &NewTestToolPerRequest<TestCase>};

} // namespace

} // namespace debugtools
