/*
 * Registers two cases that are marked ready and report a fixed result at once, without using the
 * injected requests manager, so neither depends on a connection.
 */
#include "debug/tools/RequestsTestSuite.h"

#include "framework/net/RequestsManager.h"
#include "runtime/engine/core/Debug.h"

namespace debugtools {

void RequestsTestSuite::Init() {
    AddTest(
        [](const auto& report) {
            engine::Debug::Log("Dummy test");
            report(TestCaseResult::Create(TestCaseResultCode::Success, "Success!"));
        },
        "", "", true, "");
    AddTest(
        [](const auto& report) {
            engine::Debug::Log("Dummy failing test");
            report(TestCaseResult::Create(TestCaseResultCode::Failure, "Failed"));
        },
        "", "", true, "");
}

} // namespace debugtools
